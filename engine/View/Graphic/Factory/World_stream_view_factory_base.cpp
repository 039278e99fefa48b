/*
 * Out-of-line virtual destructor of the stream view factory interface.
 */
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>

namespace Korvane {

World_stream_view_factory_base::~World_stream_view_factory_base() = default;

} // namespace Korvane
