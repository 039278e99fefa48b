// The ground and stream views of both graphics sets over picture sets drawn into a
// temporary folder: repairing and rebuilding after a paint stroke, the ground of a
// whole largest map, and the stream views of a map with 3,000 stream tiles.
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_ovyx.h>
#include <engine/tests/support/Picture_sets.h>

#include <bench/Bench_application.h>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

using namespace Korvane;

constexpr int side = 255;

// Both sets' pictures, drawn once for the whole run.
struct Picture_folder {
    Picture_folder()
    {
        Bench::ensure_application<QGuiApplication>();
        korvane_test::write_classic_ground(folder.path() + "/Korvane2");
        korvane_test::write_classic_streams(folder.path() + "/Korvane3");
        korvane_test::write_ovyx_terrain(folder.path() + "/Ovyx", 8);
        korvane_test::write_ovyx_streams(folder.path() + "/Ovyx");
    }
    Tovrik::Filesystem::wpath root(char const* set) const
    {
        return Tovrik::Filesystem::wpath((folder.path() + "/" + set).toStdString());
    }
    QTemporaryDir folder;
};

Picture_folder const& pictures()
{
    static Picture_folder const folder;
    return folder;
}

template <class Factory>
Factory const& factory(char const* set)
{
    static Factory const made(pictures().root(set));
    return made;
}

World_terrain_view_factory_base const& terrain_factory(bool classic)
{
    if (classic)
        return factory<World_terrain_view_factory>("Korvane2");
    return factory<World_terrain_view_factory_ovyx>("Ovyx");
}

World_stream_view_factory_base const& stream_factory(bool classic)
{
    if (classic)
        return factory<World_stream_view_factory>("Korvane2");
    return factory<World_stream_view_factory_ovyx>("Ovyx");
}

// Grass with swamp and snow patches, each corner of a patch drawable.
Terrain_matrix patched_map()
{
    Terrain_matrix map(side, std::vector<Terrain>(side, Grass));
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            if ((x / 12 + y / 12) % 4 == 1)
                map[std::size_t(x)][std::size_t(y)] = (x / 12) % 2 ? Swamp : Snow;
    return map;
}

void rebuild_views(World_terrain_view_factory_base const& factory, Terrain_matrix const& map, QRegion const& tiles)
{
    for (QRect const& r : tiles)
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                benchmark::DoNotOptimize(factory.create(map, QPoint(x, y), -1));
}

// What the editor does after a 20 x 20 stroke of dirt: repair the painted terrain,
// find the tiles whose look changed, and make their views anew.
void BM_paint_20x20_repair_and_rebuild(benchmark::State& state)
{
    auto const& factory = terrain_factory(state.range(0) == 1);
    Terrain_matrix const base = patched_map();
    QRegion const painted(100, 100, 20, 20);
    std::size_t rebuilt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Terrain_matrix map = base;
        for (int x = 100; x < 120; ++x)
            for (int y = 100; y < 120; ++y)
                map[std::size_t(x)][std::size_t(y)] = Dirt;
        state.ResumeTiming();
        QRegion repaired;
        factory.validate_map(&map, painted, Dirt, &repaired);
        QRegion const region = painted | repaired;
        QRegion changed;
        factory.validate_view(map, region, base, &changed);
        QRegion const tiles = region | changed;
        rebuild_views(factory, map, tiles);
        rebuilt = std::size_t(tiles.rectCount());
    }
    state.counters["rects"] = double(rebuilt);
}
BENCHMARK(BM_paint_20x20_repair_and_rebuild)->Arg(1)->Arg(0)->ArgName("classic")->Unit(benchmark::kMicrosecond);

void BM_terrain_views_of_a_whole_map(benchmark::State& state)
{
    auto const& factory = terrain_factory(state.range(0) == 1);
    Terrain_matrix const map = patched_map();
    for (auto _ : state)
        rebuild_views(factory, map, QRegion(0, 0, side, side));
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_terrain_views_of_a_whole_map)->Arg(1)->Arg(0)->ArgName("classic")->Unit(benchmark::kMillisecond);

// Six rivers and six roads of 250 tiles each, with crossings and bends.
Map stream_map()
{
    Map map;
    map.init(QSize(side, side));
    for (int line = 0; line < 12; ++line) {
        Stream const s = line < 6 ? Stream(line % 4) : Stream(Road_dirt + line % 3);
        for (int i = 0; i < 250; ++i) {
            int const y = 10 + line * 20 + (i / 25) % 2;
            map.add_stream(s, QPoint(i, y));
        }
    }
    return map;
}

void BM_stream_views_of_3000_tiles(benchmark::State& state)
{
    auto const& factory = stream_factory(state.range(0) == 1);
    Map const map = stream_map();
    std::vector<std::pair<Stream, QPoint>> tiles;
    std::vector<Stream> streams;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            map.get_streams(QPoint(x, y), &streams);
            for (Stream s : streams)
                tiles.emplace_back(s, QPoint(x, y));
        }
    for (auto _ : state)
        for (auto const& [s, p] : tiles)
            benchmark::DoNotOptimize(factory.create(s, p, map, -1));
    state.counters["tiles"] = double(tiles.size());
}
BENCHMARK(BM_stream_views_of_3000_tiles)->Arg(1)->Arg(0)->ArgName("classic")->Unit(benchmark::kMillisecond);

} // namespace
