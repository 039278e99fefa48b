// Applying an accepted hero edit on a full-size map shown in the window: the copy, its
// comparison, the replacement with the views of both scenes and the undo record; then
// its undo. The palette refresh that follows an edit is measured apart.
#include <bench/Bench_application.h>
#include <editor/Src/View/Standard/Form/Form_main/Object_edit.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/Object_hero.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <benchmark/benchmark.h>

#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>
#include <boost/make_shared.hpp>

#include <QAction>
#include <QApplication>

#include <cstdlib>
#include <locale>
#include <memory>
#include <random>
#include <vector>

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

constexpr int side = 255;
constexpr int object_count = 8000;

char const* const view_ids[] = {
    "minihero_human", "minihero_elf", "town_human", "town_undead", "creature_00", "creature_07", "creature_15",
    "creature_rnd_00", "artefact_00", "artefact_11", "resource_01", "resource_05", "object_sawmill",
    "object_gold_mine", "lighthouse", "object_tavern", "object_watermill", "object_event", "object_sign",
    "flowers_01", "stump_01", "campfire_01", "pond_01", "Obstacle_Crater_01",
};


// The window showing a 255 x 255 map of 8,000 objects and one hero to edit; kept to the
// end of the process like the application.
struct Full_window : Editor_test::Window_fixture {
    Full_window()
    {
        files.new_map(QSize(side, side));
        specifications.set_ls({37, 38});
        std::mt19937 random(2026);
        auto const pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        edit([&] {
            for (int i = 0; i < object_count; ++i)
                add(view_ids[pick(int(std::size(view_ids)))], QPoint(pick(side), pick(side)));
        });
        edit([&] { hero = add("hero_knight", QPoint(120, 120)); });
        view_name = QString::fromStdString(window.object_factory->create("hero_knight")->name());
    }

    Object_ptr add(char const* view_id, QPoint const& tile)
    {
        auto const view = window.object_factory->create(view_id);
        Object_ptr const object = window.object_factory->create(view);
        if (auto* placed_hero = dynamic_cast<Korvane::Object_hero*>(object.get())) {
            placed_hero->set_identity(250);
            placed_hero->set_player(Korvane::Red);
        }
        window.update_manager->add_assoc(object, view);
        window.add_object_callback(object, tile);
        return object;
    }

    // What an accepted dialog leads to: the copy, the comparison and the record.
    void apply_hero_edit()
    {
        auto const& placed = dynamic_cast<Korvane::Object_hero const&>(*hero);
        auto const copy = boost::make_shared<Korvane::Object_hero>(placed);
        copy->set_player(Korvane::Blue);
        if (placed != *copy)
            record_object_edit(window, map, hero, copy, view_name);
    }

    Object_ptr hero;
    QString view_name;
};

Full_window& full_window()
{
    static Full_window* const window = [] {
        Bench::ensure_application<QApplication>();
        return new Full_window;
    }();
    return *window;
}

void BM_apply_hero_edit(benchmark::State& state)
{
    Full_window& full = full_window();
    for (auto _ : state) {
        full.apply_hero_edit();
        state.PauseTiming();
        full.window.undo_callback();
        state.ResumeTiming();
    }
    // An edit that failed would only have been reported.
    if (!full.messages.empty())
        state.SkipWithError(full.messages.front().toStdString().c_str());
    std::vector<Object_ptr> objects;
    full.map.get_objects(&objects);
    state.counters["objects"] = double(objects.size());
}
BENCHMARK(BM_apply_hero_edit)->Unit(benchmark::kMicrosecond);

void BM_undo_hero_edit(benchmark::State& state)
{
    Full_window& full = full_window();
    for (auto _ : state) {
        state.PauseTiming();
        full.apply_hero_edit();
        state.ResumeTiming();
        full.window.undo_callback();
    }
}
BENCHMARK(BM_undo_hero_edit)->Unit(benchmark::kMicrosecond);

void BM_palette_refresh_after_an_edit(benchmark::State& state)
{
    Full_window& full = full_window();
    // With the tool of an object group, whose palette follows edits.
    for (QAction* action : full.window.findChildren<QAction*>())
        if (action->isCheckable() && !action->data().value<std::string>().empty()) {
            action->trigger();
            break;
        }
    for (auto _ : state)
        full.window.refresh_object_palette();
}
BENCHMARK(BM_palette_refresh_after_an_edit)->Unit(benchmark::kMicrosecond);

}
