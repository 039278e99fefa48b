/*
 * Implements a wandering monster group. The kind is fixed at construction, while quantity,
 * disposition and the never-flees flag are set afterwards. This is how the record reader fills
 * them in.
 */
#include <engine/Model/Object_monster.h>

#include <utility>

namespace Korvane {

// A new group has quantity 0, is Aggressive and may flee. Readers of older records leave the
// disposition and the flag at these values.
Object_monster::Object_monster(QSize const& size, Passability_matrix matrix, Monster monster)
    : Object_base(size, std::move(matrix))
    , monster_(monster)
    , quantity_(0)
    , disposition_(Aggressive)
    , never_flees_(false)
{
}

Object_monster::Object_monster(Object_monster const& other) = default;
Object_monster::Object_monster(Object_monster&& other) noexcept = default;
Object_monster::~Object_monster() = default;

void Object_monster::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_monster* Object_monster::clone() const
{
    return new Object_monster(*this);
}

bool Object_monster::operator==(Object_monster const& other) const
{
    return quantity_ == other.quantity_ && disposition_ == other.disposition_ && never_flees_ == other.never_flees_;
}

bool Object_monster::operator!=(Object_monster const& other) const
{
    return !(*this == other);
}

Monster Object_monster::monster() const
{
    return monster_;
}

int Object_monster::quantity() const
{
    return quantity_;
}

// Stored unchecked: a negative count is kept as given, and the writer puts the value in an i32
// field.
void Object_monster::set_quantity(int quantity)
{
    quantity_ = quantity;
}

Disposition Object_monster::disposition() const
{
    return disposition_;
}

void Object_monster::set_disposition(Disposition disposition)
{
    disposition_ = disposition;
}

bool Object_monster::never_flees() const
{
    return never_flees_;
}

void Object_monster::set_never_flees(bool never_flees)
{
    never_flees_ = never_flees;
}

} // namespace Korvane
