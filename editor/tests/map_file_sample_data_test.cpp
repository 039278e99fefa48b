// Map files with the view data of the shipped graphics sets: the own set's factories
// over the sample data, and the layout each stream factory selects.

#include <editor/Src/File_controller.h>
#include <editor/Src/Map_view_data.h>
#include <editor/Src/Stream_view_layout.h>

#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Hex_file.h>
#include <editor/tests/support/Settings_fixture.h>

#include <engine/Model/Format_error.h>
#include <engine/Model/Object_sign.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_ovyx.h>

#include <boost/pointer_cast.hpp>

#include <gtest/gtest.h>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Root of the sample graphics set the own factories read; the classic set is its sibling directory
// under the same parent.
fs::path graphics_root()
{
    return fs::path(KORVANE_SAMPLE_ROOT) / "Data" / "View" / "Graphic" / "Ovyx";
}

// The layout comes from the factory handed in. Here the own factory gives per_tile and the classic
// one gives listed, and the map file tests below depend on that choice.
TEST(Stream_view_layout, follows_the_graphics_set_of_the_factory)
{
    World_stream_view_factory_ovyx const own(graphics_root());
    World_stream_view_factory const classic(graphics_root().parent_path() / "Korvane2");
    EXPECT_EQ(stream_view_layout_of(own), Stream_view_layout::per_tile);
    EXPECT_EQ(stream_view_layout_of(classic), Stream_view_layout::listed);
}

// The map file road of the editor over the factories of one graphics set.
template <class Terrain_factory, class Stream_factory>
class Set_map_file : public testing::Test, protected Editor_fixture {
protected:
    // Both view factories are built over the given set root. The object factory always uses
    // graphics_root(), so classic-set fixtures still make object views from the own set. factories
    // holds raw pointers to these members, so it is valid only while the fixture lives.
    explicit Set_map_file(fs::path const& set_root)
        : terrain_factory(set_root)
        , stream_factory(set_root)
    {
        factories.terrain = &terrain_factory;
        factories.stream = &stream_factory;
        factories.object = &object_factory;
        // Save and load see the same layout because both hooks below pass the same factories.
        factories.stream_layout = stream_view_layout_of(stream_factory);
        // File_controller calls this hook while saving. It always writes the views in shown, so a
        // test must call make_views before save_map.
        view.write_view_data = [this](boost::archive::binary_oarchive& ar, std::uint16_t version) {
            shown.save(ar, version, map, factories);
        };
        // The loading hook fills read instead of shown, so a test can compare what was written
        // with what came back.
        view.read_view_data = [this](boost::archive::binary_iarchive& ar, std::uint16_t version) {
            read.load(ar, version, map, factories);
        };
    }

    // The views the main window makes for the map.
    void make_views()
    {
        // Reset first so a second call does not append to the views of an earlier map.
        shown = Map_view_data();
        // The terrain factory is handed a full matrix of the map's ground. It is sized and filled
        // with Grass, then every tile is overwritten from the map.
        Terrain_matrix terrain;
        assign(&terrain, map.size(), Grass);
        for (int x = 0; x < map.size().width(); ++x)
            for (int y = 0; y < map.size().height(); ++y)
                set(&terrain, QPoint(x, y), map.terrain(QPoint(x, y)));
        for (int x = 0; x < map.size().width(); ++x) {
            for (int y = 0; y < map.size().height(); ++y) {
                QPoint const tile(x, y);
                // Views are pushed with x outer and y inner, so terrain view i is tile (i /
                // height, i % height). The load test compares views by that index.
                shown.terrain_views.push_back(terrain_factory.create(terrain, tile, -1));
                std::vector<Stream> streams;
                map.get_streams(tile, &streams);
                // Only the first stream of a tile gets a view, and a tile with no stream gets
                // none. On a tile holding a river and a road, only the river is kept.
                if (!streams.empty())
                    shown.stream_views.push_back(
                        {streams.front(), tile, stream_factory.create(streams.front(), tile, map, -1)});
            }
        }
        // Object views follow object_ids, which is in placement order.
        for (QString const& id : object_ids)
            shown.object_views.push_back(object_factory.create(id));
    }

    // A new 1 x 1 map with the views the window makes, saved to path: its bytes.
    std::string saved_new_one_by_one_map(fs::path const& path)
    {
        // Clearing before new_map makes the 1 x 1 map start from nothing, whatever an earlier call
        // left.
        map.clear();
        files.new_map(QSize(1, 1));
        make_views();
        files.save_map(path);
        return file_text(path);
    }

    void place(QString const& id, QPoint const& tile)
    {
        // The inner create makes the view for id, as make_views does; the outer one makes the map
        // object from that view.
        auto const object = object_factory.create(object_factory.create(id));
        edit([&] { edits.add_object(object, tile); });
        // Recorded so make_views and the id checks see objects in the order they were placed.
        object_ids.push_back(id);
    }

    Settings_fixture settings;
    // Members are initialised in declaration order. config and the factories come before files,
    // which is constructed from config.get() and the fixture's map and view.
    std::unique_ptr<Config> config = settings.read();
    Terrain_factory terrain_factory;
    Stream_factory stream_factory;
    World_object_view_factory object_factory{graphics_root()};
    Map_view_factories factories;
    std::vector<QString> object_ids;
    Map_view_data shown;
    Map_view_data read;
    File_controller files{config.get(), &map, &specifications, &pool, &stack, &view};
};

struct Own_set_map_file : Set_map_file<World_terrain_view_factory_ovyx, World_stream_view_factory_ovyx> {
    Own_set_map_file() : Set_map_file(graphics_root()) {}
};

struct Classic_set_map_file : Set_map_file<World_terrain_view_factory, World_stream_view_factory> {
    Classic_set_map_file() : Set_map_file(graphics_root().parent_path() / "Korvane2") {}
};

// The first 26 bytes are fixed. Byte 26 is the variant the factory picked for the single terrain
// view, so it is compared with that view rather than with a constant.
TEST_F(Own_set_map_file, a_new_one_by_one_map_is_27_bytes_ending_in_its_ground_variant)
{
    std::string const bytes = saved_new_one_by_one_map(settings.root() / "new.map");
    ASSERT_EQ(bytes.size(), 27u);
    EXPECT_EQ(bytes.substr(0, 26), hex_bytes("04 00  01 01  01 00 25 00  00 00  00 00  01 00 00  00  00"
                                             "  00  00 00 00 00  00 00 00 00"));
    EXPECT_EQ(int(static_cast<unsigned char>(bytes[26])), terrain_factory.variant(shown.terrain_views[0]));
}

// On an 8 x 8 map, 64 terrain views are expected. Tile (3, 3) holds a river and a road but keeps
// only its first stream, and (4, 3) holds a road, so 2 stream views come back. Three objects are
// placed, and only the hero and the town count toward the final check of 2.
TEST_F(Own_set_map_file, a_small_map_comes_back_with_its_views)
{
    files.new_map(QSize(8, 8));
    map.set_terrain(Snow, QPoint(2, 2));
    map.set_terrain(Desert, QPoint(5, 6));
    edit([&] {
        edits.add_stream(River_clear, QPoint(3, 3));
        edits.add_stream(Road_cobblestone, QPoint(3, 3));
        edits.add_stream(Road_dirt, QPoint(4, 3));
    });
    place("minihero_elf", QPoint(1, 1));
    place("town_human", QPoint(4, 0));
    place("object_sign", QPoint(6, 6));
    make_views();
    fs::path const path = settings.root() / "small.map";
    files.save_map(path);
    std::string const bytes = file_text(path);
    files.close_map();

    files.open_map(path);
    ASSERT_EQ(read.terrain_views.size(), 64u);
    for (std::size_t i = 0; i < read.terrain_views.size(); ++i)
        EXPECT_EQ(terrain_factory.variant(read.terrain_views[i]), terrain_factory.variant(shown.terrain_views[i]));
    ASSERT_EQ(read.stream_views.size(), 2u);
    EXPECT_EQ(read.stream_views[0].tile, QPoint(3, 3));
    EXPECT_EQ(read.stream_views[0].stream, River_clear);
    // Stream view 1 is the road at (4, 3). Its variant must survive the round trip.
    EXPECT_EQ(stream_factory.variant(read.stream_views[1].view), stream_factory.variant(shown.stream_views[1].view));
    ASSERT_EQ(read.object_views.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(read.object_views[i]->id(), object_ids[i]);
    EXPECT_EQ(specifications.heroes_count() + specifications.towns_count(), 2);

    // Saving the views that were read must reproduce the first file byte for byte.
    shown = read;
    files.save_map(settings.root() / "again.map");
    EXPECT_EQ(file_text(settings.root() / "again.map"), bytes);
}

// A 1 x 1 map of the classic set is 32 bytes: the ground key and an empty stream list
// end it. A key that names no frame is refused, not read as some other ground.
TEST_F(Classic_set_map_file, a_ground_key_that_names_no_frame_is_refused)
{
    fs::path const path = settings.root() / "new.map";
    std::string bytes = saved_new_one_by_one_map(path);
    // The 32 bytes end with a 4-byte empty stream list at offset 28. The two bytes before it, at
    // 26 and 27, are the ground key.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes.substr(28), hex_bytes("00 00 00 00"));
    files.close_map();
    files.open_map(path);
    EXPECT_EQ(read.terrain_views, shown.terrain_views);

    // The two ground key bytes are overwritten with a key that names no frame. open_map must throw
    // rather than map it onto another ground.
    bytes.replace(26, 2, hex_bytes("14 09"));
    write_text(path, bytes);
    files.close_map();
    EXPECT_THROW(files.open_map(path), Format_error);
}

}
