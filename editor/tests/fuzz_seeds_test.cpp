// Whole map files of both graphics sets as the editor saves them: a 20 x 20 map painted
// through the main window's tools with every terrain, every river and road, texts in
// two languages and one object of every class that a map file holds. Each opens again
// and saves to the same bytes. With KORVANE_FUZZ_SEEDS naming a folder, the maps and
// the transfer bytes of their objects are also written there, in one and in two
// languages, as the seeds of the whole-file and transfer fuzzers (tools/fuzz_common.sh).

#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/MLString.h>
#include <engine/Model/Object_base.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>

#include <QGraphicsView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Editor_test;

namespace {

int const side = 20;

// The shipped classic set beside the own set's object views, as a designer links them.
fs::path sample_classic_root(fs::path const& folder)
{
    fs::path const root = folder / "Korvane2";
    fs::create_directories(root);
    for (fs::directory_iterator entry(sample_graphic() / "Korvane2"); entry != fs::directory_iterator(); ++entry)
        fs::create_directory_symlink(entry->path(), root / entry->path().filename());
    for (char const* shared : {"xml", "objects", "Obstacles.xml"})
        fs::create_symlink(sample_graphic() / "Ovyx" / shared, root / shared);
    fs::create_directory_symlink(sample_graphic() / "Korvane3", folder / "Korvane3");
    return root;
}

// One view of every object class a map file holds, random ones among them.
char const* const object_ids[] = {"minihero_elf",   "hero_knight",      "town_human",  "town_random",
                                  "creature_03",    "creature_rnd_01", "object_gold_mine", "resource_02",
                                  "resource_rnd_00", "artefact_04",    "artefact_rnd_00", "object_tavern",
                                  "object_event",   "object_sign",      "lighthouse",  "obstacle_rock_01"};

struct Painted_map : Window_fixture {
    explicit Painted_map(fs::path const& classic_root)
        : Window_fixture([&](Test_window& window) { window.root_override = classic_root; })
    {
        files.new_map(QSize(side, side));
        // Brushes cover only what the view shows: the whole map here.
        window.view_map->viewport()->resize(side * 32, side * 32);
        paint();
    }

    void trigger(char const* action) { window.child(action)->trigger(); }

    QPointF centre(QPoint const& tile) { return QPointF(tile.x() * 32 + 16, tile.y() * 32 + 16); }

    void stroke(std::vector<QPoint> const& tiles)
    {
        window.scene->mouse_press_sig(centre(tiles.front()), QPoint(), Qt::LeftButton);
        for (QPoint const& tile : tiles)
            window.scene->mouse_move_sig(centre(tile), QPoint());
        window.scene->mouse_release_sig(centre(tiles.back()), QPoint(), Qt::LeftButton);
    }

    void paint()
    {
        char const* const terrains[] = {"grass", "dirt", "wasteland", "swamp", "snow",
                                        "ocean", "desert", "lava", "beach"};
        trigger("action_tool_terrain");
        for (int i = 0; i < 9; ++i) {
            trigger(("action_terrain_" + std::string(terrains[i])).c_str());
            QPoint const corner(1 + i % 3 * 6, 1 + i / 3 * 4);
            stroke({corner, corner + QPoint(1, 0), corner + QPoint(2, 0), corner + QPoint(2, 1),
                    corner + QPoint(1, 1), corner + QPoint(0, 1)});
        }
        char const* const streams[] = {"river_clear", "river_icy", "river_muddy", "river_lava",
                                       "road_dirt",   "road_gravel", "road_cobblestone"};
        for (int i = 0; i < 7; ++i) {
            trigger(i < 4 ? "action_tool_river" : "action_tool_road");
            trigger(("action_" + std::string(streams[i])).c_str());
            int const y = 13 + i;
            // A bend at its end, so that crossing and turning pieces are drawn too.
            stroke({QPoint(1, y), QPoint(2, y), QPoint(3, y), QPoint(4, y), QPoint(5, y), QPoint(5, y - 1)});
        }
        int column = 0;
        for (char const* id : object_ids) {
            QPoint const tile(7 + column % 4 * 3, 12 + column / 4 * 2);
            placed.push_back(place(id, tile));
            ++column;
        }
        edit([&] {
            window.set_ls_callback({37, 38});
            Korvane::MLString name;
            name.SetString(37, "Isles");
            name.SetString(38, QString::fromUtf8("Острова"));
            window.set_name_callback(name);
        });
    }

    std::string saved(fs::path const& path)
    {
        files.save_map(path);
        return file_text(path);
    }

    std::vector<boost::shared_ptr<Korvane::Object_base>> placed;
};

void write_seed(fs::path const& folder, std::string const& name, char selector, std::string const& bytes)
{
    fs::create_directories(folder);
    write_text(folder / name, std::string(1, selector) + bytes);
}

void check_and_write_seeds(bool classic)
{
    QTemporaryDir classic_folder;
    fs::path const classic_root =
        classic ? sample_classic_root(fs::path(classic_folder.path().toStdString())) : fs::path();
    Painted_map map(classic_root);
    EXPECT_TRUE(map.messages.empty()) << map.messages.front().toStdString();
    std::set<std::string> classes;
    for (auto const& object : map.placed) {
        Korvane::Object_base const& placed = *object;
        classes.insert(typeid(placed).name());
    }
    EXPECT_EQ(classes.size(), 11u);
    std::set<int> terrains, streams;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            terrains.insert(map.map.terrain(QPoint(x, y)));
            std::vector<Korvane::Stream> held;
            map.map.get_streams(QPoint(x, y), &held);
            streams.insert(held.begin(), held.end());
        }
    }
    EXPECT_EQ(terrains.size(), 9u);
    EXPECT_EQ(streams.size(), 7u);

    fs::path const path = map.folder() / "painted.map";
    std::string const bytes = map.saved(path);
    map.files.close_map();
    map.files.open_map(path);
    EXPECT_EQ(map.saved(map.folder() / "again.map"), bytes);

    char const* const seeds = std::getenv("KORVANE_FUZZ_SEEDS");
    if (!seeds)
        return;
    std::string const set = classic ? "classic" : "own";
    write_seed(fs::path(seeds) / "map_file_fuzz", set + "_set.map", classic ? 1 : 0, bytes);
    for (int languages : {1, 2}) {
        Korvane::Map_specifications specifications;
        specifications.set_ls(languages == 1 ? std::vector<int>{0} : std::vector<int>{0, 1});
        std::vector<boost::shared_ptr<Korvane::Object_base>> objects;
        map.map.get_objects(&objects);
        for (auto const& object : objects) {
            auto const view = map.window.scene->object_view(map.window.update_manager->get(object).first);
            write_seed(fs::path(seeds) / "object_transfer_fuzz",
                       view->id().toStdString() + "_" + std::to_string(languages), char(languages - 1),
                       encode_world_object(specifications, *map.window.object_factory, object, view).toStdString());
        }
    }
}

TEST(Fuzz_seeds, a_painted_map_of_the_own_set_opens_and_saves_to_the_same_bytes)
{
    check_and_write_seeds(false);
}

TEST(Fuzz_seeds, a_painted_map_of_the_classic_set_opens_and_saves_to_the_same_bytes)
{
    check_and_write_seeds(true);
}

}
