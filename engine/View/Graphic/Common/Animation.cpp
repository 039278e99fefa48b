/*
 * Answers every Animation query from its frames vector by index; a frame's shape is its mask moved
 * to offset.
 */
#include <engine/View/Graphic/Common/Animation.h>

#include <QPainter>

namespace Korvane {

Animation::~Animation() = default;

int Animation::frames_count() const
{
    return int(frames.size());
}

int Animation::frame_delay(int frame) const
{
    return frames[std::size_t(frame)].delay;
}

void Animation::draw(int frame, QPainter* painter, QRectF const& rect) const
{
    painter->drawPixmap(rect.topLeft(), frames[std::size_t(frame)].pixmap);
}

QPainterPath Animation::shape(int frame, QPoint const& offset, QRectF const&) const
{
    return region_shape(frames[std::size_t(frame)].mask, offset);
}

QPainterPath region_shape(QRegion const& mask, QPoint const& offset)
{
    QPainterPath path;
    // The region is moved before conversion, so the path starts at offset rather than at the
    // picture's origin.
    path.addRegion(mask.translated(offset));
    return path;
}

} // namespace Korvane
