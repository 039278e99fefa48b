// Opening and saving a full-size map file as the editor does, view data included, and
// one terrain edit of a 20 x 20 region through the edit controller with its undo.
// The own graphics set's factories of the sample data read and write the views; no
// scene is built.
#include <editor/Src/Config.h>
#include <editor/Src/File_controller.h>
#include <editor/Src/Map_view_data.h>
#include <editor/Src/Stream_view_layout.h>
#include <editor/tests/support/Editor_fixture.h>

#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_ovyx.h>

#include <bench/Bench_application.h>

#include <benchmark/benchmark.h>

#include <boost/filesystem.hpp>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <random>
#include <set>

namespace {

namespace fs = boost::filesystem;
using namespace Korvane;

constexpr int side = 255;
constexpr int object_count = 8000;
constexpr int stream_tile_count = 3000;

fs::path graphics_root()
{
    return fs::path(KORVANE_SAMPLE_ROOT) / "Data" / "View" / "Graphic" / "Ovyx";
}

// Views of every class of map object in the sample catalogue.
char const* const view_ids[] = {
    "minihero_human", "minihero_elf", "town_human", "town_undead", "creature_00", "creature_07", "creature_15",
    "creature_rnd_00", "artefact_00", "artefact_11", "resource_01", "resource_05", "object_sawmill",
    "object_gold_mine", "lighthouse", "object_tavern", "object_watermill", "object_event", "object_sign",
    "flowers_01", "stump_01", "campfire_01", "pond_01", "Obstacle_Crater_01",
};

// The editor without its window: settings, model, history, controllers, the own set's
// factories and a view that reads and writes the view data of the map it shows.
struct Editor {
    Editor()
    {
        QString const root = folder.path();
        QDir().mkpath(root + "/editor/Release");
        QDir().mkpath(root + "/home");
        for (char const* program_folder : {"Debug", "Release"}) {
            QString const shipped = QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/%1/Config.xml").arg(program_folder);
            if (QFile::copy(shipped, root + "/editor/Release/Config.xml"))
                break;
        }
        Program_folders folders;
        folders.program_folder = fs::path(root.toStdString()) / "editor" / "Release";
        folders.user_data_folder = fs::path(root.toStdString()) / "home";
        config = std::make_unique<Config>(folders);
        model.stack.set_max_size(config->max_undo_stack_size());
        factories.terrain = &terrain_factory;
        factories.stream = &stream_factory;
        factories.object = &object_factory;
        factories.stream_layout = stream_view_layout_of(stream_factory);
        model.view.write_view_data = [this](boost::archive::binary_oarchive& ar, std::uint16_t version) {
            shown.save(ar, version, model.map, factories);
        };
        model.view.read_view_data = [this](boost::archive::binary_iarchive& ar, std::uint16_t version) {
            shown.load(ar, version, model.map, factories);
        };
        path = fs::path(root.toStdString()) / "full.map";
    }

    void build_full_map()
    {
        std::mt19937 random(2026);
        auto const pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        files.new_map(QSize(side, side));
        model.specifications.set_ls({37, 38});
        // Painted in patches, as a designer paints: a random terrain per 12 x 12 block.
        std::vector<Terrain> patches;
        for (int i = 0; i < 22 * 22; ++i)
            patches.push_back(Terrain(pick(terrain_count)));
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                model.map.set_terrain(patches[std::size_t(x / 12 * 22 + y / 12)], QPoint(x, y));
        std::set<std::pair<int, int>> stream_tiles;
        while (int(stream_tiles.size()) < stream_tile_count)
            stream_tiles.emplace(pick(side), pick(side));
        for (auto const& [x, y] : stream_tiles)
            model.map.add_stream(Stream(pick(stream_count)), QPoint(x, y));
        for (int i = 0; i < object_count; ++i) {
            auto const view = object_factory.create(view_ids[pick(int(std::size(view_ids)))]);
            auto const object = object_factory.create(view);
            model.map.add_object(object, QPoint(pick(side), pick(side)));
            model.specifications.add_object(object);
            shown.object_views.push_back(view);
        }
        Terrain_matrix terrain;
        assign(&terrain, QSize(side, side), Grass);
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                set(&terrain, QPoint(x, y), model.map.terrain(QPoint(x, y)));
        for (int x = 0; x < side; ++x) {
            for (int y = 0; y < side; ++y) {
                QPoint const tile(x, y);
                shown.terrain_views.push_back(terrain_factory.create(terrain, tile, -1));
                std::vector<Stream> streams;
                model.map.get_streams(tile, &streams);
                if (!streams.empty())
                    shown.stream_views.push_back(
                        {streams.front(), tile, stream_factory.create(streams.front(), tile, model.map, -1)});
            }
        }
        files.save_map(path);
    }

    // Before anything that loads pictures, and kept to the end of the process like the
    // editor that outlives it: the factories' pictures must not outlive the application.
    struct Application {
        Application() { Bench::ensure_application<QGuiApplication>(); }
    } application;
    QTemporaryDir folder;
    std::unique_ptr<Config> config;
    Editor_test::Editor_fixture model;
    World_terrain_view_factory_ovyx terrain_factory{graphics_root()};
    World_stream_view_factory_ovyx stream_factory{graphics_root()};
    World_object_view_factory object_factory{graphics_root()};
    Map_view_factories factories;
    Map_view_data shown;
    File_controller files{config.get(), &model.map, &model.specifications, &model.pool, &model.stack, &model.view};
    fs::path path;
};

Editor& full_editor()
{
    static Editor* const editor = [] {
        auto* built = new Editor;
        built->build_full_map();
        return built;
    }();
    return *editor;
}

void BM_open_full_map_file(benchmark::State& state)
{
    Editor& editor = full_editor();
    for (auto _ : state) {
        state.PauseTiming();
        editor.files.close_map();
        // The window lets go of the views of the closed map.
        editor.shown = Map_view_data();
        state.ResumeTiming();
        editor.files.open_map(editor.path);
    }
    state.counters["file_bytes"] = double(fs::file_size(editor.path));
    state.counters["objects"] = double(editor.shown.object_views.size());
}
BENCHMARK(BM_open_full_map_file)->Unit(benchmark::kMillisecond);

// The same without the view data, to tell the model's share from the views'.
void BM_open_full_map_file_model_only(benchmark::State& state)
{
    Editor& editor = full_editor();
    auto const read_view_data = editor.model.view.read_view_data;
    editor.model.view.read_view_data.clear();
    for (auto _ : state) {
        state.PauseTiming();
        editor.files.close_map();
        state.ResumeTiming();
        editor.files.open_map(editor.path);
    }
    editor.model.view.read_view_data = read_view_data;
}
BENCHMARK(BM_open_full_map_file_model_only)->Unit(benchmark::kMillisecond);

void BM_save_full_map_file(benchmark::State& state)
{
    Editor& editor = full_editor();
    for (auto _ : state)
        editor.files.save_map(editor.path);
}
BENCHMARK(BM_save_full_map_file)->Unit(benchmark::kMillisecond);

// One brush stroke of 20 x 20 tiles, committed as one record: the model change, its
// undo and redo calls and the record.
void BM_terrain_edit_20x20(benchmark::State& state)
{
    Editor& editor = full_editor();
    int stroke = 0;
    for (auto _ : state) {
        editor.model.undo.begin();
        editor.model.edits.set_terrain(Terrain(stroke++ % terrain_count), QRegion(100, 100, 20, 20));
        editor.model.undo.commit("Place", true);
    }
}
BENCHMARK(BM_terrain_edit_20x20)->Unit(benchmark::kMicrosecond);

void BM_terrain_undo_20x20(benchmark::State& state)
{
    Editor& editor = full_editor();
    int stroke = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.model.undo.begin();
        editor.model.edits.set_terrain(Terrain(stroke++ % terrain_count), QRegion(100, 100, 20, 20));
        editor.model.undo.commit("Place", true);
        state.ResumeTiming();
        editor.model.undo.undo();
    }
}
BENCHMARK(BM_terrain_undo_20x20)->Unit(benchmark::kMicrosecond);

}
