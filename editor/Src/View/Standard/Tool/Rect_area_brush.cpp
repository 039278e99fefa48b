/*
 * Maps the start and current scene points to tile indices and spans the rectangle between them, in
 * either drag direction.
 */
#include <editor/Src/View/Standard/Tool/Rect_area_brush.h>

#include <editor/Src/View/Standard/Tool/Brush_outline.h>

#include <QGraphicsRectItem>

#include <algorithm>

Rect_area_brush::Rect_area_brush(QSizeF const& tile_size)
    : tile_size_(tile_size)
    , outline_(make_brush_outline(QRectF(0, 0, 0, 0)))
{
}

Rect_area_brush::~Rect_area_brush() = default;

QGraphicsItem* Rect_area_brush::outline_item() const
{
    return outline_.get();
}

void Rect_area_brush::place(QPointF const& start, QPointF const& current, QRectF const&, QRegion* tiles)
{
    double const tw = tile_size_.width();
    double const th = tile_size_.height();
    // int() truncates toward zero: with 32-pixel tiles, x of 70 gives tile 2, and any x from -31
    // to 31 gives tile 0.
    int const x0 = int(start.x() / tw);
    int const y0 = int(start.y() / th);
    int const x1 = int(current.x() / tw);
    int const y1 = int(current.y() / th);
    int const left = std::min(x0, x1);
    int const right = std::max(x0, x1);
    int const top = std::min(y0, y1);
    int const bottom = std::max(y0, y1);
    // A drag from tile 2 back to tile 0 on 32-pixel tiles gives left 0, right 2 and a width of 95,
    // one pixel short of the tiles.
    outline_->setRect(0, 0, tw * (right - left + 1) - 1, th * (bottom - top + 1) - 1);
    outline_->setPos(tw * left, th * top);
    *tiles = QRegion(QRect(QPoint(left, top), QPoint(right, bottom)));
}
