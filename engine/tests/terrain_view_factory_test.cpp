/*
 * Exercises the two ground view factories, the classic one and the sheet-based ovyx one, through
 * their shared interface. The calls covered are: creating views for a tile or a whole terrain,
 * counting and drawing variants, minimap views, saving a view as a key and loading it back, and
 * the repair hooks validate_map and validate_view. Support helpers write picture folders into
 * temporary directories, and each factory's constructor reads them. The classic fixture builds one
 * factory for the whole suite, so later tests may get the very view objects that earlier ones
 * made. Views are shared per look, which is why returned pointers are compared for equality
 * throughout.
 */
#include <engine/Model/Format_error.h>
#include <engine/View/Graphic/Common/Animation.h>
#include <engine/View/Graphic/Factory/Classic_terrain_tiles.h>
#include <engine/View/Graphic/Factory/Ovyx_terrain_tiles.h>
#include <engine/View/Graphic/Factory/World_terrain_animation.h>
#include <engine/View/Graphic/Factory/World_terrain_animation_ovyx.h>
#include <engine/View/Graphic/Factory/World_terrain_view.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_ovyx.h>
#include <engine/View/Graphic/Factory/World_route_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>

#include <tests/support/Archive_bytes.h>
#include "support/Picture_sets.h"
#include "support/Terrain_rows.h"
#include "support/Tiles_outside.h"

#include <boost/filesystem/exception.hpp>
#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace Korvane;
using korvane_test::drawn;
using korvane_test::terrain;
using Tiles = Classic_terrain_tiles;
using View_ptr = World_terrain_view_factory_base::View_ptr;

// Views are shared by many tiles and hold pictures of their factory: a factory
// copied with its views would leave the copy's views pointing into the original.
template <typename Factory>
constexpr bool is_uncopyable_interface()
{
    // An interface counts as uncopyable when it is abstract, has a virtual destructor, and can
    // neither be copy-constructed nor copy-assigned.
    return std::is_abstract_v<Factory> && std::has_virtual_destructor_v<Factory>
        && !std::is_copy_constructible_v<Factory> && !std::is_copy_assignable_v<Factory>;
}

static_assert(is_uncopyable_interface<World_terrain_view_factory_base>());
static_assert(is_uncopyable_interface<World_stream_view_factory_base>());
static_assert(is_uncopyable_interface<World_route_view_factory_base>());
// The view bases only need to be abstract with virtual destructors; copying them is not restricted
// here.
static_assert(std::is_abstract_v<World_terrain_view_base> && std::has_virtual_destructor_v<World_terrain_view_base>);
static_assert(std::is_abstract_v<World_stream_view_base> && std::has_virtual_destructor_v<World_stream_view_base>);

Tovrik::Filesystem::wpath path_of(QString const& folder)
{
    return Tovrik::Filesystem::wpath(folder.toStdString());
}

// A ground view no factory made: every factory must answer it without guessing.
View_ptr foreign_view()
{
    // Built around a fresh, empty Animation, so it matches no view that any factory keeps.
    return boost::make_shared<World_terrain_view>(boost::make_shared<Animation>());
}

std::string saved(World_terrain_view_factory_base const& factory, View_ptr const& view)
{
    // Saves the view at format version 4 into a byte string.
    return korvane_test::save_bytes([&](auto& ar) { factory.save(ar, view, 4); });
}

// The defaults are a one-tile grass map and tile (0,0), which suits full-tile keys. Loads whose
// result depends on corners pass their own map and tile.
View_ptr loaded(World_terrain_view_factory_base const& factory, std::string const& bytes,
                Terrain_matrix const& map = terrain({"g"}), QPoint tile = QPoint(0, 0))
{
    View_ptr view;
    korvane_test::load_bytes(bytes, [&](auto& ar) { factory.load(ar, view, 4, map, tile); });
    return view;
}

std::string u16_bytes(unsigned value)
{
    // Writes the low byte, then the next byte: a little-endian 16-bit key. Any bits above 16 are
    // dropped, so 0x1110 becomes the bytes 10 11.
    return std::string{char(value & 0xFF), char(value >> 8)};
}

class Classic_terrain_factory : public testing::Test {
protected:
    // Runs once before the suite's first test, so the folder holds the classic ground files before
    // the factory constructor reads them.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        korvane_test::write_classic_ground(folder->path());
        factory = new World_terrain_view_factory(path_of(folder->path()));
    }
    static void TearDownTestSuite()
    {
        // The factory is deleted before the folder it read its files from.
        delete factory;
        delete folder;
    }

    static World_terrain_animation const& animation_of(View_ptr const& view)
    {
        return dynamic_cast<World_terrain_animation const&>(*view->static_animation());
    }

    // Raw pointers owned by the suite hooks; they are null outside the suite's run.
    static QTemporaryDir* folder;
    static World_terrain_view_factory* factory;
};

QTemporaryDir* Classic_terrain_factory::folder = nullptr;
World_terrain_view_factory* Classic_terrain_factory::factory = nullptr;

struct Drawn_piece {
    std::string name;
    std::vector<std::string> rows;
    QPoint tile;
    int variant;
    int file;          // the frame file drawn
    QPoint marker_at;  // where the file's top-left marker lands after the turn
};

void PrintTo(Drawn_piece const& c, std::ostream* os) { *os << c.name; }

class Classic_terrain_piece : public Classic_terrain_factory, public testing::WithParamInterface<Drawn_piece> {};

TEST_P(Classic_terrain_piece, draws_the_file_turned_and_keeps_its_key)
{
    Drawn_piece const& c = GetParam();
    Terrain_matrix const map = terrain(c.rows);
    View_ptr const view = factory->create(map, c.tile, c.variant);
    ASSERT_TRUE(view);
    // Pixel (16, 20) carries the flat colour of the frame file that was drawn. The marker pixel
    // shows how far the picture was turned: at (0,0) it is unturned, at (31,31) it is turned half
    // way round.
    QImage const image = drawn(view->static_animation());
    EXPECT_EQ(image.pixel(16, 20), korvane_test::ground_colour(c.file));
    EXPECT_EQ(image.pixel(c.marker_at), korvane_test::marker);
    // The view reports the variant it was made with, and the variant count agrees whether it is
    // asked of the view or of the neighbourhood.
    EXPECT_EQ(factory->variant(view), c.variant);
    EXPECT_EQ(factory->variants_count(view), factory->variants_count(map, c.tile));
    // A saved key loads back to the very same shared view, not to an equal copy.
    EXPECT_EQ(loaded(*factory, saved(*factory, view)), view);
}

// Each case gives a centre tile and its neighbours as letter rows, the variant asked for, the
// frame file expected, and where the turned picture's marker must land.
INSTANTIATE_TEST_SUITE_P(
    Neighbourhoods, Classic_terrain_piece,
    testing::Values(Drawn_piece{"full_grass", {"ggg", "ggg", "ggg"}, {1, 1}, 5, 30 + 38 + 5, {0, 0}},
                    Drawn_piece{"edge_east_from_rotation_1_files", {"ggg", "ggd", "ggg"}, {1, 1}, 2, 30 + 8 + 2, {0, 0}},
                    Drawn_piece{"edge_west_turned_half", {"ggg", "dgg", "ggg"}, {1, 1}, 0, 30 + 8, {31, 31}},
                    Drawn_piece{"edge_south_turned_half", {"ggg", "ggg", "gdg"}, {1, 1}, 3, 30 + 3, {31, 31}},
                    Drawn_piece{"sides_east_and_south_turned_once", {"ggg", "ggd", "gdg"}, {1, 1}, 1, 30 + 4 + 1,
                                {31, 0}},
                    Drawn_piece{"ocean_code_2_corner_south_east", {"ggg", "ggg", "ggo"}, {1, 1}, 0, 30 + 28, {31, 0}},
                    Drawn_piece{"dirt_against_ocean_north", {"dod", "ddd", "ddd"}, {1, 1}, 1, 321 + 0 + 1, {0, 0}},
                    Drawn_piece{"mixed_piece", {"gdd", "ggo", "ggg"}, {1, 1}, 0, 30 + 37, {0, 0}},
                    Drawn_piece{"ocean_full", {"o"}, {0, 0}, 4, 16 + 4, {0, 0}},
                    Drawn_piece{"beach_full", {"b"}, {0, 0}, 16, 415 + 16, {0, 0}}),
    [](testing::TestParamInfo<Drawn_piece> const& info) { return info.param.name; });

TEST_F(Classic_terrain_factory, equal_tiles_share_one_view)
{
    Terrain_matrix const map = terrain({"gggg", "gggg"});
    // Two grass tiles surrounded by grass get one pointer, and so does a whole grass tile of the
    // same variant; a different variant gives a different view.
    EXPECT_EQ(factory->create(map, {1, 0}, 3), factory->create(map, {2, 1}, 3));
    EXPECT_EQ(factory->create(map, {1, 0}, 3), factory->create(Grass, 3));
    EXPECT_NE(factory->create(Grass, 3), factory->create(Grass, 4));
    // create(view, variant) returns the shared view of the same look in another variant.
    EXPECT_EQ(factory->create(factory->create(Grass, 3), 4), factory->create(Grass, 4));
}

TEST_F(Classic_terrain_factory, full_tiles_count_their_variants)
{
    // Full tiles have a variant count per terrain. Tiles bordering another terrain have their own
    // counts: 4 for one dirt side, 1 for the mixed piece.
    std::map<Terrain, int> const expected = {{Ocean, 6},  {Grass, 24}, {Snow, 16}, {Swamp, 24}, {Lava, 16},
                                             {Desert, 21}, {Dirt, 24}, {Wasteland, 16}, {Beach, 17}};
    for (auto const& [t, count] : expected)
        EXPECT_EQ(factory->variants_count(t), count) << t;
    EXPECT_EQ(factory->variants_count(terrain({"ggg", "ggd", "ggg"}), {1, 1}), 4);
    EXPECT_EQ(factory->variants_count(terrain({"gdd", "ggo", "ggg"}), {1, 1}), 1);
}

// Lava cycles its colours through four frames, 25 ticks each; the colours move one
// recorded pixel down the column per frame.
TEST_F(Classic_terrain_factory, lava_cycles_its_colours)
{
    auto const animation = factory->create(Lava, 1)->static_animation();
    ASSERT_EQ(animation->frames_count(), 4);
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(animation->frame_delay(frame), 25);
    for (int frame = 0; frame < 4; ++frame) {
        QImage const image = drawn(animation, frame);
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(image.pixel(5, y), korvane_test::lava_run[(y - frame + 5) % 5]) << frame << ' ' << y;
        EXPECT_EQ(image.pixel(20, 20), korvane_test::ground_colour(208 + 38 + 1));
    }
}

TEST_F(Classic_terrain_factory, lava_turned_pieces_cycle_too_and_few_lava_pixels_stay_still)
{
    auto const turned = factory->create(terrain({"lll", "lll", "ldl"}), {1, 1}, 0)->static_animation();
    EXPECT_EQ(turned->frames_count(), 4);
    // Lava variant 0 has a single frame, while lava variant 1 has four. Grass keeps a 25-tick
    // delay even with a single frame.
    EXPECT_EQ(factory->create(Lava, 0)->static_animation()->frames_count(), 1);
    EXPECT_EQ(factory->create(Grass, 0)->static_animation()->frames_count(), 1);
    EXPECT_EQ(factory->create(Grass, 0)->static_animation()->frame_delay(0), 25);
    // Ground tiles never catch the mouse by shape.
    EXPECT_TRUE(turned->shape(0, QPoint(0, 0), QRectF(0, 0, 32, 32)).isEmpty());
    // Minimap views of lava are still: one frame with zero delay and an empty shape.
    auto const mini = factory->create_mini_view(factory->create(Lava, 0))->static_animation();
    EXPECT_TRUE(mini->shape(0, QPoint(0, 0), QRectF(0, 0, 32, 32)).isEmpty());
    EXPECT_EQ(mini->frames_count(), 1);
    EXPECT_EQ(mini->frame_delay(0), 0);
}

TEST_F(Classic_terrain_factory, later_variants_are_rare)
{
    // A fixed seed makes the draws repeat from run to run with a given C library. The bounds
    // accept between 2% and 4% of the 20000 draws at variant 8 or above, that is more than 400 and
    // fewer than 800.
    std::srand(20261212);
    int rare = 0;
    std::set<int> seen;
    int const draws = 20000;
    for (int i = 0; i < draws; ++i) {
        // A variant of -1 leaves the choice to the factory; the result must stay within grass's 24
        // variants.
        int const v = factory->variant(factory->create(Grass, -1));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 24);
        rare += v >= 8 ? 1 : 0;
        seen.insert(v);
    }
    EXPECT_GT(rare, draws * 2 / 100);
    EXPECT_LT(rare, draws * 4 / 100);
    // Over 20000 draws, every one of the 24 grass variants must turn up at least once.
    EXPECT_EQ(seen.size(), 24u);
    for (int i = 0; i < 200; ++i) {
        int const v = factory->variant(factory->create(Ocean, -1));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
    }
}

TEST_F(Classic_terrain_factory, minimap_colours_per_terrain)
{
    std::map<Terrain, QRgb> const expected = {
        {Beach, qRgb(216, 184, 152)}, {Desert, qRgb(200, 160, 24)}, {Dirt, qRgb(104, 52, 16)},
        {Grass, qRgb(32, 100, 24)},   {Lava, qRgb(36, 36, 36)},     {Snow, qRgb(220, 220, 220)},
        {Swamp, qRgb(4, 48, 0)},      {Wasteland, qRgb(224, 132, 44)}, {Ocean, qRgb(16, 32, 128)}};
    for (auto const& [t, colour] : expected) {
        View_ptr const mini = factory->create_mini_view(factory->create(t, 0));
        // Drawn at 3x2, both opposite corners carry the terrain's colour, so the minimap view
        // covers whatever size it is drawn at.
        QImage const image = drawn(mini->static_animation(), 0, QSize(3, 2));
        EXPECT_EQ(image.pixel(0, 0), colour) << t;
        EXPECT_EQ(image.pixel(2, 1), colour) << t;
        // The minimap view depends only on the terrain: variants 0 and 1 give the same object.
        EXPECT_EQ(factory->create_mini_view(factory->create(t, 1)), mini);
    }
}

struct Damaged_key {
    std::string name;
    unsigned key;
};

void PrintTo(Damaged_key const& c, std::ostream* os) { *os << c.name; }

class Classic_terrain_damaged_key : public Classic_terrain_factory, public testing::WithParamInterface<Damaged_key> {};

TEST_P(Classic_terrain_damaged_key, is_refused)
{
    // Each key is written as two little-endian bytes. The cases build keys as a number times four
    // plus a remainder below four, and each one must raise Format_error instead of yielding a
    // view.
    EXPECT_THROW(loaded(*factory, u16_bytes(GetParam().key)), Format_error);
}

INSTANTIATE_TEST_SUITE_P(Keys, Classic_terrain_damaged_key,
                         testing::Values(Damaged_key{"high_bits", 0x1000 | (68 * 4)},
                                         Damaged_key{"unread_ocean_file", 25 * 4},
                                         Damaged_key{"edge_rotation_past_3", (30 + 8) * 4 + 3},
                                         Damaged_key{"number_past_the_last_terrain", 1000 * 4},
                                         Damaged_key{"edge_at_an_odd_rotation", (30 + 1) * 4 + 1}),
                         [](testing::TestParamInfo<Damaged_key> const& info) { return info.param.name; });

TEST_F(Classic_terrain_factory, short_read_raises_the_stream_error)
{
    // A single byte cannot hold the two-byte key, so the archive itself fails before the factory
    // sees any value.
    EXPECT_THROW(loaded(*factory, std::string(1, '\0')), boost::archive::archive_exception);
}

TEST_F(Classic_terrain_factory, view_of_another_factory_gets_defined_answers)
{
    View_ptr const foreign = foreign_view();
    // A view from no factory gets variant -1 and count 0, yields null when recreated or turned
    // into a minimap view, and cannot be saved. An empty pointer also answers -1.
    EXPECT_EQ(factory->variant(foreign), -1);
    EXPECT_EQ(factory->variants_count(foreign), 0);
    EXPECT_FALSE(factory->create(foreign, 0));
    EXPECT_FALSE(factory->create_mini_view(foreign));
    EXPECT_EQ(factory->variant(View_ptr()), -1);
    EXPECT_THROW(saved(*factory, foreign), Format_error);
}

TEST(Classic_terrain_factory_files, missing_frame_folder_is_named)
{
    QTemporaryDir empty;
    // FAIL returns from the test, so the catch branch is where the run must end up. The error
    // names the file looked for in the empty folder.
    try {
        World_terrain_view_factory factory(path_of(empty.path()));
        FAIL() << "no error";
    } catch (boost::filesystem::filesystem_error const& error) {
        EXPECT_EQ(error.path1(), path_of(empty.path()) / "GROUND32.TIL");
    }
}

TEST(Classic_terrain_factory_files, missing_frame_draws_nothing_and_keeps_the_numbering)
{
    QTemporaryDir folder;
    // Here the folder lacks the frame given by the second argument. Grass variant 2 then draws
    // fully transparent at the centre, while variant 3 still draws its own file, so later files
    // keep their numbers.
    korvane_test::write_classic_ground(folder.path(), 30 + 38 + 2);
    World_terrain_view_factory factory(path_of(folder.path()));
    EXPECT_EQ(drawn(factory.create(Grass, 2)->static_animation()).pixel(16, 16), 0u);
    EXPECT_EQ(drawn(factory.create(Grass, 3)->static_animation()).pixel(16, 16),
              korvane_test::ground_colour(30 + 38 + 3));
}

class Ovyx_terrain_factory : public testing::Test {
protected:
    // Writes the ovyx sheets with the given number of variant columns into the folder and builds a
    // factory over them. Each test gets its own folder from the fixture.
    static std::unique_ptr<World_terrain_view_factory_ovyx> make(QTemporaryDir const& folder, int columns)
    {
        korvane_test::write_ovyx_terrain(folder.path(), columns);
        return std::make_unique<World_terrain_view_factory_ovyx>(path_of(folder.path()));
    }

    static unsigned long identity(View_ptr const& view)
    {
        // The identity holds the terrain in bits 16 and up, as the wide-sheet test checks with
        // identity >> 16.
        return dynamic_cast<World_terrain_animation_ovyx const&>(*view->static_animation()).identity;
    }

    QTemporaryDir folder;
};

TEST_F(Ovyx_terrain_factory, draws_the_terrain_cell_and_the_corner_outlines)
{
    auto const factory = make(folder, 6);
    // North differs: corner 1 gets outline kind 4 (image 13), corner 2 kind 3 (image 10).
    Terrain_matrix const map = terrain({"sds", "sss", "sss"});
    QImage const image = drawn(factory->create(map, {1, 1}, 2)->static_animation());
    EXPECT_EQ(image.pixel(20, 20), korvane_test::land_colour(2, 3));
    EXPECT_EQ(image.pixel(13, 13), korvane_test::outline_colour(13));
    EXPECT_EQ(image.pixel(10, 10), korvane_test::outline_colour(10));
    // Away from the two outline spots, the diagonal shows only the land cell. A plain snow tile
    // has no outline at (13,13).
    for (int other : {0, 1, 5, 9, 14})
        EXPECT_EQ(image.pixel(other, other), korvane_test::land_colour(2, 3)) << other;
    QImage const plain = drawn(factory->create(Snow, 5)->static_animation());
    EXPECT_EQ(plain.pixel(13, 13), korvane_test::land_colour(5, 4));
}

TEST_F(Ovyx_terrain_factory, lava_and_beach_draw_the_last_row_with_their_own_minimap_colours)
{
    auto const factory = make(folder, 4);
    View_ptr const lava = factory->create(Lava, 1);
    View_ptr const beach = factory->create(Beach, 1);
    // Lava and beach draw the same land colour, yet the table below gives them different minimap
    // colours.
    EXPECT_EQ(drawn(lava->static_animation()).pixel(3, 3), korvane_test::land_colour(1, 7));
    EXPECT_EQ(drawn(beach->static_animation()).pixel(3, 3), korvane_test::land_colour(1, 7));
    std::map<Terrain, QRgb> const expected = {
        {Grass, qRgb(57, 85, 34)}, {Dirt, qRgb(98, 95, 40)},    {Wasteland, qRgb(111, 80, 49)},
        {Swamp, qRgb(38, 88, 65)}, {Snow, qRgb(241, 241, 244)}, {Ocean, qRgb(74, 131, 149)},
        {Desert, qRgb(66, 60, 53)}, {Lava, qRgb(55, 55, 55)},   {Beach, qRgb(255, 255, 255)}};
    // Each minimap view is drawn at 4x4 and sampled at its far corner.
    for (auto const& [t, colour] : expected)
        EXPECT_EQ(drawn(factory->create_mini_view(factory->create(t, 0))->static_animation(), 0, QSize(4, 4))
                      .pixel(3, 3),
                  colour)
            << t;
}

TEST_F(Ovyx_terrain_factory, saved_variant_byte_comes_back_with_corners_from_the_map)
{
    auto const factory = make(folder, 6);
    Terrain_matrix const map = terrain({"ggo", "gsg", "ggg"});
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // Each tile, with its own variant, is saved as a single byte holding only the variant.
            // On load, the corners are rebuilt from the map and tile, which must give back the
            // same shared view.
            View_ptr const view = factory->create(map, {x, y}, (x + y) % 6);
            std::string const bytes = saved(*factory, view);
            ASSERT_EQ(bytes, std::string(1, char((x + y) % 6)));
            EXPECT_EQ(loaded(*factory, bytes, map, {x, y}), view);
        }
}

TEST_F(Ovyx_terrain_factory, damaged_variant_bytes)
{
    auto const factory = make(folder, 6);
    Terrain_matrix const map = terrain({"gg"});
    // 16 and up would reach the terrain bits: refused.
    EXPECT_THROW(loaded(*factory, std::string(1, char(16)), map), Format_error);
    EXPECT_THROW(loaded(*factory, std::string(1, char(255)), map), Format_error);
    // Past the sheet's six columns: the last column.
    EXPECT_EQ(factory->variant(loaded(*factory, std::string(1, char(9)), map)), 5);
}

TEST_F(Ovyx_terrain_factory, random_variant_stays_on_a_narrow_sheet)
{
    for (int columns : {1, 2, 3, 4, 5}) {
        QTemporaryDir own;
        auto const factory = make(own, columns);
        std::srand(7);
        for (int i = 0; i < 500; ++i) {
            // On sheets of 1 to 5 columns, random variants stay below the column count, and the
            // count equals the number of columns.
            int const v = factory->variant(factory->create(Grass, -1));
            ASSERT_GE(v, 0);
            ASSERT_LT(v, columns);
        }
        EXPECT_EQ(factory->variants_count(Grass), columns);
    }
}

TEST_F(Ovyx_terrain_factory, wide_sheet_never_spills_a_variant_into_the_terrain)
{
    auto const factory = make(folder, 20);
    // With 20 columns the count is capped at 16. Neither random draws nor an explicit variant 19
    // may change the identity bits from 16 up, which must still read Desert.
    EXPECT_EQ(factory->variants_count(Desert), 16);
    std::srand(11);
    for (int i = 0; i < 2000; ++i) {
        View_ptr const view = factory->create(Desert, -1);
        ASSERT_EQ(identity(view) >> 16, unsigned(Desert));
    }
    EXPECT_EQ(identity(factory->create(Desert, 19)) >> 16, unsigned(Desert));
}

TEST_F(Ovyx_terrain_factory, common_variants_are_the_first_four)
{
    auto const factory = make(folder, 10);
    std::srand(20261212);
    int rare = 0;
    for (int i = 0; i < 20000; ++i)
        rare += factory->variant(factory->create(Grass, -1)) >= 4 ? 1 : 0;
    EXPECT_GT(rare, 400);
    EXPECT_LT(rare, 800);
}

TEST_F(Ovyx_terrain_factory, views_are_shared_per_identity_and_painting_needs_no_repair)
{
    auto const factory = make(folder, 4);
    Terrain_matrix map = terrain({"ggg", "ggg"});
    // A tile view and a whole-terrain view with the same identity are one object; a view with its
    // variant changed is also the shared one.
    EXPECT_EQ(factory->create(map, {0, 0}, 1), factory->create(Grass, 1));
    EXPECT_EQ(factory->create(factory->create(Grass, 1), 3), factory->create(Grass, 3));
    Terrain_matrix const before = map;
    QRegion changed(0, 0, 1, 1);
    // On the ovyx factory, validate_map leaves the map as it is and the region untouched, sentinel
    // tile included.
    factory->validate_map(&map, QRegion(1, 0, 1, 1), Dirt, &changed);
    EXPECT_EQ(map, before);
    EXPECT_EQ(changed, QRegion(0, 0, 1, 1));
}

TEST_F(Ovyx_terrain_factory, validate_view_reports_ring_tiles_whose_identity_changed)
{
    auto const factory = make(folder, 4);
    QRegion changed;
    factory->validate_view(terrain({"ddddd", "ddgdd", "ddddd"}), QRegion(2, 1, 1, 1),
                           terrain({"ddddd", "ddddd", "ddddd"}), &changed);
    // A grass dot in dirt changes the identity of all eight neighbours. At the map's corner, only
    // the three in-map neighbours are reported.
    EXPECT_EQ(changed, QRegion(1, 0, 3, 3) - QRegion(2, 1, 1, 1));
    QRegion at_edge;
    factory->validate_view(terrain({"gd", "dd"}), QRegion(0, 0, 1, 1), terrain({"dd", "dd"}), &at_edge);
    EXPECT_EQ(at_edge, QRegion(0, 0, 2, 2) - QRegion(0, 0, 1, 1));
}

TEST_F(Ovyx_terrain_factory, view_of_another_factory_gets_defined_answers)
{
    auto const factory = make(folder, 4);
    View_ptr const foreign = foreign_view();
    EXPECT_EQ(factory->variant(foreign), -1);
    EXPECT_FALSE(factory->create(foreign, 0));
    EXPECT_FALSE(factory->create_mini_view(foreign));
    EXPECT_THROW(saved(*factory, foreign), Format_error);
}

TEST_F(Ovyx_terrain_factory, missing_sheet_is_named)
{
    // Each sheet is removed in its own folder, so the error names exactly that file. ADD_FAILURE
    // lets the loop go on to test the other sheet.
    for (char const* sheet : {"land.bmp", "landsplit.bmp"}) {
        QTemporaryDir own;
        korvane_test::write_ovyx_terrain(own.path(), 4);
        QFile::remove(own.path() + "/" + sheet);
        try {
            World_terrain_view_factory_ovyx factory(path_of(own.path()));
            ADD_FAILURE() << "no error for " << sheet;
        } catch (boost::filesystem::filesystem_error const& error) {
            EXPECT_EQ(error.path1(), path_of(own.path()) / sheet);
        }
    }
}

// Both sets read a tile's neighbourhood for its look: a tile off the map is refused
// instead of read past the grid.
TEST(Terrain_tile_looks, tiles_off_the_map_are_refused_by_both_sets)
{
    Terrain_matrix const map = terrain({"gd", "ol", "bn"});
    // The ring around a 2x3 map holds 14 tiles: 4 columns in each of the rows above and below,
    // plus 3 tiles down each side.
    for (QPoint const& tile : korvane_test::tiles_just_outside(QSize(2, 3))) {
        EXPECT_THROW(Tiles::transition(map, tile), std::out_of_range) << tile.x() << "," << tile.y();
        EXPECT_THROW(Ovyx_terrain_tiles::get_id(map, tile), std::out_of_range);
    }
}

TEST(World_terrain_animation_ovyx, drawing_without_a_callback_raises)
{
    // A default animation has one still frame. Drawing it calls its empty boost::function, which
    // throws bad_function_call.
    World_terrain_animation_ovyx animation;
    EXPECT_EQ(animation.frames_count(), 1);
    EXPECT_EQ(animation.frame_delay(0), 0);
    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    EXPECT_THROW(animation.draw(0, &painter, QRectF(0, 0, 4, 4)), boost::bad_function_call);
}

} // namespace
