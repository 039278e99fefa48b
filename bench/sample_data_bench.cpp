// Every build runs the sample data generator: from scratch it must take at most
// 10 s, and at most 2 s when nothing changes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Only builds the shell command. Every path is quoted, QT_QPA_PLATFORM applies to that command
// alone, and stderr is discarded. KORVANE_SAMPLE_GENERATOR must be defined when this file is
// compiled.
std::string generate_into(std::filesystem::path const& root)
{
    std::string const r = root.string();
    return std::string("QT_QPA_PLATFORM=offscreen \"") + KORVANE_SAMPLE_GENERATOR + "\" --graphic \"" + r
        + "/Data/View/Graphic\" --localization \"" + r + "/Localization\" --settings \"" + r
        + "/Release/Config.xml\" --help-images \"" + r + "/help\" --resources \"" + r + "/generated\" 2>/dev/null";
}

// Deletes the folder and its contents; a missing folder is not an error.
std::filesystem::path fresh_folder()
{
    auto const folder = std::filesystem::temp_directory_path() / "korvane_sample_data_bench";
    std::filesystem::remove_all(folder);
    return folder;
}

void BM_generate_from_scratch(benchmark::State& state)
{
    auto const folder = std::filesystem::temp_directory_path() / "korvane_sample_data_bench";
    for (auto _ : state) {
        state.PauseTiming();
        // Runs untimed, so each timed generation starts from an empty folder.
        fresh_folder();
        state.ResumeTiming();
        if (std::system(generate_into(folder).c_str()) != 0)
            state.SkipWithError("the generator failed");
    }
    // Also runs if an iteration was skipped with an error.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_generate_from_scratch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_generate_with_nothing_to_change(benchmark::State& state)
{
    auto const folder = fresh_folder();
    // An untimed first run fills the folder, so the timed runs find their outputs already present.
    if (std::system(generate_into(folder).c_str()) != 0)
        state.SkipWithError("the generator failed");
    for (auto _ : state)
        if (std::system(generate_into(folder).c_str()) != 0)
            state.SkipWithError("the generator failed");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_generate_with_nothing_to_change)->Unit(benchmark::kMillisecond)->Iterations(3);

}
