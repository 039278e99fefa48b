#include <engine/Model/Router.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The largest map side a map file can hold.
QSize const largest_map(255, 255);
QPoint const top_left(0, 0);
QPoint const bottom_right(254, 254);

void BM_Router_construction(benchmark::State& state)
{
    for (auto _ : state) {
        Korvane::Router router(largest_map);
        benchmark::DoNotOptimize(router);
    }
}
BENCHMARK(BM_Router_construction)->Unit(benchmark::kMillisecond);

// A new start each time, so every query runs the shortest-path search.
void BM_Router_corner_to_corner_with_search(benchmark::State& state)
{
    Korvane::Router router(largest_map);
    std::vector<QPoint> route;
    double length = 0.0;
    for (auto _ : state) {
        router.set_begin_pos(top_left);
        router.get_route(bottom_right, &route, &length);
        benchmark::DoNotOptimize(route.data());
    }
}
BENCHMARK(BM_Router_corner_to_corner_with_search)->Unit(benchmark::kMillisecond);

// Same start: the tables are already there and only the route is read back.
void BM_Router_corner_to_corner_on_computed_tables(benchmark::State& state)
{
    Korvane::Router router(largest_map);
    std::vector<QPoint> route;
    double length = 0.0;
    router.get_route(bottom_right, &route, &length);
    for (auto _ : state) {
        router.get_route(bottom_right, &route, &length);
        benchmark::DoNotOptimize(route.data());
    }
}
BENCHMARK(BM_Router_corner_to_corner_on_computed_tables)->Unit(benchmark::kMicrosecond);

} // namespace
