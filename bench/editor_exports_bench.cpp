// The map's ways out of the editor and the automatic obstacles, at the largest sizes.
// Marks: a screenshot of a whole 255 x 255 map (8,000 objects, 3,000 stream tiles),
// 8160 x 8160, both files written, at most 1.7 s and 300 MiB peak for the process
// (peak_MiB); automatic placement over a marked 64 x 64 area at most 50 ms for every
// density; the zip archive of the map file at most 20 ms.
#include <bench/Bench_application.h>
#include <editor/Src/Map_archive.h>
#include <editor/Src/Obstacles_placer.h>
#include <editor/Src/Screenshot_writer.h>
#include <editor/tests/support/Test_view_factories.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/View/Graphic/Common/Animation_base.h>
#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/tests/support/Scene_stubs.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <boost/make_shared.hpp>

#include <sys/resource.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>

namespace {

using Korvane::Dependency_values;
using korvane_test::Stub_object_view;
using korvane_test::Stub_stream_view;
using korvane_test::Stub_terrain_view;

// With tiles of 32 pixels, a side of 255 tiles makes the whole map's picture 8160 x 8160 pixels.
constexpr int map_side = 255;
constexpr int tile = 32;


// The peak resident size of the whole process so far, earlier benchmarks included. On Linux
// ru_maxrss is in kilobytes, so one division by 1024 gives MiB.
double peak_rss_mib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// One picture drawn unscaled, like the views' own frames.
class Picture : public Korvane::Animation_base {
public:
    // The picture starts transparent, with an opaque rectangle inset 2 pixels on each side: a 32 x
    // 32 picture gets a 28 x 28 fill at (2, 2).
    Picture(QSize const& size, QColor const& colour) : picture_(size)
    {
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        painter.fillRect(QRect(QPoint(2, 2), size - QSize(4, 4)), colour);
    }
    int frames_count() const override { return 1; }
    int frame_delay(int) const override { return 1; }
    // The frame and the rectangle's size are ignored: the pixmap is drawn at its own size from the
    // rectangle's top left.
    void draw(int, QPainter* painter, QRectF const& rect) const override { painter->drawPixmap(rect.topLeft(), picture_); }
    // The shape is the pixmap's full rectangle at the offset, transparent border included; the
    // rectangle argument is not used.
    QPainterPath shape(int, QPoint const& offset, QRectF const&) const override
    {
        QPainterPath path;
        path.addRect(QRectF(offset, picture_.size()));
        return path;
    }

private:
    QPixmap picture_;
};

// A 255 x 255 scene built straight from stub views: 9 terrains, 7 streams and 9 object views of 1
// to 3 tiles a side. The fixed seed lays out the same map on every run.
struct Map_scene {
    Map_scene()
    {
        scene.init(QSizeF(tile, tile), QSize(map_side, map_side));
        std::vector<boost::shared_ptr<Stub_terrain_view>> terrain;
        std::vector<boost::shared_ptr<Stub_stream_view>> streams;
        std::vector<boost::shared_ptr<Stub_object_view>> objects;
        for (int kind = 0; kind < 9; ++kind)
            terrain.push_back(boost::make_shared<Stub_terrain_view>(
                boost::make_shared<Picture>(QSize(tile, tile), QColor::fromHsv(kind * 40, 200, 200))));
        for (int kind = 0; kind < 7; ++kind)
            streams.push_back(boost::make_shared<Stub_stream_view>(
                boost::make_shared<Picture>(QSize(tile, tile), QColor::fromHsv(200 + kind * 5, 255, 255, 160))));
        // Each object view has h rows of w 'n' cells, and a picture of w x h tiles.
        for (int w = 1; w <= 3; ++w)
            for (int h = 1; h <= 3; ++h)
                objects.push_back(boost::make_shared<Stub_object_view>(
                    "object", std::vector<std::string>(std::size_t(h), std::string(std::size_t(w), 'n')),
                    boost::make_shared<Picture>(QSize(w * tile, h * tile), QColor::fromHsv(w * 60 + h * 7, 180, 120))));
        std::mt19937 random(7);
        auto const pick = [&random](int n) { return int(random() % unsigned(n)); };
        for (int x = 0; x < map_side; ++x)
            for (int y = 0; y < map_side; ++y)
                scene.set_terrain_view(QPoint(x, y), terrain[std::size_t(pick(9))]);
        // Positions are drawn independently, so the 3,000 streams can share tiles.
        for (int i = 0; i < 3000; ++i)
            scene.add_stream_view(streams[std::size_t(pick(7))], QPoint(pick(map_side), pick(map_side)), 0);
        // Top-left corners run up to map_side - 3 = 252, so even a 3 x 3 object ends on tile 254,
        // inside the map.
        for (int i = 0; i < 8000; ++i)
            scene.add_object_view(objects[std::size_t(pick(9))], QPoint(pick(map_side - 2), pick(map_side - 2)),
                                  Dependency_values(), 0);
    }

    // The manager and the view are declared before the scene, which takes pointers to both. They
    // are built before it and destroyed after it.
    Korvane::Animation_manager manager;
    QGraphicsView view;
    Korvane::World_scene scene{nullptr, &view, &manager};
};

void BM_screenshot_of_a_whole_255_map(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Map_scene built;
    // Work queued while the scene was built runs here, outside the timed loop.
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    Screenshot_writer const writer(&built.scene, 200);
    // The whole map in scene pixels, from (0, 0) to (8160, 8160).
    QRect const source(0, 0, map_side * tile, map_side * tile);
    for (auto _ : state)
        writer.write(source, folder.filePath("x.png"), folder.filePath("x_preview.png"));
    // Read after the loop, so it holds the highest peak of all three iterations.
    state.counters["peak_MiB"] = peak_rss_mib();
    state.counters["png_MiB"] = double(QFile(folder.filePath("x.png")).size()) / 1048576.0;
}
// The iteration count is fixed at three, because each write covers the whole 8160 x 8160 picture.
BENCHMARK(BM_screenshot_of_a_whole_255_map)->Unit(benchmark::kMillisecond)->Iterations(3);

// Obstacle shapes as a catalogue has them: single cells, rows, columns, blocks, an
// L and a diagonal, in three groups.
struct Placement_setup {
    // A 96 x 96 map with random terrain in 5 kinds. The placement area (16, 16, 64, 64) leaves 16
    // tiles of margin on every side.
    Placement_setup()
    {
        map.init(QSize(96, 96));
        std::mt19937 random(11);
        for (int x = 0; x < 96; ++x)
            for (int y = 0; y < 96; ++y)
                map.set_terrain(Korvane::Terrain(random() % 5), QPoint(x, y));
        // In each shape 'X' blocks a cell, 'T' is a trigger and any other character is passable;
        // Shaped_view::passability reads them.
        factory.shapes = {{"r1", {"X"}},        {"r2", {"XX"}},         {"r3", {"XX", "XX"}},
                          {"r4", {"..", "XT", "X."}}, {"r5", {"XXX", ".X."}}, {"t1", {"X"}},
                          {"t2", {"XXX"}},      {"t3", {"X..", ".X.", "..X"}}, {"t4", {"X", "X", "X"}},
                          {"b1", {"XX."}},      {"b2", {".X", "XX"}},   {"b3", {"XXXX", "XXXX"}}};
        Korvane::World_object_view_factory_base::Obstacle_group rocks, trees, bushes;
        rocks.name = "Rocks";
        rocks.preferred_terrains = {"Dirt", "Wasteland"};
        rocks.obstacles = {"r1", "r2", "r3", "r4", "r5"};
        trees.name = "Trees";
        trees.preferred_terrains = {"Grass"};
        trees.obstacles = {"t1", "t2", "t3", "t4"};
        bushes.name = "Bushes";
        bushes.preferred_terrains = {"Swamp", "Grass"};
        bushes.obstacles = {"b1", "b2", "b3"};
        obstacles.groups = {rocks, trees, bushes};
    }

    struct Shaped_view : Editor_test::Test_object_view {
        Shaped_view(QString id, std::vector<std::string> rows) : Test_object_view(std::move(id)), shape(std::move(rows)) {}
        // The width is the first row's length and the height is the number of rows: {"..", "XT",
        // "X."} is 2 wide and 3 high. Every row is taken to be as long as the first.
        QSize size() const override { return QSize(int(shape.front().size()), int(shape.size())); }
        Korvane::Passability passability(QPoint const& cell) const override
        {
            // Rows are indexed by y and characters by x, so the cell must lie within size().
            char const c = shape[std::size_t(cell.y())][std::size_t(cell.x())];
            return c == 'X' ? Korvane::no : c == 'T' ? Korvane::trigger : Korvane::yes;
        }
        std::vector<std::string> shape;
    };
    struct Shaped_factory : Editor_test::Test_object_factory {
        std::map<QString, std::vector<std::string>> shapes;
        // shapes.at throws std::out_of_range for an id that is not in the table.
        View create(QString const& id) const override { return boost::make_shared<Shaped_view>(id, shapes.at(id)); }
    };

    Korvane::Map map;
    Korvane::Map_specifications specifications;
    Korvane::Hero_pool pool;
    // Game takes pointers to the three members declared above it, so they must come first.
    Korvane::Game game{&map, &specifications, &pool};
    Shaped_factory factory;
    Korvane::World_object_view_factory_base::Obstacles obstacles;
};

void BM_place_obstacles_over_64_by_64(benchmark::State& state)
{
    Placement_setup setup;
    Obstacles_placer const placer(&setup.game, &setup.factory, setup.obstacles);
    // state.range(0) is the density given by Arg: 0, 1 or 2.
    Obstacles_placement_options const options{{"Rocks", "Trees", "Bushes"}, int(state.range(0))};
    std::size_t placed = 0;
    for (auto _ : state)
        placed = placer.place(options, QRegion(16, 16, 64, 64)).size();
    state.counters["placed"] = double(placed);
}
BENCHMARK(BM_place_obstacles_over_64_by_64)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A map file's bytes as a full map lays them out: a record per tile with its terrain
// (painted in patches of 8 x 8 tiles, as designers paint), its picture variant and
// rarely a stream, then object records.
void BM_zip_archive_of_the_map_file(benchmark::State& state)
{
    QTemporaryDir folder;
    QByteArray bytes;
    std::mt19937 random(3);
    // Three bytes per tile in column order, with x = i / map_side: 255 * 255 * 3 = 195,075 bytes
    // before the object records.
    for (int i = 0; i < map_side * map_side; ++i) {
        int const x = i / map_side, y = i % map_side;
        // x / 8 and y / 8 pick the 8 x 8 patch, and the mix mod 9 gives one of nine terrains, 0 to
        // 8.
        bytes.append(char((x / 8 * 7 + y / 8 * 3) % 9));
        bytes.append(char(random() % 4));
        // About one tile in 16 gets a stream from 0 to 6; every other tile gets 0xff.
        bytes.append(char(random() % 16 == 0 ? random() % 7 : 0xff));
    }
    // Object records are appended back to back, with no separator.
    for (int i = 0; i < 8000; ++i)
        bytes.append(QByteArray("object-record-").append(QByteArray::number(int(random() % 400))));
    QString const map_path = folder.filePath("x.map");
    QFile map_file(map_path);
    map_file.open(QIODevice::WriteOnly);
    map_file.write(bytes);
    map_file.close();
    // Each iteration writes the archive to the same path.
    for (auto _ : state)
        make_map_archive(map_path, folder.filePath("x.zip"));
    state.counters["map_KiB"] = double(bytes.size()) / 1024.0;
}
BENCHMARK(BM_zip_archive_of_the_map_file)->Unit(benchmark::kMillisecond);

} // namespace
