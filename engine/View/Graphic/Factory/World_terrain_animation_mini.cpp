#include <engine/View/Graphic/Factory/World_terrain_animation_mini.h>

#include <engine/View/Graphic/Common/Overlay_tiles.h>

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace Korvane {

World_terrain_animation_mini::World_terrain_animation_mini(QColor const& colour)
    : colour_(colour)
{
}

World_terrain_animation_mini::~World_terrain_animation_mini() = default;

int World_terrain_animation_mini::frames_count() const
{
    return 1;
}

int World_terrain_animation_mini::frame_delay(int) const
{
    return 0;
}

void World_terrain_animation_mini::draw(int, QPainter* painter, QRectF const& rect) const
{
    painter->fillRect(rect, colour_);
}

// A minimap of a large map has cells of less than a pixel, and filling each on its own
// costs more than the pixels. The raster engine fills a rectangle from the rounded
// device positions of its edges when it neither smooths edges nor scales: cells whose
// edges round to the same pixel row are filled as one rectangle of whole pixels, which
// colours the same pixels in the same order. Any other painter fills cell by cell.
void World_terrain_animation_mini::draw_column(int frame, QPainter* painter, QSizeF const& tile_size, int column,
                                               int first_row, int rows) const
{
    QTransform const device = painter->deviceTransform();
    double const dx = device.dx();
    double const dy = device.dy();
    if (painter->paintEngine()->type() != QPaintEngine::Raster || painter->testRenderHint(QPainter::Antialiasing)
        || device.type() > QTransform::TxTranslate || dx != std::trunc(dx) || dy != std::trunc(dy)) {
        Animation_base::draw_column(frame, painter, tile_size, column, first_row, rows);
        return;
    }
    QRectF const first = tile_rect(QPoint(column, first_row), tile_size);
    int const left = qRound(first.x() + dx);
    int const right = qRound(first.x() + dx + first.width());
    if (right <= left)
        return;
    auto const fill = [&](int top, int bottom) {
        if (bottom > top)
            painter->fillRect(QRectF(left - dx, top - dy, right - left, bottom - top), colour_);
    };
    int top = qRound(first.y() + dy);
    int bottom = qRound(first.y() + dy + first.height());
    for (int row = first_row + 1; row < first_row + rows; ++row) {
        QRectF const cell = tile_rect(QPoint(column, row), tile_size);
        int const cell_top = qRound(cell.y() + dy);
        if (cell_top != bottom) {
            fill(top, bottom);
            top = cell_top;
        }
        bottom = qRound(cell.y() + dy + cell.height());
    }
    fill(top, bottom);
}

QPainterPath World_terrain_animation_mini::shape(int, QPoint const&, QRectF const&) const
{
    return QPainterPath();
}

} // namespace Korvane
