#ifndef KORVANE_ANIMATION_BASE_H
#define KORVANE_ANIMATION_BASE_H

#include <korvaneengine_export.h>

#include <QPainterPath>

class QPainter;
class QPoint;
class QRectF;
class QSizeF;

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
    // The frame on the tiles first_row .. first_row + rows - 1 of a column of tiles of
    // tile_size, in scene coordinates, as draw() on each tile's rectangle from the top
    // down paints it.
    virtual void draw_column(int frame, QPainter* painter, QSizeF const& tile_size, int column, int first_row,
                             int rows) const;
    // The clickable outline of the frame, placed at offset (the item's top-left
    // corner in item coordinates).
    virtual QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const = 0;
};

} // namespace Korvane

#endif
