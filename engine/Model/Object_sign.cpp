/*
 * Builds a sign post with a default-constructed message, lets callers read and replace that
 * message, and compares two signs by their message alone.
 */
#include <engine/Model/Object_sign.h>

#include <utility>

namespace Korvane {

Object_sign::Object_sign(QSize const& size, Passability_matrix matrix)
    : Object_base(size, std::move(matrix))
{
}

Object_sign::Object_sign(Object_sign const& other) = default;
Object_sign::Object_sign(Object_sign&& other) noexcept = default;
Object_sign::~Object_sign() = default;

void Object_sign::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_sign* Object_sign::clone() const
{
    return new Object_sign(*this);
}

bool Object_sign::operator==(Object_sign const& other) const
{
    // Only the message counts here: the size and passability given to Object_base are not
    // compared.
    return message_ == other.message_;
}

bool Object_sign::operator!=(Object_sign const& other) const
{
    return !(*this == other);
}

MLString Object_sign::message() const
{
    return message_;
}

void Object_sign::set_message(MLString const& message)
{
    message_ = message;
}

} // namespace Korvane
