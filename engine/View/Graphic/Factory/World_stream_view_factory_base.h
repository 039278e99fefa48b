#ifndef KORVANE_WORLD_STREAM_VIEW_FACTORY_BASE_H
#define KORVANE_WORLD_STREAM_VIEW_FACTORY_BASE_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/shared_ptr.hpp>

#include <QPoint>

namespace Korvane {

class Map;
class World_stream_view_base;

// Turns the rivers and roads of map tiles into stream views of one graphics set from
// each tile's neighbourhood, and codes a view into the view part of a map file. An
// empty view means the tile shows nothing for that stream; a negative variant asks
// the factory to choose one. The factory keeps every view it made for its own life;
// views hold pictures of the factory, so it must outlive them.
class KORVANE_ENGINE_EXPORT World_stream_view_factory_base {
public:
    using View_ptr = boost::shared_ptr<World_stream_view_base>;

    World_stream_view_factory_base() = default;
    World_stream_view_factory_base(World_stream_view_factory_base const&) = delete;
    World_stream_view_factory_base& operator=(World_stream_view_factory_base const&) = delete;
    virtual ~World_stream_view_factory_base();

    // How far, in tiles, from a tile whose streams changed the views of s can change.
    virtual int validation_radius(Stream s) const = 0;

    virtual int variants_count(View_ptr const& view) const = 0;
    virtual int variants_count(Stream s, QPoint const& tile, Map const& map) const = 0;

    virtual View_ptr create(View_ptr const& view, int variant) const = 0;
    virtual View_ptr create(Stream s, QPoint const& tile, Map const& map, int variant) const = 0;

    virtual int variant(View_ptr const& view) const = 0;

    virtual void save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int version) const = 0;
    virtual void load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int version) const = 0;
};

} // namespace Korvane

#endif
