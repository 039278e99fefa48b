#include <engine/tests/support/Map_model_round_trip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Feeds arbitrary bytes to the reader of a map file's model part. Besides a broken
// round trip, a crash, a sanitizer report, a hang, a huge allocation or an exception
// other than the expected two is a finding.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    using korvane_test::Round_trip;
    Round_trip const result = korvane_test::round_trip(std::string(reinterpret_cast<char const*>(data), size));
    if (result != Round_trip::refused && result != Round_trip::stable)
        std::abort();
    return 0;
}
