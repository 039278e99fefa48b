#include <engine/Model/Placement.h>

#include <engine/Model/Directions.h>
#include <engine/Model/Map.h>
#include <engine/Model/Object_base.h>

#include <boost/array.hpp>
#include <boost/container/small_vector.hpp>

#include <QRect>

#include <algorithm>
#include <vector>

namespace Korvane {

namespace {

QRect map_rect(Map const& map)
{
    return QRect(QPoint(0, 0), map.size());
}

// The terrain of an area and of the ring of tiles around it, read from the map on
// first use and then kept: the beach tests look at every neighbour of every tested
// tile, and neighbouring tiles share most of their neighbours. Reading a tile from
// the map costs far more than looking it up here.
class Terrain_window {
public:
    // The area must lie inside the map.
    Terrain_window(Map const& map, QRect const& area)
        : map_(map)
        , on_map_(area.adjusted(-1, -1, 1, 1) & map_rect(map))
        , window_(area.adjusted(-1, -1, 1, 1))
        , kinds_(area.isEmpty() ? 0 : std::size_t(window_.width()) * std::size_t(window_.height()), unknown)
    {
    }

    // The tile must lie inside the area.
    bool is_ocean(QPoint const& tile)
    {
        return kind(tile.x(), tile.y()) == ocean_tile;
    }

    // Whether one of the tile's neighbours inside the map is ocean (or land, for
    // want_ocean false). The tile must lie inside the area.
    bool has_neighbour(QPoint const& tile, bool want_ocean)
    {
        Kind const wanted = want_ocean ? ocean_tile : land_tile;
        boost::array<QPoint, 8> adjacents;
        get_adjacents(tile, &adjacents);
        return std::any_of(adjacents.begin(), adjacents.end(),
                           [&](QPoint const& adjacent) { return kind(adjacent.x(), adjacent.y()) == wanted; });
    }

private:
    enum Kind : unsigned char { unknown, off_map, land_tile, ocean_tile };

    Kind kind(int x, int y)
    {
        Kind& known = kinds_[std::size_t((x - window_.left()) * window_.height() + (y - window_.top()))];
        if (known == unknown)
            known = fetch(x, y);
        return known;
    }

    Kind fetch(int x, int y) const
    {
        if (x < on_map_.left() || x > on_map_.right() || y < on_map_.top() || y > on_map_.bottom())
            return off_map;
        return map_.terrain(QPoint(x, y)) == Ocean ? ocean_tile : land_tile;
    }

    Map const& map_;
    QRect on_map_;
    QRect window_;
    // Enough for the footprints of all but the largest objects without a heap block.
    boost::container::small_vector<Kind, 64> kinds_;
};

// Land or ocean places want their tiles on that terrain; the beach places also want
// a neighbour of the other terrain, which any one of the tested tiles may provide.
struct Terrain_rule {
    bool on_ocean;
    bool needs_shore;
};

// False for any, and for a value outside the enumeration, which also allows everything.
bool terrain_rule(Place place, Terrain_rule* rule)
{
    switch (place) {
    case land:
        *rule = {false, false};
        return true;
    case land_beach:
        *rule = {false, true};
        return true;
    case ocean_beach:
        *rule = {true, true};
        return true;
    case ocean:
        *rule = {true, false};
        return true;
    default:
        return false;
    }
}

QRect footprint_rect(Object_base const& o, QPoint const& p)
{
    QSize const footprint = o.size();
    return footprint.isEmpty() ? QRect() : QRect(p, footprint);
}

// Calls test(tile, cell) for the tiles of area, a part of the footprint of o at p, x
// outer and y inner, until one answers false.
template <typename Test>
bool all_cells(QRect const& area, QPoint const& p, Test test)
{
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (!test(QPoint(x, y), QPoint(x - p.x(), y - p.y())))
                return false;
    return true;
}

bool cells_fit_together(Passability object_cell, Passability map_tile)
{
    if (object_cell == trigger && map_tile != yes)
        return false;
    return !(map_tile == trigger && object_cell != yes);
}

} // namespace

bool can_place_stream(Stream s, QPoint const& t, Map const& map)
{
    std::vector<Stream> streams;
    map.get_streams(t, &streams);
    return std::find(streams.begin(), streams.end(), s) == streams.end();
}

bool can_place_stream(Stream, QPoint const& t, Place place, Map const& map)
{
    Terrain_rule rule;
    if (!terrain_rule(place, &rule))
        return true;
    Terrain_window terrain(map, QRect(t, QSize(1, 1)));
    if (terrain.is_ocean(t) != rule.on_ocean)
        return false;
    return !rule.needs_shore || terrain.has_neighbour(t, !rule.on_ocean);
}

bool can_place_object(boost::shared_ptr<Object_base> const& o, QPoint const& p, Map const& map)
{
    // Every footprint cell must lie on the map, walkable ones too.
    QRect const footprint = footprint_rect(*o, p);
    if (!footprint.isNull() && (footprint & map_rect(map)) != footprint)
        return false;
    return all_cells(footprint, p, [&](QPoint const& tile, QPoint const& cell) {
        return cells_fit_together(o->passability(cell), map.passability(tile));
    });
}

bool can_place_object(boost::shared_ptr<Object_base> const& o, QPoint const& p, Place place, Map const& map)
{
    Terrain_rule rule;
    if (!terrain_rule(place, &rule))
        return true;

    QRect const on_map = footprint_rect(*o, p) & map_rect(map);
    Terrain_window terrain(map, on_map);
    boost::container::small_vector<QPoint, 16> blocked_tiles;
    bool const terrain_fits = all_cells(on_map, p, [&](QPoint const& tile, QPoint const& cell) {
        if (o->passability(cell) == yes)
            return true;
        blocked_tiles.push_back(tile);
        return terrain.is_ocean(tile) == rule.on_ocean;
    });
    if (!terrain_fits || !rule.needs_shore)
        return terrain_fits;
    return std::any_of(blocked_tiles.begin(), blocked_tiles.end(),
                       [&](QPoint const& tile) { return terrain.has_neighbour(tile, !rule.on_ocean); });
}

} // namespace Korvane
