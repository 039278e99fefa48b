/*
 * Tests the frame list animation, the join of two animations and the minimap ground. Animation
 * holds frames of delay, picture and mask; the tests draw single frames onto a transparent image,
 * read pixels back and read shapes through their bounding boxes. join_animations is checked for
 * null handling, frame order and left folding. A parametrised suite paints one map's ground tile
 * by tile and column by column and requires the two images to match exactly.
 */
#include <engine/View/Graphic/Common/Animation.h>
#include <engine/View/Graphic/Common/Join_animations.h>
#include <engine/View/Graphic/Factory/World_terrain_animation_mini.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <ostream>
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
        // Pictures are 4 by 3 pixels, and colours needs at least as many entries as delays.
        frame.pixmap = filled(QSize(4, 3), colours[i]);
        frame.mask = QRegion(0, 0, 4, 3);
        animation->frames.push_back(frame);
    }
    return animation;
}

QColor pixel_after_draw(Animation_base const& animation, int frame, QRectF const& rect, QPoint const& at)
{
    // Starting transparent means alpha 0 marks a pixel the frame did not paint.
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
    // The 1 by 1 rect only places the picture. Its 4 by 3 pixels fill x 5 to 8 and y 6 to 8, so
    // (8, 8) is painted and (9, 8) and (4, 6) are not.
    EXPECT_EQ(pixel_after_draw(*animation, 1, rect, QPoint(5, 6)), QColor(Qt::green));
    EXPECT_EQ(pixel_after_draw(*animation, 1, rect, QPoint(8, 8)), QColor(Qt::green));
    EXPECT_EQ(pixel_after_draw(*animation, 1, rect, QPoint(9, 8)).alpha(), 0);
    EXPECT_EQ(pixel_after_draw(*animation, 1, rect, QPoint(4, 6)).alpha(), 0);
}

TEST(Animation, shape_is_mask_moved_by_offset)
{
    auto animation = solid_animation({1}, {Qt::red});
    // The rect is ignored; the bounding box is the 4 by 3 mask moved by the offset.
    QPainterPath const path = animation->shape(0, QPoint(-2, -1), QRectF(100, 100, 1, 1));
    EXPECT_EQ(path.boundingRect(), QRectF(-2, -1, 4, 3));
    animation->frames[0].mask = QRegion();
    EXPECT_TRUE(animation->shape(0, QPoint(3, 3), QRectF()).isEmpty());
}

TEST(Animation, copy_holds_its_own_frames)
{
    auto const animation = solid_animation({1, 2}, {Qt::red, Qt::green});
    Animation copy(*animation);
    // Clearing the source leaves the copy's two frames, so the copy holds its frames by value.
    animation->frames.clear();
    EXPECT_EQ(copy.frames_count(), 2);
    EXPECT_EQ(copy.frame_delay(1), 2);
}

TEST(Join_animations, empty_pointers_are_not_wrapped)
{
    Animation_ptr const some = solid_animation({1}, {Qt::red});
    EXPECT_FALSE(Korvane::join_animations(Animation_ptr(), Animation_ptr()));
    // A single non-null side comes back as the same pointer, not as a wrapper.
    EXPECT_EQ(Korvane::join_animations(Animation_ptr(), some), some);
    EXPECT_EQ(Korvane::join_animations(some, Animation_ptr()), some);
}

TEST(Join_animations, second_follows_first)
{
    Animation_ptr const first = solid_animation({1, 2, 3}, {Qt::red, Qt::green, Qt::blue});
    auto const second = solid_animation({4, 5}, {Qt::yellow, Qt::cyan});
    second->frames[0].mask = QRegion(0, 0, 1, 1);
    // Frames 0 to 2 come from first and 3 to 4 from second, each with its delay, picture and mask.
    // The small mask of second's frame 0 therefore shows at index 3.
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
    // The chain starts empty, so the first join returns the first animation itself. Each step
    // appends two frames, which puts delays 1, 2 and 3 at indices 0, 2 and 4.
    Animation_ptr chain;
    for (int step = 0; step < 3; ++step)
        chain = Korvane::join_animations(chain, solid_animation({step + 1, 1}, {Qt::red, Qt::green}));
    ASSERT_EQ(chain->frames_count(), 6);
    EXPECT_EQ(chain->frame_delay(0), 1);
    EXPECT_EQ(chain->frame_delay(2), 2);
    EXPECT_EQ(chain->frame_delay(4), 3);
}

// ---------------------------------------------------------------- minimap ground

namespace {

struct Minimap_column_case {
    // map_side counts tiles per side; shift and scale are applied to the painter, and antialiased
    // turns smoothing on.
    char const* name;
    int map_side;
    QPoint shift;
    bool antialiased;
    double scale;
};

std::ostream& operator<<(std::ostream& out, Minimap_column_case const& c)
{
    return out << c.name;
}

class Minimap_ground_columns : public testing::TestWithParam<Minimap_column_case> {};

// The ground of a square map on a minimap of 192 pixels, with runs of one terrain of
// one to several tiles down each column, one of them translucent: either every tile
// filled on its own, or every run of a column at once.
QImage minimap_ground(Minimap_column_case const& c, bool by_columns)
{
    Korvane::World_terrain_animation_mini const terrains[] = {
        Korvane::World_terrain_animation_mini(QColor(66, 148, 41)),
        Korvane::World_terrain_animation_mini(QColor(132, 99, 49)),
        Korvane::World_terrain_animation_mini(QColor(49, 82, 255, 128)),
    };
    // Each column changes terrain every 1 + x % 4 rows, so column 0 changes at every tile and
    // column 3 every four tiles, giving runs of several lengths. The x * 7 term varies the terrain
    // between columns.
    auto const terrain_of = [](int x, int y) { return (x * 7 + y / (1 + x % 4)) % 3; };
    // Tiles are 192 / map_side pixels wide, so 255 tiles give about 0.75 pixel each and 37 tiles
    // about 5.2.
    QSizeF const tile(192.0 / c.map_side, 192.0 / c.map_side);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    // The opaque background makes the translucent terrain show any pixel painted twice or missed.
    image.fill(QColor(10, 20, 30));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
    painter.translate(c.shift);
    painter.scale(c.scale, c.scale);
    for (int x = 0; x < c.map_side; ++x) {
        for (int y = 0; y < c.map_side;) {
            int rows = 1;
            // Extends the run while the next tile has the same terrain, and y then skips past the
            // whole run.
            while (y + rows < c.map_side && terrain_of(x, y + rows) == terrain_of(x, y))
                ++rows;
            auto const& terrain = terrains[terrain_of(x, y)];
            if (by_columns) {
                terrain.draw_column(0, &painter, tile, x, y, rows);
            } else {
                for (int row = y; row < y + rows; ++row)
                    terrain.draw(0, &painter, QRectF(x * tile.width(), row * tile.height(), tile.width(), tile.height()));
            }
            y += rows;
        }
    }
    return image;
}

} // namespace

TEST_P(Minimap_ground_columns, a_column_colours_the_pixels_that_its_tiles_one_by_one_colour)
{
    Minimap_column_case const& c = GetParam();
    EXPECT_EQ(minimap_ground(c, true), minimap_ground(c, false));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, Minimap_ground_columns,
    testing::Values(Minimap_column_case{"largest", 255, QPoint(0, 0), false, 1.0},
                    Minimap_column_case{"largest_shifted", 255, QPoint(5, -3), false, 1.0},
                    Minimap_column_case{"one_more_than_pixels", 193, QPoint(0, 0), false, 1.0},
                    Minimap_column_case{"as_many_as_pixels", 192, QPoint(1, 1), false, 1.0},
                    Minimap_column_case{"one_fewer_than_pixels", 191, QPoint(0, 0), false, 1.0},
                    Minimap_column_case{"wide_tiles", 37, QPoint(2, 0), false, 1.0},
                    Minimap_column_case{"one_tile", 1, QPoint(0, 0), false, 1.0},
                    Minimap_column_case{"smoothed", 255, QPoint(0, 0), true, 1.0},
                    Minimap_column_case{"scaled", 200, QPoint(0, 0), false, 0.75}),
    [](testing::TestParamInfo<Minimap_column_case> const& info) { return std::string(info.param.name); });
