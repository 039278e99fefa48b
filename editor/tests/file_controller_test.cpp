/*
 * Tests the map file controller's new, save, open and close operations, together with the view
 * data that a main window writes after the model. The fixture routes the view's write and read
 * callbacks through views_to_save and views_read. A save therefore serializes the model and then
 * views built from the current map, and an open fills views_read against the freshly loaded map.
 * Parameterized suites repeat the round trip under both stream view layouts and check how
 * languages are inferred from loaded texts. They also damage a saved file byte by byte to check
 * that opening fails with the file named and that the caller's recovery leaves an empty new map.
 */
#include <editor/Src/File_controller.h>
#include <editor/Src/Map_view_data.h>

#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Hex_file.h>
#include <editor/tests/support/Settings_fixture.h>
#include <editor/tests/support/Test_view_factories.h>
#include <tovrik/tests/File_test_support.h>

#include <engine/Model/Format_error.h>
#include <engine/Model/Object_sign.h>

#include <boost/archive/archive_exception.hpp>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Language ids handed straight to SetString and set_ls; expectations compare against these same
// values.
int const english = 37;
int const russian = 38;

// The views a main window would show for the map: variants and ids made up from the
// tiles and the objects, so that every record differs.
Map_view_data views_of(Map const& map, Stream_view_layout layout)
{
    Map_view_data data;
    for (int x = 0; x < map.size().width(); ++x) {
        for (int y = 0; y < map.size().height(); ++y) {
            QPoint const tile(x, y);
            // Variant (x + 2 * y) % 4 differs between neighbours, e.g. tile (1, 1) gets 3 and tile
            // (2, 0) gets 2, so a record written for the wrong tile changes the rows.
            data.terrain_views.push_back(boost::make_shared<Test_terrain_view>(map.terrain(tile), (x + 2 * y) % 4));
            std::vector<Stream> streams;
            map.get_streams(tile, &streams);
            for (Stream stream : streams) {
                // The stream view variant is the stream value plus 10, so a read record tells
                // which stream it was made for.
                data.stream_views.push_back({stream, tile, boost::make_shared<Test_stream_view>(int(stream) + 10)});
                // The per_tile layout keeps only a tile's first stream, as the file does; the
                // listed layout records one entry for every stream on the tile.
                if (layout == Stream_view_layout::per_tile)
                    break;
            }
        }
    }
    std::vector<Map::Object_ptr> objects;
    map.get_objects(&objects);
    // Ids view_0, view_1 and so on follow the order of get_objects, so a reordered object list on
    // reload would show up as different ids.
    for (std::size_t i = 0; i < objects.size(); ++i)
        data.object_views.push_back(boost::make_shared<Test_object_view>(QString("view_%1").arg(i)));
    return data;
}

// What a view data section holds, in comparable form.
struct View_rows {
    // Terrain and variant pairs in the walk order of views_of: x outer, y inner.
    std::vector<std::pair<int, int>> terrain;
    // Tile x, tile y, stream and variant for each stream entry.
    std::vector<std::tuple<int, int, int, int>> streams;
    std::vector<QString> objects;
    bool operator==(View_rows const& o) const
    {
        // std::tie compares element by element in order, so the same records in a different order
        // are not equal.
        return std::tie(terrain, streams, objects) == std::tie(o.terrain, o.streams, o.objects);
    }
};

// Every view must be one of the test view types, since the casts below are unchecked static_casts.
View_rows rows_of(Map_view_data const& data)
{
    View_rows rows;
    for (auto const& view : data.terrain_views) {
        auto const& v = static_cast<Test_terrain_view const&>(*view);
        rows.terrain.emplace_back(v.terrain, v.variant);
    }
    for (auto const& entry : data.stream_views)
        rows.streams.emplace_back(entry.tile.x(), entry.tile.y(), entry.stream,
                                  static_cast<Test_stream_view const&>(*entry.view).variant);
    for (auto const& view : data.object_views)
        rows.objects.push_back(view->id());
    return rows;
}

class File_controller_test : public testing::Test, protected Editor_fixture {
protected:
    // The lambdas capture this, so whatever the controller writes comes from views_to_save and
    // whatever it reads lands in views_read, resolved against the fixture's map.
    File_controller_test()
    {
        factories.terrain = &terrain_factory;
        factories.stream = &stream_factory;
        factories.object = &object_factory;
        view.write_view_data = [this](boost::archive::binary_oarchive& ar, std::uint16_t version) {
            views_to_save.save(ar, version, map, factories);
        };
        view.read_view_data = [this](boost::archive::binary_iarchive& ar, std::uint16_t version) {
            views_read.load(ar, version, map, factories);
        };
    }

    fs::path file(std::string const& name) const { return settings.root() / name; }

    void save(fs::path const& path)
    {
        // Views are rebuilt from the map just before writing, because the writer serializes them
        // against the map as it stands at that moment.
        views_to_save = views_of(map, factories.stream_layout);
        files.save_map(path);
    }

    // The main window's recovery from a map that cannot be opened.
    void open_or_recover(fs::path const& path)
    {
        // Only the open is guarded; the recovery closes, builds a 48 by 48 map and rethrows, so
        // the test still sees the original exception type.
        try {
            files.open_map(path);
        } catch (...) {
            files.close_map();
            files.new_map(QSize(48, 48));
            throw;
        }
    }

    std::vector<Map::Object_ptr> objects() const
    {
        std::vector<Map::Object_ptr> all;
        map.get_objects(&all);
        return all;
    }

    std::vector<int> languages() const
    {
        std::vector<int> ls;
        specifications.get_ls(&ls);
        return ls;
    }

    // A small map with a bit of everything.
    void build_small_map()
    {
        // Tile (2, 2) gets a river and then a road, so the file's rule of keeping one stream per
        // tile is exercised.
        map.init(QSize(5, 4));
        map.set_terrain(Snow, QPoint(1, 1));
        map.set_terrain(Ocean, QPoint(4, 3));
        map.add_stream(River_clear, QPoint(2, 2));
        map.add_stream(Road_gravel, QPoint(2, 2));
        map.add_stream(Road_dirt, QPoint(0, 3));
        auto const hero = make_hero(Elf, 5, Blue);
        auto const town = make_town(Blue, Undead);
        MLString town_name;
        town_name.SetString(english, "Harbour");
        town->set_name(town_name);
        auto const sign = boost::make_shared<Object_sign>(QSize(1, 1), footprint(QSize(1, 1)));
        MLString message;
        message.SetString(english, "Turn back");
        sign->set_message(message);
        // Objects are placed through edit, so they go through the same edits path as user actions.
        edit([&] {
            edits.add_object(hero, QPoint(0, 0));
            edits.add_object(town, QPoint(3, 0));
            edits.add_object(sign, QPoint(1, 3));
            edits.add_object(make_hero(Human, 250, Red), QPoint(4, 2));
        });
        // Two languages, so the reload must keep both and in this order.
        specifications.set_ls({english, russian});
        MLString name;
        name.SetString(english, "Small");
        name.SetString(russian, "Малая");
        specifications.set_name(name);
    }

    Settings_fixture settings;
    std::unique_ptr<Config> config = settings.read();
    Test_terrain_factory terrain_factory;
    Test_stream_factory stream_factory;
    Test_object_factory object_factory;
    Map_view_factories factories;
    Map_view_data views_to_save;
    Map_view_data views_read;
    // Declared after config, so config.get() is valid here; map, specifications, pool, stack and
    // view come from the Editor_fixture base, which is built before these members.
    File_controller files{config.get(), &map, &specifications, &pool, &stack, &view};
};

TEST_F(File_controller_test, a_new_one_by_one_map_file_is_27_bytes)
{
    // A new map starts with the english language only and logs only map_created.
    files.new_map(QSize(1, 1));
    EXPECT_EQ(languages(), std::vector<int>{english});
    EXPECT_EQ(view.log, std::vector<std::string>{"map_created"});
    save(file("new.map"));
    // The saved file must match this byte string exactly.
    std::string const expected = hex_bytes("04 00  01 01  01 00 25 00  00 00  00 00  01 00 00  00  00"
                                           "  00  00 00 00 00  00 00 00 00  00");
    EXPECT_EQ(file_text(file("new.map")), expected);
}

TEST_F(File_controller_test, save_marks_saved_and_takes_the_path_only_after_writing)
{
    files.new_map(QSize(2, 2));
    edit([&] { edits.set_terrain(Lava, QRegion(0, 0, 1, 1)); });
    // Counted before the save, so exactly one action update must come from it.
    int const updates = view.actions_updates;
    save(file("one.map"));
    EXPECT_TRUE(stack.is_saved());
    EXPECT_EQ(view.map_path, file("one.map"));
    EXPECT_EQ(view.actions_updates, updates + 1);
    // The view data must be written before the saved notice.
    EXPECT_EQ(std::vector<std::string>(view.log.end() - 2, view.log.end()),
              (std::vector<std::string>{"save_view_data", "map_saved"}));
}

struct Round_trip_case {
    char const* name;
    Stream_view_layout layout;
};

void PrintTo(Round_trip_case const& c, std::ostream* os)
{
    *os << c.name;
}

// Each layout case runs the same round trip; PrintTo and the suffix lambda use its name.
class File_round_trip : public File_controller_test, public testing::WithParamInterface<Round_trip_case> {};

TEST_P(File_round_trip, gives_back_the_model_and_the_views)
{
    factories.stream_layout = GetParam().layout;
    build_small_map();
    save(file("small.map"));
    std::string const bytes = file_text(file("small.map"));
    View_rows const saved_views = rows_of(views_to_save);
    // Closing zeroes the hero count, so the counts checked after the open come from the file.
    files.close_map();
    EXPECT_EQ(specifications.heroes_count(), 0);

    files.open_map(file("small.map"));
    EXPECT_EQ(view.opened_path, file("small.map"));
    EXPECT_EQ(view.opened_version, 4);
    // The file holds only a tile's first stream, so the classic list loses the road
    // beside the river; the own set never wrote it.
    EXPECT_TRUE(rows_of(views_read) == rows_of(views_of(map, GetParam().layout)));
    // Two rows: (0, 3) with its road and (2, 2) with its river.
    EXPECT_EQ(rows_of(views_read).streams.size(), 2u);
    if (GetParam().layout == Stream_view_layout::per_tile) {
        EXPECT_TRUE(rows_of(views_read) == saved_views);
    }
    EXPECT_EQ(map.size(), QSize(5, 4));
    EXPECT_EQ(map.terrain(QPoint(1, 1)), Snow);
    EXPECT_EQ(map.terrain(QPoint(4, 3)), Ocean);
    std::vector<Stream> streams;
    map.get_streams(QPoint(2, 2), &streams);
    EXPECT_EQ(streams, std::vector<Stream>{River_clear}) << "the file holds the first stream of a tile";
    ASSERT_EQ(objects().size(), 4u);
    EXPECT_EQ(map.object_position(objects()[1]), QPoint(3, 0));
    EXPECT_EQ(specifications.name().GetString(russian), "Малая");
    EXPECT_EQ(languages(), (std::vector<int>{english, russian}));
    EXPECT_EQ(specifications.heroes_count(Blue), 1);
    EXPECT_EQ(specifications.towns_count(Blue), 1);
    // The loaded blue Elf hero takes one Elf from the pool, while the Human count stays at its
    // total.
    EXPECT_EQ(pool.unlocked_count(Elf), pool.total_count(Elf) - 1);
    EXPECT_EQ(pool.unlocked_count(Human), pool.total_count(Human));

    // Saving what was read: for per_tile the bytes match the first file; for listed the first file
    // also held a road entry at (2, 2), so only the later saves must agree.
    views_to_save = views_read;
    files.save_map(file("again.map"));
    if (GetParam().layout == Stream_view_layout::per_tile) {
        EXPECT_EQ(file_text(file("again.map")), bytes);
    }
    files.close_map();
    files.open_map(file("again.map"));
    views_to_save = views_read;
    files.save_map(file("third.map"));
    // A third save from a reload of the second must give identical bytes, so the format is stable
    // after one pass.
    EXPECT_EQ(file_text(file("third.map")), file_text(file("again.map")));
}

INSTANTIATE_TEST_SUITE_P(Layouts, File_round_trip,
                         testing::Values(Round_trip_case{"own_set", Stream_view_layout::per_tile},
                                         Round_trip_case{"classic_set", Stream_view_layout::listed}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(File_controller_test, own_set_writes_one_stream_record_for_a_tile_with_two_streams)
{
    map.init(QSize(1, 1));
    map.add_stream(River_icy, QPoint(0, 0));
    map.add_stream(Road_dirt, QPoint(0, 0));
    // With the default layout, a tile with two streams must give a file no larger than a tile with
    // one, since only one stream record is written.
    save(file("two.map"));
    map.clear();
    map.init(QSize(1, 1));
    map.add_stream(River_icy, QPoint(0, 0));
    save(file("one.map"));
    EXPECT_EQ(file_text(file("two.map")).size(), file_text(file("one.map")).size());
}

TEST_F(File_controller_test, own_set_finds_each_tile_its_first_stream_view_in_any_order_or_refuses)
{
    build_small_map();
    save(file("in_order.map"));
    // Reversing the list must give identical bytes, so each tile's view is found by tile and
    // stream, not by its position in the list.
    std::reverse(views_to_save.stream_views.begin(), views_to_save.stream_views.end());
    files.save_map(file("reversed.map"));
    EXPECT_EQ(file_text(file("reversed.map")), file_text(file("in_order.map")));

    // A view of (2, 2) for its road leaves its first stream, the river, without one.
    views_to_save.stream_views.front().stream = Road_gravel;
    // The refused save must leave no file at all at the target path.
    EXPECT_THROW(files.save_map(file("refused.map")), Format_error);
    EXPECT_FALSE(fs::exists(file("refused.map")));
}

TEST_F(File_controller_test, classic_entries_off_the_map_or_of_streams_the_tile_lacks_are_dropped)
{
    factories.stream_layout = Stream_view_layout::listed;
    build_small_map();
    views_to_save = views_of(map, Stream_view_layout::listed);
    auto const stray = boost::make_shared<Test_stream_view>(3);
    // Entries at (9, 0) and (-1, 2) lie off the 5 by 4 map.
    views_to_save.stream_views.push_back({Road_cobblestone, QPoint(9, 0), stray});
    views_to_save.stream_views.push_back({Road_cobblestone, QPoint(-1, 2), stray});
    // Lava river is a stream that tile (2, 2) lacks; the gravel road is one the file does not
    // keep.
    views_to_save.stream_views.push_back({River_lava, QPoint(2, 2), stray});
    views_to_save.stream_views.push_back({Road_gravel, QPoint(2, 2), stray});
    files.save_map(file("stray.map"));
    files.close_map();
    files.open_map(file("stray.map"));
    // The file keeps only the first stream of (2, 2): its road views are dropped as well.
    EXPECT_EQ(rows_of(views_read).streams,
              (std::vector<std::tuple<int, int, int, int>>{{0, 3, Road_dirt, 14}, {2, 2, River_clear, 10}}));
    EXPECT_EQ(rows_of(views_read).objects.size(), 4u);
}

TEST_F(File_controller_test, opening_appends_the_interface_language_once)
{
    build_small_map();
    // With russian alone, the open appends the configured interface language, english here.
    specifications.set_ls({russian});
    save(file("ru.map"));
    files.close_map();
    files.open_map(file("ru.map"));
    EXPECT_EQ(languages(), (std::vector<int>{russian, english}));
    save(file("ru.map"));
    files.close_map();
    files.open_map(file("ru.map"));
    // A second round trip must not add english again.
    EXPECT_EQ(languages(), (std::vector<int>{russian, english}));
}

TEST_F(File_controller_test, a_version_2_file_moves_its_texts_to_the_language_its_letters_tell)
{
    // A prepared version 2 file is written to disk.
    write_text(file("old.map"), hex_file_bytes(KORVANE_TEST_DATA "/maps/cyrillic_v2.map.hex"));
    // The view reader callback is cleared, and the open is still expected to succeed.
    view.read_view_data.clear();
    files.open_map(file("old.map"));
    EXPECT_EQ(view.opened_version, 2);
    EXPECT_EQ(languages(), (std::vector<int>{russian, english}));
    EXPECT_EQ(specifications.name().GetString(russian), "Остров");
    // Once the text has moved to russian, the language 0 slot holds nothing.
    EXPECT_TRUE(specifications.name().GetString(0).isNull());
    EXPECT_EQ(specifications.description().GetString(russian), "ab");
    std::vector<Map_event> events;
    specifications.get_events(&events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].message().GetString(russian), "Ж");
    EXPECT_EQ(events[0].name().GetString(russian), "E");
    // The sign is the third object in the list.
    auto const sign = boost::dynamic_pointer_cast<Object_sign>(objects().at(2));
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->message().GetString(russian), "Привет");
    EXPECT_EQ(specifications.heroes_count(), 2);
    EXPECT_EQ(pool.unlocked_count(Elf), pool.total_count(Elf) - 1);
    EXPECT_EQ(pool.unlocked_count(Human), pool.total_count(Human));
}

struct Letters_case {
    char const* name;
    QString text;
    int expected;
};

void PrintTo(Letters_case const& c, std::ostream* os)
{
    *os << c.name;
}

class Fix_languages : public File_controller_test, public testing::WithParamInterface<Letters_case> {};

TEST_P(Fix_languages, counts_letters_below_and_above_ascii)
{
    MLString text;
    // The text goes into language slot 0 before the static language pass.
    text.SetString(0, GetParam().text);
    specifications.set_name(text);
    map.init(QSize(1, 1));
    File_controller::fix_languages(config.get(), &map, &specifications);
    // Letters are counted by script: "Isle of 123 ёж" has 6 ASCII and 2 Cyrillic letters, giving
    // english; "Ёжик in" has 4 against 2, giving russian; "ab жж" ties 2 to 2 and gives english;
    // "12345 ж" has 0 against 1, since digits are not letters, and gives russian; empty text gives
    // english.
    EXPECT_EQ(languages(), std::vector<int>{GetParam().expected});
    EXPECT_EQ(specifications.name().GetString(GetParam().expected), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, Fix_languages,
                         testing::Values(Letters_case{"ascii", "Isle of 123 ёж", english},
                                         Letters_case{"cyrillic", "Ёжик in", russian},
                                         Letters_case{"tie", "ab жж", english},
                                         Letters_case{"digits_are_no_letters", "12345 ж", russian},
                                         Letters_case{"empty", "", english}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Fix_languages_settings, without_a_russian_entry_the_interface_language_is_taken)
{
    Settings_fixture settings("config/odd.xml");
    std::string text = file_text(settings.shipped_file());
    // 12 is the length of IsoCode="ru". Swapping that attribute leaves the config with no russian
    // entry, and find would fail if the attribute were absent.
    text.replace(text.find("IsoCode=\"ru\""), 12, "IsoCode=\"xx\"");
    write_text(settings.shipped_file(), text);
    auto const config = settings.read();
    Map map;
    map.init(QSize(1, 1));
    Map_specifications specifications;
    MLString name;
    name.SetString(0, "Остров");
    specifications.set_name(name);
    File_controller::fix_languages(config.get(), &map, &specifications);
    std::vector<int> ls;
    specifications.get_ls(&ls);
    // Cyrillic text then lands in the interface language.
    EXPECT_EQ(ls, std::vector<int>{config->ui_language()});
}

TEST_F(File_controller_test, closing_empties_model_pool_and_history)
{
    build_small_map();
    save(file("small.map"));
    files.close_map();
    files.open_map(file("small.map"));
    // The edit gives the undo stack something, so closing must clear it.
    edit([&] { edits.set_terrain(Lava, QRegion(0, 0, 2, 2)); });
    files.close_map();
    EXPECT_EQ(map.size(), QSize(0, 0));
    EXPECT_TRUE(objects().empty());
    EXPECT_EQ(specifications.heroes_count(), 0);
    EXPECT_EQ(pool.unlocked_count(Elf), pool.total_count(Elf));
    EXPECT_FALSE(stack.can_undo());
    EXPECT_TRUE(stack.is_saved());
    // Closing must also clear the saved mark, the undo history and the views shown.
    EXPECT_TRUE(view.shown.empty());
}

// Bad files: each fails with the file named, the file stays as it was, and the
// caller's recovery leaves a consistent new map.
struct Bad_file {
    char const* name;
    // Maps the good file's bytes to damaged ones; format_error selects which exception the case
    // expects.
    std::function<std::string(std::string const&)> damage;
    bool format_error;
};

void PrintTo(Bad_file const& c, std::ostream* os)
{
    *os << c.name;
}

class Bad_map_file : public File_controller_test, public testing::WithParamInterface<Bad_file> {};

TEST_P(Bad_map_file, raises_naming_the_file_and_the_caller_recovers)
{
    build_small_map();
    save(file("good.map"));
    std::string const damaged = GetParam().damage(file_text(file("good.map")));
    write_text(file("bad.map"), damaged);
    files.close_map();
    // One Lord is locked after the close, so the recovery's new map must return the pool to full.
    pool.lock(Lord, 1);

    try {
        // Any exception other than these two types escapes and fails the test.
        open_or_recover(file("bad.map"));
        ADD_FAILURE() << "opened";
    } catch (Format_error const& error) {
        EXPECT_TRUE(GetParam().format_error);
        EXPECT_NE(std::string(error.what()).find("bad.map"), std::string::npos) << error.what();
    } catch (fs::filesystem_error const&) {
        EXPECT_FALSE(GetParam().format_error);
    }
    // Opening must not rewrite the damaged file.
    EXPECT_EQ(file_text(file("bad.map")), damaged);
    EXPECT_EQ(map.size(), QSize(48, 48));
    EXPECT_TRUE(objects().empty());
    EXPECT_EQ(specifications.heroes_count() + specifications.towns_count(), 0);
    EXPECT_EQ(pool.unlocked_count(Lord), pool.total_count(Lord));
    EXPECT_EQ(pool.unlocked_count(Elf), pool.total_count(Elf));
    EXPECT_EQ(languages(), std::vector<int>{english});
    EXPECT_FALSE(stack.can_undo());
}

std::string with_byte(std::string bytes, std::size_t at, char value)
{
    // at() throws std::out_of_range past the end, so each offset must lie inside the saved file.
    bytes.at(at) = value;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, Bad_map_file,
    testing::Values(
        Bad_file{"empty", [](std::string const&) { return std::string(); }, true},
        Bad_file{"one_byte", [](std::string const& b) { return b.substr(0, 1); }, true},
        Bad_file{"version_1", [](std::string const& b) { return with_byte(b, 0, 1); }, true},
        Bad_file{"version_5", [](std::string const& b) { return with_byte(b, 0, 5); }, true},
        Bad_file{"version_260", [](std::string const& b) { return with_byte(with_byte(b, 0, 4), 1, 1); }, true},
        Bad_file{"truncated_model", [](std::string const& b) { return b.substr(0, 30); }, true},
        Bad_file{"truncated_view_data", [](std::string const& b) { return b.substr(0, b.size() - 3); }, true},
        // The map body starts after 4 bytes of head and 48 of specifications.
        Bad_file{"bad_terrain", [](std::string const& b) { return with_byte(b, 52, 99); }, true},
        // The last terrain view stands before 2 stream and 4 x 8 object view bytes.
        Bad_file{"bad_view_variant", [](std::string const& b) { return with_byte(b, b.size() - 35, char(250)); },
                 true}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(File_controller_test, a_missing_file_raises_the_file_error_and_changes_nothing)
{
    build_small_map();
    // The open fails before the model is touched, so the four objects stay.
    EXPECT_THROW(files.open_map(file("nowhere.map")), fs::filesystem_error);
    EXPECT_EQ(objects().size(), 4u);
}

TEST_F(File_controller_test, a_failed_save_keeps_the_old_file_the_saved_mark_and_the_path)
{
    build_small_map();
    save(file("kept.map"));
    std::string const old = file_text(file("kept.map"));
    edit([&] { edits.set_terrain(Lava, QRegion(0, 0, 2, 2)); });
    // A sentinel path, so a path wrongly taken by a failed save would show.
    view.map_path = "/the/old/path.map";
    views_to_save = views_of(map, factories.stream_layout);
    // One terrain view short, so the save is refused with a Format_error.
    views_to_save.terrain_views.pop_back();
    EXPECT_THROW(files.save_map(file("kept.map")), Format_error);
    views_to_save = views_of(map, factories.stream_layout);
    {
        // The size limit lasts for this scope only and makes the write fail partway, as a full
        // disk would.
        Tovrik::Test::File_size_limit const disk_full(16);
        EXPECT_THROW(files.save_map(file("kept.map")), fs::filesystem_error);
    }
    // Neither failure may touch the old file, clear the unsaved mark or change the path.
    EXPECT_EQ(file_text(file("kept.map")), old);
    EXPECT_FALSE(stack.is_saved());
    EXPECT_EQ(view.map_path, fs::path("/the/old/path.map"));
}

}
