/*
 * Computes a ground tile's packed identity. It starts from the tile's terrain and from which of
 * its eight neighbours hold another terrain. The identity is built with the header's pack helpers.
 * outline_kind and sheet_row then turn corner values and terrains into places on the terrain
 * sheet.
 */
#include <engine/View/Graphic/Factory/Ovyx_terrain_tiles.h>

#include <engine/Model/Directions.h>

namespace Korvane {

unsigned long Ovyx_terrain_tiles::get_id(Terrain_matrix const& map, QPoint const& p)
{
    int const width = int(map.size());
    // Height is read from the first column only when one exists, so an empty map never indexes
    // map[0].
    int const height = width == 0 ? 0 : int(map[0].size());
    require_valid(p, QSize(width, height));
    Terrain const t = map[std::size_t(p.x())][std::size_t(p.y())];
    // Which sides of the tile have neighbours on the map: a neighbour off the map never
    // differs.
    bool const has_west = p.x() > 0, has_east = p.x() + 1 < width;
    bool const has_north = p.y() > 0, has_south = p.y() + 1 < height;
    auto differs = [&](bool on_map, int dx, int dy) {
        return on_map && map[std::size_t(p.x() + dx)][std::size_t(p.y() + dy)] != t;
    };
    bool const n = differs(has_north, 0, -1), ne = differs(has_north && has_east, 1, -1);
    bool const e = differs(has_east, 1, 0), se = differs(has_south && has_east, 1, 1);
    bool const s = differs(has_south, 0, 1), sw = differs(has_south && has_west, -1, 1);
    bool const w = differs(has_west, -1, 0), nw = differs(has_north && has_west, -1, -1);
    // With west and south different and south-west the same, the corner is 4 | 0 | 1 = 5, which
    // outline_kind maps to 2.
    auto corner = [](bool first, bool diagonal, bool second) {
        return (first ? 4 : 0) | (diagonal ? 2 : 0) | (second ? 1 : 0);
    };
    unsigned long id = 0;
    pack_corner(corner(w, sw, s), 0, id);
    pack_corner(corner(n, nw, w), 1, id);
    pack_corner(corner(e, ne, n), 2, id);
    pack_corner(corner(s, se, e), 3, id);
    pack_terrain(t, id);
    return id;
}

int Ovyx_terrain_tiles::outline_kind(int corner_value)
{
    // If either side differs, the diagonal is ignored; the diagonal alone (value 2) gives kind 1.
    // The & 7 keeps the index inside the table.
    static constexpr int kinds[8] = {0, 3, 1, 3, 4, 2, 4, 2};
    return kinds[corner_value & 7];
}

int Ovyx_terrain_tiles::sheet_row(int terrain)
{
    // Grass to Desert use their own value as the row.
    return terrain >= Grass && terrain <= Desert ? terrain : 7;
}

} // namespace Korvane
