// Building the main window's vocabulary and its tool panels, as the editor's start
// does once: both count in the time from program start to the first picture.

#include <bench/Bench_application.h>
#include <editor/Src/Config.h>
#include <editor/Src/Program_folders.h>
#include <editor/Src/View/Standard/Form/Form_eraser_tool/Form_eraser_tool.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>
#include <editor/Src/View/Standard/Form/Form_obstacle_tool/Form_obstacle_tool.h>
#include <editor/Src/View/Standard/Form/Form_river_tool/Form_river_tool.h>
#include <editor/Src/View/Standard/Form/Form_road_tool/Form_road_tool.h>
#include <editor/Src/View/Standard/Form/Form_terrain_tool/Form_terrain_tool.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <boost/filesystem.hpp>
#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>

#include <cstdlib>
#include <locale>
#include <memory>

namespace {

namespace fs = boost::filesystem;


// A development layout in a folder of its own: the sample settings beside the
// program and the sample translation files in the Localization folder.
class Sample_layout
{
public:
    Sample_layout()
    {
        QString const root = folder_.path();
        QDir().mkpath(root + "/editor/Release");
        QDir().mkpath(root + "/editor/Localization");
        QDir().mkpath(root + "/home");
        for (char const* program_folder : {"Debug", "Release"}) {
            QString const settings = QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/%1/Config.xml").arg(program_folder);
            if (QFile::copy(settings, root + "/editor/Release/Config.xml"))
                break;
        }
        QDir const localization(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization"));
        for (QString const& name : localization.entryList({"*.qm"}, QDir::Files))
            QFile::copy(localization.filePath(name), root + "/editor/Localization/" + name);
        Program_folders folders;
        folders.program_folder = fs::path(root.toStdString()) / "editor" / "Release";
        folders.user_data_folder = fs::path(root.toStdString()) / "home";
        config = std::make_unique<Config>(folders);
    }

    std::unique_ptr<Config> config;

private:
    QTemporaryDir folder_;
};

// The window's start, up to the scenes: the generated part, the action groups and
// the second redo key.
class Window : public Form_main
{
public:
    Window(Config* settings, Flag_icons* flags)
    {
        config = settings;
        flag_icons = flags;
        setup_ui();
        setup_action_groups();
        create_redo_shortcut();
    }
};

void BM_main_window_setup(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Sample_layout layout;
    fs::path const flags_folder = fs::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Flags";
    for (auto _ : state) {
        // Every start reads the flags afresh.
        auto flags = std::make_unique<Flag_icons>(flags_folder);
        auto window = std::make_unique<Window>(layout.config.get(), flags.get());
        state.PauseTiming();
        window.reset();
        flags.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_main_window_setup)->Unit(benchmark::kMillisecond);

void BM_tool_panels(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    for (auto _ : state) {
        auto host = std::make_unique<QWidget>();
        new Form_terrain_tool(host.get());
        new Form_river_tool(host.get());
        new Form_road_tool(host.get());
        new Form_eraser_tool(host.get());
        new Form_obstacle_tool(host.get());
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_tool_panels)->Unit(benchmark::kMillisecond);

}
