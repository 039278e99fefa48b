#ifndef KORVANE_ANIMATION_H
#define KORVANE_ANIMATION_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <QPixmap>
#include <QRegion>

#include <vector>

namespace Korvane {

// The general animation: a list of pictures in playing order, each drawn at its
// natural size. The factories that make one fill frames directly.
class KORVANE_ENGINE_EXPORT Animation : public Animation_base {
public:
    struct Frame {
        int delay = 0;
        QPixmap pixmap;
        // Clickable area in picture coordinates.
        QRegion mask;
    };

    Animation() = default;
    Animation(Animation const&) = default;
    Animation& operator=(Animation const&) = default;
    ~Animation() override;

    int frames_count() const override;
    int frame_delay(int frame) const override;
    // Only rect's top-left corner counts: the picture is not scaled.
    void draw(int frame, QPainter* painter, QRectF const& rect) const override;
    QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const override;

    std::vector<Frame> frames;
};

// The mask as a path, moved by offset: the shape of a frame of the engine's
// picture-based animations.
QPainterPath region_shape(QRegion const& mask, QPoint const& offset);

} // namespace Korvane

#endif
