/*
 * Replays the map model fuzzer's corpus and the golden hex map files through the same round trip
 * the fuzzer uses, without a fuzzing build.
 */
#include <engine/tests/support/Map_model_round_trip.h>
#include <tests/support/Archive_bytes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using korvane_test::Round_trip;

namespace {

// Lists the regular files with the given extension, an empty one matching files without an
// extension. They are sorted so that the order of checks does not depend on the directory.
std::vector<std::filesystem::path> files_in(std::filesystem::path const& folder, std::string const& extension)
{
    std::vector<std::filesystem::path> files;
    for (auto const& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// The map model fuzzer's corpus of past findings and chosen inputs replays in every
// test run: each input is refused cleanly or loads and comes back stable.
TEST(Fuzz_corpus, every_input_is_refused_cleanly_or_comes_back_stable)
{
    auto const inputs = files_in(std::filesystem::path(KORVANE_TEST_DATA) / ".." / "fuzz" / "corpus", "");
    // An empty list fails, so a wrong path cannot pass with nothing checked.
    ASSERT_FALSE(inputs.empty());
    int stable = 0;
    for (auto const& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        Round_trip const result = korvane_test::round_trip(korvane_test::read_file(input.string()));
        EXPECT_TRUE(result == Round_trip::refused || result == Round_trip::stable) << int(result);
        stable += result == Round_trip::stable;
    }
    EXPECT_GT(stable, 0) << "the corpus holds maps that load";
}

TEST(Fuzz_corpus, golden_map_files_come_back_stable)
{
    auto const files = files_in(KORVANE_TEST_DATA, ".hex");
    ASSERT_FALSE(files.empty());
    for (auto const& file : files) {
        SCOPED_TRACE(file.filename().string());
        // The golden files hold their bytes as hex text, converted before the round trip.
        std::string const bytes = korvane_test::from_hex(korvane_test::read_file(file.string()));
        EXPECT_EQ(korvane_test::round_trip(bytes), Round_trip::stable);
    }
}
