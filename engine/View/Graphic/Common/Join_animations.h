#ifndef KORVANE_JOIN_ANIMATIONS_H
#define KORVANE_JOIN_ANIMATIONS_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <boost/shared_ptr.hpp>

namespace Korvane {

// An animation that plays first, then second. An empty pointer stands for nothing
// to play: joining it to the other gives the other itself, without a wrapper.
KORVANE_ENGINE_EXPORT boost::shared_ptr<Animation_base> join_animations(
    boost::shared_ptr<Animation_base> first, boost::shared_ptr<Animation_base> second);

} // namespace Korvane

#endif
