#include <engine/View/Graphic/Factory/Classic_terrain_tiles.h>

#include <engine/Model/Directions.h>
#include <engine/Model/Format_error.h>

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace Korvane {

namespace {

using Piece = Classic_terrain_tiles::Piece;
using Tile = Classic_terrain_tiles::Tile;

struct Terrain_files {
    int first;
    int count;
    int full_variants;
    bool code_1_set;
};

// Indexed by terrain value. Ocean's last eight numbers are never read.
constexpr std::array<Terrain_files, terrain_count> terrain_files = {{
    {30, 62, 24, true},   // Grass
    {321, 40, 24, false}, // Dirt
    {361, 54, 16, true},  // Wasteland
    {146, 62, 24, true},  // Swamp
    {92, 54, 16, true},   // Snow
    {0, 30, 6, false},    // Ocean
    {262, 59, 21, true},  // Desert
    {208, 54, 16, true},  // Lava
    {415, 17, 17, false}, // Beach
}};

// With both edge sets: kinds 1 to 6 at rotation 0 (kinds 1 and 4 also at rotation 1),
// kinds 7 to 12, then the full variants. With the code-2 set only, its four pieces
// and the full variants.
constexpr int both_sets_full_offset = 38;
constexpr int code_2_only_full_offset = 16;

// The mask table: five border codes (north-west, north, north-east, east,
// south-east), each 0 to 2, read as a number in base 3.
struct Terrain_mask_entry {
    int tile;
    int rotation;
};
using Mask_table = std::array<std::optional<Terrain_mask_entry>, 243>;

constexpr int mask_key(int nw, int n, int ne, int e, int se)
{
    return (((nw * 3 + n) * 3 + ne) * 3 + e) * 3 + se;
}

Mask_table make_mask_table()
{
    struct Row {
        int codes[5];
        int tile;
        int rotation;
    };
    static constexpr Row rows[] = {
        {{0, 0, 0, 0, 0}, 0, 0}, {{0, 0, 0, 0, 1}, 3, 1}, {{0, 0, 0, 1, 0}, 1, 1}, {{0, 0, 1, 0, 0}, 3, 0},
        {{0, 1, 0, 0, 0}, 1, 0}, {{1, 0, 0, 0, 0}, 3, 3}, {{0, 0, 0, 1, 1}, 1, 1}, {{0, 0, 1, 1, 0}, 1, 1},
        {{0, 1, 0, 0, 1}, 1, 0}, {{0, 1, 0, 1, 0}, 2, 0}, {{0, 1, 1, 0, 0}, 1, 0}, {{1, 0, 0, 0, 1}, 3, 3},
        {{1, 0, 0, 1, 0}, 1, 1}, {{1, 1, 0, 0, 0}, 1, 0}, {{0, 0, 1, 1, 1}, 1, 1}, {{0, 1, 0, 1, 1}, 2, 0},
        {{0, 1, 1, 1, 0}, 2, 0}, {{1, 0, 0, 1, 1}, 1, 1}, {{1, 1, 0, 0, 1}, 1, 0}, {{1, 1, 0, 1, 0}, 2, 0},
        {{1, 1, 1, 0, 0}, 1, 0}, {{0, 1, 1, 1, 1}, 2, 0}, {{1, 1, 0, 1, 1}, 2, 0}, {{1, 1, 1, 1, 0}, 2, 0},
        {{1, 1, 1, 1, 1}, 2, 0}, {{0, 0, 2, 1, 0}, 1, 1}, {{1, 0, 0, 0, 2}, 6, 1}, {{2, 1, 0, 0, 0}, 1, 0},
        {{0, 0, 1, 1, 2}, 9, 1}, {{0, 0, 2, 1, 1}, 10, 0}, {{0, 1, 1, 2, 0}, 12, 0}, {{0, 1, 2, 1, 0}, 2, 0},
        {{0, 2, 1, 1, 0}, 11, 0}, {{1, 1, 0, 0, 2}, 1, 0}, {{1, 1, 2, 0, 0}, 9, 0}, {{2, 0, 0, 1, 1}, 1, 1},
        {{2, 1, 1, 0, 0}, 10, 3}, {{0, 1, 1, 1, 2}, 7, 0}, {{0, 1, 2, 1, 1}, 2, 0}, {{0, 2, 1, 1, 1}, 11, 0},
        {{1, 1, 1, 2, 0}, 12, 0}, {{1, 1, 2, 1, 0}, 2, 0}, {{2, 1, 1, 1, 0}, 8, 0}, {{1, 1, 1, 1, 2}, 7, 0},
        {{1, 1, 2, 1, 1}, 2, 0}, {{2, 1, 1, 1, 1}, 8, 0}, {{0, 1, 1, 2, 2}, 12, 0}, {{0, 1, 2, 2, 1}, 12, 0},
        {{1, 1, 0, 2, 2}, 12, 0}, {{1, 1, 2, 2, 0}, 12, 0}, {{1, 2, 2, 1, 0}, 11, 0}, {{1, 1, 1, 2, 2}, 12, 0},
        {{1, 1, 2, 2, 1}, 12, 0}, {{1, 2, 2, 1, 1}, 11, 0}, {{2, 1, 1, 1, 2}, 7, 0}, {{2, 2, 1, 1, 1}, 11, 0},
    };
    Mask_table table;
    for (Row const& row : rows)
        table[std::size_t(mask_key(row.codes[0], row.codes[1], row.codes[2], row.codes[3], row.codes[4]))] =
            Terrain_mask_entry{row.tile, row.rotation};
    return table;
}

Mask_table const& mask_table()
{
    static Mask_table const table = make_mask_table();
    return table;
}

std::optional<Terrain_mask_entry> find(int const* codes)
{
    return mask_table()[std::size_t(mask_key(codes[0], codes[1], codes[2], codes[3], codes[4]))];
}

// A key of code-1 borders found only with its codes swapped is a code-2 piece: the
// swapped entry's kind maps to the code-2 kind and, for two kinds, a further turn.
Terrain_mask_entry code_2_entry(Terrain_mask_entry entry)
{
    switch (entry.tile) {
    case 1: case 9: return {4, entry.rotation};
    case 2: case 7: case 8: return {5, entry.rotation};
    case 3: return {6, entry.rotation};
    case 11: return {12, entry.rotation};
    case 12: return {11, entry.rotation};
    case 10: return {4, entry.rotation + 1};
    case 6: return {6, entry.rotation + 2};
    default: return entry;
    }
}

int border_code(Terrain t, Terrain neighbour)
{
    if (neighbour == t)
        return 0;
    if (t == Ocean || t == Beach || neighbour == Ocean || neighbour == Beach)
        return t == Beach ? 0 : 2;
    return t == Dirt ? 0 : 1;
}

bool is_edge(int tile)
{
    return tile == Classic_terrain_tiles::Edge_1 || tile == Classic_terrain_tiles::Edge_2;
}

[[noreturn]] void refuse(std::uint16_t key, char const* why)
{
    throw Format_error("classic terrain view key " + std::to_string(key) + " " + why);
}

// The kind, rotation-1 flag and variant of a frame file, by its offset among the
// terrain's files.
struct File_piece {
    int tile;
    bool rotation_1_files;
    int variant;
};

File_piece piece_of_offset(Terrain t, int offset)
{
    if (t == Beach)
        return {0, false, offset};
    if (!Classic_terrain_tiles::has_code_1_set(t)) {
        if (offset >= code_2_only_full_offset)
            return {0, false, offset - code_2_only_full_offset};
        static constexpr File_piece pieces[] = {{4, false, 0}, {5, false, 0}, {4, true, 0}, {6, false, 0}};
        File_piece piece = pieces[offset / 4];
        piece.variant = offset % 4;
        return piece;
    }
    if (offset >= both_sets_full_offset)
        return {0, false, offset - both_sets_full_offset};
    if (offset >= 32)
        return {7 + offset - 32, false, 0};
    static constexpr File_piece pieces[] = {{1, false, 0}, {2, false, 0}, {1, true, 0}, {3, false, 0},
                                            {4, false, 0}, {5, false, 0}, {4, true, 0}, {6, false, 0}};
    File_piece piece = pieces[offset / 4];
    piece.variant = offset % 4;
    return piece;
}

} // namespace

int Classic_terrain_tiles::first_file(Terrain t)
{
    return terrain_files[std::size_t(t)].first;
}

int Classic_terrain_tiles::file_count(Terrain t)
{
    return terrain_files[std::size_t(t)].count;
}

int Classic_terrain_tiles::full_variants(Terrain t)
{
    return terrain_files[std::size_t(t)].full_variants;
}

bool Classic_terrain_tiles::has_code_1_set(Terrain t)
{
    return terrain_files[std::size_t(t)].code_1_set;
}

int Classic_terrain_tiles::piece_offset(Terrain t, Tile tile, bool rotation_1_files)
{
    if (t == Beach)
        return 0;
    if (!has_code_1_set(t)) {
        static constexpr int offsets[] = {code_2_only_full_offset, -1, -1, -1, 0, 4, 12};
        return tile == Edge_2 && rotation_1_files ? 8 : tile < 7 ? offsets[tile] : -1;
    }
    if (tile >= Mixed_7)
        return 32 + tile - Mixed_7;
    static constexpr int offsets[] = {both_sets_full_offset, 0, 4, 12, 16, 20, 28};
    if (rotation_1_files && tile == Edge_1)
        return 8;
    if (rotation_1_files && tile == Edge_2)
        return 24;
    return offsets[tile];
}

int Classic_terrain_tiles::variants(Terrain t, Tile tile)
{
    if (tile == Full)
        return full_variants(t);
    if (t == Beach || (tile != Edge_2 && tile != Sides_2 && tile != Corner_2 && !has_code_1_set(t)))
        return 0;
    return tile >= Mixed_7 ? 1 : 4;
}

Classic_terrain_tiles::Piece Classic_terrain_tiles::transition(Terrain_matrix const& map, QPoint const& p)
{
    int const width = int(map.size());
    int const height = width == 0 ? 0 : int(map[0].size());
    require_valid(p, QSize(width, height));
    Terrain const t = map[std::size_t(p.x())][std::size_t(p.y())];
    // South, south-west, west, north-west, north, north-east, east, south-east.
    static constexpr int dx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    static constexpr int dy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    int codes[8];
    for (int i = 0; i < 8; ++i) {
        int const x = p.x() + dx[i];
        int const y = p.y() + dy[i];
        bool const inside = x >= 0 && x < width && y >= 0 && y < height;
        codes[i] = inside ? border_code(t, map[std::size_t(x)][std::size_t(y)]) : 0;
    }
    // Turn the neighbourhood until its south-west side is free of borders, at most
    // three quarter turns; r counts back what the found piece must be turned by.
    int r = 4;
    while ((codes[0] != 0 || codes[1] != 0 || codes[2] != 0) && r > 1) {
        int turned[8];
        for (int i = 0; i < 8; ++i)
            turned[i] = codes[(i + 6) % 8];
        std::copy(turned, turned + 8, codes);
        --r;
    }
    int* const key = codes + 3;
    if (auto const entry = find(key))
        return {t, Tile(entry->tile), (entry->rotation + r) % 4};
    for (int i = 0; i < 5; ++i)
        key[i] = key[i] == 1 ? 2 : key[i] == 2 ? 1 : key[i];
    if (auto const entry = find(key)) {
        Terrain_mask_entry const mapped = code_2_entry(*entry);
        return {t, Tile(mapped.tile), (mapped.rotation + r) % 4};
    }
    qDebug("Can't find mask: (%d %d) (%d %d %d %d %d)\n", p.x(), p.y(), key[0], key[1], key[2], key[3], key[4]);
    return {t, Full, 0};
}

std::uint16_t Classic_terrain_tiles::to_key(Piece const& piece, int variant)
{
    // Edges at rotations 1 and 3 are drawn from their own rotation-1 files.
    bool const rotation_1_files = is_edge(piece.tile) && piece.rotation % 2 == 1;
    int const file = first_file(piece.terrain) + piece_offset(piece.terrain, piece.tile, rotation_1_files) + variant;
    int const rotation = rotation_1_files ? piece.rotation - 1 : piece.rotation;
    return std::uint16_t((file << 2) | rotation);
}

Classic_terrain_tiles::View_fields Classic_terrain_tiles::from_key(std::uint16_t key)
{
    if (key >> 12 != 0)
        refuse(key, "has bits above the file number");
    int const file = (key >> 2) & 0x3FF;
    auto const terrain = std::find_if(std::begin(file_order), std::end(file_order), [file](Terrain t) {
        return file >= first_file(t) && file < first_file(t) + file_count(t);
    });
    if (terrain == std::end(file_order))
        refuse(key, "names no frame file");
    File_piece const piece = piece_of_offset(*terrain, file - first_file(*terrain));
    if (*terrain == Ocean && piece.tile == Full && piece.variant >= full_variants(Ocean))
        refuse(key, "names an ocean file that is never read");
    // Straight edges are stored at rotation 0 or 2 of their two sets of files: an
    // odd rotation would read back as the other set's piece.
    if (is_edge(piece.tile) && key % 2 != 0)
        refuse(key, "has a rotation that edge files never carry");
    int const rotation = (key & 3) + (piece.rotation_1_files ? 1 : 0);
    return {{*terrain, Tile(piece.tile), rotation}, piece.variant};
}

} // namespace Korvane
