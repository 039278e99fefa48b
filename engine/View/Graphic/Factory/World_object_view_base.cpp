/*
 * Defines the out-of-line virtual destructor of the abstract object view interface.
 */
#include <engine/View/Graphic/Factory/World_object_view_base.h>

namespace Korvane {

World_object_view_base::~World_object_view_base() = default;

} // namespace Korvane
