/*
 * Every special member is defaulted here, so copying and destruction go memberwise.
 */
#include <engine/Model/Town_event.h>

namespace Korvane {

Town_event::Town_event() = default;
Town_event::Town_event(Town_event const& other) = default;
Town_event& Town_event::operator=(Town_event const& other) = default;
Town_event::~Town_event() = default;

} // namespace Korvane
