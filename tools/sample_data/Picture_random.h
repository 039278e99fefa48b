#pragma once

#include <QString>

#include <cstdint>
#include <random>

namespace Sample_data {

// The random numbers of one picture, seeded from its path relative to its output
// folder, so that adding a picture changes no other. Numbers are mapped with plain
// arithmetic, never with a distribution, whose sequences differ between libraries.
class Picture_random
{
public:
    explicit Picture_random(QString const& relative_path);

    // A number in [0, n).
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    // A number in [low, high].
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    std::mt19937 engine_;
};

}
