/*
 * Out-of-line virtual destructor of the route view factory interface.
 */
#include <engine/View/Graphic/Factory/World_route_view_factory_base.h>

namespace Korvane {

World_route_view_factory_base::~World_route_view_factory_base() = default;

} // namespace Korvane
