// The object palette's refresh, which runs after every drop, drag start, undo and
// player change: limits, players and icons of every cell of a 30-view group.

#include <bench/Bench_application.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <memory>

namespace {

// The sample catalogue's graphics folder, joined to the compile-time `KORVANE_SAMPLE_ROOT` by
// literal concatenation; both the dependency file and the view catalogue below are found from it.
QString const graphic_root = QStringLiteral(KORVANE_SAMPLE_ROOT "/Data/View/Graphic");


// Heroes, towns and creatures of the sample catalogue, 30 in all.
QStringList thirty_views()
{
    // Fourteen named views. The loop below pads the list with creatures up to 30.
    QStringList ids = {"hero_knight", "minihero_elf", "minihero_human", "minihero_lord", "minihero_undead",
                       "town_human", "town_elf", "town_lord", "town_undead", "town_random", "lighthouse",
                       "object_gold_mine", "object_sawmill", "object_quarry"};
    // The condition tests the list's size, not `i`. Here it adds 16 ids, `creature_00` to
    // `creature_15`, each padded to two digits by `arg(i, 2, 10, '0')`.
    for (int i = 0; ids.size() < 30; ++i)
        ids.push_back(QString("creature_%1").arg(i, 2, 10, QChar('0')));
    return ids;
}

void BM_palette_refresh_of_30_views(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Korvane::Map map;
    map.init(QSize(255, 255));
    Korvane::Map_specifications specifications;
    specifications.set_ls({0});
    // Forty heroes go into the specifications, their race cycling through `Race(0)`..`Race(3)` and
    // their player through `Player(1)`..`Player(4)`. A town is built each pass, but only the first
    // 20 are added.
    for (int i = 0; i < 40; ++i) {
        Korvane::Passability_matrix one(1, {Korvane::trigger});
        auto hero = boost::make_shared<Korvane::Object_hero>(QSize(1, 1), one, Korvane::Race(i % 4));
        hero->set_player(Korvane::Player(1 + i % 4));
        specifications.add_object(hero);
        auto town = boost::make_shared<Korvane::Object_town>(QSize(1, 1), one, Korvane::Human);
        town->set_player(Korvane::Player(1 + i % 4));
        if (i < 20)
            specifications.add_object(town);
    }
    Korvane::Hero_pool pool;
    Korvane::Game game(&map, &specifications, &pool);
    Korvane::Dependency_manager dependencies((graphic_root + "/Dependencies.xml").toStdString());
    Korvane::World_object_view_update_manager update_manager(game, dependencies);
    Korvane::World_object_view_factory factory((graphic_root + "/Ovyx").toStdString());
    // A palette with no parent widget and 32 x 32 cells, drawing on the game, the view factory and
    // the update manager made above.
    Form_object_tool palette(nullptr, &game, &factory, &update_manager, QSizeF(32, 32));
    QStringList const ids = thirty_views();
    // The first fill happens before the timed loop, so each iteration measures the refresh of a
    // table that already holds the group's cells.
    palette.update_table("group", ids, Korvane::Red);
    int player = 0;
    for (auto _ : state) {
        // `player++ % 4` gives 1, 2, 3, 4, 1, … so each refresh changes the player the cells are
        // shown for.
        palette.update_table("group", ids, Korvane::Player(1 + player++ % 4));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_palette_refresh_of_30_views)->Unit(benchmark::kMillisecond);

}
