// The editing gestures on a full-size, busy map through the scene's events and signals: a
// 1,000-tile terrain stroke from press to commit (edits, transition repair, both
// scenes, the undo record), and placing a hero and a town from the palette.

#include <bench/Bench_application.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/Object_hero.h>
#include <engine/Model/Placement.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <benchmark/benchmark.h>

#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>

#include <QApplication>
#include <QGraphicsView>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <locale>
#include <memory>
#include <vector>

namespace {

using Editor_test::Window_fixture;
using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

constexpr int side = 255;
constexpr int object_count = 8000;
constexpr int stream_tile_count = 3000;
// Kept free of objects, for the objects placed from the palette.
QRect const free_corner(QPoint(200, 200), QPoint(side - 1, side - 1));

// The window over a 255 x 255 map with 8,000 objects and 3,000 stream tiles, the whole
// map in view so that brushes reach every tile.
struct Busy_window : Window_fixture {
    Busy_window()
    {
        files.new_map(QSize(side, side));
        window.view_map->viewport()->resize(side * 32, side * 32);
        char const* const ids[] = {"creature_00", "creature_07", "resource_01", "artefact_00", "flowers_01"};
        edit([&] {
            int placed = 0;
            for (int y = 0; y < side && placed < object_count; y += 3)
                for (int x = 0; x < side && placed < object_count; x += 2) {
                    if (free_corner.contains(x, y))
                        continue;
                    auto const view = window.object_factory->create(ids[placed % 5]);
                    Object_ptr const object = window.object_factory->create(view);
                    if (!Korvane::can_place_object(object, QPoint(x, y), map))
                        continue;
                    window.update_manager->add_assoc(object, view);
                    window.add_object_callback(object, QPoint(x, y));
                    ++placed;
                }
            for (int i = 0; i < stream_tile_count; ++i)
                window.add_stream_callback(Korvane::Road_dirt, QPoint(i % side, 1 + 3 * (i / side)));
        });
        window.child("action_terrain_brush_4x4")->trigger();
    }
};

Busy_window& busy_window()
{
    static Busy_window* window = new Busy_window(); // outlives the benchmarks, not the application
    return *window;
}

// A 4 x 4 brush along 250 tiles of a row: 1,000 tiles, one new column per move.
void BM_terrain_stroke_of_1000_tiles(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Busy_window& fixture = busy_window();
    fixture.window.child("action_tool_terrain")->trigger();
    double slowest_change = 0;
    int row = 20;
    bool snow = true;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.window.child(snow ? "action_terrain_snow" : "action_terrain_grass")->trigger();
        snow = !snow;
        row = row >= 180 ? 20 : row + 8;
        state.ResumeTiming();
        fixture.window.scene->mouse_press_sig(Busy_window::centre(QPoint(2, row)), QPoint(), Qt::LeftButton);
        for (int x = 3; x < 252; ++x) {
            auto const start = std::chrono::steady_clock::now();
            fixture.window.scene->mouse_move_sig(Busy_window::centre(QPoint(x, row)), QPoint());
            slowest_change = std::max(
                slowest_change, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        fixture.window.scene->mouse_release_sig(Busy_window::centre(QPoint(251, row)), QPoint(), Qt::LeftButton);
        state.PauseTiming();
        if (fixture.map.terrain(QPoint(100, row)) != (snow ? Korvane::Grass : Korvane::Snow)) {
            state.SkipWithError("the stroke painted nothing");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["slowest_change_ms"] = slowest_change;
}
BENCHMARK(BM_terrain_stroke_of_1000_tiles)->Unit(benchmark::kMillisecond);

// A drop from the palette of its group into the free corner, undone outside the timing.
void place_from_palette(benchmark::State& state, char const* group, char const* id, QPoint const& tile)
{
    Bench::ensure_application<QApplication>();
    Busy_window& fixture = busy_window();
    fixture.window.child("action_player_red")->trigger();
    if (!fixture.choose_tool_bar_group(group)) {
        state.SkipWithError("no such group in the tool bar");
        return;
    }
    auto const view = fixture.window.object_factory->create(id);
    Object_ptr const object = fixture.window.object_factory->create(view);
    if (auto hero = boost::dynamic_pointer_cast<Korvane::Object_hero>(object))
        hero->set_player(Korvane::Red);
    QByteArray const bytes = fixture.window.object_palette()->object_to_bytes(object, view);
    for (auto _ : state) {
        fixture.drop(bytes, tile);
        state.PauseTiming();
        std::vector<Object_ptr> placed;
        fixture.map.get_objects(free_corner, &placed);
        if (placed.size() != 1) {
            state.SkipWithError("the drop placed nothing");
            break;
        }
        fixture.undo.undo();
        state.ResumeTiming();
    }
}

void BM_place_hero_from_palette(benchmark::State& state)
{
    place_from_palette(state, "Heroes", "hero_knight", QPoint(220, 220));
}
BENCHMARK(BM_place_hero_from_palette)->Unit(benchmark::kMicrosecond);

void BM_place_town_from_palette(benchmark::State& state)
{
    place_from_palette(state, "Towns", "town_human", QPoint(230, 230));
}
BENCHMARK(BM_place_town_from_palette)->Unit(benchmark::kMicrosecond);

}
