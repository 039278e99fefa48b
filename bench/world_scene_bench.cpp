// The scene of the largest map: 255 x 255 ground tiles, 3,000 river and road pieces
// and 8,000 object views of 1 x 1 to 3 x 3 tiles, a tenth of them animated. Views
// are shared as the factories share them; pictures are pixmaps of the item's size.
// Marks: building at most 150 ms and 60 MiB (scene_MiB), one tick at most 2 ms,
// rendering a 1280 x 800 viewport at most 8 ms, stacking 8,000 objects on one row at
// most 50 ms.
#include <bench/Bench_application.h>
#include <engine/View/Graphic/Common/Animation_base.h>
#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/tests/support/Scene_stubs.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <boost/make_shared.hpp>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Korvane::Animation_manager;
using Korvane::Dependency_values;
using Korvane::World_scene;
using korvane_test::Stub_object_view;
using korvane_test::Stub_stream_view;
using korvane_test::Stub_terrain_view;

constexpr int map_side = 255;
constexpr int tile = 32;
constexpr int object_count = 8000;
constexpr int stream_count = 3000;


// Frames of pictures, each shown for one tick, drawn unscaled like the views' own.
class Pixmap_animation : public Korvane::Animation_base {
public:
    Pixmap_animation(QSize const& size, std::vector<QColor> const& colours)
    {
        for (QColor const& colour : colours) {
            QPixmap picture(size);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.fillRect(QRect(QPoint(2, 2), size - QSize(4, 4)), colour);
            frames_.push_back(picture);
        }
    }
    int frames_count() const override { return int(frames_.size()); }
    int frame_delay(int) const override { return 1; }
    void draw(int frame, QPainter* painter, QRectF const& rect) const override
    {
        painter->drawPixmap(rect.topLeft(), frames_[std::size_t(frame)]);
    }
    QPainterPath shape(int frame, QPoint const& offset, QRectF const&) const override
    {
        QPainterPath path;
        path.addRect(QRectF(offset, frames_[std::size_t(frame)].size()));
        return path;
    }

private:
    std::vector<QPixmap> frames_;
};

std::vector<std::string> footprint(int width, int height, bool passable)
{
    std::vector<std::string> rows(std::size_t(height), std::string(std::size_t(width), 'y'));
    if (!passable)
        rows.back() = std::string(std::size_t(width), 'n');
    return rows;
}

// The views of a map, made once as factories make them.
struct Views {
    Views()
    {
        for (int kind = 0; kind < 9; ++kind)
            terrain.push_back(boost::make_shared<Stub_terrain_view>(boost::make_shared<Pixmap_animation>(
                QSize(tile, tile), std::vector<QColor>{QColor::fromHsv(kind * 40, 200, 200)})));
        for (int kind = 0; kind < 7; ++kind)
            streams.push_back(boost::make_shared<Stub_stream_view>(boost::make_shared<Pixmap_animation>(
                QSize(tile, tile), std::vector<QColor>{QColor::fromHsv(200 + kind * 5, 255, 255, 160)})));
        for (int w = 1; w <= 3; ++w)
            for (int h = 1; h <= 3; ++h)
                for (bool passable : {false, true}) {
                    QSize const size(w * tile, h * tile);
                    still.push_back(boost::make_shared<Stub_object_view>(
                        "still", footprint(w, h, passable),
                        boost::make_shared<Pixmap_animation>(size, std::vector<QColor>{Qt::darkRed})));
                    animated.push_back(boost::make_shared<Stub_object_view>(
                        "animated", footprint(w, h, passable),
                        boost::make_shared<Pixmap_animation>(
                            size, std::vector<QColor>{Qt::red, Qt::yellow, Qt::green, Qt::blue})));
                }
    }

    std::vector<boost::shared_ptr<Stub_terrain_view>> terrain;
    std::vector<boost::shared_ptr<Stub_stream_view>> streams;
    std::vector<boost::shared_ptr<Stub_object_view>> still;
    std::vector<boost::shared_ptr<Stub_object_view>> animated;
};

Views& views()
{
    static Views shared;
    return shared;
}

struct Map_scene {
    Map_scene()
    {
        view.resize(1280, 800);
        scene.init(QSizeF(tile, tile), QSize(map_side, map_side));
        std::mt19937 random(7);
        auto const pick = [&random](int n) { return int(random() % unsigned(n)); };
        Views& v = views();
        for (int x = 0; x < map_side; ++x)
            for (int y = 0; y < map_side; ++y)
                scene.set_terrain_view(QPoint(x, y), v.terrain[std::size_t(pick(9))]);
        for (int i = 0; i < stream_count; ++i)
            scene.add_stream_view(v.streams[std::size_t(pick(7))], QPoint(pick(map_side), pick(map_side)), 0);
        for (int i = 0; i < object_count; ++i) {
            auto const& kinds = i % 10 == 0 ? v.animated : v.still;
            scene.add_object_view(kinds[std::size_t(pick(int(kinds.size())))],
                                  QPoint(pick(map_side - 2), pick(map_side - 2)), Dependency_values(), 0);
        }
    }

    Animation_manager manager;
    QGraphicsView view;
    World_scene scene{nullptr, &view, &manager};
};

// The scene of the largest map with neither ground nor streams.
struct Map_scene_of_objects {
    Map_scene_of_objects()
    {
        view.resize(1280, 800);
        scene.init(QSizeF(tile, tile), QSize(map_side, map_side));
    }

    QGraphicsView view;
    World_scene scene{nullptr, &view, nullptr};
};

std::size_t heap_in_use()
{
    struct mallinfo2 const info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double peak_rss_mib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_build_map_scene(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    views();
    { Map_scene warm_up; }
    std::size_t scene_bytes = 0;
    for (auto _ : state) {
        std::size_t const before = heap_in_use();
        auto* built = new Map_scene;
        // The scene indexes its items at the next turn of the event loop: part of
        // what building costs.
        QCoreApplication::processEvents();
        scene_bytes = heap_in_use() - before;
        state.PauseTiming();
        delete built;
        state.ResumeTiming();
    }
    state.counters["scene_MiB"] = double(scene_bytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = peak_rss_mib();
}
BENCHMARK(BM_build_map_scene)->Unit(benchmark::kMillisecond)->Iterations(5);

// Objects of 1 to 3 tiles standing on one row of the largest map, side by side and in
// stacks: stacking each looks only at the objects of its row that it may overlap, not
// at the whole row (which took about a second for 8,000).
void BM_stack_objects_on_one_row(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Views& v = views();
    int const count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto built = std::make_unique<Map_scene_of_objects>();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i)
            built->scene.add_object_view(v.still[std::size_t(i % 3) * 6], QPoint(i % (map_side - 2), 100),
                                         Dependency_values(), 0);
        state.PauseTiming();
        built.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_stack_objects_on_one_row)->RangeMultiplier(4)->Range(500, 8000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_clear_map_scene(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    for (auto _ : state) {
        state.PauseTiming();
        Map_scene built;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        built.scene.clear();
    }
}
BENCHMARK(BM_clear_map_scene)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_tick_800_animated_objects(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Map_scene built;
    built.manager.set_active(true);
    // As in the editor, the event loop indexes the items and handles the changes of
    // one tick before the next.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        built.manager.tick();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Every animated view shows a new frame at every tick.
    std::vector<World_scene::Object_view_iterator> entries;
    built.scene.get_object_view_its(&entries);
    std::vector<int> frames;
    for (auto const& entry : entries)
        frames.push_back(entry->item->frame());
    built.manager.tick();
    int advanced = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        advanced += entries[i]->item->frame() != frames[i] ? 1 : 0;
    state.counters["views_advanced_per_tick"] = advanced;
}
BENCHMARK(BM_tick_800_animated_objects)->Unit(benchmark::kMicrosecond);

void BM_render_1280_by_800(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Map_scene built;
    QCoreApplication::processEvents();
    QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
    QRectF const source(100 * tile, 100 * tile, 1280, 800);
    for (auto _ : state) {
        QPainter painter(&image);
        built.scene.render(&painter, QRectF(image.rect()), source);
    }
}
BENCHMARK(BM_render_1280_by_800)->Unit(benchmark::kMillisecond);

} // namespace
