#ifndef KORVANE_GRAPHICSITEMPASSABILITY_H
#define KORVANE_GRAPHICSITEMPASSABILITY_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <QGraphicsItem>
#include <QSize>
#include <QSizeF>

namespace Korvane {

// Tints blocked tiles red and trigger tiles yellow; passable tiles stay clear.
// Only the exposed tiles are painted. After clear() it holds no cells: painting
// and set_passability do nothing until init is called again.
class KORVANE_ENGINE_EXPORT GraphicsItemPassability : public QGraphicsItem {
public:
    GraphicsItemPassability();

    // Every cell passable.
    void init(QSizeF const& tile_size, QSize const& map_size);
    void show(bool visible);
    // A tile outside the cells is ignored.
    void set_passability(QPoint const& tile, Passability value);
    void clear();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;

private:
    bool holds(QPoint const& tile) const;

    QSizeF tile_size_;
    QSize map_size_;
    Passability_matrix cells_;
};

} // namespace Korvane

#endif
