#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>

class QGraphicsItem;

// A brush of fixed shape that follows the cursor.
class Brush_base
{
public:
    virtual ~Brush_base() = default;
    // The brush as drawn in the scene; the brush owns it.
    virtual QGraphicsItem* outline_item() const = 0;
    // Puts the brush at the scene point, kept inside the bounding rectangle (scene
    // pixels), and gives the tiles it covers.
    virtual void place(QPointF const& point, QRectF const& bounds, QRegion* tiles) = 0;
};
