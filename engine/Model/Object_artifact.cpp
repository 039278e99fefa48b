/*
 * Builds an artifact lying on the map from a footprint and an artifact kind. It also provides
 * copying, heap cloning, visitor dispatch and comparison.
 */
#include <engine/Model/Object_artifact.h>

#include <utility>

namespace Korvane {

Object_artifact::Object_artifact(QSize const& size, Passability_matrix matrix, Artifact artifact)
    : Object_base(size, std::move(matrix))
    , artifact_(artifact)
{
}

Object_artifact::Object_artifact(Object_artifact const& other) = default;
Object_artifact::Object_artifact(Object_artifact&& other) noexcept = default;
Object_artifact::~Object_artifact() = default;

void Object_artifact::Accept(Loki::BaseVisitor& guest)
{
    // AcceptImpl passes the object with its exact type, so a visitor with an Object_artifact
    // overload receives it as an artifact.
    AcceptImpl(*this, guest);
}

Object_artifact* Object_artifact::clone() const
{
    return new Object_artifact(*this);
}

bool Object_artifact::operator==(Object_artifact const& /*other*/) const
{
    return true;
}

bool Object_artifact::operator!=(Object_artifact const& other) const
{
    return !(*this == other);
}

} // namespace Korvane
