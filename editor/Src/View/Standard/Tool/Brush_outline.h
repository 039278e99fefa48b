#pragma once

#include <QRectF>

class QGraphicsRectItem;

// The rectangle that shows a brush over the map, above every object.
QGraphicsRectItem* make_brush_outline(QRectF const& rect);
