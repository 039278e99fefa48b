#pragma once

// What passes between two ticks of the animation manager in the program: its timer ticks
// every 20 ms, and meanwhile the repaint of the screen (1280 x 1024 pixels of 4 bytes, 5
// MiB) and the other programs of the machine pass more memory through the processor's
// caches than they hold, so that a tick no longer finds its records and items there.
// Benchmarks of a tick pass this outside their measured time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

namespace Bench {

class Between_ticks {
public:
    void pass()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (std::size_t i = 0; i < memory_.size(); i += 64)
            memory_[i] = char(memory_[i] + 1);
        benchmark::DoNotOptimize(memory_.data());
    }

private:
    std::vector<char> memory_ = std::vector<char>(std::size_t(8) << 20);
};

}
