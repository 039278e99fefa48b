#pragma once

#include <editor/Src/View/Standard/Tool/Area_brush_base.h>

#include <QSizeF>

#include <memory>

class QGraphicsRectItem;

// The rectangle of tiles between the start point and the cursor, both included.
class Rect_area_brush : public Area_brush_base
{
public:
    explicit Rect_area_brush(QSizeF const& tile_size);
    ~Rect_area_brush() override;

    QGraphicsItem* outline_item() const override;
    void place(QPointF const& start, QPointF const& current, QRectF const& bounds, QRegion* tiles) override;

private:
    QSizeF tile_size_;
    std::unique_ptr<QGraphicsRectItem> outline_;
};
