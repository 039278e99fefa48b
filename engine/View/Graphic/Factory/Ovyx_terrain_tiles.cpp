#include <engine/View/Graphic/Factory/Ovyx_terrain_tiles.h>

#include <engine/Model/Directions.h>

namespace Korvane {

unsigned long Ovyx_terrain_tiles::get_id(Terrain_matrix const& map, QPoint const& p)
{
    int const width = int(map.size());
    int const height = width == 0 ? 0 : int(map[0].size());
    require_valid(p, QSize(width, height));
    Terrain const t = map[std::size_t(p.x())][std::size_t(p.y())];
    auto differs = [&](int dx, int dy) {
        int const x = p.x() + dx;
        int const y = p.y() + dy;
        return x >= 0 && x < width && y >= 0 && y < height && map[std::size_t(x)][std::size_t(y)] != t;
    };
    bool const n = differs(0, -1), ne = differs(1, -1), e = differs(1, 0), se = differs(1, 1);
    bool const s = differs(0, 1), sw = differs(-1, 1), w = differs(-1, 0), nw = differs(-1, -1);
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
