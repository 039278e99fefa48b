/*
 * Declares the lighthouse map object: an Object_base with one owner field, visitor dispatch and
 * polymorphic cloning.
 */
#ifndef KORVANE_OBJECT_LIGHTHOUSE_H
#define KORVANE_OBJECT_LIGHTHOUSE_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace Korvane {

// A lighthouse, owned by a player.
class KORVANE_ENGINE_EXPORT Object_lighthouse : public Object_base {
public:
    Object_lighthouse(QSize const& size, Passability_matrix matrix);
    Object_lighthouse(Object_lighthouse const& other);
    Object_lighthouse(Object_lighthouse&& other) noexcept;
    ~Object_lighthouse() override;

    // Hands the visitor this object as an Object_lighthouse through AcceptImpl.
    void Accept(Loki::BaseVisitor& guest) override;
    Object_lighthouse* clone() const override;

    // Only the owner takes part.
    bool operator==(Object_lighthouse const& other) const;
    bool operator!=(Object_lighthouse const& other) const;

    Player player() const;
    void set_player(Player player);

private:
    // Stays None until set_player is called; the record writer saves it right after the footprint.
    Player player_;
};

} // namespace Korvane

#endif
