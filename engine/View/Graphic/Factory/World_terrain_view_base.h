#ifndef KORVANE_WORLD_TERRAIN_VIEW_BASE_H
#define KORVANE_WORLD_TERRAIN_VIEW_BASE_H

#include <korvaneengine_export.h>

#include <boost/shared_ptr.hpp>

namespace Korvane {

class Animation_base;

// The look of one ground tile. The scene plays the view's animation in the tile's
// rectangle; tiles that look alike share one view, so they animate in step.
class KORVANE_ENGINE_EXPORT World_terrain_view_base {
public:
    World_terrain_view_base() = default;
    World_terrain_view_base(World_terrain_view_base const&) = default;
    World_terrain_view_base& operator=(World_terrain_view_base const&) = default;
    virtual ~World_terrain_view_base();

    virtual boost::shared_ptr<Animation_base> static_animation() const = 0;
};

} // namespace Korvane

#endif
