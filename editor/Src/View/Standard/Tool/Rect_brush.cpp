/*
 * Places a fixed-size rectangle of tiles around the cursor, clamped to the tiles of the visible
 * rectangle; the outline only moves, since its size is fixed at construction.
 */
#include <editor/Src/View/Standard/Tool/Rect_brush.h>

#include <editor/Src/View/Standard/Tool/Brush_outline.h>

#include <QGraphicsRectItem>

namespace {

// The first tile of a brush of extent cells along one axis, kept inside [first, last].
int brush_start(int point, int tile, int extent, int first, int last)
{
    // Moving the point back half the brush and forward half a tile centres it. With 32-pixel tiles
    // and x of 70, a 3-wide brush starts at tile 1 and covers tiles 1 to 3 around tile 2. A 2-wide
    // brush also starts at tile 1 and covers tiles 1 and 2 around the corner at 64.
    int const start = (tile / 2 - (tile * extent) / 2 + point) / tile;
    if (start < first)
        return first;
    // This clamp comes second, so a brush wider than the range ends at last even if it then starts
    // before first.
    if (start > last - extent + 1)
        return last - extent + 1;
    return start;
}

}

Rect_brush::Rect_brush(QSize const& size, QSizeF const& tile_size)
    : size_(size)
    , tile_size_(tile_size)
    , outline_(make_brush_outline(
          QRectF(0, 0, tile_size.width() * size.width() - 1, tile_size.height() * size.height() - 1)))
{
}

Rect_brush::~Rect_brush() = default;

QGraphicsItem* Rect_brush::outline_item() const
{
    return outline_.get();
}

void Rect_brush::place(QPointF const& point, QRectF const& bounds, QRegion* tiles)
{
    int const tw = int(tile_size_.width());
    int const th = int(tile_size_.height());
    int const min_x = int(bounds.x()) / tw;
    int const min_y = int(bounds.y()) / th;
    int const max_x = int(bounds.x() + bounds.width()) / tw;
    int const max_y = int(bounds.y() + bounds.height()) / th;
    int const left = brush_start(int(point.x()), tw, size_.width(), min_x, max_x);
    int const top = brush_start(int(point.y()), th, size_.height(), min_y, max_y);
    outline_->setPos(left * tw, top * th);
    *tiles = QRegion(left, top, size_.width(), size_.height());
}
