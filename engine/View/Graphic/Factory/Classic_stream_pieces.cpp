/*
 * Converts a stream tile's identity (its stream, the mask-table row of its own piece, for roads
 * also the row of the piece above, and a river variant) to a 32-bit key and back. The stream sits
 * in bits 16 and up. A river puts its frame times four plus rotation in the low byte and keeps
 * bits 8 to 15 zero. A road puts one byte for the piece above in bits 8 to 15 and one for its own
 * piece in bits 0 to 7. Both directions throw Format_error for anything they cannot code.
 */
#include <engine/View/Graphic/Factory/Classic_stream_pieces.h>

#include <engine/Model/Format_error.h>

#include <string>

namespace Korvane {

namespace {

using Mask_entry = Classic_stream_pieces::Mask_entry;
using Tile_identity = Classic_stream_pieces::Tile_identity;

// Pairs a parsed three-row neighbourhood pattern with the piece kind and rotation (0 to 3 in these
// tables) that it selects.
Mask_entry entry(char const* rows, int kind, int rotation)
{
    return {Stream_neighbourhood::from_rows(rows), kind, rotation};
}

// Most neighbours first: the first row a neighbourhood contains wins, and the last
// row (the tile alone) matches every tile that carries the stream.
std::vector<Mask_entry> make_river_masks()
{
    return {
        entry(".#./###/.#.", 1, 0), entry(".../###/.#.", 2, 0), entry(".#./###/...", 2, 2),
        entry(".#./.##/.#.", 3, 0), entry(".#./##./.#.", 3, 2), entry(".../.##/.#.", 0, 0),
        entry(".../##./.#.", 0, 1), entry(".#./##./...", 0, 2), entry(".#./.##/...", 0, 3),
        entry(".#./.#./.#.", 4, 0), entry(".#./.#./.#.", 4, 2), entry(".../###/...", 5, 0),
        entry(".../###/...", 5, 2), entry(".#./.#./...", 4, 0), entry(".../.#./.#.", 4, 0),
        entry(".../.##/...", 5, 0), entry(".../##./...", 5, 0), entry(".../.#./...", 4, 0),
    };
}

// Ordered like the river table, with the tile alone last; unlike it, rows with a corner neighbour
// select kind 1.
std::vector<Mask_entry> make_road_masks()
{
    return {
        entry(".#./###/.#.", 8, 0), entry(".#./.##/.#.", 2, 0), entry(".#./##./.#.", 2, 2),
        entry(".../###/.#.", 3, 0), entry(".#./###/...", 3, 2), entry(".../.##/##.", 1, 0),
        entry("#../##./.#.", 1, 1), entry(".##/##./...", 1, 2), entry(".#./.##/..#", 1, 3),
        entry("..#/.##/.#.", 1, 0), entry(".../##./.##", 1, 1), entry(".#./##./#..", 1, 2),
        entry("##./.##/...", 1, 3), entry(".../.##/.#.", 0, 0), entry(".../##./.#.", 0, 1),
        entry(".#./##./...", 0, 2), entry(".#./.##/...", 0, 3), entry(".#./.#./.#.", 4, 0),
        entry(".#./.#./.#.", 4, 2), entry(".../###/...", 5, 0), entry(".../###/...", 5, 2),
        entry(".../.#./.#.", 6, 0), entry(".#./.#./...", 6, 2), entry(".../.##/...", 7, 0),
        entry(".../##./...", 7, 2), entry(".../.#./...", 6, 2),
    };
}

// River kind k owns frames river_bases[k] up to river_bases[k] + river_variant_counts[k] - 1, so
// kind 2 owns frames 5 and 6 and the kinds cover frames 0 to 12 without gaps.
constexpr int river_bases[Classic_stream_pieces::river_kinds] = {0, 4, 5, 7, 9, 11};
constexpr int river_variant_counts[Classic_stream_pieces::river_kinds] = {4, 1, 2, 2, 2, 2};
constexpr int road_frame_of_kind[Classic_stream_pieces::road_kinds] = {0, 2, 6, 8, 10, 12, 14, 15, 16};

[[noreturn]] void refuse_key(std::uint32_t key, char const* why)
{
    throw Format_error("classic stream view key " + std::to_string(key) + " " + why);
}

[[noreturn]] void refuse_view(char const* why)
{
    throw Format_error(std::string("classic stream view cannot be coded: ") + why);
}

// The earliest row wins, so rows that repeat a kind and rotation all decode to the first of them;
// kind 4, rotation 0 appears four times in the river table.
int first_row(std::vector<Mask_entry> const& table, int kind, int rotation)
{
    for (std::size_t row = 0; row < table.size(); ++row)
        if (table[row].kind == kind && table[row].rotation == rotation)
            return int(row);
    return -1;
}

bool is_row(std::vector<Mask_entry> const& table, int piece)
{
    return piece >= 0 && piece < int(table.size());
}

// No piece codes as 0xFF; row 3 (kind 3, rotation 0) gives 8 * 4 + 0 = 32.
std::uint32_t road_piece_byte(int piece)
{
    if (piece < 0)
        return 0xFF;
    Mask_entry const& row = Classic_stream_pieces::road_masks()[std::size_t(piece)];
    return std::uint32_t(Classic_stream_pieces::road_frame(row.kind) * 4 + row.rotation);
}

// The road frames are all different, so a frame names at most one kind; 32 decodes to frame 8,
// kind 3, rotation 0, and so to row 3.
int road_piece_of_byte(std::uint32_t key, std::uint32_t byte)
{
    if (byte == 0xFF)
        return -1;
    int const frame = int(byte >> 2);
    for (int kind = 0; kind < Classic_stream_pieces::road_kinds; ++kind) {
        if (road_frame_of_kind[kind] != frame)
            continue;
        int const row = first_row(Classic_stream_pieces::road_masks(), kind, int(byte & 3));
        if (row < 0)
            refuse_key(key, "names a road piece turned in a way the set never draws");
        return row;
    }
    refuse_key(key, "names no road frame");
}

} // namespace

bool Classic_stream_pieces::is_river(int stream)
{
    return stream >= River_clear && stream <= River_lava;
}

std::vector<Mask_entry> const& Classic_stream_pieces::river_masks()
{
    static std::vector<Mask_entry> const masks = make_river_masks();
    return masks;
}

std::vector<Mask_entry> const& Classic_stream_pieces::road_masks()
{
    static std::vector<Mask_entry> const masks = make_road_masks();
    return masks;
}

int Classic_stream_pieces::river_base(int kind)
{
    return river_bases[kind];
}

int Classic_stream_pieces::river_variants(int kind)
{
    return river_variant_counts[kind];
}

int Classic_stream_pieces::road_frame(int kind)
{
    return road_frame_of_kind[kind];
}

// Example: river row 1 is kind 2, rotation 0; variant 1 makes frame 5 + 1 = 6 and low byte 24. A
// river has no piece above, and a road needs at least one of its two pieces.
std::uint32_t Classic_stream_pieces::to_key(Tile_identity const& id)
{
    if (id.stream < 0 || id.stream >= stream_count)
        refuse_view("no such stream");
    std::uint32_t const stream = std::uint32_t(id.stream) << 16;
    if (is_river(id.stream)) {
        if (id.above_piece != -1 || !is_row(river_masks(), id.own_piece))
            refuse_view("no river piece");
        Mask_entry const& row = river_masks()[std::size_t(id.own_piece)];
        if (id.variant < 0 || id.variant >= river_variants(row.kind))
            refuse_view("no such river variant");
        return stream | std::uint32_t((river_base(row.kind) + id.variant) << 2) | std::uint32_t(row.rotation);
    }
    bool const above_ok = id.above_piece == -1 || is_row(road_masks(), id.above_piece);
    bool const own_ok = id.own_piece == -1 || is_row(road_masks(), id.own_piece);
    if (!above_ok || !own_ok || (id.above_piece == -1 && id.own_piece == -1))
        refuse_view("no road piece");
    return stream | road_piece_byte(id.above_piece) << 8 | road_piece_byte(id.own_piece);
}

Tile_identity Classic_stream_pieces::from_key(std::uint32_t key)
{
    int const stream = int(key >> 16);
    if (stream >= stream_count)
        refuse_key(key, "names no stream");
    if (!is_river(stream)) {
        Tile_identity const id{stream, road_piece_of_byte(key, (key >> 8) & 0xFF), road_piece_of_byte(key, key & 0xFF), 0};
        if (id.above_piece == -1 && id.own_piece == -1)
            refuse_key(key, "names no road piece");
        return id;
    }
    if ((key & 0xFF00) != 0)
        refuse_key(key, "has bits between the river frame and the stream");
    int const frame = int((key >> 2) & 63);
    if (frame >= river_frames)
        refuse_key(key, "names no river frame");
    // Walks down to the last kind whose base does not exceed the frame: frame 6 passes bases 11, 9
    // and 7 and stops at kind 2 (base 5), variant 1.
    int kind = river_kinds - 1;
    while (river_base(kind) > frame)
        --kind;
    int const row = first_row(river_masks(), kind, int(key & 3));
    if (row < 0)
        refuse_key(key, "names a river piece turned in a way the set never draws");
    return {stream, -1, row, frame - river_base(kind)};
}

} // namespace Korvane
