#ifndef KORVANE_PLACEMENT_H
#define KORVANE_PLACEMENT_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/shared_ptr.hpp>

#include <QPoint>

// Whether the map allows a stream on a tile or an object at a position. Each has a
// general test (does it clash with what is there) and a test by place (does the
// terrain suit it); the editor asks both. Ocean is the only terrain that differs:
// every other terrain counts as land. Nothing here changes the map.
namespace Korvane {

class Map;
class Object_base;

// True when tile t does not carry s yet. t must lie inside the map.
KORVANE_ENGINE_EXPORT bool can_place_stream(Stream s, QPoint const& t, Map const& map);
// The terrain of tile t by place; s plays no part. t must lie inside the map.
KORVANE_ENGINE_EXPORT bool can_place_stream(Stream s, QPoint const& t, Place place, Map const& map);

// Every footprint cell must lie on the map; an object's trigger cell needs a free
// (yes) tile, and a tile under another object's trigger takes only a yes cell. Blocked
// cells of different objects may overlap.
KORVANE_ENGINE_EXPORT bool can_place_object(boost::shared_ptr<Object_base> const& o, QPoint const& p,
                                            Map const& map);
// The terrain under the object's blocked (no or trigger) cells by place; cells off the
// map are not looked at.
KORVANE_ENGINE_EXPORT bool can_place_object(boost::shared_ptr<Object_base> const& o, QPoint const& p, Place place,
                                            Map const& map);

} // namespace Korvane

#endif
