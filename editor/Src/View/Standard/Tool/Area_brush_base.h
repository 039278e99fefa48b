#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>

class QGraphicsItem;

// A brush dragged out from a start point to the cursor.
class Area_brush_base
{
public:
    virtual ~Area_brush_base() = default;
    // The area as drawn in the scene; the brush owns it.
    virtual QGraphicsItem* outline_item() const = 0;
    virtual void place(QPointF const& start, QPointF const& current, QRectF const& bounds, QRegion* tiles) = 0;
};
