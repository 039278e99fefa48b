// A map's texts taken through the localisation table as a designer uses it (typing,
// importing a translator's file, adding and removing languages), then through the undo
// history and a map file, every row kind and every language checked against texts
// written out by hand.

#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>
#include <editor/Src/View/Standard/Form/Form_localization/Form_localization.h>
#include <editor/Src/View/Standard/Form/Form_localization/Localization_edit.h>

#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Localization_sample_map.h>
#include <editor/tests/support/Undo_history.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/Object_hero.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>

#include <string>
#include <vector>

using namespace Editor_test;
using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

namespace {

using namespace Editor_test::Localization_sample;

// Sets the column order of every Row. The expected table at the end of the test lists its four
// texts in this order.
std::vector<int> const all_languages = {english, russian, german, french};

// One row as a line: label, context and the text in each language, so that a failure
// shows the whole row.
struct Row {
    // The row's label as the table shows it, for example "Map: name".
    QString label;
    // Empty for the map's own texts. A game text carries its kind here, for example "Town_name".
    std::string context;
    // One text for each entry of all_languages, in the same order.
    std::vector<QString> texts;

    // EXPECT_EQ on whole vectors uses this, so one differing text in any language fails the
    // comparison.
    bool operator==(Row const& other) const
    {
        return label == other.label && context == other.context && texts == other.texts;
    }
};

// Google Test finds this through the argument type and uses it to print a failing row.
// PrintToString quotes each text and shows its line breaks escaped.
void PrintTo(Row const& row, std::ostream* out)
{
    *out << row.label.toStdString() << " [" << row.context << "]";
    for (QString const& text : row.texts)
        *out << " | " << testing::PrintToString(text.toStdString());
}

// Qt compares a null QString equal to an empty one. So a language that holds no text matches "" in
// the expected table.
std::vector<Row> as_rows(std::vector<Localization_row> const& rows)
{
    std::vector<Row> result;
    for (Localization_row const& row : rows) {
        std::vector<QString> texts;
        for (int language : all_languages)
            texts.push_back(row.text.GetString(language));
        result.push_back(Row{row.label, row.context, texts});
    }
    return result;
}

// Places an object of the sample catalogue as the palette does.
void place(Window_fixture& f, Placed_object const& placed)
{
    // The view is made first from the catalogue id, and the object is then made from that view.
    auto const view = f.window.object_factory->create(QString::fromLatin1(placed.view_id));
    auto const object = f.window.object_factory->create(view);
    // Sets the object's own fields, such as a hero's biography, before the object reaches the map.
    placed.prepare(*object);
    // The object and its view are linked in the update manager before the window callback puts the
    // object on its tile.
    f.window.update_manager->add_assoc(object, view);
    f.window.add_object_callback(object, placed.tile);
}

class Localization_round_trip : public testing::Test {
protected:
    Localization_round_trip()
    {
        // A 16 by 16 map is enough to hold every object of the sample catalogue.
        f.files.new_map(QSize(16, 16));
        // These specifications give the map its starting languages: German, English and Russian,
        // in that order, as the check after undo shows.
        set_specifications(f.specifications);
        // All sample objects are placed inside one edit.
        f.edit([&] {
            for (Placed_object const& placed : objects())
                place(f, placed);
        });
        // Read back from a file, the map starts with an empty history.
        f.files.save_map(map_file);
        f.files.close_map();
        f.files.open_map(map_file);

        // The lambda ignores every argument and returns german_file, so action_import reads
        // whatever write_german_file wrote last. The asker that was in force is kept for the
        // destructor.
        previous_open_asker = Form_localization::set_open_file_name_asker(
            [this](QWidget*, QString const&, QString const&, QString const&) { return german_file; });
    }

    // Puts back the asker that the constructor replaced, so later tests see the original one.
    ~Localization_round_trip() override { Form_localization::set_open_file_name_asker(previous_open_asker); }

    // Builds the rows afresh from the game on each call. It uses a new text cache, the window's
    // current language and object names taken from their views.
    std::vector<Localization_row> build()
    {
        Game_text_cache cache;
        Localization_sources const sources{*f.settings, *f.window.object_factory, f.window.current_language(), cache};
        // Looks up the object's view in the update manager and translates the view's name in the
        // "Object_view" context.
        auto const name = [this](Object_ptr const& object) {
            auto const entry = f.window.update_manager->get(object).first;
            return QCoreApplication::translate("Object_view", entry->view->name().c_str());
        };
        return build_localization_texts(f.game, sources, name).rows;
    }

    // Objects come in the map's order. shared_ptr compares by address, so equal vectors mean the
    // same objects, not copies of them.
    std::vector<Object_ptr> placed_objects() const
    {
        std::vector<Object_ptr> all;
        f.map.get_objects(&all);
        return all;
    }

    // Language codes in the order the specifications keep them. The tests check this order, not
    // only which languages are present.
    std::vector<int> languages() const
    {
        std::vector<int> ls;
        f.specifications.get_ls(&ls);
        return ls;
    }

    // The labels of the records in the undo stack.
    std::vector<QString> history() const
    {
        return undo_history(f.stack);
    }

    // Answers the language chooser with the language of chosen.
    int choose_language(Form_add_language& chooser)
    {
        auto* const table = child<QTableView>(chooser, "table_languages");
        // Selects the row whose language role equals chosen. If no row matches, nothing is
        // selected, and Accepted is still returned as the chooser's answer.
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            QModelIndex const cell = table->model()->index(r, 0);
            if (cell.data(Form_add_language::language_role).toInt() == chosen)
                table->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        return QDialog::Accepted;
    }

    // Finds a target-language action by its shown text. A missing one records a failure without
    // stopping the test and returns null.
    static QAction* target_button(QDialog& dialog, QString const& name)
    {
        for (QAction* action : child<QWidget>(dialog, "widget_target_toolbar")->findChild<QToolBar*>()->actions())
            if (action->text() == name)
                return action;
        ADD_FAILURE() << "no target button " << name.toStdString();
        return nullptr;
    }

    // Returns the text of the first checked target action, or an empty string when none is
    // checked.
    static QString checked_target(QDialog& dialog)
    {
        for (QAction* action : child<QWidget>(dialog, "widget_target_toolbar")->findChild<QToolBar*>()->actions())
            if (action->isChecked())
                return action->text();
        return QString();
    }

    // What the designer does in the table, in order.
    int work_in_table(QDialog& dialog)
    {
        auto* const table = child<QTableView>(dialog, "table_texts");
        auto* const target_box = child<QTextEdit>(dialog, "edit_target_text");
        // The sample map gives 11 rows, and the table opens with German as its target.
        EXPECT_EQ(table->model()->rowCount(), 11);
        EXPECT_EQ(checked_target(dialog), "Deutsch");

        // Shown in the box and left alone, a text keeps its carriage return.
        table->selectRow(9);
        // Row 9 holds a text with a carriage return. The box shows it as a plain line break, and
        // because the box is not edited, the stored text keeps the carriage return, as the
        // expected table shows.
        EXPECT_EQ(target_box->toPlainText(), "Truhe\nvoll Gold");
        table->selectRow(10);
        // Moving to row 10 and typing replaces its German text. The markup and the line break are
        // stored exactly as typed.
        target_box->setPlainText("Halt <i>hier</i>\nbitte");

        // The file is written just before the import because the asker answers with its path. The
        // import fills rows from the first row onward.
        write_german_file();
        child<QAction>(dialog, "action_import")->trigger();
        // The cell in column 3 of row 1 shows the imported line break as a space. The stored text,
        // checked at the end, keeps the break.
        EXPECT_EQ(table->model()->index(1, 3).data().toString(), "Beschreibung zweite Zeile");

        // choose_language reads chosen when the add action opens the chooser. The added language
        // then becomes the checked target.
        chosen = french;
        child<QAction>(dialog, "action_add_language")->trigger();
        EXPECT_EQ(checked_target(dialog), "Français");

        // Russian is made the target and removed, after which French is checked again.
        target_button(dialog, "Русский")->trigger();
        child<QAction>(dialog, "action_remove_language")->trigger();
        EXPECT_EQ(checked_target(dialog), "Français");
        // Russian comes back as a new column holding only the game's own texts. These are the
        // Russian entries of the hero at (4, 4) and the town in the expected table.
        chosen = russian;
        child<QAction>(dialog, "action_add_language")->trigger();
        EXPECT_EQ(checked_target(dialog), "Русский");
        // Accepting the table is what turns the whole session into one "Edit localization" record.
        return QDialog::Accepted;
    }

    // As a translator's editor may save it: a byte-order mark, CR LF line ends, fewer
    // lines than rows and no line end after the last.
    void write_german_file()
    {
        // The file has six lines for eleven rows, so rows 0 to 5 take German text and the others
        // keep theirs. The fifth line is empty, so the "Storm" row gets an empty German text.
        QFile file(german_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF"
                   "Zwei Fl\xC3\xBC"
                   "sse (neu)\r\n"
                   "Beschreibung\\nzweite Zeile\r\n"
                   "Ernte\r\n"
                   "Gold\xC2\xA0+500 (de)\r\n"
                   "\r\n"
                   "Tippe \\n f\xC3\xBCr eine neue Zeile");
    }

    // Supplies the window, map, settings, undo stack and file helpers that every step uses.
    Window_fixture f;
    // Holds the map file and the German file, and is removed with the fixture.
    QTemporaryDir folder;
    // Members initialise in declaration order, so this is set after folder. Declaring it above
    // folder would read an unset path.
    fs::path const map_file = fs::path(folder.path().toStdString()) / "round_trip.map";
    QString const german_file = folder.filePath("Deutsch.txt");
    // The asker that was in force before the constructor, restored by the destructor.
    Form_localization::File_name_asker previous_open_asker;
    // The language for the chooser to select. Until the test sets it, -1 matches no row.
    int chosen = -1;
};

TEST_F(Localization_round_trip, table_edits_survive_undo_redo_and_the_map_file_in_every_language)
{
    // The rows before any edit, built from the map as read back from its file.
    std::vector<Row> const before = as_rows(build());
    std::vector<Object_ptr> const objects_before = placed_objects();
    ASSERT_EQ(before.size(), 11u);
    ASSERT_TRUE(history().empty());

    {
        // Answers each dialog opened while the runner lives. The language chooser goes through
        // choose_language, and any other dialog must be the localization form.
        Scoped_dialog_runner const designer([this](QDialog& dialog) {
            if (auto* chooser = qobject_cast<Form_add_language*>(&dialog))
                return choose_language(*chooser);
            EXPECT_EQ(dialog.objectName(), "Form_localization");
            return work_in_table(dialog);
        });
        // Returns once the form has been answered. The runner ends at the closing brace, before
        // the history is read.
        f.window.child("action_localization")->trigger();
    }
    // Typing, the import and both language changes together make a single undo record.
    EXPECT_EQ(history(), std::vector<QString>{"Edit localization"});
    // This edited order differs from the starting order German, English, Russian. Undo brings the
    // starting order back, and the map file keeps the edited one.
    EXPECT_EQ(languages(), (std::vector<int>{english, russian, german, french}));
    std::vector<Row> const edited = as_rows(build());
    std::vector<Object_ptr> const objects_edited = placed_objects();

    // Undo restores every row, the same object pointers and the starting language order.
    f.window.undo_callback();
    EXPECT_EQ(as_rows(build()), before);
    EXPECT_EQ(placed_objects(), objects_before);
    EXPECT_EQ(languages(), (std::vector<int>{german, english, russian}));
    // Redo gives back the edited rows and the same objects as after editing.
    f.window.redo_callback();
    EXPECT_EQ(as_rows(build()), edited);
    EXPECT_EQ(placed_objects(), objects_edited);

    // Saving and reopening after redo must keep the edited language order and every text.
    f.files.save_map(map_file);
    f.files.close_map();
    f.files.open_map(map_file);
    EXPECT_EQ(languages(), (std::vector<int>{english, russian, german, french}));

    // English, Russian, German, French. Russian was removed and added again: only the
    // game's own texts came back. The file's lines went to the first six rows; the
    // literal backslash-n of a file line is a line break.
    std::vector<Row> const expected = {
        {"Map: name", "", {"Two Rivers", "", "Zwei Flüsse (neu)", ""}},
        {"Map: description", "", {"Line one of the description\nLine two <b>bold</b>", "", "Beschreibung\nzweite Zeile", ""}},
        {"Map event: name", "", {"Harvest", "", "Ernte", ""}},
        {"Map event: message", "", {"Gold\u00a0+500", "", "Gold\u00a0+500 (de)", ""}},
        {"Map event: name", "", {"Storm", "", "", ""}},
        {"Map event: message", "", {"Type \\n for a new line", "", "Tippe \n für eine neue Zeile", ""}},
        {"Human hero at (1, 2): biography", "Hero_biography",
         {"My own <b>story</b>\nSecond line", "", "Meine Geschichte", ""}},
        {"Human hero at (4, 4): biography", "Hero_biography",
         {"Hero Aria biography.", "Биография героя Ария.", "Biografie von Aria.", "Biographie de Aria."}},
        {"Human town at (6, 8): name", "Town_name", {"Nilsgard", "Нильсгард", "Nilsgard", "Nilsgard"}},
        {"Event at (7, 8): message", "", {"A chest\r\nof gold", "", "Truhe\r\nvoll Gold", ""}},
        {"Sign at (9, 9): message", "", {"Stop\u00a0here", "", "Halt <i>hier</i>\nbitte", ""}},
    };
    EXPECT_EQ(as_rows(build()), expected);

    // The hero left at its default still stores no biography of its own.
    auto const default_hero = boost::dynamic_pointer_cast<Korvane::Object_hero>(placed_objects()[4]);
    // The fifth object the map lists must be a hero.
    ASSERT_TRUE(default_hero);
    // Its identity is 1. The biography is checked directly because the built row shows a text for
    // it in every language.
    EXPECT_EQ(default_hero->identity(), 1);
    EXPECT_TRUE(default_hero->biography().IsEmpty());
    // Nothing was reported to the user during the whole session.
    EXPECT_TRUE(f.messages.empty());
}

}
