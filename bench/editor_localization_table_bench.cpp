// The localisation table over a map of 1,012 texts in three languages (255 timed
// events; 48 heroes, half of them on default biographies; 24 towns; 214 event
// objects; 214 signs), with the sample's game texts: building the rows and the table,
// typing one character, switching the target language, adding a language, exporting
// and importing the texts, and applying a run that changed every row, with its undo,
// in the main window with both scenes.

#include <bench/Bench_application.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>
#include <editor/Src/View/Standard/Form/Form_localization/Form_localization.h>
#include <editor/Src/View/Standard/Form/Form_localization/Localization_edit.h>
#include <editor/Src/View/Standard/Form/Form_localization/Localization_text_file.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/tests/support/Undo_history.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/Hero_event.h>
#include <engine/Model/Map_event.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/Model/Placement.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <benchmark/benchmark.h>

#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>

#include <chrono>
#include <cstdlib>
#include <locale>
#include <memory>
#include <string>
#include <vector>

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;
using Clock = std::chrono::steady_clock;

constexpr int side = 255;
constexpr int english = 37;
constexpr int russian = 38;
constexpr int german = 39;
constexpr int french = 40;
constexpr int event_count = 255;
constexpr int heroes_per_race = 12;
constexpr int towns_per_race = 6;
constexpr int messages_per_kind = 214;
constexpr int row_count = 2 + 2 * event_count + 4 * heroes_per_race + 4 * towns_per_race + 2 * messages_per_kind;


// A text in the three languages, some short, some longer than a cell shows.
Korvane::MLString three_languages(QString const& english_text)
{
    Korvane::MLString text;
    text.SetString(english, english_text);
    text.SetString(russian, QStringLiteral("Русский: ") + english_text);
    text.SetString(german, QStringLiteral("Deutsch: ") + english_text);
    return text;
}

QString sentence(int n)
{
    if (n % 3 == 0)
        return QStringLiteral("Stop %1").arg(n);
    if (n % 3 == 1)
        return QStringLiteral("Travellers, beware: the bridge by the old mill fell in storm %1.").arg(n);
    return QStringLiteral("The well of village %1\nis dry again.").arg(n);
}

// The main window over a 255 x 255 map with the texts above; kept to the end of the
// process like the application.
struct Texted_window : Editor_test::Window_fixture {
    Texted_window()
    {
        files.new_map(QSize(side, side));
        edit([&] {
            specifications.set_ls({english, russian, german});
            specifications.set_name(three_languages(QStringLiteral("The long winter")));
            specifications.set_description(three_languages(QStringLiteral("Four lords\nand one crown.")));
            std::vector<Korvane::Map_event> events(event_count);
            for (int i = 0; i < event_count; ++i) {
                events[i].set_name(three_languages(QStringLiteral("Week %1").arg(i)));
                events[i].set_message(three_languages(sentence(i)));
            }
            specifications.set_events(events);
            place_objects();
        });
        flags = std::make_unique<Flag_icons>(Editor_test::sample_graphic() / "Flags");
    }

    void place_objects()
    {
        char const* const heroes[] = {"minihero_human", "minihero_elf", "minihero_undead", "minihero_lord"};
        char const* const towns[] = {"town_human", "town_elf", "town_undead", "town_lord"};
        for (int race = 0; race < 4; ++race) {
            for (int identity = 0; identity < heroes_per_race; ++identity) {
                auto& hero = dynamic_cast<Korvane::Object_hero&>(*add(heroes[race]));
                hero.set_identity(identity);
                hero.set_player(Korvane::Red);
                if (identity % 2 == 0)
                    hero.set_biography(three_languages(sentence(identity)));
            }
            std::vector<std::string> names;
            window.object_factory->get_towns_names(Korvane::Race(race), &names);
            for (int i = 0; i < towns_per_race; ++i) {
                Korvane::MLString name;
                name.SetString(english, QString::fromStdString(names.at(i % names.size())));
                dynamic_cast<Korvane::Object_town&>(*add(towns[race])).set_name(name);
            }
        }
        for (int i = 0; i < messages_per_kind; ++i) {
            Korvane::Hero_event event;
            event.set_message(three_languages(sentence(i)));
            dynamic_cast<Korvane::Object_event&>(*add("object_event")).set_event(event);
            dynamic_cast<Korvane::Object_sign&>(*add("object_sign")).set_message(three_languages(sentence(i + 1)));
        }
    }

    // The object of a catalogue view on the next free place of a coarse grid.
    Object_ptr add(char const* view_id)
    {
        auto const view = window.object_factory->create(view_id);
        Object_ptr const object = window.object_factory->create(view);
        for (;; next += 4) {
            QPoint const tile(next % (side - 3), 4 * (next / (side - 3)));
            if (Korvane::can_place_object(object, tile, map)) {
                window.update_manager->add_assoc(object, view);
                window.add_object_callback(object, tile);
                next += 4;
                return object;
            }
        }
    }

    Localization_texts build(Game_text_cache& cache)
    {
        Localization_sources const sources{*settings, *window.object_factory, window.current_language(), cache};
        return build_localization_texts(game, sources, [this](Object_ptr const& object) {
            return QCoreApplication::translate("Object_view", window.update_manager->get(object).first->view->name().c_str());
        });
    }

    std::unique_ptr<Flag_icons> flags;
    int next = 0;
};

Texted_window& texted_window()
{
    static Texted_window* const window = [] {
        Bench::ensure_application<QApplication>();
        return new Texted_window;
    }();
    return *window;
}

// The dialog as the command opens it, over copies of the built rows and languages.
struct Open_table {
    explicit Open_table(Texted_window& fixture)
        : built(fixture.build(cache)), rows(built.rows), languages(built.languages),
          dialog(&fixture.window, *fixture.settings, *fixture.flags, &languages, english, &rows),
          table(dialog.findChild<QTableView*>("table_texts")), target_box(dialog.findChild<QTextEdit*>("edit_target_text"))
    {
    }

    QAction* target_button(int language) const
    {
        for (QToolBar* bar : dialog.findChildren<QToolBar*>())
            if (bar->parentWidget()->objectName() == "widget_target_toolbar")
                for (QAction* action : bar->actions())
                    if (!action->isSeparator() && action->isCheckable() && action->data().toInt() == language)
                        return action;
        return nullptr;
    }

    Game_text_cache cache;
    Localization_texts built;
    std::vector<Localization_row> rows;
    std::vector<int> languages;
    Form_localization dialog;
    QTableView* const table;
    QTextEdit* const target_box;
};

void check_rows(benchmark::State& state, QTableView const& table)
{
    if (table.model()->rowCount() != row_count)
        state.SkipWithError("the table does not hold every text of the map");
    state.counters["rows"] = table.model()->rowCount();
}

// From the command's start to the dialog ready to be shown: the rows built from the
// map (with the default biographies from the game texts) and the table filled and
// measured, row 0 selected.
void BM_build_rows_and_table(benchmark::State& state)
{
    Texted_window& fixture = texted_window();
    for (auto _ : state) {
        auto table = std::make_unique<Open_table>(fixture);
        state.PauseTiming();
        check_rows(state, *table->table);
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_rows_and_table)->Unit(benchmark::kMillisecond);

// Key presses in the target box of a message row, a letter and a backspace in turn,
// each with the repaint it leads to.
void BM_type_one_character(benchmark::State& state)
{
    Texted_window& fixture = texted_window();
    Open_table open(fixture);
    open.dialog.show();
    open.table->selectRow(row_count - 100);
    QCoreApplication::processEvents();
    bool letter = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, letter ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier,
                        letter ? QStringLiteral("x") : QStringLiteral("\b"));
        QCoreApplication::sendEvent(open.target_box, &press);
        QCoreApplication::processEvents();
        letter = !letter;
    }
    if (open.rows[row_count - 100].text.GetString(german) == open.built.rows[row_count - 100].text.GetString(german) &&
        !letter)
        state.SkipWithError("typing changed nothing");
}
BENCHMARK(BM_type_one_character)->Unit(benchmark::kMillisecond);

// Between two target languages that both hold every text, with the repaint.
void BM_switch_target_language(benchmark::State& state)
{
    Texted_window& fixture = texted_window();
    Open_table open(fixture);
    open.dialog.show();
    QCoreApplication::processEvents();
    bool to_russian = true;
    for (auto _ : state) {
        open.target_button(to_russian ? russian : german)->trigger();
        QCoreApplication::processEvents();
        to_russian = !to_russian;
    }
}
BENCHMARK(BM_switch_target_language)->Unit(benchmark::kMillisecond);

// From the chooser's OK to the table showing the new language, its game texts read
// afresh as every run of the command reads them; the language is removed again
// between the runs.
void BM_add_language(benchmark::State& state)
{
    Texted_window& fixture = texted_window();
    Open_table open(fixture);
    open.dialog.show();
    QCoreApplication::processEvents();
    Clock::time_point chosen;
    Dialog_runner const previous = set_dialog_runner([&](QDialog& dialog) {
        auto* const table = dialog.findChild<QTableView*>("table_languages");
        for (int r = 0; r < table->model()->rowCount(); ++r)
            if (table->model()->index(r, 0).data(Form_add_language::language_role).toInt() == french)
                table->selectionModel()->select(table->model()->index(r, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        chosen = Clock::now();
        return int(QDialog::Accepted);
    });
    QAction* const add = open.dialog.findChild<QAction*>("action_add_language");
    QAction* const remove = open.dialog.findChild<QAction*>("action_remove_language");
    for (auto _ : state) {
        add->trigger();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - chosen).count());
        if (open.languages.size() != 4 || open.rows[2 + 2 * event_count + 1].text.GetString(french).isEmpty()) {
            state.SkipWithError("the language was not added with its game texts");
            break;
        }
        remove->trigger();
        QCoreApplication::processEvents();
    }
    set_dialog_runner(previous);
}
BENCHMARK(BM_add_language)->UseManualTime()->Unit(benchmark::kMillisecond);

// The texts of one language to a file on disk, as the Export button writes them.
void BM_export_texts(benchmark::State& state)
{
    Texted_window& fixture = texted_window();
    Game_text_cache cache;
    Localization_texts const built = fixture.build(cache);
    QTemporaryDir folder;
    QString const path = folder.filePath("English.txt");
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !write_localization_text(file, built.rows, english) || !file.commit())
            state.SkipWithError("the file could not be written");
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_export_texts)->Unit(benchmark::kMillisecond);

// A translator's file of every row read back into one language.
void BM_import_texts(benchmark::State& state)
{
    Texted_window& fixture = texted_window();
    Game_text_cache cache;
    Localization_texts const built = fixture.build(cache);
    std::vector<Localization_row> rows = built.rows;
    QTemporaryDir folder;
    QString const path = folder.filePath("English.txt");
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !write_localization_text(out, built.rows, english) || !out.commit())
        state.SkipWithError("the file could not be written");
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !read_localization_text(file, path, rows, french).isEmpty())
            state.SkipWithError("the file could not be read");
    }
    if (rows.back().text.GetString(french) != built.rows.back().text.GetString(english))
        state.SkipWithError("the import did not fill the rows");
}
BENCHMARK(BM_import_texts)->Unit(benchmark::kMillisecond);

// Every row edited in the current language: names, description, events, and 500
// objects replaced with their views in both scenes, as one undo record.
struct Every_row_edited {
    explicit Every_row_edited(Texted_window& fixture) : built(fixture.build(cache)), rows(built.rows)
    {
        for (Localization_row& row : rows)
            row.text.SetString(english, row.text.GetString(english) + QStringLiteral(" (revised)"));
    }

    void apply(Texted_window& fixture)
    {
        Localization_sources const sources{*fixture.settings, *fixture.window.object_factory, english, cache};
        apply_localization_texts(built, built.languages, rows, sources, fixture.window, fixture.stack);
    }

    Game_text_cache cache;
    Localization_texts built;
    std::vector<Localization_row> rows;
};

Texted_window& shown_window()
{
    Texted_window& fixture = texted_window();
    if (!fixture.window.isVisible()) {
        fixture.window.show();
        QCoreApplication::processEvents();
    }
    return fixture;
}

// As the designer undoes: through the window's Undo, which holds the views' repaints
// to the end.
void undo(Texted_window& fixture)
{
    fixture.window.child("action_undo")->trigger();
    QCoreApplication::processEvents();
}

void BM_apply_every_row(benchmark::State& state)
{
    Texted_window& fixture = shown_window();
    std::size_t const depth = Editor_test::undo_history(fixture.stack).size();
    for (auto _ : state) {
        state.PauseTiming();
        Every_row_edited edited(fixture);
        state.ResumeTiming();
        edited.apply(fixture);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (Editor_test::undo_history(fixture.stack).size() != depth + 1) {
            state.SkipWithError("the run was not recorded once");
            break;
        }
        undo(fixture);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_apply_every_row)->Unit(benchmark::kMillisecond);

void BM_undo_every_row(benchmark::State& state)
{
    Texted_window& fixture = shown_window();
    std::size_t const depth = Editor_test::undo_history(fixture.stack).size();
    for (auto _ : state) {
        state.PauseTiming();
        Every_row_edited edited(fixture);
        edited.apply(fixture);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        undo(fixture);
        state.PauseTiming();
        if (Editor_test::undo_history(fixture.stack).size() != depth) {
            state.SkipWithError("the run was not undone");
            break;
        }
        state.ResumeTiming();
    }
    if (!fixture.messages.empty())
        state.SkipWithError(fixture.messages.front().toStdString().c_str());
}
BENCHMARK(BM_undo_every_row)->Unit(benchmark::kMillisecond);

} // namespace
