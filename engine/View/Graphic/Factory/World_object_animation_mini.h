#ifndef KORVANE_WORLD_OBJECT_ANIMATION_MINI_H
#define KORVANE_WORLD_OBJECT_ANIMATION_MINI_H

#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <QColor>

namespace Korvane {

// The minimap picture of an object: one frame that fills the footprint's blocked
// and trigger cells with one colour. It keeps its own copy of the footprint, so it
// stays drawable after the view that made it is gone.
class KORVANE_ENGINE_EXPORT World_object_animation_mini : public Animation_base {
public:
    World_object_animation_mini(QColor const& colour, Passability_matrix const& footprint);
    World_object_animation_mini(World_object_animation_mini const&) = default;
    ~World_object_animation_mini() override;

    int frames_count() const override;
    int frame_delay(int frame) const override;
    // The cells are scaled to share rect between them.
    void draw(int frame, QPainter* painter, QRectF const& rect) const override;
    // Empty: the minimap picture cannot be clicked.
    QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const override;

private:
    QColor colour_;
    Passability_matrix footprint_;
};

} // namespace Korvane

#endif
