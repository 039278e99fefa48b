/*
 * Declares the sign post object, whose only state beyond its size and passability is an MLString
 * message that set_message replaces and message returns by value.
 */
#ifndef KORVANE_OBJECT_SIGN_H
#define KORVANE_OBJECT_SIGN_H

#include <engine/Model/MLString.h>
#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace Korvane {

// A sign post that shows a message to the visiting hero.
class KORVANE_ENGINE_EXPORT Object_sign : public Object_base {
public:
    Object_sign(QSize const& size, Passability_matrix matrix);
    Object_sign(Object_sign const& other);
    Object_sign(Object_sign&& other) noexcept;
    ~Object_sign() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_sign* clone() const override;

    bool operator==(Object_sign const& other) const;
    bool operator!=(Object_sign const& other) const;

    MLString message() const;
    void set_message(MLString const& message);

private:
    // Default-constructed by the constructor; copies, moves and equality follow it.
    MLString message_;
};

} // namespace Korvane

#endif
