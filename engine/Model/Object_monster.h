/*
 * Declares the monster object: a footprint plus a fixed monster kind and three editable fields.
 */
#ifndef KORVANE_OBJECT_MONSTER_H
#define KORVANE_OBJECT_MONSTER_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace Korvane {

// A wandering group of one kind of creature.
class KORVANE_ENGINE_EXPORT Object_monster : public Object_base {
public:
    Object_monster(QSize const& size, Passability_matrix matrix, Monster monster);
    Object_monster(Object_monster const& other);
    Object_monster(Object_monster&& other) noexcept;
    ~Object_monster() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_monster* clone() const override;

    // The monster kind takes no part.
    bool operator==(Object_monster const& other) const;
    bool operator!=(Object_monster const& other) const;

    Monster monster() const;
    int quantity() const;
    void set_quantity(int quantity);
    Disposition disposition() const;
    void set_disposition(Disposition disposition);
    bool never_flees() const;
    void set_never_flees(bool never_flees);

private:
    // Set once by the constructor; it has no setter.
    Monster monster_;
    // Number of creatures in the group, 0 for a new one.
    int quantity_;
    // Aggressive on construction; older records carry no disposition and keep it.
    Disposition disposition_;
    // False means the group may flee; it is written as one boolean field.
    bool never_flees_;
};

} // namespace Korvane

#endif
