/*
 * Builds a temporary graphics root holding 150 identical view files under distinct ids, plus a
 * "lighthouse" view whose flag picture is a truncated PNG. It then times World_object_view_factory
 * making every view and an object from it, first with a new factory and then with one already
 * used. A third benchmark times asking 309 times for the view that cannot be made. start_gui runs
 * from Catalogue_folder's constructor, so the offscreen application exists before any image is
 * written. The folder is built once, on first use of catalogue().
 */
#include <engine/Model/Object_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Utf8_paths.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <vector>

// A graphics root of 150 object views as a catalogue holds them: towns, heroes,
// creatures, artifacts, resources, sites, triggers and decorations, each a 3 x 2
// footprint with a static animation of two frames of layered pieces that depend
// on the owner.
namespace {

using namespace Korvane;

// Number of ids written and listed in ids(); the cut view is extra.
constexpr int view_count = 150;

// The static unique_ptr makes later calls return at once. qputenv overwrites any existing
// QT_QPA_PLATFORM, and both environment changes come before the application is constructed.
void start_gui()
{
    static int argc = 1;
    static char name[] = "object_view_factory_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> application;
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Tovrik::Filesystem::use_utf8_paths();
    application.reset(new QGuiApplication(argc, argv));
}

// number % 8 picks a pattern and number % 20 fills its %02d; patterns without one ignore it. The
// appended _number makes every id distinct: 42 gives pattern 2, "creature_02", then
// "creature_02_42".
QString view_id(int number)
{
    static char const* const codes[] = {"town_human", "hero_knight", "creature_%02d", "artefact_%02d",
                                        "resource_%02d", "object_gold_mine", "object_well", "tree_%02d"};
    QString const code = QString::asprintf(codes[number % 8], number % 20);
    return code + QString::asprintf("_%d", number);
}

// Two static frames of six cells (3 x 2). Each cell holds a 32 x 32 piece and an 8 x 8 flag at
// offset (4,4) that depends on Player being Red or Blue.
QByteArray view_file()
{
    QByteArray text = R"(<ObjectView Name="A view" Description="Its description" Place="land" Width="3" Height="2">
 <PassabilityMatrix>
  <Cell X="0" Y="0" Passability="no"/><Cell X="1" Y="0" Passability="no"/><Cell X="2" Y="0" Passability="yes"/>
  <Cell X="0" Y="1" Passability="no"/><Cell X="1" Y="1" Passability="trigger"/><Cell X="2" Y="1" Passability="yes"/>
 </PassabilityMatrix>
 <Animation Type="static">
)";
    for (int frame = 0; frame < 2; ++frame) {
        text += "  <Frame Delay=\"5\"><ImagesMatrix>\n";
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                text += QString::asprintf(
                            "   <Cell X=\"%d\" Y=\"%d\"><Image Path=\"piece.png\" Mirror=\"0\" RectLeft=\"0\" "
                            "RectTop=\"0\" RectWidth=\"32\" RectHeight=\"32\" OffsetX=\"0\" OffsetY=\"0\"/>"
                            "<Image Path=\"flag.png\" Mirror=\"0\" RectLeft=\"0\" RectTop=\"0\" RectWidth=\"8\" "
                            "RectHeight=\"8\" OffsetX=\"4\" OffsetY=\"4\"><Dependency Name=\"Player\"><Value>Red</Value>"
                            "<Value>Blue</Value></Dependency></Image></Cell>\n",
                            x, y)
                            .toUtf8();
        text += "  </ImagesMatrix></Frame>\n";
    }
    return text + " </Animation>\n</ObjectView>\n";
}

class Catalogue_folder {
public:
    // ids_ follows file order. flag.png must exist before write_view_with_a_cut_picture, which
    // reads it.
    Catalogue_folder()
    {
        start_gui();
        QDir(folder_.path()).mkdir("xml");
        QByteArray const text = view_file();
        for (int number = 0; number < view_count; ++number) {
            QFile file(folder_.filePath("xml/" + view_id(number) + ".xml"));
            file.open(QIODevice::WriteOnly);
            file.write(text);
            ids_.push_back(view_id(number));
        }
        // One 32 x 32 image saved under both names covers the 32 x 32 piece rect and the 8 x 8
        // flag rect.
        QImage piece(32, 32, QImage::Format_ARGB32);
        piece.fill(Qt::darkGreen);
        piece.save(folder_.filePath("piece.png"));
        piece.save(folder_.filePath("flag.png"));
        write_view_with_a_cut_picture();
    }

    Tovrik::Filesystem::wpath root() const { return Tovrik::Filesystem::from_qt_path(folder_.path()); }
    std::vector<QString> const& ids() const { return ids_; }
    // A view whose flag picture is cut short, so that it cannot be made.
    static QString cut_id() { return "lighthouse"; }

private:
    // Same view text with flag.png renamed to cut.png. cut.png holds the first half of flag.png's
    // bytes. cut_id is not in ids_, so only the refusal benchmark touches it.
    void write_view_with_a_cut_picture() const
    {
        QFile file(folder_.filePath("xml/" + cut_id() + ".xml"));
        file.open(QIODevice::WriteOnly);
        file.write(view_file().replace("flag.png", "cut.png"));
        QFile flag(folder_.filePath("flag.png"));
        flag.open(QIODevice::ReadOnly);
        QByteArray const whole = flag.readAll();
        QFile cut(folder_.filePath("cut.png"));
        cut.open(QIODevice::WriteOnly);
        cut.write(whole.left(whole.size() / 2));
    }

    QTemporaryDir folder_;
    std::vector<QString> ids_;
};

Catalogue_folder const& catalogue()
{
    static Catalogue_folder const folder;
    return folder;
}

void load_and_create_all(World_object_view_factory const& factory, std::vector<QString> const& ids)
{
    for (QString const& id : ids) {
        // The first create takes the id; the second takes what the first returned.
        auto const object = factory.create(factory.create(id));
        benchmark::DoNotOptimize(object.get());
    }
}

// A new factory, its catalogue included, then every view read from its file.
void BM_load_views_and_create_objects_cold(benchmark::State& state)
{
    auto const& folder = catalogue();
    for (auto _ : state) {
        // Constructed inside the loop, so building the factory is timed too.
        World_object_view_factory const factory(folder.root());
        load_and_create_all(factory, folder.ids());
    }
}
BENCHMARK(BM_load_views_and_create_objects_cold)->Unit(benchmark::kMillisecond);

// Every view already cached: only the lookups and the new objects.
void BM_load_views_and_create_objects_warm(benchmark::State& state)
{
    auto const& folder = catalogue();
    World_object_view_factory const factory(folder.root());
    // One untimed pass before timing, so timed passes find every view already made.
    load_and_create_all(factory, folder.ids());
    for (auto _ : state)
        load_and_create_all(factory, folder.ids());
}
BENCHMARK(BM_load_views_and_create_objects_warm)->Unit(benchmark::kMillisecond);

// A new factory asked for the view of each of 309 objects, as many lighthouses as the
// largest map holds, when the view's picture is cut short: every object is refused.
void BM_refuse_the_objects_of_a_view_that_cannot_be_made(benchmark::State& state)
{
    auto const& folder = catalogue();
    // 309 copies of one id. Each iteration's new factory starts without it; exceptions not derived
    // from std::exception would escape and end the run.
    std::vector<QString> const objects(309, Catalogue_folder::cut_id());
    for (auto _ : state) {
        World_object_view_factory const factory(folder.root());
        for (QString const& id : objects) {
            try {
                factory.create(id);
            } catch (std::exception const& refused) {
                benchmark::DoNotOptimize(&refused);
            }
        }
    }
}
BENCHMARK(BM_refuse_the_objects_of_a_view_that_cannot_be_made)->Unit(benchmark::kMillisecond);

} // namespace
