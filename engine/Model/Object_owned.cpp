/*
 * Implements an ownable site whose kind is fixed at construction and kept in owned_ for the record
 * writer. The owner starts as None and is changed by set_player.
 */
#include <engine/Model/Object_owned.h>

#include <utility>

namespace Korvane {

// The kind is copied in unchecked; the writer later encodes it with coded_byte_of_enum.
Object_owned::Object_owned(QSize const& size, Passability_matrix matrix, Owned owned)
    : Object_base(size, std::move(matrix))
    , owned_(owned)
    , player_(None)
{
}

Object_owned::Object_owned(Object_owned const& other) = default;
Object_owned::Object_owned(Object_owned&& other) noexcept = default;
Object_owned::~Object_owned() = default;

void Object_owned::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_owned* Object_owned::clone() const
{
    return new Object_owned(*this);
}

bool Object_owned::operator==(Object_owned const& other) const
{
    return player_ == other.player_;
}

bool Object_owned::operator!=(Object_owned const& other) const
{
    return !(*this == other);
}

Player Object_owned::player() const
{
    return player_;
}

void Object_owned::set_player(Player player)
{
    player_ = player;
}

} // namespace Korvane
