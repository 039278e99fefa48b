#include <engine/View/Graphic/Common/Animation_base.h>

namespace Korvane {

Animation_base::~Animation_base() = default;

} // namespace Korvane
