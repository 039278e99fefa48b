/*
 * Implements the lighthouse object, whose only state besides the footprint is its owner. A new one
 * starts with None, and equality, copying and cloning go by that owner alone.
 */
#include <engine/Model/Object_lighthouse.h>

#include <utility>

namespace Korvane {

Object_lighthouse::Object_lighthouse(QSize const& size, Passability_matrix matrix)
    : Object_base(size, std::move(matrix))
    , player_(None)
{
}

Object_lighthouse::Object_lighthouse(Object_lighthouse const& other) = default;
Object_lighthouse::Object_lighthouse(Object_lighthouse&& other) noexcept = default;
Object_lighthouse::~Object_lighthouse() = default;

void Object_lighthouse::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_lighthouse* Object_lighthouse::clone() const
{
    return new Object_lighthouse(*this);
}

bool Object_lighthouse::operator==(Object_lighthouse const& other) const
{
    return player_ == other.player_;
}

bool Object_lighthouse::operator!=(Object_lighthouse const& other) const
{
    return !(*this == other);
}

Player Object_lighthouse::player() const
{
    return player_;
}

// Any Player value is stored as given, None included, which returns the lighthouse to its unowned
// starting state.
void Object_lighthouse::set_player(Player player)
{
    player_ = player;
}

} // namespace Korvane
