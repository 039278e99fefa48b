/*
 * Implements scenery objects that carry only the size and passability matrix handed to
 * Object_base; copying, cloning and visitor dispatch add nothing beyond that.
 */
#include <engine/Model/Object_decoration.h>

#include <utility>

namespace Korvane {

Object_decoration::Object_decoration(QSize const& size, Passability_matrix matrix)
    : Object_base(size, std::move(matrix))
{
}

Object_decoration::Object_decoration(Object_decoration const& other) = default;
Object_decoration::Object_decoration(Object_decoration&& other) noexcept = default;
Object_decoration::~Object_decoration() = default;

void Object_decoration::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_decoration* Object_decoration::clone() const
{
    return new Object_decoration(*this);
}

// With no state of its own, any two decorations compare equal, so an editor never sees a change
// between them.
bool Object_decoration::operator==(Object_decoration const& /*other*/) const
{
    return true;
}

bool Object_decoration::operator!=(Object_decoration const& other) const
{
    return !(*this == other);
}

} // namespace Korvane
