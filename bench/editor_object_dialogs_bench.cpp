// Opening the hero, town and monster dialogs over the sample catalogue: the time
// from the designer's double click to the filled dialog.

#include <bench/Bench_application.h>
#include <editor/Src/Config.h>
#include <editor/Src/Program_folders.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_hero/Form_edit_object_hero.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_monster/Form_edit_object_monster.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_town/Form_edit_object_town.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Matrix.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <boost/filesystem.hpp>
#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>
#include <boost/make_shared.hpp>

#include <cstdlib>
#include <locale>
#include <memory>

namespace {

namespace fs = boost::filesystem;

// Passed as the dialogs' current language and, together with russian, as the map's language list,
// so both dialogs see a map of two languages.
int const english = 37;
int const russian = 38;

// Builds a passability matrix of the given size with every cell set to Korvane::no; the sample
// objects get one of their own size, 1 x 1 or 2 x 2.
Korvane::Passability_matrix footprint(QSize const& size)
{
    Korvane::Passability_matrix matrix;
    Korvane::assign(&matrix, size, Korvane::no);
    return matrix;
}

// Everything the main window hands the dialogs, over the sample data set: the
// settings with the game's translation files, the catalogue, a map of two languages.
struct Sample_editor {
    Sample_editor()
    {
        QString const root = folder.path();
        QDir().mkpath(root + "/editor/Release");
        QDir().mkpath(root + "/editor/Localization");
        QDir().mkpath(root + "/home");
        // Tries the Debug settings first; QFile::copy fails when the source is missing or the
        // target already exists, so the first copy that succeeds ends the loop, and if neither
        // file exists the folder has no Config.xml.
        for (char const* program_folder : {"Debug", "Release"})
            if (QFile::copy(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/%1/Config.xml").arg(program_folder),
                            root + "/editor/Release/Config.xml"))
                break;
        QDir const localization(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization"));
        // Only the .ts translation files are copied here, unlike the main window benchmark, which
        // copies the .qm files.
        for (QString const& file : localization.entryList({"*.ts"}, QDir::Files))
            QFile::copy(localization.filePath(file), root + "/editor/Localization/" + file);
        Program_folders folders;
        folders.program_folder = fs::path(root.toStdString()) / "editor" / "Release";
        folders.user_data_folder = fs::path(root.toStdString()) / "home";
        config = std::make_unique<Config>(folders);
        flags = std::make_unique<Flag_icons>(fs::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Flags");
        factory = std::make_unique<Korvane::World_object_view_factory>(
            fs::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Ovyx");

        // Runs before the player actions below store Korvane::Player values in their QVariant
        // data.
        register_action_value_types();
        // The group has no parent and is owned by the unique_ptr; each action is created with the
        // group as its Qt parent, so resetting the group deletes them all.
        players = std::make_unique<QActionGroup>(nullptr);
        // One action per player value from None to Yellow inclusive, in enum order, each carrying
        // its Player as data.
        for (int player = Korvane::None; player <= Korvane::Yellow; ++player) {
            auto* action = new QAction(QStringLiteral("Player %1").arg(player), players.get());
            action->setData(QVariant::fromValue(Korvane::Player(player)));
        }

        map.init(QSize(48, 48));
        specifications.set_ls({english, russian});
        hero = boost::make_shared<Korvane::Object_hero>(QSize(1, 1), footprint(QSize(1, 1)), Korvane::Human);
        // The hero's identity 3 is the one locked in the pool for Human below; only the town is
        // added to the specifications.
        hero->set_identity(3);
        hero->set_player(Korvane::Red);
        pool.lock(Korvane::Human, 3);
        town = boost::make_shared<Korvane::Object_town>(QSize(2, 2), footprint(QSize(2, 2)), Korvane::Human);
        town->set_player(Korvane::Blue);
        specifications.add_object(town);
        monster = boost::make_shared<Korvane::Object_monster>(QSize(1, 1), footprint(QSize(1, 1)), Korvane::Monster(4));
    }

    // Before any member that is a widget.
    bool const application_made = (Bench::ensure_application<QApplication>(), true);
    QTemporaryDir folder;
    std::unique_ptr<Config> config;
    std::unique_ptr<Flag_icons> flags;
    std::unique_ptr<Korvane::World_object_view_factory> factory;
    std::unique_ptr<QActionGroup> players;
    Korvane::Map map;
    Korvane::Map_specifications specifications;
    Korvane::Hero_pool pool;
    // The game keeps pointers to the map, specifications and pool, which are declared above it, so
    // they are built before it and destroyed after it.
    Korvane::Game game{&map, &specifications, &pool};
    boost::shared_ptr<Korvane::Object_hero> hero;
    boost::shared_ptr<Korvane::Object_town> town;
    boost::shared_ptr<Korvane::Object_monster> monster;
    // Declared last, so it is built after the application exists and destroyed before everything
    // else here.
    Object_details_popup details;
};

Sample_editor& editor()
{
    // Built on the first call and kept until the process ends, so every benchmark in the file
    // shares one set of settings, catalogue and map.
    static Sample_editor instance;
    return instance;
}

std::unique_ptr<Form_edit_object_hero> open_hero(Sample_editor& e)
{
    // The hero dialog takes the current language before the player group and the language list
    // last.
    return std::make_unique<Form_edit_object_hero>(nullptr, &e.details, &e.game, e.factory.get(), *e.hero,
                                                   e.config.get(), e.flags.get(), english, e.players.get(),
                                                   std::vector<int>{english, russian});
}

// Registered first: the process's first hero dialog, which loads the catalogue's
// game data and pictures it shows. As in the program, the main window is shown first:
// a designer opens the dialog from it, and its widgets have read the fonts they show.
void BM_hero_dialog_first(benchmark::State& state)
{
    Sample_editor& e = editor();
    // The window is built, shown and given an event loop turn before the loop, so only the
    // dialog's construction is measured.
    Editor_test::Window_fixture shown;
    shown.files.new_map(QSize(48, 48));
    shown.window.show();
    QCoreApplication::processEvents();
    // The dialog lives only as a temporary, destroyed inside the timed region, so here its
    // teardown is measured too, unlike in run.
    for (auto _ : state)
        benchmark::DoNotOptimize(open_hero(e));
}
// Exactly one iteration, so the process's first dialog is not averaged with later ones.
BENCHMARK(BM_hero_dialog_first)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opens one dialog per iteration through open, then destroys it with the timing paused, so only
// opening is measured.
template <typename Open>
void run(benchmark::State& state, Open const& open)
{
    for (auto _ : state) {
        // editor() only returns the shared instance here, since the first benchmark has already
        // built it.
        auto dialog = open(editor());
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

void BM_hero_dialog(benchmark::State& state)
{
    run(state, open_hero);
}
BENCHMARK(BM_hero_dialog)->Unit(benchmark::kMillisecond);

void BM_town_dialog(benchmark::State& state)
{
    run(state, [](Sample_editor& e) {
        // Unlike the hero dialog, the town dialog takes the language list before the current
        // language and the player group.
        return std::make_unique<Form_edit_object_town>(nullptr, &e.details, &e.game, e.factory.get(), e.town.get(),
                                                       e.config.get(), e.flags.get(),
                                                       std::vector<int>{english, russian}, english, e.players.get());
    });
}
BENCHMARK(BM_town_dialog)->Unit(benchmark::kMillisecond);

void BM_monster_dialog(benchmark::State& state)
{
    // The monster dialog needs only the monster, with no settings, catalogue or game.
    run(state, [](Sample_editor& e) { return std::make_unique<Form_edit_object_monster>(nullptr, *e.monster); });
}
BENCHMARK(BM_monster_dialog)->Unit(benchmark::kMillisecond);

}
