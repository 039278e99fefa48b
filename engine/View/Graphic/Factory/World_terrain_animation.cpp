/*
 * Plays one variant's run of frames out of the factory's frame list, keeping only pointers to the
 * factory's ranges and frames, so copies are cheap and share those lists.
 */
#include <engine/View/Graphic/Factory/World_terrain_animation.h>

#include <QPainter>

namespace Korvane {

World_terrain_animation::World_terrain_animation(int terrain, int tile, int rotation, int variant,
                                                 Ranges const& ranges, int delay, std::vector<QPixmap> const& frames)
    : terrain_(terrain)
    , tile_(tile)
    , rotation_(rotation)
    , variant_(variant)
    , ranges_(&ranges)
    , delay_(delay)
    , frames_(&frames)
{
}

World_terrain_animation::~World_terrain_animation() = default;

int World_terrain_animation::frames_count() const
{
    auto const& range = (*ranges_)[std::size_t(variant_)];
    // The run is [first, end), so a lava run {40, 44} gives four frames and a still piece one.
    return range.second - range.first;
}

int World_terrain_animation::frame_delay(int) const
{
    return delay_;
}

void World_terrain_animation::draw(int frame, QPainter* painter, QRectF const& rect) const
{
    auto const& range = (*ranges_)[std::size_t(variant_)];
    // Frame 2 of run {40, 44} draws frames_[42].
    painter->drawPixmap(rect.topLeft(), (*frames_)[std::size_t(range.first + frame)]);
}

QPainterPath World_terrain_animation::shape(int, QPoint const&, QRectF const&) const
{
    return QPainterPath();
}

} // namespace Korvane
