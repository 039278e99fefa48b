#include <engine/View/Graphic/Common/Animation_manager.h>

#include <bench/Bench_application.h>
#include <bench/Between_ticks.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstddef>
#include <random>
#include <vector>

// One tick of a manager that drives a scene's worth of animated pictures: 10,000
// records of 1 to 8 frames with delays of 1 to 10 ticks, callbacks doing nothing, the
// ticks as far apart as the program's.
namespace {

class Delays_animation : public Korvane::Animation_base {
public:
    explicit Delays_animation(std::vector<int> delays)
        : delays_(std::move(delays))
    {
    }
    int frames_count() const override { return int(delays_.size()); }
    int frame_delay(int frame) const override { return delays_[std::size_t(frame)]; }
    void draw(int, QPainter*, QRectF const&) const override {}
    QPainterPath shape(int, QPoint const&, QRectF const&) const override { return QPainterPath(); }

private:
    std::vector<int> delays_;
};

void BM_manager_tick_10000_records(benchmark::State& state)
{
    Bench::ensure_application<QCoreApplication>();
    Korvane::Animation_manager manager;
    manager.set_active(true);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> frames(1, 8), delay(1, 10);
    for (int i = 0; i < 10000; ++i) {
        std::vector<int> delays(std::size_t(frames(random)));
        for (int& d : delays)
            d = delay(random);
        manager.add(boost::shared_ptr<Korvane::Animation_base>(new Delays_animation(delays)),
                    [](Korvane::Animation_manager::Handle, int) {}, i % 2 == 0 ? -1 : 0);
    }
    Bench::Between_ticks between;
    for (auto _ : state) {
        state.PauseTiming();
        between.pass();
        state.ResumeTiming();
        manager.tick();
    }
}
// 100 ticks 20 ms apart take two seconds.
BENCHMARK(BM_manager_tick_10000_records)->Unit(benchmark::kMicrosecond)->Iterations(100);

} // namespace
