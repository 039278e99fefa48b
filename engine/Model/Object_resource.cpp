/*
 * Builds, copies, clones and compares a resource pile whose kind is fixed at construction, and
 * hands it to visitors through the Loki dispatch as its exact type.
 */
#include <engine/Model/Object_resource.h>

#include <utility>

namespace Korvane {

Object_resource::Object_resource(QSize const& size, Passability_matrix matrix, Resource resource)
    : Object_base(size, std::move(matrix))
    , resource_(resource)
{
}

Object_resource::Object_resource(Object_resource const& other) = default;
Object_resource::Object_resource(Object_resource&& other) noexcept = default;
Object_resource::~Object_resource() = default;

void Object_resource::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_resource* Object_resource::clone() const
{
    // The copy keeps the kind; the caller owns the returned object and must delete it.
    return new Object_resource(*this);
}

// Neither the kind nor the size and passability held by Object_base are compared.
bool Object_resource::operator==(Object_resource const& /*other*/) const
{
    return true;
}

bool Object_resource::operator!=(Object_resource const& other) const
{
    return !(*this == other);
}

} // namespace Korvane
