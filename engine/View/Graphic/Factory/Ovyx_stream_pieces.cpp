/*
 * Maps stream tiles to cells of the stream sheet. The mask table picks a piece kind from the
 * tile's neighbourhood. A cell index is computed as (group * kinds + kind) * variants + variant,
 * and pixmap_index_to_id reverses it.
 */
#include <engine/View/Graphic/Factory/Ovyx_stream_pieces.h>

#include <engine/Model/Format_error.h>
#include <engine/Model/Model_types.h>

#include <string>

namespace Korvane {

namespace {

using Mask_entry = Ovyx_stream_pieces::Mask_entry;

Mask_entry entry(char const* rows, int kind)
{
    return {Stream_neighbourhood::from_rows(rows), kind};
}

// Only the four side neighbours count; the last row matches every stream tile.
std::vector<Mask_entry> make_masks()
{
    // Order matters because the first contained mask wins. Crossings and junctions come before
    // bends, bends before straights, and straights before ends. The lone centre entry, placed
    // last, matches any stream tile.
    return {
        entry(".#./###/.#.", 2), entry(".#./##./.#.", 7), entry(".#./.##/.#.", 8), entry(".#./###/...", 9),
        entry(".../###/.#.", 10), entry(".#./##./...", 3), entry(".#./.##/...", 4), entry(".../##./.#.", 5),
        entry(".../.##/.#.", 6), entry(".#./.#./.#.", 0), entry(".../###/...", 1), entry(".#./.#./...", 0),
        entry(".../.#./.#.", 0), entry(".../.##/...", 1), entry(".../##./...", 1), entry(".../.#./...", 0),
    };
}

} // namespace

std::vector<Mask_entry> const& Ovyx_stream_pieces::masks()
{
    // Built once, on the first call.
    static std::vector<Mask_entry> const table = make_masks();
    return table;
}

int Ovyx_stream_pieces::group(int stream)
{
    return stream == River_clear ? 1 : stream == River_lava ? 2 : 0;
}

int Ovyx_stream_pieces::id_to_pixmap_index(Tile_identity const& id)
{
    if (id.kind < 0 || id.kind >= kinds || id.variant < 0 || id.variant >= variants)
        throw Format_error("stream piece " + std::to_string(id.kind) + " variant " + std::to_string(id.variant)
                           + " has no cell on the stream sheet");
    // The lava river is group 2, so kind 3 variant 1 gives (2 * 11 + 3) * 2 + 1 = 51.
    return (group(id.stream) * kinds + id.kind) * variants + id.variant;
}

Ovyx_stream_pieces::Tile_identity Ovyx_stream_pieces::pixmap_index_to_id(int index)
{
    if (index < 0 || index >= cell_count)
        throw Format_error("stream view byte " + std::to_string(index) + " names no cell of the stream sheet");
    // Index 51 traced back: g = 51 / 22 = 2, which is lava. The kind is (51 - 44) / 2 = 3 and the
    // variant is 51 % 2 = 1. Group 0 always comes back as the cobblestone road, whatever stream
    // was packed.
    int const g = index / (kinds * variants);
    int const stream = g == 1 ? River_clear : g == 2 ? River_lava : Road_cobblestone;
    int const kind = (index - kinds * variants * g) / variants;
    return {stream, kind, index % variants};
}

} // namespace Korvane
