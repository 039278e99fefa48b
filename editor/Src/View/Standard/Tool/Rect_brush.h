#pragma once

#include <editor/Src/View/Standard/Tool/Brush_base.h>

#include <QSize>
#include <QSizeF>

#include <memory>

class QGraphicsRectItem;

// A rectangle of whole tiles: an odd size is centred on the cursor's tile, an even
// one on the nearest tile corner.
class Rect_brush : public Brush_base
{
public:
    Rect_brush(QSize const& size, QSizeF const& tile_size);
    ~Rect_brush() override;

    QGraphicsItem* outline_item() const override;
    void place(QPointF const& point, QRectF const& bounds, QRegion* tiles) override;

private:
    QSize size_;
    QSizeF tile_size_;
    std::unique_ptr<QGraphicsRectItem> outline_;
};
