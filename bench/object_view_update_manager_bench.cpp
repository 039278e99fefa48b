/*
 * Times World_object_view_update_manager::get_pairs over 8,000 objects on a 255 x 255 Map, all
 * asked for by one stub Town_view that names three dependencies. A Dependency_manager is built
 * from a Dependencies.xml written to a temporary folder. Map, objects, Game and manager are set up
 * before the timed loop, so only the get_pairs calls are measured.
 */
#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// The dependency values of every object of a full map: 8,000 objects of mixed
// classes on 255 x 255 tiles, each asked for by a view that uses the owner, the
// terrain and the castle, as when a map is opened or the graphics set changes.
namespace {

using namespace Korvane;
using Manager = World_object_view_update_manager;

constexpr int map_side = 255;
constexpr int object_count = 8000;

// Only id and the dependency names carry data; the animation methods return empty pointers.
class Town_view : public World_object_view_base {
public:
    QString id() const override { return "town_human"; }
    std::string name() const override { return {}; }
    std::string description() const override { return {}; }
    Place place() const override { return land; }
    QSize size() const override { return QSize(1, 1); }
    Passability passability(QPoint const&) const override { return yes; }
    // Assigns, so any names already in the vector are replaced.
    void get_dependencies_names(std::vector<QString>* names) const override
    {
        *names = {"Player", "Terrain", "TownHasCastle"};
    }
    boost::shared_ptr<Animation_base> static_animation(Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Animation_base> movement_animation(Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Animation_base> rotation_animation(Dependency_values const&) const override { return {}; }
};

// The temporary folder is removed when this function returns, so the file exists only until the
// Dependency_manager constructor has run.
std::unique_ptr<Dependency_manager> dependency_manager()
{
    QTemporaryDir folder;
    QFile file(folder.filePath("Dependencies.xml"));
    file.open(QIODevice::WriteOnly);
    file.write(R"(<Graphic><Dependencies>
 <Dependency Name="Player"><Value Name="None"/><Value Name="Red"/><Value Name="Blue"/></Dependency>
 <Dependency Name="Terrain"><Value Name="Grass"/><Value Name="Snow"/></Dependency>
 <Dependency Name="TownHasCastle"><Value Name="No"/><Value Name="Yes"/></Dependency>
 <Dependency Name="Direction"><Value Name="N_CW"/></Dependency>
</Dependencies></Graphic>)");
    // Closing flushes the text before the manager opens the file by name.
    file.close();
    return std::make_unique<Dependency_manager>(Tovrik::Filesystem::from_qt_path(file.fileName()));
}

// number % 6 picks the class. 12 gives a town of Race(0) owned by Player(4), 13 a hero of Race(1),
// and 8 an Object_owned with Owned(2).
boost::shared_ptr<Object_base> object_of_kind(int number)
{
    // Every object gets the same 2 x 2 footprint with one trigger cell.
    Passability_matrix const footprint{{no, no}, {no, trigger}};
    QSize const size(2, 2);
    switch (number % 6) {
    case 0: {
        auto* town = new Object_town(size, footprint, Race(number % 4));
        town->set_player(Player(number % 8));
        return boost::shared_ptr<Object_base>(town);
    }
    case 1:
        return boost::shared_ptr<Object_base>(new Object_hero(size, footprint, Race(number % 4)));
    case 2:
        return boost::shared_ptr<Object_base>(new Object_owned(size, footprint, Owned(number % 6)));
    case 3:
        return boost::shared_ptr<Object_base>(new Object_lighthouse(size, footprint));
    case 4:
        return boost::shared_ptr<Object_base>(new Object_monster(size, footprint, Monster(number % 24)));
    default:
        return boost::shared_ptr<Object_base>(new Object_decoration(size, footprint));
    }
}

void BM_get_pairs_for_every_object(benchmark::State& state)
{
    auto const dependencies = dependency_manager();
    Map map;
    map.init(QSize(map_side, map_side));
    std::vector<boost::shared_ptr<Object_base>> objects;
    for (int number = 0; number < object_count; ++number) {
        objects.push_back(object_of_kind(number));
        // Coordinates run 0..253, so a 2 x 2 footprint ends at tile 254 at most. Both repeat every
        // 254 numbers, so object 40 at (26,12) shares its place with object 294.
        map.add_object(objects.back(), QPoint((number * 7) % (map_side - 1), (number * 13) % (map_side - 1)));
    }
    // The map is the only argument; the other two are null.
    Game const game(&map, nullptr, nullptr);
    Manager const manager(game, *dependencies);
    Manager::View_ptr const view(new Town_view);
    for (auto _ : state) {
        for (auto const& object : objects) {
            // A fresh container per object, so pairs never accumulate across calls.
            Dependency_values pairs;
            manager.get_pairs(object, view, &pairs);
            benchmark::DoNotOptimize(pairs.data());
        }
    }
}
BENCHMARK(BM_get_pairs_for_every_object)->Unit(benchmark::kMillisecond);

} // namespace
