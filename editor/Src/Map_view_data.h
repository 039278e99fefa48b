#pragma once

#include <editor/Src/Stream_view_layout.h>

#include <engine/Model/Model_types.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/shared_ptr.hpp>

#include <QPoint>

#include <exception>

#include <vector>

namespace Korvane {
class Map;
class World_object_view_base;
class World_object_view_factory_base;
class World_stream_view_base;
class World_stream_view_factory_base;
class World_terrain_view_base;
class World_terrain_view_factory_base;
}

// The factories that code the views of a map, and how their graphics set lists streams.
struct Map_view_factories {
    Korvane::World_terrain_view_factory_base const* terrain = nullptr;
    Korvane::World_stream_view_factory_base const* stream = nullptr;
    Korvane::World_object_view_factory_base const* object = nullptr;
    Stream_view_layout stream_layout = Stream_view_layout::per_tile;
};

// The views of one map, as the closing section of its file holds them: the main window
// gathers them from its scene to save and puts them into its scene after reading.
struct Map_view_data {
    struct Stream_view {
        Korvane::Stream stream;
        QPoint tile;
        boost::shared_ptr<Korvane::World_stream_view_base> view;
    };

    // Every tile, x outer, y inner.
    std::vector<boost::shared_ptr<Korvane::World_terrain_view_base>> terrain_views;
    // Per tile: the views of the first stream of the tiles with streams, x outer, y inner.
    // Listed: every stream view, in the order of the scene's list.
    std::vector<Stream_view> stream_views;
    // In the order of the map's objects.
    std::vector<boost::shared_ptr<Korvane::World_object_view_base>> object_views;
    // Why each object view that the catalogue could not give was replaced by a
    // placeholder: Korvane::Object_view_error, one per view id, in the order met.
    std::vector<std::exception_ptr> missing_object_views;

    // Raises Format_error, before writing anything of its own, when the views do not
    // cover the map (a tile, a first stream or an object without a view).
    void save(boost::archive::binary_oarchive& ar, unsigned int version, Korvane::Map const& map,
              Map_view_factories const& factories) const;
    // Reads the section of a map that was just read. Listed stream views of a tile off
    // the map, or of a stream the tile does not hold, are read and dropped. An object
    // whose view cannot be loaded keeps its place: a placeholder of that id, over the
    // object's footprint, stands in for the view, so the map saves as it was read. Bad
    // content raises the factories' errors or Format_error, short input the archive's
    // stream error; *this is changed only when everything was read.
    void load(boost::archive::binary_iarchive& ar, unsigned int version, Korvane::Map const& map,
              Map_view_factories const& factories);
};
