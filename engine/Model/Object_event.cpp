/*
 * Implements a map object that holds one Hero_event besides its footprint. Equality, copying and
 * cloning go by that event, and the record reader and writer reach event_ directly.
 */
#include <engine/Model/Object_event.h>

#include <utility>

namespace Korvane {

Object_event::Object_event(QSize const& size, Passability_matrix matrix)
    : Object_base(size, std::move(matrix))
{
}

Object_event::Object_event(Object_event const& other) = default;
Object_event::Object_event(Object_event&& other) noexcept = default;
Object_event::~Object_event() = default;

void Object_event::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_event* Object_event::clone() const
{
    return new Object_event(*this);
}

bool Object_event::operator==(Object_event const& other) const
{
    return event_ == other.event_;
}

bool Object_event::operator!=(Object_event const& other) const
{
    return !(*this == other);
}

// Assigns into *event, so the caller must pass a valid, constructed target.
void Object_event::get_event(Hero_event* event) const
{
    *event = event_;
}

void Object_event::set_event(Hero_event const& event)
{
    event_ = event;
}

} // namespace Korvane
