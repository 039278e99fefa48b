#ifndef KORVANE_WORLD_TERRAIN_VIEW_FACTORY_BASE_H
#define KORVANE_WORLD_TERRAIN_VIEW_FACTORY_BASE_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/shared_ptr.hpp>

#include <QPoint>
#include <QRegion>

namespace Korvane {

class World_terrain_view_base;

// Turns the terrain of map tiles into ground views of one graphics set, repairs
// painted terrain so that every tile can be drawn, and codes a tile's view into the
// view part of a map file. A negative variant handed to a create asks the factory to
// choose one. The factory keeps every view it made for its own life; views hold
// pictures of the factory, so it must outlive them.
class KORVANE_ENGINE_EXPORT World_terrain_view_factory_base {
public:
    using View_ptr = boost::shared_ptr<World_terrain_view_base>;

    World_terrain_view_factory_base() = default;
    World_terrain_view_factory_base(World_terrain_view_factory_base const&) = delete;
    World_terrain_view_factory_base& operator=(World_terrain_view_factory_base const&) = delete;
    virtual ~World_terrain_view_factory_base();

    virtual int variants_count(View_ptr const& view) const = 0;
    virtual int variants_count(Terrain_matrix const& map, QPoint const& tile) const = 0;
    virtual int variants_count(Terrain t) const = 0;

    virtual View_ptr create(View_ptr const& view, int variant) const = 0;
    virtual View_ptr create(Terrain_matrix const& map, QPoint const& tile, int variant) const = 0;
    virtual View_ptr create(Terrain t, int variant) const = 0;

    virtual int variant(View_ptr const& view) const = 0;

    virtual void save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int version) const = 0;
    virtual void load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int version,
                      Terrain_matrix const& map, QPoint const& tile) const = 0;

    // Changes tiles around the painted area to brush where the set could not draw
    // them otherwise, and unites every tile it changed into *changed.
    virtual void validate_map(Terrain_matrix* map, QRegion const& painted, Terrain brush,
                              QRegion* changed) const = 0;
    // Unites into *changed the tiles around region whose look differs between
    // old_map and map; the tiles of region are the caller's to rebuild.
    virtual void validate_view(Terrain_matrix const& map, QRegion const& region, Terrain_matrix const& old_map,
                               QRegion* changed) const = 0;

    // The one-colour view of the view's terrain for the minimap.
    virtual View_ptr create_mini_view(View_ptr const& view) const = 0;
};

} // namespace Korvane

#endif
