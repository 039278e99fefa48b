#ifndef KORVANE_ANIMATION_BASE_H
#define KORVANE_ANIMATION_BASE_H

#include <korvaneengine_export.h>

#include <QPainterPath>

class QPainter;
class QPoint;
class QRectF;

namespace Korvane {

// A numbered sequence of frames, each shown for a number of animation-manager
// ticks (one tick is 20 ms). Frame indexes run from 0 to frames_count() - 1;
// callers never pass others.
class KORVANE_ENGINE_EXPORT Animation_base {
public:
    Animation_base() = default;
    Animation_base(Animation_base const&) = default;
    Animation_base& operator=(Animation_base const&) = default;
    virtual ~Animation_base();

    virtual int frames_count() const = 0;
    virtual int frame_delay(int frame) const = 0;
    // rect is in scene coordinates.
    virtual void draw(int frame, QPainter* painter, QRectF const& rect) const = 0;
    // The clickable outline of the frame, placed at offset (the item's top-left
    // corner in item coordinates).
    virtual QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const = 0;
};

} // namespace Korvane

#endif
