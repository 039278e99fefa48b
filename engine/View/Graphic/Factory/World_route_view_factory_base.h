#ifndef KORVANE_WORLD_ROUTE_VIEW_FACTORY_BASE_H
#define KORVANE_WORLD_ROUTE_VIEW_FACTORY_BASE_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/shared_ptr.hpp>

#include <QCursor>

namespace Korvane {

class Animation_base;

// The adventure-map cursors and the arrow pieces that draw a hero's planned route.
class KORVANE_ENGINE_EXPORT World_route_view_factory_base {
public:
    using Animation_ptr = boost::shared_ptr<Animation_base>;

    World_route_view_factory_base() = default;
    World_route_view_factory_base(World_route_view_factory_base const&) = delete;
    World_route_view_factory_base& operator=(World_route_view_factory_base const&) = delete;
    virtual ~World_route_view_factory_base();

    virtual QCursor cursor() const = 0;
    virtual QCursor my_hero_cursor() const = 0;
    virtual QCursor my_town_cursor() const = 0;
    virtual QCursor ground_cursor(int steps) const = 0;

    // The piece that ends a route.
    virtual Animation_ptr create(Direction direction, double cost, bool reachable) const = 0;
    // The piece of a route tile entered going from and left going to; empty for a
    // pair of directions the set has no piece for.
    virtual Animation_ptr create(Direction from, Direction to, double cost, bool reachable) const = 0;
};

} // namespace Korvane

#endif
