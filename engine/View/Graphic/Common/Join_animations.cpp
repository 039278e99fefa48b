/*
 * Wraps two animations in one Animation_base whose frames run through the first's and then the
 * second's. Each call maps its frame to one part: a frame below the first's count goes to the
 * first, and any other to the second, shifted back by that count.
 */
#include <engine/View/Graphic/Common/Join_animations.h>

#include <utility>

namespace Korvane {
namespace {

class Animations_join : public Animation_base {
public:
    Animations_join(boost::shared_ptr<Animation_base> first, boost::shared_ptr<Animation_base> second)
        : first_(std::move(first))
        , second_(std::move(second))
    {
    }

    int frames_count() const override { return first_->frames_count() + second_->frames_count(); }

    int frame_delay(int frame) const override
    {
        int const m = first_->frames_count();
        // With 3 frames in first, frame 4 is the second's frame 1.
        return frame < m ? first_->frame_delay(frame) : second_->frame_delay(frame - m);
    }

    void draw(int frame, QPainter* painter, QRectF const& rect) const override
    {
        int const m = first_->frames_count();
        if (frame < m)
            first_->draw(frame, painter, rect);
        else
            second_->draw(frame - m, painter, rect);
    }

    QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const override
    {
        int const m = first_->frames_count();
        return frame < m ? first_->shape(frame, offset, rect) : second_->shape(frame - m, offset, rect);
    }

private:
    boost::shared_ptr<Animation_base> first_;
    boost::shared_ptr<Animation_base> second_;
};

} // namespace

boost::shared_ptr<Animation_base> join_animations(
    boost::shared_ptr<Animation_base> first, boost::shared_ptr<Animation_base> second)
{
    // An empty pointer is never wrapped, so a join always holds two animations.
    if (!first)
        return second;
    if (!second)
        return first;
    return boost::shared_ptr<Animation_base>(new Animations_join(std::move(first), std::move(second)));
}

} // namespace Korvane
