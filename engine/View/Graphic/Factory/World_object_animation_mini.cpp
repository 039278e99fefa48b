/*
 * Draws an object's minimap picture as a grid of colour-filled footprint cells, with one
 * zero-delay frame and an empty shape.
 */
#include <engine/View/Graphic/Factory/World_object_animation_mini.h>
#include <engine/Model/Matrix.h>

#include <QPainter>

namespace Korvane {

World_object_animation_mini::World_object_animation_mini(QColor const& colour, Passability_matrix const& footprint)
    : colour_(colour)
    , footprint_(footprint)
{
}

World_object_animation_mini::~World_object_animation_mini() = default;

int World_object_animation_mini::frames_count() const
{
    return 1;
}

int World_object_animation_mini::frame_delay(int) const
{
    return 0;
}

void World_object_animation_mini::draw(int, QPainter* painter, QRectF const& rect) const
{
    QSize const cells = size(footprint_);
    // An empty footprint draws nothing, which also keeps the divisions below from dividing by
    // zero.
    if (cells.width() < 1 || cells.height() < 1)
        return;
    // The cells share rect evenly: a 2 x 3 footprint in a 20 x 30 rect gets 10 x 10 cells.
    double const cell_width = rect.width() / cells.width();
    double const cell_height = rect.height() / cells.height();
    // Only cells whose passability is not yes are filled; the others are left as the painter found
    // them.
    for (int x = 0; x < cells.width(); ++x)
        for (int y = 0; y < cells.height(); ++y)
            if (get(footprint_, QPoint(x, y)) != yes)
                painter->fillRect(QRectF(rect.x() + x * cell_width, rect.y() + y * cell_height, cell_width,
                                         cell_height),
                                  colour_);
}

QPainterPath World_object_animation_mini::shape(int, QPoint const&, QRectF const&) const
{
    return QPainterPath();
}

} // namespace Korvane
