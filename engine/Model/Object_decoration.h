#ifndef KORVANE_OBJECT_DECORATION_H
#define KORVANE_OBJECT_DECORATION_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace Korvane {

// Scenery: only its footprint matters.
class KORVANE_ENGINE_EXPORT Object_decoration : public Object_base {
public:
    Object_decoration(QSize const& size, Passability_matrix matrix);
    Object_decoration(Object_decoration const& other);
    Object_decoration(Object_decoration&& other) noexcept;
    ~Object_decoration() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_decoration* clone() const override;

    // Always true: nothing of a decoration can be edited.
    bool operator==(Object_decoration const& other) const;
    bool operator!=(Object_decoration const& other) const;
};

} // namespace Korvane

#endif
