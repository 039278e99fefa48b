/*
 * Makes a brush outline with a one-pixel solid pen at the scene's foreground z value, so objects
 * never hide it; the caller owns the item.
 */
#include <editor/Src/View/Standard/Tool/Brush_outline.h>

#include <engine/View/Graphic/Common/World_scene.h>

#include <QGraphicsRectItem>
#include <QPen>

QGraphicsRectItem* make_brush_outline(QRectF const& rect)
{
    auto* item = new QGraphicsRectItem(rect);
    item->setPen(QPen(QColor(214, 173, 231, 255), 1.0, Qt::SolidLine));
    item->setZValue(Korvane::World_scene::foreground_zvalue);
    return item;
}
