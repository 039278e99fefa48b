/*
 * Holds one animation given at construction and returns the same shared pointer from
 * static_animation; the factory fills the public fields afterwards.
 */
#include <engine/View/Graphic/Factory/World_stream_view.h>

#include <engine/View/Graphic/Common/Animation_base.h>

#include <utility>

namespace Korvane {

World_stream_view::World_stream_view(boost::shared_ptr<Animation_base> animation)
    : animation_(std::move(animation))
{
}

World_stream_view::~World_stream_view() = default;

boost::shared_ptr<Animation_base> World_stream_view::static_animation() const
{
    return animation_;
}

} // namespace Korvane
