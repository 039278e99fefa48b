#ifndef KORVANE_GRAPHICSITEMGRID_H
#define KORVANE_GRAPHICSITEMGRID_H

#include <korvaneengine_export.h>

#include <QGraphicsItem>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace Korvane {

// The tile grid overlay, optionally limited to a rectangle of tiles. It sets no
// pen of its own: the outlines take the painter as the view hands it over. Only
// the exposed tiles are painted.
class KORVANE_ENGINE_EXPORT GraphicsItemGrid : public QGraphicsItem {
public:
    GraphicsItemGrid();

    void init(QSizeF const& tile_size, QSize const& map_size);
    // A null limit outlines the whole map.
    void show(bool visible, QRect const& limit);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;

private:
    QSizeF tile_size_;
    QSize map_size_;
    QRect limit_;
};

} // namespace Korvane

#endif
