/*
 * Tests the classic and Ovyx world stream view factories against picture files written into
 * temporary folders. A test builds a map, asks a factory to create a view for one tile, draws the
 * view's static animation and checks marker and colour pixels. It then saves the view through the
 * archive helpers, compares the bytes with the expected key, loads them back and compares the
 * drawing. Further tests cover variant choice, caching of equal views, refused keys, views made
 * elsewhere and missing picture files.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Common/Animation.h>
#include <engine/View/Graphic/Factory/World_stream_animation_ovyx.h>
#include <engine/View/Graphic/Factory/World_stream_view.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>

#include <tests/support/Archive_bytes.h>
#include "support/Picture_sets.h"

#include <boost/filesystem/exception.hpp>
#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane;
using korvane_test::drawn;
using View_ptr = World_stream_view_factory_base::View_ptr;

// Turns a Qt folder path into the filesystem path type the factory constructors take.
Tovrik::Filesystem::wpath path_of(QString const& folder)
{
    return Tovrik::Filesystem::wpath(folder.toStdString());
}

// rows[y][x]: '#' carries the stream.
Map stream_map(std::vector<std::string> const& rows, Stream s)
{
    Map map;
    map.init(QSize(int(rows[0].size()), int(rows.size())));
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[0].size()); ++x)
            if (rows[std::size_t(y)][std::size_t(x)] == '#')
                map.add_stream(s, {x, y});
    return map;
}

// A view type neither factory makes, used to check how they answer for views that are not
// World_stream_view.
class Foreign_stream_view : public World_stream_view_base {
public:
    boost::shared_ptr<Animation_base> static_animation() const override { return boost::make_shared<Animation>(); }
};

// Saves with archive version 4 and returns the raw bytes, so tests can compare them with the
// expected key bytes.
std::string saved(World_stream_view_factory_base const& factory, View_ptr const& view)
{
    return korvane_test::save_bytes([&](auto& ar) { factory.save(ar, view, 4); });
}

View_ptr loaded(World_stream_view_factory_base const& factory, std::string const& bytes)
{
    View_ptr view;
    korvane_test::load_bytes(bytes, [&](auto& ar) { factory.load(ar, view, 4); });
    return view;
}

// Writes a key lowest byte first, the order the classic factory's 4-byte keys are expected to have
// in the archive.
std::string u32_bytes(std::uint32_t key)
{
    return std::string{char(key & 0xFF), char((key >> 8) & 0xFF), char((key >> 16) & 0xFF), char(key >> 24)};
}

World_stream_view const& fields(View_ptr const& view)
{
    // A reference dynamic_cast throws std::bad_cast for a view of another type, so call this only
    // on views the factories made.
    return dynamic_cast<World_stream_view const&>(*view);
}

void expect_defined_answers_for_a_foreign_view(World_stream_view_factory_base const& factory)
{
    View_ptr const foreign = boost::make_shared<Foreign_stream_view>();
    // A foreign or null view has variant -1 and no variants, a foreign view cannot be re-created
    // with another variant, and saving it throws Format_error instead of writing bytes.
    EXPECT_EQ(factory.variant(foreign), -1);
    EXPECT_EQ(factory.variants_count(foreign), 0);
    EXPECT_FALSE(factory.create(foreign, 0));
    EXPECT_EQ(factory.variant(View_ptr()), -1);
    EXPECT_THROW(saved(factory, foreign), Format_error);
}

class Classic_stream_factory : public testing::Test {
protected:
    // The folder and factory are shared by every test in the suite, so the picture files are read
    // only once. No test may change them.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        // The pictures go under Korvane3 while the factory gets Korvane2; the missing-frame test
        // below shows the frames are read from Korvane3.
        korvane_test::write_classic_streams(folder->path() + "/Korvane3");
        factory = new World_stream_view_factory(path_of(folder->path() + "/Korvane2"));
    }
    static void TearDownTestSuite()
    {
        // The factory is deleted before the folder that holds its files is removed.
        delete factory;
        delete folder;
    }

    static QTemporaryDir* folder;
    static World_stream_view_factory* factory;
};

QTemporaryDir* Classic_stream_factory::folder = nullptr;
World_stream_view_factory* Classic_stream_factory::factory = nullptr;

// own_piece is the expected classic row, variants the expected variant count, frame the picture
// frame whose colour fills the middle, marker_at the corner where the turned frame's marker lands,
// and key the expected saved key.
struct River_case {
    std::string name;
    std::vector<std::string> rows;
    QPoint tile;
    Stream stream;
    int variant;
    int own_piece;
    int variants;
    int frame;
    QPoint marker_at;
    std::uint32_t key;
};

void PrintTo(River_case const& c, std::ostream* os) { *os << c.name; }

class Classic_river : public Classic_stream_factory, public testing::WithParamInterface<River_case> {};

TEST_P(Classic_river, draws_the_turned_frame_and_keeps_its_key)
{
    River_case const& c = GetParam();
    Map const map = stream_map(c.rows, c.stream);
    View_ptr const view = factory->create(c.stream, c.tile, map, c.variant);
    ASSERT_TRUE(view);
    EXPECT_EQ(fields(view).own_piece, c.own_piece);
    EXPECT_EQ(fields(view).above_piece, -1);
    EXPECT_EQ(factory->variant(view), c.variant);
    EXPECT_EQ(factory->variants_count(view), c.variants);
    EXPECT_EQ(factory->variants_count(c.stream, c.tile, map), c.variants);
    auto const animation = view->static_animation();
    // Classic pieces are single-frame animations; rivers report a 25 delay where roads report 0,
    // as the road test below shows.
    ASSERT_EQ(animation->frames_count(), 1);
    EXPECT_EQ(animation->frame_delay(0), 25);
    QImage const image = drawn(animation);
    EXPECT_EQ(image.pixel(c.marker_at), korvane_test::marker);
    // The middle pixel may be drawn in either of the frame's two colours, so both are accepted.
    EXPECT_EQ(image.pixel(15, 15) == korvane_test::stream_colour(c.stream, c.frame, false)
                  || image.pixel(15, 15) == korvane_test::stream_colour(c.stream, c.frame, true),
              true);
    std::string const bytes = saved(*factory, view);
    // The saved view is exactly the four key bytes, and loading them must redraw the same picture
    // with the same variant.
    EXPECT_EQ(bytes, u32_bytes(c.key));
    View_ptr const back = loaded(*factory, bytes);
    EXPECT_EQ(drawn(back->static_animation()), image);
    EXPECT_EQ(factory->variant(back), c.variant);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, Classic_river,
    testing::Values(River_case{"lone_river", {"...", ".#.", "..."}, {1, 1}, River_clear, 1, 17, 2, 10, {0, 0}, 40},
                    River_case{"icy_corner_north_east", {".#.", ".##", "..."}, {1, 1}, River_icy, 2, 8, 4, 2, {0, 31},
                               0x0001000B},
                    River_case{"muddy_t_north_west_south", {".#.", "##.", ".#."}, {1, 1}, River_muddy, 1, 4, 2, 8,
                               {31, 31}, 0x00020022},
                    River_case{"lava_crossing", {"###", "###", "###"}, {1, 1}, River_lava, 0, 0, 1, 4, {0, 0},
                               0x00030010}),
    [](testing::TestParamInfo<River_case> const& info) { return info.param.name; });

TEST_F(Classic_stream_factory, chosen_river_variant_lies_in_the_piece)
{
    Map const map = stream_map({".#.", ".##", "..."}, River_clear);
    // Seeding makes the random choice behind variant -1 the same on each run; the corner piece
    // offers four variants.
    std::srand(5);
    for (int i = 0; i < 200; ++i) {
        int const v = factory->variant(factory->create(River_clear, {1, 1}, map, -1));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
    }
}

// The tile south of a lone road shows the lower half of the road's end piece; the
// road tile itself the upper half of it, in its own lower half.
TEST_F(Classic_stream_factory, road_halves_come_from_the_piece_above_and_the_own_piece)
{
    Map const map = stream_map({"...", ".#.", "...", "..."}, Road_dirt);
    // The tile below a lone road has no road itself but still gets a view, because it shows part
    // of the road above.
    View_ptr const below = factory->create(Road_dirt, {1, 2}, map, -1);
    ASSERT_TRUE(below);
    // Row 25 is the lone road row of the road table.
    EXPECT_EQ(fields(below).above_piece, 25);
    EXPECT_EQ(fields(below).own_piece, -1);
    EXPECT_EQ(factory->variants_count(Road_dirt, {1, 2}, map), 1);
    QImage const lower_tile = drawn(below->static_animation());
    // The end piece, frame 14, turned half round: its upper half now lies below.
    EXPECT_EQ(lower_tile.pixel(10, 5), korvane_test::stream_colour(Road_dirt, 14, false));
    EXPECT_EQ(lower_tile.pixel(31, 15), korvane_test::marker);
    // Pixel value 0 means nothing was drawn there, so the lower half of this tile stays empty.
    EXPECT_EQ(lower_tile.pixel(10, 25), 0u);

    View_ptr const own = factory->create(Road_dirt, {1, 1}, map, -1);
    QImage const road_tile = drawn(own->static_animation());
    EXPECT_EQ(road_tile.pixel(10, 5), 0u);
    EXPECT_EQ(road_tile.pixel(10, 25), korvane_test::stream_colour(Road_dirt, 14, true));
    // Road pieces report a zero frame delay, unlike the 25 of river pieces.
    EXPECT_EQ(own->static_animation()->frame_delay(0), 0);

    // Two tiles below the road there is neither an own piece nor a piece above, so there is no
    // view and no variant.
    EXPECT_FALSE(factory->create(Road_dirt, {1, 3}, map, 0));
    EXPECT_EQ(factory->variants_count(Road_dirt, {1, 3}, map), 0);
    // Saved and loaded, the piece above comes back as the first row of its kind and
    // turn, which draws the same picture.
    View_ptr const back = loaded(*factory, saved(*factory, below));
    // The key matches the tile_south_of_a_road_end case of the pieces test, where row 25 is stored
    // as row 22.
    EXPECT_EQ(saved(*factory, below), u32_bytes(0x00043AFF));
    EXPECT_EQ(drawn(back->static_animation()), lower_tile);
}

TEST_F(Classic_stream_factory, road_variant_is_kept_in_the_view_but_not_in_the_key)
{
    Map const map = stream_map({"...", ".#.", ".#."}, Road_dirt);
    // A road has one variant, yet a requested variant is still kept in the view.
    View_ptr const view = factory->create(Road_dirt, {1, 1}, map, 7);
    EXPECT_EQ(factory->variant(view), 7);
    EXPECT_EQ(saved(*factory, view), u32_bytes(0x0004FF38));
    EXPECT_EQ(factory->variant(loaded(*factory, u32_bytes(0x0004FF38))), 0);
    // With -1 a road takes its only variant, 0.
    EXPECT_EQ(factory->variant(factory->create(Road_dirt, {1, 1}, map, -1)), 0);
}

TEST_F(Classic_stream_factory, tiles_without_the_stream_and_radii)
{
    Map const map = stream_map({"#.", ".."}, River_clear);
    // A tile with another stream, or with no stream at all, gets no view.
    EXPECT_FALSE(factory->create(River_icy, {0, 0}, map, 0));
    EXPECT_FALSE(factory->create(River_clear, {1, 1}, map, 0));
    EXPECT_EQ(factory->variants_count(River_clear, {1, 1}, map), 0);
    // Roads reach two tiles because the tile below a road shows the piece chosen for the road tile
    // above it.
    EXPECT_EQ(factory->validation_radius(River_lava), 1);
    EXPECT_EQ(factory->validation_radius(Road_gravel), 2);
}

TEST_F(Classic_stream_factory, same_piece_is_one_view_and_a_copy_shares_the_animation)
{
    // All four corner tiles are lone rivers, since diagonal neighbours do not count, so they share
    // one piece.
    Map const map = stream_map({"#.#", "...", "#.#"}, River_icy);
    View_ptr const first = factory->create(River_icy, {0, 0}, map, 1);
    // Equal pieces with equal variants give back the same shared view object instead of a new one.
    EXPECT_EQ(factory->create(River_icy, {2, 2}, map, 1), first);
    EXPECT_EQ(factory->create(first, 1), first);
    EXPECT_NE(factory->create(first, 0), first);
    World_stream_view const copy = fields(first);
    // Copying a view copies the animation pointer, so the copy and the original draw through one
    // animation.
    EXPECT_EQ(copy.static_animation(), first->static_animation());
}

TEST_F(Classic_stream_factory, damaged_keys_are_refused)
{
    for (std::uint32_t key : {0x00070000u, 0x00000034u, 0x00000011u, 0x0004FF04u, 0x0004FF41u, 0x0004FFFFu})
        EXPECT_THROW(loaded(*factory, u32_bytes(key)), Format_error) << std::hex << key;
    // Three bytes are too short for a four-byte key, so the archive throws before the key check
    // can run.
    EXPECT_THROW(loaded(*factory, std::string(3, '\0')), boost::archive::archive_exception);
}

TEST_F(Classic_stream_factory, view_of_another_factory_gets_defined_answers)
{
    expect_defined_answers_for_a_foreign_view(*factory);
}

TEST(Classic_stream_factory_files, missing_frame_is_named)
{
    QTemporaryDir folder;
    korvane_test::write_classic_streams(folder.path() + "/Korvane3");
    // Removing one frame file makes the factory constructor fail, so every frame is read when the
    // factory is built.
    QString const missing = folder.path() + "/Korvane3/GRAVRD.DEF/GRAVRD_0011.PNG";
    QFile::remove(missing);
    try {
        World_stream_view_factory factory(path_of(folder.path() + "/Korvane2"));
        FAIL() << "no error";
    } catch (boost::filesystem::filesystem_error const& error) {
        EXPECT_EQ(error.path1(), path_of(missing));
    }
}

class Ovyx_stream_factory : public testing::Test {
protected:
    // Unlike the classic suite, each Ovyx test writes its own sheet and builds its own factory.
    void SetUp() override
    {
        korvane_test::write_ovyx_streams(folder.path());
        factory = std::make_unique<World_stream_view_factory_ovyx>(path_of(folder.path()));
    }

    QTemporaryDir folder;
    std::unique_ptr<World_stream_view_factory_ovyx> factory;
};

// kind is the expected own_piece and key the single-byte sheet index that is saved and that picks
// the cell colour.
struct Ovyx_case {
    std::string name;
    std::vector<std::string> rows;
    QPoint tile;
    Stream stream;
    int variant;
    int kind;
    int key;
};

void PrintTo(Ovyx_case const& c, std::ostream* os) { *os << c.name; }

class Ovyx_stream_piece : public Ovyx_stream_factory, public testing::WithParamInterface<Ovyx_case> {};

TEST_P(Ovyx_stream_piece, draws_its_sheet_cell_and_keeps_its_key)
{
    Ovyx_case const& c = GetParam();
    Map const map = stream_map(c.rows, c.stream);
    View_ptr const view = factory->create(c.stream, c.tile, map, c.variant);
    ASSERT_TRUE(view);
    EXPECT_EQ(fields(view).own_piece, c.kind);
    // Every Ovyx piece has two variants.
    EXPECT_EQ(factory->variants_count(view), 2);
    QImage const image = drawn(view->static_animation());
    EXPECT_EQ(image.pixel(5, 5), korvane_test::stream_cell_colour(c.key));
    // Pixel 31,31 stays transparent, so the cell is drawn at its own size and not stretched over
    // the tile.
    EXPECT_EQ(image.pixel(31, 31), 0u);
    std::string const bytes = saved(*factory, view);
    // The Ovyx key is a single byte holding the sheet index.
    EXPECT_EQ(bytes, std::string(1, char(c.key)));
    View_ptr const back = loaded(*factory, bytes);
    EXPECT_EQ(drawn(back->static_animation()), image);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, Ovyx_stream_piece,
    testing::Values(Ovyx_case{"lava_north_and_east", {".#.", ".##", "..."}, {1, 1}, River_lava, 1, 4, 53},
                    Ovyx_case{"lone_clear_river", {"...", ".#.", "..."}, {1, 1}, River_clear, 0, 0, 22},
                    Ovyx_case{"diagonals_are_ignored", {"#.#", ".#.", "#.#"}, {1, 1}, River_clear, 1, 0, 23},
                    Ovyx_case{"gravel_road_uses_group_0", {"...", "###", "..."}, {1, 1}, Road_gravel, 1, 1, 3},
                    Ovyx_case{"t_west_east_south", {"...", "###", ".#."}, {1, 1}, River_icy, 0, 10, 20}),
    [](testing::TestParamInfo<Ovyx_case> const& info) { return info.param.name; });

TEST_F(Ovyx_stream_factory, key_bytes_name_group_kind_and_variant)
{
    // Loading a bare index names the stream, kind and variant directly, matching
    // pixmap_index_to_id.
    View_ptr const first = loaded(*factory, std::string(1, char(0)));
    EXPECT_EQ(fields(first).stream, Road_cobblestone);
    EXPECT_EQ(fields(first).own_piece, 0);
    View_ptr const last = loaded(*factory, std::string(1, char(65)));
    EXPECT_EQ(fields(last).stream, River_lava);
    EXPECT_EQ(fields(last).own_piece, 10);
    EXPECT_EQ(fields(last).variant, 1);
    // 66 is one past the last cell, and 200 lies far past it.
    EXPECT_THROW(loaded(*factory, std::string(1, char(66))), Format_error);
    EXPECT_THROW(loaded(*factory, std::string(1, char(200))), Format_error);
}

TEST_F(Ovyx_stream_factory, draws_unscaled_at_the_rectangle_corner)
{
    View_ptr const view = factory->create(River_lava, {0, 0}, stream_map({"#"}, River_lava), 0);
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(0);
    {
        QPainter painter(&image);
        // The target rectangle is only 8 by 8, yet the cell is drawn from its top-left corner at
        // its own size, so pixel 30,30 inside the cell lands outside the rectangle.
        view->static_animation()->draw(0, &painter, QRectF(10, 20, 8, 8));
    }
    EXPECT_EQ(image.pixel(10 + 30, 20 + 30), korvane_test::stream_cell_colour(44));
    EXPECT_EQ(image.pixel(9, 20), 0u);
    EXPECT_EQ(view->static_animation()->frames_count(), 1);
    EXPECT_EQ(view->static_animation()->frame_delay(0), 0);
}

TEST_F(Ovyx_stream_factory, variants_radius_and_empty_tiles)
{
    Map const map = stream_map({"#."}, Road_dirt);
    // A road tile has two variants and an empty tile has none.
    EXPECT_EQ(factory->variants_count(Road_dirt, {0, 0}, map), 2);
    EXPECT_EQ(factory->variants_count(Road_dirt, {1, 0}, map), 0);
    EXPECT_FALSE(factory->create(Road_dirt, {1, 0}, map, -1));
    // Ovyx pieces look only at direct neighbours, so the radius is 1 for roads as well.
    EXPECT_EQ(factory->validation_radius(Road_dirt), 1);
    std::srand(3);
    for (int i = 0; i < 50; ++i) {
        int const v = factory->variant(factory->create(Road_dirt, {0, 0}, map, -1));
        ASSERT_TRUE(v == 0 || v == 1);
    }
    View_ptr const view = factory->create(Road_dirt, {0, 0}, map, 1);
    // Re-creating with another variant returns the cached view for that variant, the same one a
    // fresh create gives.
    EXPECT_EQ(factory->create(view, 0), factory->create(Road_dirt, {0, 0}, map, 0));
}

TEST_F(Ovyx_stream_factory, view_of_another_factory_gets_defined_answers)
{
    expect_defined_answers_for_a_foreign_view(*factory);
    // A classic road view carries a table row the sheet has no cell for.
    auto classic_like = boost::make_shared<World_stream_view>(boost::make_shared<Animation>());
    // Kinds in the sheet go up to 10, so row 25 has no cell; create returns null and saving throws
    // Format_error.
    classic_like->own_piece = 25;
    EXPECT_FALSE(factory->create(View_ptr(classic_like), 0));
    EXPECT_THROW(saved(*factory, classic_like), Format_error);
}

TEST(Ovyx_stream_factory_files, missing_sheet_is_named)
{
    QTemporaryDir folder;
    try {
        // An empty folder has no sheet, so the constructor throws and the error names the expected
        // streams.png file.
        World_stream_view_factory_ovyx factory(path_of(folder.path()));
        FAIL() << "no error";
    } catch (boost::filesystem::filesystem_error const& error) {
        EXPECT_EQ(error.path1(), path_of(folder.path()) / "streams.png");
    }
}

TEST(World_stream_animation_ovyx, drawing_without_a_callback_raises)
{
    World_stream_animation_ovyx animation;
    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    // A default animation has no draw function set, so drawing calls an empty boost::function and
    // throws, while shape quietly returns an empty region.
    EXPECT_THROW(animation.draw(0, &painter, QRectF(0, 0, 4, 4)), boost::bad_function_call);
    EXPECT_TRUE(animation.shape(0, QPoint(), QRectF()).isEmpty());
}

} // namespace
