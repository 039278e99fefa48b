// The editor's start as a user sees it: from spawning the program on a largest map
// (255 x 255 tiles, 8,000 objects, 3,000 tiles with rivers or roads) to the first paint
// of the map and the minimap, and the memory in use then. Run it under a virtual X
// server (tools/bench_start.sh); the program draws through it, this process offscreen.
#include <editor/tests/support/Window_fixture.h>

#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <benchmark/benchmark.h>

#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cstdlib>
#include <locale>
#include <random>
#include <set>

namespace {

using namespace Editor_test;

constexpr int side = 255;
constexpr int object_count = 8000;
constexpr int stream_tile_count = 3000;
constexpr int block = 5;

char const* const view_ids[] = {
    "minihero_human", "minihero_elf", "town_human", "town_undead", "creature_00", "creature_07", "creature_15",
    "creature_rnd_00", "artefact_00", "artefact_11", "resource_01", "resource_05", "object_sawmill",
    "object_gold_mine", "lighthouse", "object_tavern", "object_watermill", "object_event", "object_sign",
    "flowers_01", "stump_01", "campfire_01", "pond_01", "Obstacle_Crater_01",
};

// Kept to the end of the process: pictures of the factories must not outlive it.
void ensure_application()
{
    static QApplication* application = nullptr;
    if (application)
        return;
    boost::filesystem::path::imbue(
        std::locale(std::locale::classic(), new boost::filesystem::detail::utf8_codecvt_facet));
    static int argc = 1;
    static char name[] = "editor_start_bench";
    static char* argv[] = {name, nullptr};
    // This process builds the map offscreen; the program it starts uses the display.
    static QByteArray const display_platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(argc, argv);
    qputenv("QT_QPA_PLATFORM", display_platform);
}

// Ground in blocks of five kinds, rivers and roads, objects of every class, made
// through the window and saved by it.
fs::path const& largest_map()
{
    static fs::path const path = [] {
        ensure_application();
        fs::path const file = fs::path(KORVANE_SAMPLE_ROOT) / "bench-largest.map";
        Window_fixture f;
        std::mt19937 random(2026);
        auto const pick = [&random](int n) { return int(random() % unsigned(n)); };
        f.files.new_map(QSize(side, side));
        f.undo.begin();
        for (int x = 0; x < side; x += block) {
            for (int y = 0; y < side; y += block)
                f.window.set_terrain_callback(Korvane::Terrain(pick(5)), QRegion(x, y, block, block));
        }
        std::set<std::pair<int, int>> stream_tiles;
        while (int(stream_tiles.size()) < stream_tile_count)
            stream_tiles.emplace(pick(side), pick(side));
        for (auto const& [x, y] : stream_tiles)
            f.window.add_stream_callback(Korvane::Stream(pick(7)), QPoint(x, y));
        for (int i = 0; i < object_count; ++i) {
            auto const view = f.window.object_factory->create(view_ids[pick(int(std::size(view_ids)))]);
            auto const object = f.window.object_factory->create(view);
            f.window.update_manager->add_assoc(object, view);
            f.window.add_object_callback(object, QPoint(pick(side - 2), pick(side - 2)));
        }
        f.undo.commit("build", true);
        f.window.save_map_callback(file);
        return file;
    }();
    return path;
}

long kb_after(QString const& line, QString const& key)
{
    QRegularExpressionMatch const match = QRegularExpression(key + " ([0-9]+) kB").match(line);
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

void BM_spawn_to_first_paint_of_the_largest_map(benchmark::State& state)
{
    fs::path const& map = largest_map();
    QString const program = QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Release/KorvaneMapEditor");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KORVANE_EXIT_AFTER_FIRST_PAINT", "1");
    if (!environment.contains("DISPLAY"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    else
        environment.remove("QT_QPA_PLATFORM");
    QString line;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(program, {QString::fromStdString(map.string())});
        line.clear();
        while (!line.startsWith("first paint: ") && process.waitForReadyRead(30000)) {
            while (process.canReadLine() && !line.startsWith("first paint: "))
                line = QString::fromUtf8(process.readLine());
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        process.waitForFinished(30000);
        if (!line.startsWith("first paint: ")) {
            state.SkipWithError("the program printed no first-paint line");
            return;
        }
    }
    state.counters["VmRSS_MiB"] = double(kb_after(line, "VmRSS")) / 1024.0;
    state.counters["VmHWM_MiB"] = double(kb_after(line, "VmHWM")) / 1024.0;
    state.SetLabel(line.trimmed().toStdString());
}

} // namespace

BENCHMARK(BM_spawn_to_first_paint_of_the_largest_map)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9);
