#include <engine/View/Graphic/Factory/World_terrain_view_base.h>

namespace Korvane {

// Defines the out-of-line virtual destructor of the ground view base.
World_terrain_view_base::~World_terrain_view_base() = default;

} // namespace Korvane
