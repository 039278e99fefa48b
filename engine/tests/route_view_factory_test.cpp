/*
 * Tests World_route_view_factory over a temporary folder that a support helper fills with a route
 * picture set. The fixture writes the set before it builds the factory, because the constructor
 * reads the pictures and throws a filesystem error naming any route picture that is absent. The
 * tests check several things: turn pieces for the listed direction pairs draw set pixels in both
 * the reachable and the later variant; pairs outside the table give an empty pointer; the end
 * piece ignores its arguments; and the cursors are 32 by 32 with fixed hot spots, with a missing
 * cursor file giving a transparent one.
 */
#include <engine/View/Graphic/Common/Animation_base.h>
#include <engine/View/Graphic/Factory/World_route_view_factory.h>

#include "support/Picture_sets.h"

#include <boost/filesystem/exception.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using namespace Korvane;
using korvane_test::drawn;

// Converts the Qt folder path through std::string into the engine's wide path type, which the
// factory constructor takes.
Tovrik::Filesystem::wpath path_of(QString const& folder)
{
    return Tovrik::Filesystem::wpath(folder.toStdString());
}

class Route_view_factory : public testing::Test {
protected:
    // Order matters: the picture set must exist before the factory is constructed, since
    // construction loads it and would throw on missing files.
    void SetUp() override
    {
        korvane_test::write_route_set(folder.path());
        factory = std::make_unique<World_route_view_factory>(path_of(folder.path()));
    }

    // Declared before factory, so the folder is created first and destroyed last, outliving the
    // factory that read from it.
    QTemporaryDir folder;
    std::unique_ptr<World_route_view_factory> factory;
};

// File 24 s + i + 1 of slot 0 belongs to the i-th pair of the table.
TEST_F(Route_view_factory, turn_arrows_come_from_the_table_as_drawn_and_recoloured)
{
    struct Pair {
        Direction from;
        Direction to;
        int file;
    };
    // Each pair is checked twice, with the fourth argument true and false; file is the number
    // handed to route_colour and printed on failure.
    for (Pair const& p : {Pair{NE_CW, N_CW, 1}, Pair{N_CW, NW_CW, 8}, Pair{N_CW, N_CW, 9}, Pair{NW_CW, NW_CW, 16},
                          Pair{NW_CW, N_CW, 17}, Pair{NW_CW, W_CW, 7}, Pair{W_CW, NW_CW, 24}}) {
        auto const reachable = factory->create(p.from, p.to, 1.5, true);
        auto const later = factory->create(p.from, p.to, 1.5, false);
        // ASSERT stops this pair before the pointers are dereferenced; streaming p.file tells
        // which pair failed.
        ASSERT_TRUE(reachable && later) << p.file;
        QImage const drawn_reachable = drawn(reachable);
        QImage const drawn_later = drawn(later);
        // The centre pixel (10, 10) shows the route colour in both variants, while corner pixel
        // (1, 1) differs, so the boolean argument selects between the two colourings of one
        // picture.
        EXPECT_EQ(drawn_reachable.pixel(10, 10), korvane_test::route_colour(p.file));
        EXPECT_EQ(drawn_reachable.pixel(1, 1), 0xFF2C7424u);
        EXPECT_EQ(drawn_later.pixel(10, 10), korvane_test::route_colour(p.file));
        EXPECT_EQ(drawn_later.pixel(1, 1), 0xFF480000u);
        // A route piece is a single still frame with zero delay and a non-empty shape.
        EXPECT_EQ(reachable->frames_count(), 1);
        EXPECT_EQ(reachable->frame_delay(0), 0);
        EXPECT_FALSE(reachable->shape(0, QPoint(0, 0), QRectF()).isEmpty());
    }
}

TEST_F(Route_view_factory, pair_outside_the_table_is_empty_and_stays_out)
{
    // Pairs absent from the table give an empty pointer for either flag.
    for (auto const& [from, to] : {std::pair{N_CCW, N_CCW}, std::pair{N_CW, S_CW}, std::pair{E_CW, W_CW}}) {
        EXPECT_FALSE(factory->create(from, to, 0.0, true));
        EXPECT_FALSE(factory->create(from, to, 0.0, false));
    }
    // Asking again finds nothing either: the first request inserted no empty entry.
    EXPECT_FALSE(factory->create(N_CCW, N_CCW, 0.0, true));
    // A listed pair still resolves after the failed lookups, so the misses left the lookup
    // working.
    EXPECT_TRUE(factory->create(N_CW, N_CW, 0.0, true));
}

TEST_F(Route_view_factory, end_piece_ignores_direction_and_cost)
{
    // The two-argument overload makes the end piece, which draws the colour of file 0.
    QImage const end = drawn(factory->create(SE_CW, 3.0, true));
    EXPECT_EQ(end.pixel(10, 10), korvane_test::route_colour(0));
    // Another direction and another cost give an identical image.
    EXPECT_EQ(drawn(factory->create(N_CW, 0.0, true)), end);
    EXPECT_EQ(drawn(factory->create(N_CW, 0.0, false)).pixel(1, 1), 0xFF480000u);
}

TEST_F(Route_view_factory, cursors_are_centred_32_pixel_pictures)
{
    // The plain cursor's first opaque pixel is at (6, 4), and its hot spot is (6, 0); the other
    // cursors are checked by the colour of their centre pixel (16, 16).
    QCursor const plain = factory->cursor();
    QImage const picture = plain.pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.pixel(6, 4), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(5, 4), 0u);
    EXPECT_EQ(plain.hotSpot(), QPoint(6, 0));
    EXPECT_EQ(factory->my_hero_cursor().pixmap().toImage().pixel(16, 16), qRgb(20, 0, 0));
    EXPECT_EQ(factory->my_town_cursor().pixmap().toImage().pixel(16, 16), qRgb(30, 0, 0));
    EXPECT_EQ(factory->ground_cursor(3).pixmap().toImage().pixel(16, 16), qRgb(40, 0, 0));
    EXPECT_EQ(factory->ground_cursor(3).hotSpot(), QPoint(16, 16));
}

TEST(Route_view_factory_files, missing_cursor_gives_a_transparent_cursor)
{
    QTemporaryDir folder;
    korvane_test::write_route_set(folder.path());
    // Removing picture 0003 affects only my_town_cursor: construction still succeeds and that
    // cursor comes out as a fully transparent 32 by 32 picture.
    QFile::remove(folder.path() + "/ADVMCO.ICN/ADVMCO_0003.PNG");
    World_route_view_factory factory(path_of(folder.path()));
    QImage const picture = factory.my_town_cursor().pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.pixel(16, 16), 0u);
}

TEST(Route_view_factory_files, missing_route_picture_is_named)
{
    QTemporaryDir folder;
    // The extra argument makes the written set lack the route picture expected below, so the
    // constructor must throw.
    korvane_test::write_route_set(folder.path(), 77);
    try {
        World_route_view_factory factory(path_of(folder.path()));
        // Reached only if construction did not throw.
        FAIL() << "no error";
    } catch (boost::filesystem::filesystem_error const& error) {
        // path1 is the full path of the absent file, built as folder / ROUTE.ICN / ROUTE_0077.PNG.
        EXPECT_EQ(error.path1(), path_of(folder.path()) / "ROUTE.ICN" / "ROUTE_0077.PNG");
    }
}

} // namespace
