#include <engine/Model/Map.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Placement.h>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <random>

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

constexpr int map_side = 255;
constexpr int object_count = 8000;

// Three rows of blocked cells, entered from the bottom-middle one.
Object_ptr make_building()
{
    using Korvane::no;
    using Korvane::trigger;
    Korvane::Passability_matrix const columns{{no, no, no}, {no, no, trigger}, {no, no, no}};
    return boost::make_shared<Korvane::Object_decoration>(QSize(3, 3), columns);
}

// Diagonal bands of 16-tile blocks alternate between land and ocean, so that many
// tiles lie on a shore; buildings stand at fixed pseudo-random places, overlapping.
void fill_map(Korvane::Map* map)
{
    map->init(QSize(map_side, map_side));
    for (int x = 0; x < map_side; ++x)
        for (int y = 0; y < map_side; ++y)
            if ((x / 16 + y / 16) % 3 == 0)
                map->set_terrain(Korvane::Ocean, QPoint(x, y));

    std::mt19937 generator(20240611u);
    std::uniform_int_distribution<int> coordinate(0, map_side - 3);
    for (int i = 0; i < object_count; ++i)
        map->add_object(make_building(), QPoint(coordinate(generator), coordinate(generator)));
}

// Both tests of a 3 x 3 building at every tile of the map, as the editor asks them.
void BM_Placement_every_tile(benchmark::State& state)
{
    auto const place = Korvane::Place(state.range(0));
    Korvane::Map map;
    fill_map(&map);
    Object_ptr const candidate = make_building();

    int allowed = 0;
    for (auto _ : state) {
        allowed = 0;
        for (int x = 0; x < map_side; ++x) {
            for (int y = 0; y < map_side; ++y) {
                QPoint const p(x, y);
                bool const general = Korvane::can_place_object(candidate, p, map);
                bool const by_place = Korvane::can_place_object(candidate, p, place, map);
                allowed += general && by_place;
            }
        }
        benchmark::DoNotOptimize(allowed);
    }
    state.counters["allowed"] = allowed;
}
BENCHMARK(BM_Placement_every_tile)
    ->ArgName("place")
    ->DenseRange(Korvane::land, Korvane::any)
    ->Unit(benchmark::kMillisecond);

} // namespace
