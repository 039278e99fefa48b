#include <engine/View/Graphic/Factory/Ovyx_terrain_tiles.h>

#include <engine/Model/Directions.h>

namespace Korvane {

unsigned long Ovyx_terrain_tiles::get_id(Terrain_matrix const& map, QPoint const& p)
{
    int const width = int(map.size());
    int const height = width == 0 ? 0 : int(map[0].size());
    require_valid(p, QSize(width, height));
    int const x = p.x();
    int const y = p.y();
    // The columns of the tile and its neighbours, none where the map ends: this runs once
    // per tile whenever a map's ground is read.
    Terrain const* const here = map[std::size_t(x)].data();
    Terrain const* const west = x > 0 ? map[std::size_t(x - 1)].data() : nullptr;
    Terrain const* const east = x + 1 < width ? map[std::size_t(x + 1)].data() : nullptr;
    bool const has_north = y > 0;
    bool const has_south = y + 1 < height;
    Terrain const t = here[y];
    auto differs = [t](Terrain const* column, bool row_on_map, int row) {
        return column && row_on_map && column[row] != t;
    };
    bool const n = differs(here, has_north, y - 1), ne = differs(east, has_north, y - 1);
    bool const e = differs(east, true, y), se = differs(east, has_south, y + 1);
    bool const s = differs(here, has_south, y + 1), sw = differs(west, has_south, y + 1);
    bool const w = differs(west, true, y), nw = differs(west, has_north, y - 1);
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
    static constexpr int kinds[8] = {0, 3, 1, 3, 4, 2, 4, 2};
    return kinds[corner_value & 7];
}

int Ovyx_terrain_tiles::sheet_row(int terrain)
{
    return terrain >= Grass && terrain <= Desert ? terrain : 7;
}

} // namespace Korvane
