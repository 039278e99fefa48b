/*
 * Implements a mine object that keeps its resource kind from construction, plus an owner that
 * starts as None and is changed by set_player.
 */
#include <engine/Model/Object_mine.h>

#include <utility>

namespace Korvane {

Object_mine::Object_mine(QSize const& size, Passability_matrix matrix, Resource resource)
    : Object_base(size, std::move(matrix))
    , resource_(resource)
    , player_(None)
{
}

// Only copying is declared, so std::move of a mine falls back to this copy constructor.
Object_mine::Object_mine(Object_mine const& other) = default;
Object_mine::~Object_mine() = default;

void Object_mine::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_mine* Object_mine::clone() const
{
    return new Object_mine(*this);
}

bool Object_mine::operator==(Object_mine const& other) const
{
    return player_ == other.player_;
}

bool Object_mine::operator!=(Object_mine const& other) const
{
    return !(*this == other);
}

Player Object_mine::player() const
{
    return player_;
}

void Object_mine::set_player(Player player)
{
    player_ = player;
}

} // namespace Korvane
