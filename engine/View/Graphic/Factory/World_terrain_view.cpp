/*
 * Holds one shared animation and hands out that same pointer, so every tile sharing this view
 * plays one animation object.
 */
#include <engine/View/Graphic/Factory/World_terrain_view.h>

#include <engine/View/Graphic/Common/Animation_base.h>

#include <utility>

namespace Korvane {

World_terrain_view::World_terrain_view(boost::shared_ptr<Animation_base> animation)
    : animation_(std::move(animation))
{
}

World_terrain_view::~World_terrain_view() = default;

boost::shared_ptr<Animation_base> World_terrain_view::static_animation() const
{
    return animation_;
}

} // namespace Korvane
