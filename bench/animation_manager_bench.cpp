#include <engine/View/Graphic/Common/Animation_manager.h>

#include <bench/Bench_application.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstddef>
#include <random>
#include <thread>
#include <vector>

// One tick of a manager that drives a scene's worth of animated pictures: 10,000
// records of 1 to 8 frames with delays of 1 to 10 ticks, callbacks doing nothing. The
// program ticks every 20 ms and repaints in between, so that the records are no longer
// in the processor's caches when the next tick comes: the ticks here are as far apart,
// with more memory than the repaint of a whole screen passed through the caches
// meanwhile, outside the measured time.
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

// A screen of 1280 x 1024 pixels of 4 bytes is 5 MiB.
void repaint_in_between(std::vector<char>& screen)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (std::size_t i = 0; i < screen.size(); i += 64)
        screen[i] = char(screen[i] + 1);
    benchmark::DoNotOptimize(screen.data());
}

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
    std::vector<char> screen(std::size_t(8) << 20);
    for (auto _ : state) {
        state.PauseTiming();
        repaint_in_between(screen);
        state.ResumeTiming();
        manager.tick();
    }
}
// 100 ticks 20 ms apart take two seconds.
BENCHMARK(BM_manager_tick_10000_records)->Unit(benchmark::kMicrosecond)->Iterations(100);

} // namespace
