/*
 * Outlines the map's tiles within the exposed rectangle, skipping tiles outside a non-null limit.
 * init sets the geometry and show sets visibility and limit. paint turns the exposed rectangle
 * into a tile range through the shared overlay helpers and draws each outline with the painter's
 * current pen.
 */
#include <engine/View/Graphic/Common/GraphicsItemGrid.h>
#include <engine/View/Graphic/Common/Overlay_tiles.h>

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace Korvane {

// With sizes of -1 the bounding rectangle is empty and paint finds no tiles until init is called.
GraphicsItemGrid::GraphicsItemGrid()
    : tile_size_(-1, -1)
    , map_size_(-1, -1)
{
    // Gives paint() the exposed rectangle, so a scroll repaints only the new tiles.
    setFlag(ItemUsesExtendedStyleOption);
}

void GraphicsItemGrid::init(QSizeF const& tile_size, QSize const& map_size)
{
    // The bounding rectangle follows the sizes, so the scene must hear of the change before they
    // move.
    prepareGeometryChange();
    tile_size_ = tile_size;
    map_size_ = map_size;
}

void GraphicsItemGrid::show(bool visible, QRect const& limit)
{
    setVisible(visible);
    limit_ = limit;
    update();
}

QRectF GraphicsItemGrid::boundingRect() const
{
    return map_rect(tile_size_, map_size_);
}

void GraphicsItemGrid::paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget*)
{
    QRect const tiles = exposed_tiles(option->exposedRect, tile_size_, map_size_);
    for (int x = tiles.left(); x <= tiles.right(); ++x)
        for (int y = tiles.top(); y <= tiles.bottom(); ++y)
            if (limit_.isNull() || limit_.contains(x, y))
                painter->drawRect(tile_outline(QPoint(x, y), tile_size_));
}

} // namespace Korvane
