/*
 * Builds, copies, clones and compares a building that acts on a hero's visit, whose kind is set at
 * construction, and dispatches it to Loki visitors as its exact type.
 */
#include <engine/Model/Object_trigger.h>

#include <utility>

namespace Korvane {

Object_trigger::Object_trigger(QSize const& size, Passability_matrix matrix, Trigger trigger)
    : Object_base(size, std::move(matrix))
    , trigger_(trigger)
{
}

Object_trigger::Object_trigger(Object_trigger const& other) = default;
Object_trigger::Object_trigger(Object_trigger&& other) noexcept = default;
Object_trigger::~Object_trigger() = default;

void Object_trigger::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_trigger* Object_trigger::clone() const
{
    // The clone keeps the kind; the caller owns and deletes it.
    return new Object_trigger(*this);
}

bool Object_trigger::operator==(Object_trigger const& /*other*/) const
{
    return true;
}

bool Object_trigger::operator!=(Object_trigger const& other) const
{
    return !(*this == other);
}

} // namespace Korvane
