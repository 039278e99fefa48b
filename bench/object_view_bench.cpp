/*
 * Times reading one object view from XML and composing its static animation, split into whole-path
 * runs with an empty or a filled Pixmaps_cache, the file read alone, one static frame's
 * composition alone, and static_animation alone. catalogue() builds an offscreen QGuiApplication
 * and then a Catalogue that writes the view file and its two pictures into a temporary folder.
 * This happens once per run, and every benchmark reaches the files through it. Benchmarks that
 * keep one cache across iterations time lookups in an already filled cache.
 */
#include <engine/View/Graphic/Factory/World_object_view.h>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

// A typical object view: a 2 x 2 town-like footprint whose frames take a body
// from a BMP sheet, with four pieces restricted by dependencies (owner flags in
// the two static frames) and static, movement and rotation animations.
namespace {

using Korvane::World_object_view;

// Catalogue's constructor fills %STATIC% and %BODY%, so the static animation gets two copies of
// the static frame, movement two body frames and rotation one.
char const* const view_xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ObjectView Name="Keep" Description="A small keep" Place="land" Width="2" Height="2">
 <PassabilityMatrix>
  <Cell X="0" Y="0" Passability="no"/>
  <Cell X="1" Y="0" Passability="no"/>
  <Cell X="0" Y="1" Passability="no"/>
  <Cell X="1" Y="1" Passability="trigger"/>
 </PassabilityMatrix>
 <Animation Type="static">%STATIC% %STATIC%</Animation>
 <Animation Type="movement">%BODY% %BODY%</Animation>
 <Animation Type="rotation">%BODY%</Animation>
</ObjectView>
)";

char const* const body_xml = R"(
  <Frame Delay="25">
   <ImagesMatrix>
    <Cell X="0" Y="0">
     <Image Path="objects/keep.bmp" Mirror="0" RectLeft="0" RectTop="0" RectWidth="64" RectHeight="64" OffsetX="0" OffsetY="0"/>
    </Cell>
   </ImagesMatrix>
  </Frame>)";

// Cell (0,0) layers a flag over the body for Player Red only; cell (1,1) holds a mirrored flag for
// Red or Blue. Both rects end by x=96, inside the 256-wide flags.png.
char const* const static_xml = R"(
  <Frame Delay="25">
   <ImagesMatrix>
    <Cell X="0" Y="0">
     <Image Path="objects/keep.bmp" Mirror="0" RectLeft="0" RectTop="0" RectWidth="64" RectHeight="64" OffsetX="0" OffsetY="0"/>
     <Image Path="objects/flags.png" Mirror="0" RectLeft="32" RectTop="0" RectWidth="32" RectHeight="16" OffsetX="16" OffsetY="4">
      <Dependency Name="Player"><Value>Red</Value></Dependency>
     </Image>
    </Cell>
    <Cell X="1" Y="1">
     <Image Path="objects/flags.png" Mirror="1" RectLeft="64" RectTop="0" RectWidth="32" RectHeight="16" OffsetX="0" OffsetY="4">
      <Dependency Name="Player"><Value>Red</Value><Value>Blue</Value></Dependency>
     </Image>
    </Cell>
   </ImagesMatrix>
  </Frame>)";

// Red appears in both flag pieces' Value lists; Terrain and TownHasCastle are named by no
// Dependency in the file.
Korvane::Dependency_values const values = {{"Player", "Red"}, {"Terrain", "Grass"}, {"TownHasCastle", "Yes"}};

class Catalogue {
public:
    // Picture sizes cover every rect in the XML: 128 x 64 holds the 64 x 64 body rect, 256 x 32
    // the flag rects. The loop marks every third column, at row x % 64, e.g. x = 66 at row 2.
    Catalogue()
    {
        QDir(dir_.path()).mkpath("objects");
        QDir(dir_.path()).mkpath("xml");
        QImage sheet(128, 64, QImage::Format_RGB32);
        sheet.fill(QColor(0x80, 0x60, 0x40));
        for (int x = 0; x < 128; x += 3)
            sheet.setPixel(x, x % 64, 0xFFFF00FF);
        sheet.save(dir_.filePath("objects/keep.bmp"), "BMP");
        QImage flags(256, 32, QImage::Format_ARGB32);
        flags.fill(QColor(200, 0, 0, 255));
        flags.save(dir_.filePath("objects/flags.png"));
        QFile file(dir_.filePath("xml/keep.xml"));
        file.open(QIODevice::WriteOnly);
        // Neither inserted fragment contains a placeholder, so the order of the two replacements
        // does not change the result.
        file.write(QString(view_xml).replace("%STATIC%", static_xml).replace("%BODY%", body_xml).toUtf8());
    }

    // The folder that holds objects/ and xml/.
    boost::filesystem::path root() const { return dir_.path().toStdString(); }
    boost::filesystem::path view_file() const { return dir_.filePath("xml/keep.xml").toStdString(); }

private:
    // Deleted with the Catalogue; as a function static in catalogue() it lasts until program exit.
    QTemporaryDir dir_;
};

Catalogue const& catalogue()
{
    // Statics are built in declaration order: environment, then application, then files. argc and
    // argv stay alive for as long as the QGuiApplication exists.
    static int argc = 1;
    static char name[] = "object_view_bench";
    static char* argv[] = {name, nullptr};
    // The last argument 0 keeps any QT_QPA_PLATFORM already set in the environment.
    static bool const offscreen = setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0;
    static QGuiApplication app(argc, argv);
    static Catalogue const files;
    (void)offscreen;
    return files;
}

// What the factory and the scene do for a view seen for the first time: read
// the file (checking its pictures) and make the static animation for one
// object, which composes each static frame.
void read_and_compose(World_object_view::Pixmaps_cache& cache)
{
    World_object_view view;
    view.set_tile_size(QSizeF(32, 32));
    view.set_pixmaps_cache(&cache);
    view.load(catalogue().view_file());
    benchmark::DoNotOptimize(view.static_animation(values));
}

void BM_object_view_read_and_compose_cold(benchmark::State& state)
{
    Catalogue const& files = catalogue();
    for (auto _ : state) {
        // A new cache each iteration, so every pass starts with nothing cached.
        World_object_view::Pixmaps_cache cache(files.root());
        read_and_compose(cache);
    }
}
BENCHMARK(BM_object_view_read_and_compose_cold)->Unit(benchmark::kMicrosecond);

void BM_object_view_read_and_compose_warm(benchmark::State& state)
{
    World_object_view::Pixmaps_cache cache(catalogue().root());
    // One untimed pass fills the cache before timing starts.
    read_and_compose(cache);
    for (auto _ : state)
        read_and_compose(cache);
}
BENCHMARK(BM_object_view_read_and_compose_warm)->Unit(benchmark::kMicrosecond);

void BM_object_view_compose_static_frame(benchmark::State& state)
{
    World_object_view::Pixmaps_cache cache(catalogue().root());
    World_object_view::Data data;
    // Loaded once, untimed; the loop times only build on the first of the two static frames.
    World_object_view::load(catalogue().view_file(), &data);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            World_object_view::build(QSizeF(32, 32), data.size, data.static_frames[0], values, cache));
}
BENCHMARK(BM_object_view_compose_static_frame)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

void BM_object_view_read_file(benchmark::State& state)
{
    Catalogue const& files = catalogue();
    for (auto _ : state) {
        World_object_view::Data data;
        World_object_view::load(files.view_file(), &data);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_object_view_read_file)->Unit(benchmark::kMicrosecond);

void BM_object_view_make_static_animation(benchmark::State& state)
{
    World_object_view::Pixmaps_cache cache(catalogue().root());
    for (auto _ : state) {
        // Construction and load are excluded; the view is destroyed at the end of each iteration,
        // inside the timed part. The cache outlives the loop, so from the second iteration on its
        // pictures are already held.
        state.PauseTiming();
        auto view = std::make_unique<World_object_view>();
        view->set_tile_size(QSizeF(32, 32));
        view->set_pixmaps_cache(&cache);
        view->load(catalogue().view_file());
        state.ResumeTiming();
        benchmark::DoNotOptimize(view->static_animation(values));
    }
}
BENCHMARK(BM_object_view_make_static_animation)->Unit(benchmark::kMicrosecond);

} // namespace
