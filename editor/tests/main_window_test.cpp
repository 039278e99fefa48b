/*
 * Tests the editor's main window through Window_fixture. A new or opened map fills the map scene,
 * the minimap and both rulers. Edits made through the window callbacks inside f.edit become undo
 * records, and undo and redo put back the same views. Menus and actions follow the history,
 * scrolling and the minimap frame move by whole tiles, and closing leaves an empty window. Picture
 * records views by address and is compared after undo, where the very same view objects must
 * return. Shown records view variants and ids by value and is compared across a save and reopen,
 * which creates new views.
 */
#include <editor/Src/View/Standard/Form/Form_main/GraphicsItemNumber.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/Matrix.h>
#include <engine/Model/Object_base.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_object_view_placeholder.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QShortcut>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <ostream>
#include <stdexcept>
#include <tuple>

using namespace Editor_test;
using Korvane::World_scene;

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

// Counts the tiles that have a terrain view: 0 after closing, width times height once a map is
// built.
int terrain_views(World_scene const& scene)
{
    int count = 0;
    for (int x = 0; x < scene.map_size().width(); ++x) {
        for (int y = 0; y < scene.map_size().height(); ++y)
            count += scene.terrain_view(QPoint(x, y)) ? 1 : 0;
    }
    return count;
}

// Everything the window shows of a map, by identity of the views.
struct Picture {
    // View addresses per tile, column by column, since picture_of walks x and then y.
    std::vector<void const*> terrain;
    std::vector<void const*> mini_terrain;
    // A copy of the window's terrain matrix.
    Korvane::Terrain_matrix matrix;
    // Stream kind, tile x, tile y and view address, in the order the update manager lists them.
    std::vector<std::tuple<int, int, int, void const*>> streams;
    // Each object's address with the tile its view stands on.
    std::vector<std::pair<Korvane::Object_base const*, QPoint>> objects;
    // The model's streams per tile, in the same tile order.
    std::vector<std::vector<Korvane::Stream>> model_streams;
    // The model's terrain per tile, as ints.
    std::vector<int> model_terrain;

    // std::tie compares the fields in order, and every one must match.
    bool operator==(Picture const& other) const
    {
        return std::tie(terrain, mini_terrain, matrix, streams, objects, model_streams, model_terrain) ==
               std::tie(other.terrain, other.mini_terrain, other.matrix, other.streams, other.objects,
                        other.model_streams, other.model_terrain);
    }
    bool operator!=(Picture const& other) const { return !(*this == other); }
};

// Names the parts that differ, so that a failure says what the window got wrong.
std::string differences(Picture const& a, Picture const& b)
{
    // Names of the differing fields joined by commas, or an empty string when all match. EXPECT_EQ
    // against "" therefore prints which parts undo failed to restore.
    std::string parts;
    auto note = [&](bool same, char const* name) {
        if (!same)
            parts += std::string(parts.empty() ? "" : ", ") + name;
    };
    note(a.terrain == b.terrain, "terrain views");
    note(a.mini_terrain == b.mini_terrain, "minimap terrain views");
    note(a.matrix == b.matrix, "terrain matrix");
    note(a.streams == b.streams, "stream views");
    note(a.objects == b.objects, "object views");
    note(a.model_streams == b.model_streams, "streams");
    note(a.model_terrain == b.model_terrain, "terrain");
    return parts;
}

// Prints only counts; differences gives the detail.
void PrintTo(Picture const& picture, std::ostream* out)
{
    *out << picture.streams.size() << " stream views, " << picture.objects.size() << " objects";
}

// Reads the model and both scenes, so a view that is left over or missing on either side shows up.
Picture picture_of(Window_fixture& f)
{
    Picture p;
    QSize const size = f.map.size();
    for (int x = 0; x < size.width(); ++x) {
        for (int y = 0; y < size.height(); ++y) {
            QPoint const tile(x, y);
            // .get() takes the address. A restored picture matches only if the same view objects
            // come back, not equal new ones.
            p.terrain.push_back(f.window.scene->terrain_view(tile).get());
            p.mini_terrain.push_back(f.window.scene_minimap->terrain_view(tile).get());
            p.model_terrain.push_back(int(f.map.terrain(tile)));
            p.model_streams.emplace_back();
            f.map.get_streams(tile, &p.model_streams.back());
        }
    }
    p.matrix = f.window.terrain_matrix;
    Korvane::World_object_view_update_manager::Stream_listing streams;
    // Each stream entry gives a kind, a tile and a handle that the scene turns into its view.
    f.window.update_manager->get_all(&streams);
    for (auto const& entry : streams) {
        p.streams.emplace_back(int(boost::get<0>(entry)), boost::get<1>(entry).x(), boost::get<1>(entry).y(),
                               f.window.scene->stream_view(boost::get<2>(entry)).get());
    }
    std::vector<Object_ptr> objects;
    f.map.get_objects(&objects);
    for (Object_ptr const& object : objects) {
        auto const entries = f.window.update_manager->get(object);
        p.objects.emplace_back(object.get(), f.window.scene->object_view_position(entries.first));
    }
    // The map lists an object put back by undo in another place.
    std::sort(p.objects.begin(), p.objects.end());
    return p;
}

// What a saved map shows, by value: variants of the ground and stream views, ids of
// the object views.
struct Shown {
    // The variant the terrain factory reports for each tile's view, x and then y.
    std::vector<int> terrain_variants;
    // Stream kind, tile and the variant of its view.
    std::vector<std::tuple<int, int, int, int>> streams;
    // View ids in the map's listing order, unsorted, so the order is part of the comparison.
    std::vector<QString> object_views;

    bool operator==(Shown const& other) const
    {
        return std::tie(terrain_variants, streams, object_views) ==
               std::tie(other.terrain_variants, other.streams, other.object_views);
    }
};

void PrintTo(Shown const& shown, std::ostream* out)
{
    *out << "terrain variants";
    for (int v : shown.terrain_variants)
        *out << ' ' << v;
    *out << "; streams";
    for (auto const& [stream, x, y, variant] : shown.streams)
        *out << " (" << stream << ' ' << x << ',' << y << ' ' << variant << ')';
    *out << "; objects";
    for (QString const& id : shown.object_views)
        *out << ' ' << id.toStdString();
}

// Compares by value, unlike picture_of, so it can compare a map with itself across a save and
// reopen that creates new views.
Shown shown_by(Window_fixture& f)
{
    Shown s;
    for (int x = 0; x < f.map.size().width(); ++x) {
        for (int y = 0; y < f.map.size().height(); ++y)
            s.terrain_variants.push_back(f.window.terrain_factory->variant(f.window.scene->terrain_view(QPoint(x, y))));
    }
    Korvane::World_object_view_update_manager::Stream_listing streams;
    f.window.update_manager->get_all(&streams);
    for (auto const& entry : streams) {
        s.streams.emplace_back(int(boost::get<0>(entry)), boost::get<1>(entry).x(), boost::get<1>(entry).y(),
                               f.window.stream_factory->variant(f.window.scene->stream_view(boost::get<2>(entry))));
    }
    std::vector<Object_ptr> objects;
    f.map.get_objects(&objects);
    for (Object_ptr const& object : objects)
        s.object_views.push_back(f.window.scene->object_view(f.window.update_manager->get(object).first)->id());
    return s;
}

// Ground painted, a river and a road on one tile, a hero, a town and a sign.
void build_sample_map(Window_fixture& f)
{
    // 12 by 10 gives 120 tiles, which the minimap count after reopening checks.
    f.files.new_map(QSize(12, 10));
    // Dirt over the 4 by 4 square starting at (3, 2).
    f.edit([&] { f.window.set_terrain_callback(Korvane::Dirt, QRegion(3, 2, 4, 4)); });
    // A river and a road share (4, 7), and the river at (5, 7) joins them. All three form one
    // record.
    f.edit([&] {
        f.window.add_stream_callback(Korvane::River_clear, QPoint(4, 7));
        f.window.add_stream_callback(Korvane::Road_dirt, QPoint(4, 7));
        f.window.add_stream_callback(Korvane::River_clear, QPoint(5, 7));
    });
    f.place("minihero_human", QPoint(1, 1));
    f.place("town_human", QPoint(8, 5));
    f.place("object_sign", QPoint(2, 8));
}

// A path inside the fixture's own folder.
fs::path temporary_path(Window_fixture const& f, std::string const& name)
{
    return f.folder() / name;
}

QMenu* drop_down_of(Test_window& window, char const* action)
{
    // The undo and redo toolbar buttons carry a drop-down menu whose actions list history entries.
    auto* toolbar = window.findChild<QToolBar*>("toolbar");
    auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(window.child(action)));
    return button->menu();
}

} // namespace

// ---------------------------------------------------------------- construction and scenes

TEST(Main_window, a_new_map_fills_both_scenes_the_rulers_and_the_minimap)
{
    Window_fixture f;
    f.files.new_map(QSize(7, 5));
    // 7 × 5 = 35 views in each scene.
    EXPECT_EQ(terrain_views(*f.window.scene), 35);
    EXPECT_EQ(terrain_views(*f.window.scene_minimap), 35);
    ASSERT_EQ(f.window.hruler_items.size(), 7u);
    ASSERT_EQ(f.window.vruler_items.size(), 5u);
    EXPECT_EQ(f.window.scene_hruler->items().size(), 7);
    EXPECT_EQ(f.window.scene_vruler->items().size(), 5);
    QSize const minimap = f.window.view_minimap->maximumViewportSize();
    // Minimap tiles divide its viewport evenly: width / 7 across and height / 5 down, as
    // fractions.
    EXPECT_DOUBLE_EQ(f.window.scene_minimap->tile_size().width(), minimap.width() / 7.0);
    EXPECT_DOUBLE_EQ(f.window.scene_minimap->tile_size().height(), minimap.height() / 5.0);
    // A new map has one terrain everywhere, so every matrix entry equals the terrain of (0, 0).
    for (auto const& column : f.window.terrain_matrix) {
        for (Korvane::Terrain t : column)
            EXPECT_EQ(t, f.map.terrain(QPoint(0, 0)));
    }
    // Items sit at the tile centres, one tile wide, a ruler high.
    EXPECT_EQ(f.window.hruler_items[2]->pos(), QPointF(16 + 2 * 32, 8));
    EXPECT_EQ(f.window.hruler_items[2]->boundingRect(), QRectF(-16, -8, 32, 16));
    // At the default 32-pixel tile, item 2 of the top ruler sits at x = 16 + 2 × 32 = 80. Item 4
    // of the side ruler sits at y = 16 + 4 × 32 = 144.
    EXPECT_EQ(f.window.vruler_items[4]->pos(), QPointF(8, 16 + 4 * 32));
    EXPECT_EQ(f.window.vruler_items[4]->boundingRect(), QRectF(-8, -16, 16, 32));
    // The map's own overlay constants: the frame is foremost.
    EXPECT_EQ(f.window.minimap_frame->zValue(), World_scene::foreground_zvalue);
    // The frame lives in the minimap scene, not in the map scene.
    EXPECT_EQ(f.window.minimap_frame->scene(), f.window.scene_minimap);
}

TEST(Main_window, a_larger_map_gets_smaller_minimap_tiles)
{
    Window_fixture f;
    f.files.new_map(QSize(36, 36));
    double const small_map = f.window.scene_minimap->tile_size().width();
    // The first map is closed so the second one starts fresh.
    f.files.close_map();
    f.files.new_map(QSize(144, 144));
    // 144 tiles a side give smaller minimap tiles than 36.
    EXPECT_GT(small_map, f.window.scene_minimap->tile_size().width());
    EXPECT_EQ(f.window.hruler_items.size(), 144u);
}

TEST(Main_window, a_catalogue_it_cannot_use_stops_the_window_with_a_message_naming_it)
{
    QTemporaryDir folder;
    // Each root is an empty folder. name is copied from each literal into a std::string.
    for (std::string const name : {"Elsewhere", "Ovyx"}) {
        fs::path const root = fs::path(folder.path().toStdString()) / name;
        fs::create_directories(root);
        try {
            // A constructor that returns normally fails the test with the folder's name.
            Window_fixture f([&](Test_window& window) { window.root_override = root; });
            ADD_FAILURE() << name << " was accepted";
        } catch (std::runtime_error const& error) {
            // The thrown std::runtime_error must contain the root path.
            EXPECT_NE(std::string(error.what()).find(root.string()), std::string::npos) << error.what();
        }
    }
}

TEST(Main_window, a_classic_root_selects_the_classic_factories)
{
    QTemporaryDir folder;
    // make_classic_root builds a catalogue in the classic layout, and both factories must be of
    // the classic types.
    fs::path const root = make_classic_root(fs::path(folder.path().toStdString()));
    Window_fixture f([&](Test_window& window) { window.root_override = root; });
    EXPECT_NE(dynamic_cast<Korvane::World_terrain_view_factory*>(f.window.terrain_factory.get()), nullptr);
    EXPECT_NE(dynamic_cast<Korvane::World_stream_view_factory*>(f.window.stream_factory.get()), nullptr);
}

// ---------------------------------------------------------------- files

TEST(Main_window, save_and_reopen_keep_the_view_data_of_both_graphics_sets)
{
    QTemporaryDir folder;
    fs::path const classic = make_classic_root(fs::path(folder.path().toStdString()));
    // The empty path stands for the default root, followed by the classic one. Both must give the
    // same picture after reopening.
    for (fs::path const& root : {fs::path(), classic}) {
        Window_fixture f([&](Test_window& window) { window.root_override = root; });
        build_sample_map(f);
        Shown before = shown_by(f);
        // The hero, the town and the sign.
        ASSERT_EQ(before.object_views.size(), 3u);
        // The file keeps the first stream of a tile: the road under the river goes, and
        // with it every piece it drew.
        auto const road = [](auto const& entry) { return std::get<0>(entry) == int(Korvane::Road_dirt); };
        // Before the save, the road is present at (4, 7).
        EXPECT_TRUE(std::any_of(before.streams.begin(), before.streams.end(), road));
        before.streams.erase(std::remove_if(before.streams.begin(), before.streams.end(), road), before.streams.end());
        // Left are the rivers at (4, 7) and (5, 7).
        EXPECT_EQ(before.streams.size(), 2u) << root;
        fs::path const path = temporary_path(f, "sample.map");
        f.window.save_map_callback(path);
        // A save sets the window's path.
        EXPECT_EQ(f.window.map_path, path);
        // Closing empties the scene, so everything shown after reopening comes from the file.
        f.window.close_map_callback();
        EXPECT_EQ(terrain_views(*f.window.scene), 0);
        f.window.open_map_callback(path);
        EXPECT_EQ(shown_by(f), before) << root;
        // 12 × 10 = 120 minimap tiles.
        EXPECT_EQ(terrain_views(*f.window.scene_minimap), 120);
        std::vector<World_scene::Object_view_iterator> mini_objects;
        f.window.scene_minimap->get_object_view_its(&mini_objects);
        EXPECT_EQ(mini_objects.size(), 3u);
        EXPECT_TRUE(f.messages.empty());
    }
}

TEST(Main_window, a_map_naming_a_view_the_catalogue_lacks_opens_with_placeholders_and_saves_unchanged)
{
    QTemporaryDir folder;
    fs::path const root = fs::path(folder.path().toStdString()) / "Ovyx";
    // Only the xml folder is mirrored into a fresh catalogue.
    mirror_folder(sample_graphic() / "Ovyx", root, {"xml"});
    fs::path const lost = root / "xml" / "town_human_9.xml";
    // The catalogue gets an extra town view, copied from town_human.
    fs::copy_file(sample_graphic() / "Ovyx" / "xml" / "town_human.xml", lost);
    fs::path const saved = fs::path(folder.path().toStdString()) / "towns.map";
    auto const on_root = [&](Test_window& window) { window.root_override = root; };
    {
        // The first window saves the map with two towns of the extra view and is destroyed at the
        // closing brace.
        Window_fixture f(on_root);
        build_sample_map(f);
        f.place("town_human_9", QPoint(4, 1));
        f.place("town_human_9", QPoint(8, 1));
        f.window.save_map_callback(saved);
    }
    // The saved bytes, compared with the second save at the end.
    std::string const before = file_text(saved);
    // Removing the extra view's file leaves the catalogue unable to give that view.
    fs::remove(lost);

    Window_fixture f(on_root);
    f.window.open_map_callback(saved);
    Shown const shown = shown_by(f);
    // Objects are listed in placing order, with both towns of the missing view kept.
    EXPECT_EQ(shown.object_views,
              (std::vector<QString>{"minihero_human", "town_human", "object_sign", "town_human_9", "town_human_9"}));
    std::vector<Object_ptr> objects;
    f.map.get_objects(&objects);
    ASSERT_EQ(objects.size(), 5u);
    auto const placeholder = f.window.scene->object_view(f.window.update_manager->get(objects[3]).first);
    // The fourth object is drawn with a placeholder view yet keeps its town type.
    EXPECT_NE(dynamic_cast<Korvane::World_object_view_placeholder const*>(placeholder.get()), nullptr);
    EXPECT_NE(dynamic_cast<Korvane::Object_town const*>(objects[3].get()), nullptr);
    // The placeholder has the size of its object.
    EXPECT_EQ(placeholder->size(), objects[3]->size());
    std::vector<World_scene::Object_view_iterator> mini_objects;
    f.window.scene_minimap->get_object_view_its(&mini_objects);
    EXPECT_EQ(mini_objects.size(), 5u);
    // One message covers the whole map. It names the map, the missing view and its missing file.
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0], "The map " + QString::fromStdString(saved.string())
                                 + " names object views that the graphics catalogue cannot give. Their objects are "
                                   "kept, drawn as placeholders, and saved as they were read.\nThe object view "
                                   "town_human_9 is missing: its file "
                                 + QString::fromStdString(lost.string()) + " does not exist.");

    fs::path const again = fs::path(folder.path().toStdString()) / "again.map";
    f.window.save_map_callback(again);
    // Saved again, the file is byte for byte the one first saved.
    EXPECT_EQ(file_text(again), before);
}

TEST(Main_window, a_failed_save_keeps_the_path_and_the_title)
{
    Window_fixture f;
    f.files.new_map(QSize(6, 6));
    fs::path const saved = temporary_path(f, "first.map");
    f.window.save_map_callback(saved);
    QString const title = f.window.windowTitle();
    EXPECT_TRUE(title.startsWith("first.map")) << title.toStdString();
    // A folder that does not exist makes the save throw. The path and the title stay those of the
    // last good save.
    EXPECT_THROW(f.window.save_map_callback(temporary_path(f, "no/such/folder.map")), std::exception);
    EXPECT_EQ(f.window.map_path, saved);
    EXPECT_EQ(f.window.windowTitle(), title);
}

TEST(Main_window, an_opened_map_stands_first_in_the_recent_list_the_settings_and_the_menu)
{
    Window_fixture f;
    f.files.new_map(QSize(6, 6));
    fs::path const older = temporary_path(f, "older.map");
    // A non-Latin file name exercises paths in the settings, the menu and the title.
    fs::path const path = temporary_path(f, u8"Карта.map");
    f.window.save_map_callback(older);
    // Both maps are saved, then opened in turn, so path is opened last and must lead the list.
    f.window.save_map_callback(path);
    f.window.close_map_callback();
    f.window.open_map_callback(older);
    f.window.close_map_callback();
    f.window.open_map_callback(path);
    EXPECT_EQ(f.map.size(), QSize(6, 6));
    ASSERT_EQ(f.settings->recent_maps().size(), 2u);
    EXPECT_EQ(f.settings->recent_maps().front(), path);
    // Read back from the settings files, not only from memory.
    EXPECT_EQ(f.settings_files.read()->recent_maps().front(), path);
    QList<QAction*> const entries = f.window.action_group_recent_maps->actions();
    ASSERT_EQ(entries.size(), 3); // two maps and Clear
    // Each entry's data holds its path as a string, and the last entry's data is "Clear".
    EXPECT_EQ(entries.front()->data().toString(), QString::fromStdString(path.string()));
    EXPECT_EQ(entries.back()->data().toString(), "Clear");
    EXPECT_TRUE(f.window.windowTitle().startsWith(u8"Карта.map"));
}

// ---------------------------------------------------------------- notifications

TEST(Main_window, ocean_over_a_river_removes_it_and_one_undo_brings_both_back)
{
    Window_fixture f;
    f.files.new_map(QSize(8, 8));
    f.edit([&] { f.window.add_stream_callback(Korvane::River_clear, QPoint(3, 3)); });
    Picture const before = picture_of(f);
    // Ocean on the river's tile removes the river from both the model and the update manager.
    f.edit([&] { f.window.set_terrain_callback(Korvane::Ocean, QRegion(3, 3, 1, 1)); });
    std::vector<Korvane::Stream> streams;
    f.map.get_streams(QPoint(3, 3), &streams);
    EXPECT_TRUE(streams.empty());
    EXPECT_FALSE(f.window.update_manager->get(Korvane::River_clear, QPoint(3, 3)));
    EXPECT_EQ(Korvane::get(f.window.terrain_matrix, QPoint(3, 3)), Korvane::Ocean);
    f.window.undo_callback();
    // One undo brings back the river and the terrain, with the same views.
    EXPECT_EQ(differences(picture_of(f), before), "");
    f.window.redo_callback();
    // Redo removes the river again.
    EXPECT_FALSE(f.window.update_manager->get(Korvane::River_clear, QPoint(3, 3)));
    EXPECT_EQ(Korvane::get(f.window.terrain_matrix, QPoint(3, 3)), Korvane::Ocean);
}

TEST(Main_window, terrain_under_objects_removes_those_it_refuses_and_refreshes_the_others)
{
    Window_fixture f;
    f.files.new_map(QSize(10, 10));
    Object_ptr const town = f.place("town_human", QPoint(1, 1));
    Object_ptr const sign = f.place("object_sign", QPoint(6, 6));
    Picture const before = picture_of(f);
    f.edit([&] {
        // The town stands in the ocean square and is removed, while the sign under snow stays.
        // Both calls form one record.
        f.window.set_terrain_callback(Korvane::Ocean, QRegion(1, 1, 3, 3));
        f.window.set_terrain_callback(Korvane::Snow, QRegion(6, 6, 1, 1));
    });
    std::vector<Object_ptr> objects;
    f.map.get_objects(&objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects.front(), sign);
    auto const sign_entries = f.window.update_manager->get(sign);
    // The sign is still shown at its own tile after the terrain under it changed.
    EXPECT_EQ(f.window.scene->object_view_position(sign_entries.first), QPoint(6, 6));
    f.window.undo_callback();
    // One undo restores the town and every view. The town's view is back at (1, 1).
    EXPECT_EQ(differences(picture_of(f), before), "");
    EXPECT_EQ(f.window.scene->object_view_position(f.window.update_manager->get(town).first), QPoint(1, 1));
}

TEST(Main_window, one_undo_takes_back_a_previewed_stroke_with_its_rivers_roads_and_objects)
{
    Window_fixture f;
    f.files.new_map(QSize(12, 12));
    f.edit([&] {
        f.window.add_stream_callback(Korvane::River_clear, QPoint(4, 4));
        f.window.add_stream_callback(Korvane::River_clear, QPoint(4, 5));
        f.window.add_stream_callback(Korvane::Road_dirt, QPoint(6, 4));
    });
    f.place("object_sign", QPoint(5, 5));
    f.place("minihero_human", QPoint(9, 9));
    Picture const before = picture_of(f);

    // What the stroke handlers do: preview the covered tiles while the button is held,
    // then, at the end, repair the edges and build the final views.
    QRegion const stroke(3, 3, 5, 4);
    // Opens one record that every step below fills.
    f.undo.begin();
    // Marks the calls below as a preview, since the stroke is not finished yet.
    f.window.terrain_stroke_finished = false;
    // Keeps the matrix as it was before the stroke.
    f.window.terrain_backup = f.window.terrain_matrix;
    // The two previews cover the top and bottom halves of the stroke. (3, 3, 5, 2) and (3, 5, 5,
    // 2) together make the 5 by 4 region from (3, 3).
    f.window.set_terrain_callback(Korvane::Ocean, QRegion(3, 3, 5, 2));
    f.window.set_terrain_callback(Korvane::Ocean, QRegion(3, 5, 5, 2));
    f.window.terrain_stroke_finished = true;
    f.window.terrain_stroke_region = stroke;
    QRegion repaired;
    // Adjusts the matrix around the stroke for Ocean and reports the tiles it changed. The final
    // call then redraws those tiles.
    f.window.terrain_factory->validate_map(&f.window.terrain_matrix, stroke, Korvane::Ocean, &repaired);
    f.window.set_terrain_callback(Korvane::Ocean, repaired);
    // Closes the record under the label "Place Ocean".
    f.undo.commit("Place Ocean", true);
    // Resets the flag so later terrain calls are not taken as the end of a stroke.
    f.window.terrain_stroke_finished = false;

    std::vector<Object_ptr> objects;
    f.map.get_objects(&objects);
    // The sign at (5, 5) lies inside the stroke, so only the hero at (9, 9) is left.
    EXPECT_EQ(objects.size(), 1u);
    std::vector<Korvane::Stream> streams;
    f.map.get_streams(QPoint(4, 4), &streams);
    EXPECT_TRUE(streams.empty());
    EXPECT_NE(picture_of(f), before);

    // One undo brings back the terrain, both rivers, the road and the sign, all with their old
    // views.
    f.window.undo_callback();
    EXPECT_EQ(differences(picture_of(f), before), "");
}

TEST(Main_window, a_river_beside_a_river_changes_its_neighbours_and_one_undo_restores_them)
{
    Window_fixture f;
    f.files.new_map(QSize(8, 8));
    f.edit([&] {
        f.window.add_stream_callback(Korvane::River_clear, QPoint(3, 3));
        f.window.add_stream_callback(Korvane::River_clear, QPoint(3, 4));
    });
    Picture const before = picture_of(f);
    // The view of (3, 4) before it gets a new neighbour.
    auto const old_view = f.window.scene->stream_view(*f.window.update_manager->get(Korvane::River_clear, QPoint(3, 4)));
    f.edit([&] { f.window.add_stream_callback(Korvane::River_clear, QPoint(4, 4)); });
    auto const new_view = f.window.scene->stream_view(*f.window.update_manager->get(Korvane::River_clear, QPoint(3, 4)));
    // A river at (4, 4) gives (3, 4) a new view object, not the old one changed.
    EXPECT_NE(new_view, old_view);
    f.window.undo_callback();
    // Undo restores the old view object as well.
    EXPECT_EQ(differences(picture_of(f), before), "");
}

TEST(Main_window, an_undone_object_lives_on_in_its_record)
{
    Window_fixture f;
    f.files.new_map(QSize(8, 8));
    Object_ptr sign = f.place("object_sign", QPoint(2, 2));
    // Watches the sign without keeping it alive.
    boost::weak_ptr<Korvane::Object_base> const watched = sign;
    f.edit([&] { f.window.remove_object_callback(sign); });
    // Drops the test's own pointer, so only the removal's record can keep the sign alive now.
    sign.reset();
    ASSERT_FALSE(watched.expired());
    f.window.undo_callback();
    Object_ptr const back = watched.lock();
    // The object brought back is the very one that was removed, and it stands at its old tile.
    EXPECT_EQ(f.window.scene->object_view_position(f.window.update_manager->get(back).first), QPoint(2, 2));
    f.window.redo_callback();
    std::vector<World_scene::Object_view_iterator> views;
    f.window.scene->get_object_view_its(&views);
    // Redo removes its view again, leaving no object views in the scene.
    EXPECT_TRUE(views.empty());
}

// The minimap of a map with more tiles a side than it has pixels would draw its objects
// into cells of no size: it takes none, and looks the same with them as without, while
// a smaller map's minimap takes every object the map scene takes, through placing,
// changing, removing and undoing.
TEST(Main_window, the_minimap_takes_objects_only_where_a_tile_has_a_pixel_at_least)
{
    struct Case {
        char const* name;
        QSize map_size;
        bool takes_objects;
    };
    // The 36 by 36 map takes objects. A map 200 tiles long in either direction is expected to take
    // none.
    for (Case const& c : {Case{"smaller", QSize(36, 36), true}, Case{"wider", QSize(200, 36), false},
                          Case{"taller", QSize(36, 200), false}}) {
        Window_fixture f;
        f.files.new_map(c.map_size);
        // Counts the object views in the minimap scene.
        auto const minimap_objects = [&] {
            std::vector<World_scene::Object_view_iterator> views;
            f.window.scene_minimap->get_object_view_its(&views);
            return views.size();
        };
        // The ground and the objects, without the frame that follows the scroll of undo.
        auto const minimap_picture = [&] {
            // Renders the whole minimap scene into an image the size of the viewport. A null
            // target rectangle means the whole image.
            QImage picture(f.window.view_minimap->maximumViewportSize(), QImage::Format_ARGB32);
            picture.fill(Qt::black);
            // The frame's visibility is restored afterwards, so the window is left as it was
            // found.
            bool const framed = f.window.minimap_frame->isVisible();
            f.window.minimap_frame->hide();
            {
                QPainter painter(&picture);
                f.window.scene_minimap->render(&painter, QRectF(), f.window.scene_minimap->sceneRect());
            }
            f.window.minimap_frame->setVisible(framed);
            return picture;
        };
        QImage const without_objects = minimap_picture();
        // How many minimap views each placed object adds: 1 or 0.
        std::size_t const shown = c.takes_objects ? 1 : 0;

        Object_ptr const town = f.place("town_human", QPoint(4, 3));
        Object_ptr const sign = f.place("object_sign", QPoint(12, 20));
        EXPECT_EQ(minimap_objects(), 2 * shown) << c.name;
        // Replacing the town with a clone owned by Red is one record, and removing the sign is a
        // second.
        Object_ptr const owned(town->clone());
        boost::dynamic_pointer_cast<Korvane::Object_town>(owned)->set_player(Korvane::Red);
        f.edit([&] { f.window.replace_object_callback(town, owned); });
        f.edit([&] { f.window.remove_object_callback(sign); });
        EXPECT_EQ(minimap_objects(), shown) << c.name;
        if (!c.takes_objects) {
            // When no objects are taken, neither the change of owner nor the removal alters the
            // minimap image.
            EXPECT_EQ(minimap_picture(), without_objects) << c.name;
        }
        // Two undos revert the removal and the replacement.
        f.window.undo_callback();
        f.window.undo_callback();
        EXPECT_EQ(minimap_objects(), 2 * shown) << c.name;
        // Two more undos take back both placings.
        f.window.undo_callback();
        f.window.undo_callback();
        EXPECT_EQ(minimap_objects(), 0u) << c.name;
        // The image is back to the starting one.
        EXPECT_EQ(minimap_picture(), without_objects) << c.name;
        EXPECT_TRUE(f.messages.empty()) << c.name;
    }
}

// ---------------------------------------------------------------- actions

TEST(Main_window, the_actions_follow_the_history_zoom_marks_and_path)
{
    struct Case {
        // The number of records made.
        int records;
        // The number of records undone afterwards.
        int undone;
        // Undo entries listed in the drop-down.
        int undo_entries;
        // Whether a disabled entry follows the listed ones.
        bool undo_more;
        // Redo entries listed.
        int redo_entries;
    };
    // Eleven records list ten entries plus a disabled one, while ten list ten with none. Three
    // records with one undone list two undo entries and one redo.
    for (Case const c : {Case{11, 0, 10, true, 0}, Case{10, 0, 10, false, 0}, Case{3, 1, 2, false, 1},
                         Case{0, 0, 0, false, 0}}) {
        Window_fixture f;
        f.files.new_map(QSize(6, 6));
        // i % 6 keeps each one-tile region inside the 6-wide map, and each call is its own record.
        for (int i = 0; i < c.records; ++i)
            f.edit([&] { f.window.set_terrain_callback(Korvane::Dirt, QRegion(i % 6, 0, 1, 1)); },
                   QString("record %1").arg(i));
        for (int i = 0; i < c.undone; ++i)
            f.window.undo_callback();
        QList<QAction*> const undo_entries = drop_down_of(f.window, "action_undo")->actions();
        ASSERT_EQ(undo_entries.size(), c.undo_entries + (c.undo_more ? 1 : 0)) << c.records;
        if (c.undo_entries > 0) {
            // The first entry is the latest record still done. For 3 records with 1 undone, that
            // is "record 1".
            EXPECT_EQ(undo_entries.front()->text(), QString("record %1").arg(c.records - c.undone - 1));
            EXPECT_EQ(undo_entries.front()->data().toInt(), 1);
        }
        if (c.undo_more) {
            EXPECT_FALSE(undo_entries.back()->isEnabled());
        }
        EXPECT_EQ(drop_down_of(f.window, "action_redo")->actions().size(), c.redo_entries);
        // Undo is enabled while any record is done. Redo and its shortcut are enabled while any
        // record is undone.
        EXPECT_EQ(f.window.child("action_undo")->isEnabled(), c.records - c.undone > 0);
        EXPECT_EQ(f.window.child("action_redo")->isEnabled(), c.undone > 0);
        EXPECT_EQ(f.window.shortcut_redo->isEnabled(), c.undone > 0);
        // The modified mark and Save follow whether any record is still done. A new map with no
        // records is unmodified.
        EXPECT_EQ(f.window.isWindowModified(), c.records - c.undone > 0);
        EXPECT_EQ(f.window.child("action_save_map")->isEnabled(), c.records - c.undone > 0);
        // These two actions stay disabled in every case.
        EXPECT_FALSE(f.window.child("action_make_the_map_archive")->isEnabled());
        EXPECT_FALSE(f.window.child("action_place_obstacles")->isEnabled());
    }
}

TEST(Main_window, zoom_stops_at_its_levels_and_closing_resets_it)
{
    Window_fixture f;
    f.files.new_map(QSize(20, 20));
    QAction* const zoom_in = f.window.child("action_zoom_in");
    QAction* const zoom_out = f.window.child("action_zoom_out");
    // Four zoom-ins reach level 5, the highest, where zoom in is disabled.
    for (int i = 0; i < 4; ++i)
        zoom_in->trigger();
    EXPECT_EQ(f.window.zoom.level, 5);
    EXPECT_FALSE(zoom_in->isEnabled());
    // Level 5 scales the view by 2, so tiles are 64 pixels instead of 32.
    EXPECT_EQ(f.window.view_map->transform().m11(), 2.0);
    EXPECT_EQ(f.window.tile_extent(), QSize(64, 64));
    // Six zoom-outs stop at level 1, with 16-pixel tiles.
    for (int i = 0; i < 6; ++i)
        zoom_out->trigger();
    EXPECT_EQ(f.window.zoom.level, 1);
    EXPECT_FALSE(zoom_out->isEnabled());
    EXPECT_EQ(f.window.tile_extent(), QSize(16, 16));
    // At level 1, ruler item 1 sits at 8 + 16 = 24: half a tile plus one tile.
    EXPECT_EQ(f.window.hruler_items[1]->pos(), QPointF(8 + 16, 8));
    f.files.close_map();
    // Closing returns the zoom to level 3 and the view to no scaling.
    EXPECT_EQ(f.window.zoom.level, 3);
    EXPECT_TRUE(f.window.view_map->transform().isIdentity());
}

TEST(Main_window, an_exception_in_a_slot_becomes_a_message)
{
    Window_fixture f;
    f.files.new_map(QSize(6, 6));
    f.edit([&] { f.window.set_terrain_callback(Korvane::Dirt, QRegion(0, 0, 1, 1)); });
    // With the callback replaced, the undo action's slot throws. The window turns the exception
    // into one message carrying its text.
    f.window.undo_callback = [] { throw std::runtime_error("the history broke"); };
    f.window.child("action_undo")->trigger();
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages.front(), "the history broke");
}

TEST(Main_window, the_overlay_and_animation_actions_reach_the_scene)
{
    Window_fixture f;
    f.files.new_map(QSize(6, 6));
    QAction* const animation = f.window.child("action_animation");
    // Starting unchecked, each trigger flips the check, and the animation manager follows it both
    // ways.
    animation->setChecked(false);
    animation->trigger();
    EXPECT_EQ(f.window.animation_manager->active(), animation->isChecked());
    animation->trigger();
    EXPECT_EQ(f.window.animation_manager->active(), animation->isChecked());
}

// ---------------------------------------------------------------- viewport

class Shown_window : public testing::Test {
protected:
    void SetUp() override
    {
        // The window is shown and events are processed, so the viewport has a real size before
        // scroll ranges are read.
        f.window.show();
        // 48 tiles a side leave a scroll range at every tested zoom, which the tests assert before
        // relying on it.
        f.files.new_map(QSize(48, 48));
        QCoreApplication::processEvents();
    }

    Window_fixture f;
};

TEST_F(Shown_window, scroll_actions_move_by_whole_tiles_at_every_zoom)
{
    // Levels 1 and 5 use tile steps of 16 and 64 pixels.
    for (int level : {1, 5}) {
        while (f.window.zoom.level > level)
            f.window.child("action_zoom_out")->trigger();
        while (f.window.zoom.level < level)
            f.window.child("action_zoom_in")->trigger();
        int const step = level == 1 ? 16 : 64;
        QScrollBar* const bar = f.window.view_map->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << level;
        // The scroll range is a whole number of tiles.
        EXPECT_EQ(bar->maximum() % step, 0) << level;
        // A page is the viewport width rounded down to whole tiles. For example, a 1000-pixel
        // viewport at level 1 gives 62 × 16 = 992.
        int const page = f.window.viewport_size.width() / step * step;
        struct Step {
            QAbstractSlider::SliderAction action;
            int start;
            int expected;
        };
        int const max = bar->maximum();
        // Each step starts from a set value, and steps past either end clamp. For example, a
        // single step forward from max stays at max.
        for (Step const s : {Step{QAbstractSlider::SliderSingleStepAdd, 0, step},
                             Step{QAbstractSlider::SliderSingleStepSub, 2 * step, step},
                             Step{QAbstractSlider::SliderSingleStepAdd, max, max},
                             Step{QAbstractSlider::SliderSingleStepSub, 0, 0},
                             Step{QAbstractSlider::SliderPageStepAdd, 0, std::min(page, max)},
                             Step{QAbstractSlider::SliderPageStepAdd, max - step, max},
                             Step{QAbstractSlider::SliderPageStepSub, step, 0},
                             Step{QAbstractSlider::SliderToMaximum, step, max},
                             Step{QAbstractSlider::SliderToMinimum, max, 0}}) {
            bar->setValue(s.start);
            bar->triggerAction(s.action);
            EXPECT_EQ(bar->value(), s.expected) << level << " action " << s.action << " from " << s.start;
            // first_tile follows the bar as its value divided by step.
            EXPECT_EQ(f.window.first_tile.x(), s.expected / step);
        }
        bar->setValue(0);
        // A position half a tile and one pixel past tile 2 snaps back to tile 2. At level 1, 32 +
        // 8 + 1 = 41 gives 32.
        bar->setSliderPosition(step * 2 + step / 2 + 1);
        EXPECT_EQ(bar->value(), 2 * step) << level;
        EXPECT_EQ(f.window.first_tile.x(), 2);
    }
}

TEST_F(Shown_window, the_widened_extent_leaves_whole_tiles_at_the_edges)
{
    QScrollBar* const bar = f.window.view_map->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // At the default zoom a tile is 32 pixels.
    EXPECT_EQ(bar->maximum() % 32, 0);
    // The scene is wider than the map by the viewport's leftover width, which keeps the scroll
    // range in whole tiles. For example, a 1000-pixel viewport adds 1000 % 32 = 8 pixels.
    EXPECT_EQ(f.window.scene->sceneRect().width() - 48 * 32, f.window.viewport_size.width() % 32);
    // Each ruler is exactly as long as the viewport side it follows.
    EXPECT_EQ(f.window.view_hruler->width(), f.window.viewport_size.width());
    EXPECT_EQ(f.window.view_vruler->height(), f.window.viewport_size.height());
}

TEST_F(Shown_window, the_minimap_frame_follows_the_view_and_its_drag_stays_inside)
{
    ASSERT_TRUE(f.window.minimap_frame->isVisible());
    QSize const minimap = f.window.view_minimap->maximumViewportSize();
    QScrollBar* const horizontal = f.window.view_map->horizontalScrollBar();
    QScrollBar* const vertical = f.window.view_map->verticalScrollBar();
    horizontal->setValue(horizontal->maximum());
    QGraphicsRectItem const* const frame = f.window.minimap_frame;
    // Scrolled fully right, the frame's right edge is the minimap's last pixel column.
    EXPECT_EQ(frame->pos().x() + frame->rect().width(), minimap.width() - 1);

    // A left press starts a drag and scrolls the map toward the pressed point. At (0, 0), both
    // bars go to 0.
    f.window.scene_minimap->mouse_press_sig(QPointF(0, 0), QPoint(), Qt::LeftButton);
    EXPECT_TRUE(f.window.minimap_pressed);
    EXPECT_EQ(horizontal->value(), 0);
    EXPECT_EQ(vertical->value(), 0);
    f.window.scene_minimap->mouse_release_sig(QPointF(0, 0), QPoint(), Qt::LeftButton);
    EXPECT_FALSE(f.window.minimap_pressed);
    // A press far outside the minimap clamps both bars to their maxima, which are still whole
    // tiles.
    f.window.scene_minimap->mouse_press_sig(QPointF(minimap.width() * 4, minimap.height() * 4), QPoint(),
                                            Qt::LeftButton);
    EXPECT_EQ(horizontal->value(), horizontal->maximum());
    EXPECT_EQ(vertical->value(), vertical->maximum());
    EXPECT_EQ(horizontal->value() % 32, 0);
    // A press without a scene point and a right-button press both leave the scroll where it was.
    f.window.scene_minimap->mouse_press_sig(boost::none, QPoint(), Qt::LeftButton);
    f.window.scene_minimap->mouse_press_sig(QPointF(1, 1), QPoint(), Qt::RightButton);
    EXPECT_EQ(horizontal->value(), horizontal->maximum());
}

// Counts the paints of a widget.
class Paint_counter : public QObject {
public:
    // Watches every event of the widget.
    explicit Paint_counter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets the paint go on.
        return false;
    }
};

TEST_F(Shown_window, a_drag_of_the_minimap_frame_repaints_the_minimap_once_per_move)
{
    // The counter is made after the press, so only paints caused by the move are counted.
    f.window.scene_minimap->mouse_press_sig(QPointF(10, 10), QPoint(), Qt::LeftButton);
    ASSERT_TRUE(f.window.minimap_pressed);
    Paint_counter counter(f.window.view_minimap->viewport());
    f.window.scene_minimap->mouse_move_sig(QPointF(60, 70), QPoint());
    // No events are processed, so a count of one means the move repaints the minimap at once, and
    // only once.
    EXPECT_EQ(counter.paints, 1);
    EXPECT_GT(f.window.view_map->horizontalScrollBar()->value(), 0);
    EXPECT_GT(f.window.view_map->verticalScrollBar()->value(), 0);
}

TEST_F(Shown_window, scroll_to_tile_at_the_smallest_zoom)
{
    while (f.window.zoom.level > 1)
        f.window.child("action_zoom_out")->trigger();
    // At level 1 tiles are 16 pixels, so tile (10, 3) lies 160 and 48 pixels from the start.
    f.window.scroll_to_tile(QPoint(10, 3));
    QScrollBar* const horizontal = f.window.view_map->horizontalScrollBar();
    QScrollBar* const vertical = f.window.view_map->verticalScrollBar();
    // Where the map cannot scroll that far, the value stops at the maximum.
    EXPECT_EQ(horizontal->value(), std::min(horizontal->maximum(), horizontal->minimum() + 160));
    EXPECT_EQ(vertical->value(), std::min(vertical->maximum(), vertical->minimum() + 48));
}

TEST(Main_window, a_map_that_fits_shows_no_scroll_bars_and_no_frame)
{
    Window_fixture f;
    f.window.show();
    f.files.new_map(QSize(5, 4));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.view_map->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(f.window.view_map->verticalScrollBar()->maximum(), 0);
    // The scene is exactly 5 × 32 by 4 × 32, with no extra width.
    EXPECT_EQ(f.window.scene->sceneRect(), QRectF(0, 0, 160, 128));
    // When the whole map is shown, there is no frame and a press starts no drag.
    EXPECT_FALSE(f.window.minimap_frame->isVisible());
    f.window.scene_minimap->mouse_press_sig(QPointF(10, 10), QPoint(), Qt::LeftButton);
    EXPECT_FALSE(f.window.minimap_pressed);
}

TEST(Main_window, the_rulers_highlight_the_tile_under_the_cursor)
{
    Window_fixture f;
    f.files.new_map(QSize(10, 10));
    // Leaving (3, 7) clears column 3. Entering (4, 7) lights column 4 and row 7.
    f.window.scene->tile_enter_sig(QPoint(3, 7));
    f.window.scene->tile_leave_sig(QPoint(3, 7));
    f.window.scene->tile_enter_sig(QPoint(4, 7));
    EXPECT_FALSE(f.window.hruler_items[3]->highlighted);
    EXPECT_TRUE(f.window.hruler_items[4]->highlighted);
    EXPECT_TRUE(f.window.vruler_items[7]->highlighted);
    // Updates of the ruler view stay enabled after highlighting.
    EXPECT_TRUE(f.window.view_hruler->updatesEnabled());
}

// ---------------------------------------------------------------- marks and erase

TEST(Main_window, marking_overlapping_areas_makes_markers_only_for_new_tiles)
{
    Window_fixture f;
    f.files.new_map(QSize(10, 10));
    // The first area, 2 by 2 from (1, 1), marks 4 tiles.
    f.edit([&] { f.window.mark_obstacle_area(QRegion(1, 1, 2, 2)); }, "Mark obstacles area");
    auto const first = f.window.marked_items;
    f.edit([&] { f.window.mark_obstacle_area(QRegion(2, 2, 2, 2)); }, "Mark obstacles area");
    // The second area, 2 by 2 from (2, 2), shares (2, 2), so its 3 new tiles make 7.
    EXPECT_EQ(f.window.marked_items.size(), 7u);
    auto const both = f.window.marked_items;
    // Each marked tile holds a marker in the map scene and another in the minimap.
    auto const& markers = both.at(QPoint(3, 3));
    EXPECT_EQ(markers.first->scene(), f.window.scene);
    EXPECT_EQ(markers.second->scene(), f.window.scene_minimap);
    // Markers sit 3 below the foreground, under the minimap frame.
    EXPECT_EQ(markers.first->zValue(), World_scene::foreground_zvalue - 3.0);
    EXPECT_EQ(markers.second->zValue(), markers.first->zValue());
    // The minimap marker fills one minimap tile.
    EXPECT_EQ(markers.second->rect().size(), f.window.scene_minimap->tile_size());
    // Marked tiles enable placing obstacles.
    EXPECT_TRUE(f.window.child("action_place_obstacles")->isEnabled());
    f.window.undo_callback();
    // Undo takes away only the second area's markers. The first area's stay as they were.
    EXPECT_EQ(f.window.marked_items, first);
    EXPECT_EQ(f.window.marked_area, QRegion(1, 1, 2, 2));
    f.window.redo_callback();
    // Redo brings back markers equal to those after the second mark.
    EXPECT_EQ(f.window.marked_items, both);
}

TEST(Main_window, erasing_an_area_removes_every_stream_and_the_objects_there)
{
    Window_fixture f;
    f.files.new_map(QSize(10, 10));
    f.edit([&] {
        f.window.add_stream_callback(Korvane::River_clear, QPoint(2, 2));
        f.window.add_stream_callback(Korvane::Road_dirt, QPoint(2, 2));
    });
    f.place("object_sign", QPoint(3, 3));
    Object_ptr const outside = f.place("object_sign", QPoint(8, 8));
    // The erased square spans tiles 1 to 4 both ways. Both streams on (2, 2) and the sign on (3,
    // 3) go, and the sign on (8, 8) stays.
    f.edit([&] { f.window.erase_area(QRegion(1, 1, 4, 4)); }, "Erase area");
    std::vector<Korvane::Stream> streams;
    f.map.get_streams(QPoint(2, 2), &streams);
    EXPECT_TRUE(streams.empty());
    std::vector<Object_ptr> objects;
    f.map.get_objects(&objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects.front(), outside);
}

// ---------------------------------------------------------------- end of the window

TEST(Main_window, the_window_goes_cleanly_with_a_map_open_and_tiles_marked)
{
    // Without close_first, the fixture is destroyed with the map open and tiles marked. With it,
    // closing must first clear the marks, the rulers and the frame.
    for (bool close_first : {false, true}) {
        Window_fixture f;
        build_sample_map(f);
        // The marks go through undo and redo before the window ends.
        f.edit([&] { f.window.mark_obstacle_area(QRegion(0, 0, 3, 3)); }, "Mark obstacles area");
        f.window.undo_callback();
        f.window.redo_callback();
        if (close_first) {
            f.window.close_map_callback();
            EXPECT_TRUE(f.window.marked_area.isEmpty());
            EXPECT_TRUE(f.window.hruler_items.empty());
            EXPECT_EQ(f.window.minimap_frame, nullptr);
        }
    }
}

TEST(Main_window, closing_after_a_failed_read_of_the_view_data_leaves_an_empty_window)
{
    Window_fixture f;
    build_sample_map(f);
    fs::path const path = temporary_path(f, "cut.map");
    f.window.save_map_callback(path);
    std::string bytes = file_text(path);
    // Cutting the last three bytes of the saved file makes reading its view data fail.
    bytes.resize(bytes.size() - 3);
    write_text(path, bytes);
    f.window.close_map_callback();
    EXPECT_THROW(f.window.open_map_callback(path), std::exception);
    // Closing after the failed open leaves no views, updates of the map view enabled and no path.
    f.window.close_map_callback();
    EXPECT_EQ(terrain_views(*f.window.scene), 0);
    EXPECT_TRUE(f.window.view_map->updatesEnabled());
    EXPECT_TRUE(f.window.map_path.empty());
    // A new 48 by 48 map then gets 2304 terrain views.
    f.window.new_map_callback(QSize(48, 48));
    EXPECT_EQ(terrain_views(*f.window.scene), 48 * 48);
    // Neither the failed open nor the closes write to the file.
    EXPECT_EQ(file_text(path), bytes);
}
