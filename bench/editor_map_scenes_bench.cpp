// The largest map (255 x 255 tiles, 8,000 objects, 3,000 tiles with rivers or roads) in
// the shown main window, as the program shows it: opening it reads the file and builds
// both scenes from the sample catalogue's views, with the event loop's turn that indexes
// and paints them; closing it takes every view out of both scenes; a tick of its
// animations is followed by the repaint it causes, the ticks as far apart as the
// program's.
// Marks: closing at most 20 ms; a tick with its repaint at most 1 ms.

#include <bench/Bench_application.h>
#include <bench/Between_ticks.h>
#include <bench/Sample_maps.h>

#include <engine/View/Graphic/Common/Animation_base.h>
#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <chrono>
#include <vector>

namespace {

using Editor_test::Window_fixture;

// The window as a designer has it, on a screen of 1280 x 1024.
QSize const designer_screen(1280, 1024);

struct Shown_window : Window_fixture {
    Shown_window()
    {
        window.setGeometry(QRect(QPoint(0, 0), designer_screen));
        window.show();
        QCoreApplication::processEvents();
    }

    void open()
    {
        window.open_map_callback(Bench::largest_map());
        QCoreApplication::processEvents();
    }

    void close()
    {
        window.close_map_callback();
        QCoreApplication::processEvents();
    }
};

// Object views of both scenes whose picture has frames to play.
int animated_object_views(Korvane::World_scene const& scene)
{
    std::vector<Korvane::World_scene::Object_view_iterator> entries;
    scene.get_object_view_its(&entries);
    int animated = 0;
    for (auto const& entry : entries)
        animated += scene.object_view_animation(entry)->frames_count() > 1 ? 1 : 0;
    return animated;
}

void BM_open_largest_map_into_both_scenes(benchmark::State& state)
{
    Bench::ensure_application<QApplication>(designer_screen);
    Bench::largest_map();
    Shown_window f;
    for (auto _ : state) {
        f.open();
        state.PauseTiming();
        f.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_open_largest_map_into_both_scenes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_close_largest_map(benchmark::State& state)
{
    Bench::ensure_application<QApplication>(designer_screen);
    Bench::largest_map();
    Shown_window f;
    for (auto _ : state) {
        state.PauseTiming();
        f.open();
        state.ResumeTiming();
        f.close();
    }
}
BENCHMARK(BM_close_largest_map)->Unit(benchmark::kMillisecond)->Iterations(5);

// The animation switched on from the window's action, as a designer does. The benchmark
// makes the ticks of the manager's 20 ms timer itself, each after 20 ms passed outside
// the measured time: the timer itself is held off for longer than the benchmark runs, so
// that it never adds a tick of its own to the measured one.
void BM_tick_with_its_repaint(benchmark::State& state)
{
    Bench::ensure_application<QApplication>(designer_screen);
    Bench::largest_map();
    Shown_window f;
    f.open();
    QAction* const animation = f.window.child("action_animation");
    if (!animation->isChecked())
        animation->trigger();
    if (!f.window.animation_manager->active()) {
        state.SkipWithError("the animation action left the animations off");
        return;
    }
    auto* const timer = f.window.animation_manager->findChild<QTimer*>();
    timer->setInterval(std::chrono::hours(1));
    Bench::Between_ticks between;
    for (auto _ : state) {
        state.PauseTiming();
        between.pass();
        state.ResumeTiming();
        f.window.animation_manager->tick();
        QCoreApplication::processEvents();
    }
    state.counters["animated_views"] =
        animated_object_views(*f.window.scene) + animated_object_views(*f.window.scene_minimap);
}
// 250 ticks 20 ms apart take five seconds.
BENCHMARK(BM_tick_with_its_repaint)->Unit(benchmark::kMicrosecond)->Iterations(250);

} // namespace
