#include <engine/View/Graphic/Factory/World_terrain_animation_mini.h>

#include <QPainter>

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

QPainterPath World_terrain_animation_mini::shape(int, QPoint const&, QRectF const&) const
{
    return QPainterPath();
}

} // namespace Korvane
