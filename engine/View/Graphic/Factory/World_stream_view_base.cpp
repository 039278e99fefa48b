/*
 * Out-of-line virtual destructor of the abstract stream view interface.
 */
#include <engine/View/Graphic/Factory/World_stream_view_base.h>

namespace Korvane {

World_stream_view_base::~World_stream_view_base() = default;

} // namespace Korvane
