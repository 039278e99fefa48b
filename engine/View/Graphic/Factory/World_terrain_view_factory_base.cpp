#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>

namespace Korvane {

// Defines the out-of-line virtual destructor of the ground view factory base.
World_terrain_view_factory_base::~World_terrain_view_factory_base() = default;

} // namespace Korvane
