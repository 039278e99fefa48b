// The editor as a user starts it, whole processes: from spawning the program to the
// first paint of the map and the minimap, on a new map and on the largest map (255 x 255
// tiles, 8,000 objects, 3,000 tiles with rivers or roads), with the program's own
// timeline of its start, the memory in use then and the processor time and minor page
// faults of the process until then, which a busy machine changes less than the times on
// the clock; and from spawning it to its end when it takes the whole-map picture of a
// 32 x 32 and of the largest map once it has painted. The program draws on the display
// of this process when there is one (a virtual X server, tools/bench_start.sh), else
// offscreen; this process is offscreen.
// Marks: first paint of a new map at most 80 ms in the program's timeline (painted_ms);
// of the largest map at most 250 ms and 70 MiB; the whole-map picture of 32 x 32 at most
// 100 ms as a process, of the largest map at most 1.2 s and 120 MiB (VmHWM_MiB).

#include <bench/Sample_maps.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <string>

namespace {

QString const first_paint_prefix = QStringLiteral("first paint: ");

struct Run {
    QString line;
    double to_line_s = 0;
    double to_end_s = 0;
};

// The program's first-paint line, and when it came and when the program ended.
Run run_program(QStringList const& arguments, QString const& action_after_paint = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KORVANE_EXIT_AFTER_FIRST_PAINT", "1");
    if (!action_after_paint.isEmpty())
        environment.insert("KORVANE_TRIGGER_AFTER_FIRST_PAINT", action_after_paint);
    if (!environment.contains("DISPLAY"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    else
        environment.remove("QT_QPA_PLATFORM");
    QProcess process;
    process.setProcessEnvironment(environment);
    Run run;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Release/KorvaneMapEditor"), arguments);
    while (!run.line.startsWith(first_paint_prefix) && process.waitForReadyRead(30000)) {
        while (process.canReadLine() && !run.line.startsWith(first_paint_prefix))
            run.line = QString::fromUtf8(process.readLine()).trimmed();
    }
    run.to_line_s = double(clock.nsecsElapsed()) / 1e9;
    process.waitForFinished(60000);
    run.to_end_s = double(clock.nsecsElapsed()) / 1e9;
    return run;
}

double number_after(QString const& line, QString const& key)
{
    QRegularExpressionMatch const match = QRegularExpression(key + " (-?[0-9]+)").match(line);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// spawn_to_paint: the time to the first paint, else to the end of the program.
void measure(benchmark::State& state, QStringList const& arguments, bool to_the_end,
             QString const& action_after_paint = QString())
{
    Run run;
    for (auto _ : state) {
        run = run_program(arguments, action_after_paint);
        state.SetIterationTime(to_the_end ? run.to_end_s : run.to_line_s);
        if (!run.line.startsWith(first_paint_prefix)) {
            state.SkipWithError("the program printed no first-paint line");
            return;
        }
    }
    state.counters["painted_ms"] = number_after(run.line, "painted");
    if (!action_after_paint.isEmpty())
        state.counters["action_ms"] = number_after(run.line, "done at");
    state.counters["VmRSS_MiB"] = number_after(run.line, "VmRSS") / 1024.0;
    state.counters["VmHWM_MiB"] = number_after(run.line, "VmHWM") / 1024.0;
    state.counters["cpu_ms"] = number_after(run.line, "CPU");
    state.counters["minor_faults"] = number_after(run.line, "minor faults");
    state.SetLabel(run.line.toStdString());
}

QStringList map_argument(Editor_test::fs::path const& map)
{
    return {QString::fromStdString(map.string())};
}

QString const whole_map_picture = QStringLiteral("action_make_the_map_screenshot_entire");

void BM_spawn_to_first_paint_of_a_new_map(benchmark::State& state)
{
    measure(state, {}, false);
}

// The maps are made before the runs; manual time counts the runs alone.
void BM_spawn_to_first_paint_of_the_largest_map(benchmark::State& state)
{
    measure(state, map_argument(Bench::largest_map()), false);
}

void BM_whole_map_picture_of_32_by_32_as_a_process(benchmark::State& state)
{
    measure(state, map_argument(Bench::small_map()), true, whole_map_picture);
}

void BM_whole_map_picture_of_the_largest_map_as_a_process(benchmark::State& state)
{
    measure(state, map_argument(Bench::largest_map()), true, whole_map_picture);
}

void process_runs(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
}

BENCHMARK(BM_spawn_to_first_paint_of_a_new_map)->Apply(process_runs);
BENCHMARK(BM_spawn_to_first_paint_of_the_largest_map)->Apply(process_runs);
BENCHMARK(BM_whole_map_picture_of_32_by_32_as_a_process)->Apply(process_runs);
BENCHMARK(BM_whole_map_picture_of_the_largest_map_as_a_process)->Apply(process_runs);

} // namespace
