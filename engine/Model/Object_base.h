#ifndef KORVANE_OBJECT_BASE_H
#define KORVANE_OBJECT_BASE_H

#include <engine/Model/Model_types.h>
#include <engine/Model/BaseObjectVisitor.h>
#include <korvaneengine_export.h>

#include <QPoint>
#include <QSize>

namespace Korvane {

// The base of the twelve kinds of map object. Every object has a footprint, fixed
// at construction: its size in tiles and the passability of each of its cells.
class KORVANE_ENGINE_EXPORT Object_base : public Loki::BaseVisitable<void, ObjectCatchAll, false> {
public:
    ~Object_base() override;

    // A new heap copy; the caller owns it.
    virtual Object_base* clone() const = 0;
    virtual QSize size() const;
    // The passability of a cell relative to the footprint's top-left tile; the cell
    // must lie inside the footprint.
    virtual Passability passability(QPoint const& cell) const;

    // The whole footprint, indexed [x][y]; the record writer codes it as it stands.
    Passability_matrix const& passability_matrix() const;

protected:
    Object_base(QSize const& size, Passability_matrix matrix);
    Object_base(Object_base const&) = default;
    Object_base(Object_base&&) noexcept = default;
    Object_base& operator=(Object_base const&) = delete;

private:
    QSize size_;
    Passability_matrix matrix_;
};

} // namespace Korvane

#endif
