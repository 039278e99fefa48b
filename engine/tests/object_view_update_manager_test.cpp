/*
 * Exercises World_object_view_update_manager against a small game. get_pairs turns an object and a
 * view's dependency names into name/value pairs. add_assoc and assoc tie an object to a view, and
 * add and get link an object to its map and minimap scene entries in both directions. Stream
 * entries are keyed by stream and cell. The fixture builds a dependency manager from a temporary
 * XML file, then an 8 x 8 map, a game over it, and the manager over both, and every test starts
 * from that state.
 */
#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_mine.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_mini.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Korvane;
using Manager = World_object_view_update_manager;
using Object_ptr = Manager::Object_ptr;

// A view that uses the given dependency names and nothing else.
class Names_view : public World_object_view_base {
public:
    explicit Names_view(std::vector<QString> names) : names_(std::move(names)) {}

    QString id() const override { return "names"; }
    std::string name() const override { return {}; }
    std::string description() const override { return {}; }
    Place place() const override { return land; }
    QSize size() const override { return QSize(1, 1); }
    Passability passability(QPoint const&) const override { return yes; }
    // Replaces the caller's vector instead of appending to it, so the manager sees exactly the
    // names passed to the constructor.
    void get_dependencies_names(std::vector<QString>* names) const override { *names = names_; }
    // The tests only read dependency pairs, so the three animation methods return empty pointers.
    boost::shared_ptr<Animation_base> static_animation(Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Animation_base> movement_animation(Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Animation_base> rotation_animation(Dependency_values const&) const override { return {}; }

private:
    std::vector<QString> names_;
};

// Wraps a fresh Names_view in the manager's view pointer type, which then owns it.
Manager::View_ptr view_of(std::vector<QString> names)
{
    return Manager::View_ptr(new Names_view(std::move(names)));
}

// Defaults: Player Red, Terrain Grass, TownHasCastle No.
std::unique_ptr<Dependency_manager> dependencies()
{
    // folder must outlive the construction of the Dependency_manager on the last line, because
    // destroying a QTemporaryDir removes the directory and its file.
    QTemporaryDir folder;
    QFile file(folder.filePath("Dependencies.xml"));
    // EXPECT_TRUE is used here because ASSERT_* macros can only appear in functions that return
    // void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Player names Red as its default. Terrain and TownHasCastle name none, and the tests expect
    // their first values, Grass and No.
    file.write(R"(<Graphic><Dependencies>
 <Dependency Name="Player"><Value Name="None"/><Value Name="Red" Default="1"/><Value Name="Blue"/></Dependency>
 <Dependency Name="Terrain"><Value Name="Grass"/><Value Name="Snow"/><Value Name="Lava"/></Dependency>
 <Dependency Name="TownHasCastle"><Value Name="No"/><Value Name="Yes"/></Dependency>
</Dependencies></Graphic>)");
    // Closing flushes the text to disk before the path is handed to Dependency_manager.
    file.close();
    return std::make_unique<Dependency_manager>(Tovrik::Filesystem::from_qt_path(file.fileName()));
}

// A 2 x 2 town whose trigger cell is its bottom-right one.
boost::shared_ptr<Object_town> blue_town_with_castle()
{
    // Only offset (1, 1) is a trigger cell, so a town placed at (x, y) reads terrain from (x + 1,
    // y + 1).
    boost::shared_ptr<Object_town> town(new Object_town(QSize(2, 2), {{no, no}, {no, trigger}}, Elf));
    town->set_player(Blue);
    // A later test sets the last argument to false, which makes TownHasCastle read No.
    town->set_building("Castle", true, true);
    return town;
}

class Update_manager : public ::testing::Test {
protected:
    // Members are built in declaration order, not in this list's order: dependency_manager, then
    // map, then game over map, then manager over game and *dependency_manager.
    Update_manager() : game(&map, nullptr, nullptr), manager(game, *dependency_manager)
    {
        // Cells run from 0 to 7 on each axis.
        map.init(QSize(8, 8));
    }

    // pairs is taken by value, so each call starts from its own copy of the given pairs. get_pairs
    // updates that copy in place.
    Dependency_values pairs_of(Object_ptr const& object, std::vector<QString> const& names,
                               Dependency_values pairs = {}) const
    {
        manager.get_pairs(object, view_of(names), &pairs);
        return pairs;
    }

    std::unique_ptr<Dependency_manager> dependency_manager = dependencies();
    Map map;
    Game game;
    Manager manager;
};

// Pairs for names that were not already given are appended in this order.
std::vector<QString> const town_names{"Player", "TownHasCastle", "Terrain"};

TEST_F(Update_manager, town_gives_owner_castle_and_the_terrain_under_its_trigger_cell)
{
    auto const town = blue_town_with_castle();
    // With the town at (3, 5), its trigger cell is (4, 6), the only Snow cell, so Terrain reads
    // Snow.
    map.set_terrain(Snow, QPoint(4, 6));
    map.add_object(town, QPoint(3, 5));
    EXPECT_EQ(pairs_of(town, town_names),
              (Dependency_values{{"Player", "Blue"}, {"TownHasCastle", "Yes"}, {"Terrain", "Snow"}}));

    // The town is not re-added, yet the next call reports No.
    town->set_building("Castle", true, false);
    EXPECT_EQ(pairs_of(town, {"TownHasCastle"}), (Dependency_values{{"TownHasCastle", "No"}}));
}

TEST_F(Update_manager, town_off_the_map_or_with_its_trigger_cell_outside_gets_the_default_terrain)
{
    auto const town = blue_town_with_castle();
    // Before add_object the town has no place on the map, so Terrain falls back to Grass.
    EXPECT_EQ(pairs_of(town, town_names),
              (Dependency_values{{"Player", "Blue"}, {"TownHasCastle", "Yes"}, {"Terrain", "Grass"}}));

    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            map.set_terrain(Lava, QPoint(x, y));
    // At (7, 7) the trigger cell would be (8, 8), past the map's edge, so even an all-Lava map
    // yields the default.
    map.add_object(town, QPoint(7, 7));
    EXPECT_EQ(pairs_of(town, {"Terrain"}), (Dependency_values{{"Terrain", "Grass"}}));

    // A single cell that is not a trigger leaves no cell to read terrain from.
    boost::shared_ptr<Object_town> no_trigger(new Object_town(QSize(1, 1), {{no}}, Human));
    map.add_object(no_trigger, QPoint(2, 2));
    EXPECT_EQ(pairs_of(no_trigger, {"Terrain"}), (Dependency_values{{"Terrain", "Grass"}}));
}

TEST_F(Update_manager, owners_of_heroes_sites_and_lighthouses_and_defaults_for_classes_without_values)
{
    boost::shared_ptr<Object_hero> hero(new Object_hero(QSize(1, 1), {{trigger}}, Undead));
    hero->set_player(Blue);
    boost::shared_ptr<Object_owned> site(new Object_owned(QSize(1, 1), {{trigger}}, Owned(2)));
    site->set_player(None);
    boost::shared_ptr<Object_lighthouse> lighthouse(new Object_lighthouse(QSize(1, 1), {{trigger}}));
    // Purple is not among the Player values in the XML, yet it is reported as set.
    lighthouse->set_player(Purple);
    Object_ptr const monster(new Object_monster(QSize(1, 1), {{trigger}}, Monster(3)));
    Object_ptr const mine(new Object_mine(QSize(1, 1), {{trigger}}, Gold));

    EXPECT_EQ(pairs_of(hero, {"Player"}), (Dependency_values{{"Player", "Blue"}}));
    EXPECT_EQ(pairs_of(site, {"Player"}), (Dependency_values{{"Player", "None"}}));
    EXPECT_EQ(pairs_of(lighthouse, {"Player"}), (Dependency_values{{"Player", "Purple"}}));
    // A monster has no owner, so Player takes the Red default. It is also not on the map, so
    // Terrain is Grass.
    EXPECT_EQ(pairs_of(monster, {"Player", "Terrain"}), (Dependency_values{{"Player", "Red"}, {"Terrain", "Grass"}}));
    EXPECT_EQ(pairs_of(mine, {"Player"}), (Dependency_values{{"Player", "Red"}}));
    // A hero has no castle and no terrain of its own; an unknown name has no default.
    EXPECT_EQ(pairs_of(hero, {"Season", "TownHasCastle"}),
              (Dependency_values{{"Season", ""}, {"TownHasCastle", "No"}}));
}

TEST_F(Update_manager, pairs_already_given_are_updated_by_own_values_and_kept_otherwise)
{
    auto const town = blue_town_with_castle();
    Dependency_values const given{{"Direction", "N_CW"}, {"Terrain", "Lava"}, {"Player", "Red"}};
    // Player is replaced by the town's own Blue. Direction is kept because the view does not name
    // it. Terrain keeps Lava because the unplaced town has no terrain of its own, so the default
    // does not overwrite a given value. TownHasCastle is appended.
    EXPECT_EQ(pairs_of(town, town_names, given),
              (Dependency_values{{"Direction", "N_CW"}, {"Terrain", "Lava"}, {"Player", "Blue"},
                                 {"TownHasCastle", "Yes"}}));
    // A view that names no dependency takes the given pairs as they are, and none without.
    EXPECT_EQ(pairs_of(town, {}, given), given);
    EXPECT_TRUE(pairs_of(town, {}).empty());
}

TEST_F(Update_manager, views_and_scene_entries_are_kept_per_object_identity)
{
    // The list elements serve only as distinct scene iterators, and their contents are never read.
    std::list<World_scene::Object_view_data> map_scene(3), minimap_scene(3);
    auto const first = map_scene.begin(), second = std::next(first), third = std::next(second);
    auto const mini = minimap_scene.begin();
    auto const town = blue_town_with_castle();
    // The clone is a separate object, so it gets its own association and entries.
    Object_ptr const copy(town->clone());
    auto const view = view_of({}), other_view = view_of({});

    manager.add_assoc(town, view);
    // A second add_assoc for the same object is ignored, and the first view stays.
    manager.add_assoc(town, other_view);
    manager.add_assoc(copy, other_view);
    EXPECT_EQ(manager.assoc(town), view);
    EXPECT_EQ(manager.assoc(copy), other_view);
    manager.remove_assoc(town);
    // Removing twice is harmless. After removal, assoc throws std::out_of_range.
    manager.remove_assoc(town);
    EXPECT_THROW(manager.assoc(town), std::out_of_range);
    EXPECT_EQ(manager.assoc(copy), other_view);

    manager.add(town, {second, mini});
    // As with views, the second add for town is ignored, so third maps only to copy.
    manager.add(town, {third, mini});
    manager.add(copy, {third, second});
    EXPECT_TRUE(manager.get(town) == Manager::Object_entries(second, mini));
    EXPECT_EQ(manager.get(second), town);
    EXPECT_EQ(manager.get(third), copy);
    // An entry that no object holds maps back to a null pointer.
    EXPECT_EQ(manager.get(first), Object_ptr());

    // The copy keeps its own tables, so removals from manager leave it unchanged.
    Manager const copied(manager);
    manager.remove(town);
    manager.remove(town);
    EXPECT_EQ(manager.get(second), Object_ptr());
    EXPECT_EQ(copied.get(second), town);

    // clear drops both the scene entries and the view associations.
    manager.clear();
    EXPECT_EQ(manager.get(third), Object_ptr());
    EXPECT_THROW(manager.assoc(copy), std::out_of_range);
}

TEST_F(Update_manager, stream_entries_are_listed_by_stream_then_x_then_y_and_appended)
{
    std::list<World_scene::Stream_view_data> scene(5);
    std::vector<Manager::Stream_entry> entry;
    for (auto it = scene.begin(); it != scene.end(); ++it)
        entry.push_back(it);
    manager.add(Road_dirt, QPoint(1, 2), entry[0]);
    manager.add(River_icy, QPoint(3, 0), entry[1]);
    manager.add(River_icy, QPoint(1, 5), entry[2]);
    manager.add(River_icy, QPoint(1, 4), entry[3]);
    // This key is already present, so the first entry stays, as the lookup below shows.
    manager.add(River_icy, QPoint(1, 4), entry[4]);

    auto const found = manager.get(River_icy, QPoint(1, 4));
    ASSERT_TRUE(found);
    EXPECT_TRUE(*found == entry[3]);
    EXPECT_FALSE(manager.get(River_clear, QPoint(1, 4)));

    // get_all appends after the rows the listing already holds, so this row stays first.
    Manager::Stream_listing listing{boost::make_tuple(Road_gravel, QPoint(9, 9), entry[4])};
    manager.get_all(&listing);
    ASSERT_EQ(listing.size(), 5u);
    std::vector<std::pair<Stream, QPoint>> keys;
    for (auto const& row : listing)
        keys.emplace_back(row.get<0>(), row.get<1>());
    // River_icy sorts before Road_dirt, and within River_icy x is compared first, then y: (1, 4),
    // (1, 5), (3, 0).
    EXPECT_EQ(keys, (std::vector<std::pair<Stream, QPoint>>{{Road_gravel, QPoint(9, 9)},
                                                            {River_icy, QPoint(1, 4)},
                                                            {River_icy, QPoint(1, 5)},
                                                            {River_icy, QPoint(3, 0)},
                                                            {Road_dirt, QPoint(1, 2)}}));
    EXPECT_EQ(listing[1].get<2>(), entry[3]);

    manager.remove(River_icy, QPoint(1, 4));
    // A second removal of an absent key has no effect.
    manager.remove(River_icy, QPoint(1, 4));
    EXPECT_FALSE(manager.get(River_icy, QPoint(1, 4)));
    manager.clear();
    EXPECT_FALSE(manager.get(Road_dirt, QPoint(1, 2)));
}

} // namespace
