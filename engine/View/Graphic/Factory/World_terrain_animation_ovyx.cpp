/*
 * Draws a still ground tile by calling back into its factory with the tile's packed identity; one
 * frame, no delay, empty shape.
 */
#include <engine/View/Graphic/Factory/World_terrain_animation_ovyx.h>

namespace Korvane {

World_terrain_animation_ovyx::~World_terrain_animation_ovyx()
{
    // Releases the stored callback and whatever it holds.
    draw_callback.clear();
}

int World_terrain_animation_ovyx::frames_count() const
{
    return 1;
}

int World_terrain_animation_ovyx::frame_delay(int) const
{
    return 0;
}

void World_terrain_animation_ovyx::draw(int, QPainter* painter, QRectF const& rect) const
{
    draw_callback(painter, rect, identity);
}

QPainterPath World_terrain_animation_ovyx::shape(int, QPoint const&, QRectF const&) const
{
    return QPainterPath();
}

} // namespace Korvane
