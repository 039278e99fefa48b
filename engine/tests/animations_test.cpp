#include <engine/View/Graphic/Common/Animation.h>
#include <engine/View/Graphic/Common/Join_animations.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

using Korvane::Animation;
using Korvane::Animation_base;
using Animation_ptr = boost::shared_ptr<Animation_base>;

namespace {

QPixmap filled(QSize const& size, QColor const& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// An animation of solid pictures, one colour per frame; each frame's mask is its
// whole picture.
boost::shared_ptr<Animation> solid_animation(std::vector<int> const& delays, std::vector<QColor> const& colours)
{
    boost::shared_ptr<Animation> animation(new Animation);
    for (std::size_t i = 0; i < delays.size(); ++i) {
        Animation::Frame frame;
        frame.delay = delays[i];
        frame.pixmap = filled(QSize(4, 3), colours[i]);
        frame.mask = QRegion(0, 0, 4, 3);
        animation->frames.push_back(frame);
    }
    return animation;
}

QColor pixel_after_draw(Animation_base const& animation, int frame, QRectF const& rect, QPoint const& at)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    animation.draw(frame, &painter, rect);
    painter.end();
    return image.pixelColor(at);
}

} // namespace

TEST(Animation, reports_frames_and_delays)
{
    auto const animation = solid_animation({5, 10, 5}, {Qt::red, Qt::green, Qt::blue});
    EXPECT_EQ(animation->frames_count(), 3);
    EXPECT_EQ(animation->frame_delay(1), 10);
    EXPECT_EQ(Animation().frames_count(), 0);
}

TEST(Animation, draws_at_rect_top_left_unscaled)
{
    auto const animation = solid_animation({1, 1}, {Qt::red, Qt::green});
    QRectF const rect(5, 6, 1, 1);
    EXPECT_EQ(pixel_after_draw(*animation, 1, rect, QPoint(5, 6)), QColor(Qt::green));
    EXPECT_EQ(pixel_after_draw(*animation, 1, rect, QPoint(8, 8)), QColor(Qt::green));
    EXPECT_EQ(pixel_after_draw(*animation, 1, rect, QPoint(9, 8)).alpha(), 0);
    EXPECT_EQ(pixel_after_draw(*animation, 1, rect, QPoint(4, 6)).alpha(), 0);
}

TEST(Animation, shape_is_mask_moved_by_offset)
{
    auto animation = solid_animation({1}, {Qt::red});
    QPainterPath const path = animation->shape(0, QPoint(-2, -1), QRectF(100, 100, 1, 1));
    EXPECT_EQ(path.boundingRect(), QRectF(-2, -1, 4, 3));
    animation->frames[0].mask = QRegion();
    EXPECT_TRUE(animation->shape(0, QPoint(3, 3), QRectF()).isEmpty());
}

TEST(Animation, copy_holds_its_own_frames)
{
    auto const animation = solid_animation({1, 2}, {Qt::red, Qt::green});
    Animation copy(*animation);
    animation->frames.clear();
    EXPECT_EQ(copy.frames_count(), 2);
    EXPECT_EQ(copy.frame_delay(1), 2);
}

TEST(Join_animations, empty_pointers_are_not_wrapped)
{
    Animation_ptr const some = solid_animation({1}, {Qt::red});
    EXPECT_FALSE(Korvane::join_animations(Animation_ptr(), Animation_ptr()));
    EXPECT_EQ(Korvane::join_animations(Animation_ptr(), some), some);
    EXPECT_EQ(Korvane::join_animations(some, Animation_ptr()), some);
}

TEST(Join_animations, second_follows_first)
{
    Animation_ptr const first = solid_animation({1, 2, 3}, {Qt::red, Qt::green, Qt::blue});
    auto const second = solid_animation({4, 5}, {Qt::yellow, Qt::cyan});
    second->frames[0].mask = QRegion(0, 0, 1, 1);
    Animation_ptr const joined = Korvane::join_animations(first, second);

    ASSERT_EQ(joined->frames_count(), 5);
    EXPECT_EQ(joined->frame_delay(2), 3);
    EXPECT_EQ(joined->frame_delay(3), 4);
    EXPECT_EQ(joined->frame_delay(4), 5);
    EXPECT_EQ(pixel_after_draw(*joined, 3, QRectF(0, 0, 4, 3), QPoint(0, 0)), QColor(Qt::yellow));
    EXPECT_EQ(pixel_after_draw(*joined, 2, QRectF(0, 0, 4, 3), QPoint(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(joined->shape(3, QPoint(), QRectF()).boundingRect(), QRectF(0, 0, 1, 1));
    EXPECT_EQ(joined->shape(0, QPoint(), QRectF()).boundingRect(), QRectF(0, 0, 4, 3));
}

TEST(Join_animations, chains_fold_left)
{
    Animation_ptr chain;
    for (int step = 0; step < 3; ++step)
        chain = Korvane::join_animations(chain, solid_animation({step + 1, 1}, {Qt::red, Qt::green}));
    ASSERT_EQ(chain->frames_count(), 6);
    EXPECT_EQ(chain->frame_delay(0), 1);
    EXPECT_EQ(chain->frame_delay(2), 2);
    EXPECT_EQ(chain->frame_delay(4), 3);
}
