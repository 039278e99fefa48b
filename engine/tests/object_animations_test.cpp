/*
 * Checks the two world object animation types. World_object_animation keeps frames with delays and
 * optional masks, works out a missing mask through mask_function on first use and keeps it, and
 * draws through draw_function. World_object_animation_mini paints the blocked and trigger cells of
 * a passability footprint in one colour as a single frame with an empty shape.
 */
#include <engine/View/Graphic/Factory/World_object_animation.h>
#include <engine/View/Graphic/Factory/World_object_animation_mini.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <boost/function/function_base.hpp>

#include <memory>
#include <optional>
#include <vector>

using Korvane::World_object_animation;
using Korvane::World_object_animation_mini;

TEST(World_object_animation, reports_frames_delays_and_masks)
{
    World_object_animation animation;
    for (int delay : {5, 10, 5})
        animation.frames.push_back({delay, QRegion(1, 2, 3, 4)});
    animation.frames[1].mask = QRegion();
    EXPECT_EQ(animation.frames_count(), 3);
    EXPECT_EQ(animation.frame_delay(0), 5);
    EXPECT_EQ(animation.frame_delay(1), 10);
    // The shape is the mask moved by the given offset: the 3x4 region at (1,2) shifted by (-1,-1)
    // has its bounding box at (0,1).
    EXPECT_EQ(animation.shape(0, QPoint(-1, -1), QRectF()).boundingRect(), QRectF(0, 1, 3, 4));
    EXPECT_TRUE(animation.shape(1, QPoint(), QRectF()).isEmpty());
}

TEST(World_object_animation, works_out_a_mask_not_given_once_when_its_shape_is_first_asked_for)
{
    World_object_animation animation;
    animation.frames.push_back({5, std::nullopt});
    animation.frames.push_back({5, QRegion(0, 0, 1, 1)});
    animation.frames.push_back({5, std::nullopt});
    std::vector<int> asked;
    // The lambda records each frame it is asked for, so the test can count calls and see that
    // frames with a given mask never reach it.
    animation.mask_function = [&asked](int frame) {
        asked.push_back(frame);
        return QRegion(frame, 0, 2, 2);
    };
    EXPECT_TRUE(asked.empty());
    // Asking twice for frame 2 must call mask_function only once, so the region worked out first
    // is stored. Frame 0 is never asked for, so its mask is never worked out.
    EXPECT_EQ(animation.shape(2, QPoint(), QRectF()).boundingRect(), QRectF(2, 0, 2, 2));
    EXPECT_EQ(animation.shape(2, QPoint(), QRectF()).boundingRect(), QRectF(2, 0, 2, 2));
    EXPECT_EQ(animation.shape(1, QPoint(), QRectF()).boundingRect(), QRectF(0, 0, 1, 1));
    EXPECT_EQ(asked, std::vector<int>{2});
    // Without a mask function, a frame without a mask has none.
    World_object_animation without;
    without.frames.push_back({5, std::nullopt});
    EXPECT_TRUE(without.shape(0, QPoint(), QRectF()).isEmpty());
}

TEST(World_object_animation, draws_through_its_draw_function)
{
    World_object_animation animation;
    animation.frames.push_back({1, QRegion()});
    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    // With no draw_function set, draw lets the empty function throw boost::bad_function_call.
    EXPECT_THROW(animation.draw(0, &painter, QRectF()), boost::bad_function_call);

    int drawn_frame = -1;
    QRectF drawn_rect;
    animation.draw_function = [&](int frame, QPainter* p, QRectF const& rect) {
        EXPECT_EQ(p, &painter);
        drawn_frame = frame;
        drawn_rect = rect;
    };
    // The draw_function set before copying still runs for the copy, which is const, so draw works
    // on a const animation.
    World_object_animation const copy = animation;
    copy.draw(0, &painter, QRectF(1, 2, 3, 4));
    EXPECT_EQ(drawn_frame, 0);
    EXPECT_EQ(drawn_rect, QRectF(1, 2, 3, 4));
}

TEST(World_object_animation_mini, fills_blocked_and_trigger_cells)
{
    // Columns: x = 0 is (no, yes), x = 1 is (yes, trigger).
    Korvane::Passability_matrix footprint{{Korvane::no, Korvane::yes}, {Korvane::yes, Korvane::trigger}};
    auto animation = std::make_unique<World_object_animation_mini>(QColor(Qt::blue), footprint);
    // Clearing the local footprint after construction checks that the animation keeps its own
    // copy.
    footprint.clear();
    EXPECT_EQ(animation->frames_count(), 1);
    // frame_delay gives 0 for any frame number, even one past the single frame.
    EXPECT_EQ(animation->frame_delay(3), 0);
    EXPECT_TRUE(animation->shape(0, QPoint(), QRectF(0, 0, 8, 8)).isEmpty());

    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The 8x8 rect at (2,2) is split into 4x4 pixel cells. The no cell and the trigger cell fill
    // blue, the yes cells at pixels (6,2) and (2,6) stay clear, and pixel (1,1) outside the rect
    // is untouched.
    animation->draw(0, &painter, QRectF(2, 2, 8, 8));
    painter.end();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(6, 9), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(6, 2).alpha(), 0);
    EXPECT_EQ(image.pixelColor(2, 6).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

TEST(World_object_animation_mini, wide_footprint_fills_only_the_blocked_half)
{
    // Two one-cell columns spread over 64x32 make each cell 32x32, so the no column fills x 0 to
    // 31 and the yes column stays clear.
    World_object_animation_mini const animation(QColor(Qt::red), {{Korvane::no}, {Korvane::yes}});
    QImage image(64, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    animation.draw(0, &painter, QRectF(0, 0, 64, 32));
    painter.end();
    EXPECT_EQ(image.pixelColor(31, 31), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(32, 0).alpha(), 0);
}

TEST(World_object_animation_mini, empty_footprint_draws_nothing)
{
    // With no columns there is nothing to paint, and draw must still run without failing.
    World_object_animation_mini const animation(QColor(Qt::red), {});
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    animation.draw(0, &painter, QRectF(0, 0, 4, 4));
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}
