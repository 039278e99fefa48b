/*
 * Supplies a default draw_column that calls the virtual draw() once per tile rectangle, so a
 * subclass need only draw one rectangle.
 */
#include <engine/View/Graphic/Common/Animation_base.h>

#include <engine/View/Graphic/Common/Overlay_tiles.h>

#include <QPoint>
#include <QRectF>
#include <QSizeF>

namespace Korvane {

Animation_base::~Animation_base() = default;

void Animation_base::draw_column(int frame, QPainter* painter, QSizeF const& tile_size, int column, int first_row,
                                 int rows) const
{
    // rows of zero or fewer draw nothing.
    for (int row = first_row; row < first_row + rows; ++row)
        draw(frame, painter, tile_rect(QPoint(column, row), tile_size));
}

} // namespace Korvane
