/*
 * Forwards an object animation's frame count and delays to its frame list and its drawing to the
 * draw callback, and works out each frame's click mask lazily, once.
 */
#include <engine/View/Graphic/Factory/World_object_animation.h>
#include <engine/View/Graphic/Common/Animation.h>

namespace Korvane {

World_object_animation::~World_object_animation() = default;

int World_object_animation::frames_count() const
{
    return int(frames.size());
}

int World_object_animation::frame_delay(int frame) const
{
    return frames[std::size_t(frame)].delay;
}

void World_object_animation::draw(int frame, QPainter* painter, QRectF const& rect) const
{
    draw_function(frame, painter, rect);
}

QPainterPath World_object_animation::shape(int frame, QPoint const& offset, QRectF const&) const
{
    std::optional<QRegion>& mask = frames[std::size_t(frame)].mask;
    // The first shape request for a frame fills its cached mask; without a mask function it stays
    // an empty region.
    if (!mask)
        mask = mask_function ? mask_function(frame) : QRegion();
    return region_shape(*mask, offset);
}

} // namespace Korvane
