#ifndef KORVANE_WORLD_STREAM_VIEW_BASE_H
#define KORVANE_WORLD_STREAM_VIEW_BASE_H

#include <korvaneengine_export.h>

#include <boost/shared_ptr.hpp>

namespace Korvane {

class Animation_base;

// The look of one river or road on one tile; the scene plays its animation in the
// tile's rectangle.
class KORVANE_ENGINE_EXPORT World_stream_view_base {
public:
    World_stream_view_base() = default;
    World_stream_view_base(World_stream_view_base const&) = default;
    World_stream_view_base& operator=(World_stream_view_base const&) = default;
    virtual ~World_stream_view_base();

    virtual boost::shared_ptr<Animation_base> static_animation() const = 0;
};

} // namespace Korvane

#endif
