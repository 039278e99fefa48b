/*
 * Tests the localisation window: its source and target language bars, the table of rows, the two
 * text boxes, adding, removing and translating languages, and exporting and importing text files.
 * The Localization_form fixture swaps the dialog runner, the message reporter and both file name
 * askers for lambdas that record what they are given and answer from chosen_language and
 * file_answer, and its destructor puts the previous ones back. Each test fills languages and rows,
 * calls open to build the window over them and find its widgets by object name, then triggers
 * actions and checks the bars, the cells and the vectors the window changes.
 */
#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>
#include <editor/Src/View/Standard/Form/Form_localization/Form_localization.h>
#include <editor/Src/View/Standard/Form/Form_translate/Form_translate.h>
#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Loopback_http_server.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Text_input.h>
#include <editor/tests/support/Write_faults.h>
#include <tests/support/Bounded_waits.h>

#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace Editor_test;

// unlisted is a number the window has no language name for, so its button is labelled "7".
constexpr int english = 37;
constexpr int russian = 38;
constexpr int german = 39;
constexpr int french = 40;
constexpr int unlisted = 7;

// Builds a row with the given label and context, setting each pair's text under its language.
Localization_row row(QString const& label, std::string const& context, std::vector<std::pair<int, QString>> texts)
{
    Localization_row r;
    r.label = label;
    r.context = context;
    for (auto const& [language, text] : texts)
        r.text.SetString(language, text);
    return r;
}

// Settings whose Localization folder holds the test translation files.
std::unique_ptr<Dialog_fixture> fixture_with_game_texts(std::string const& folder)
{
    // Copies every file of the test data folder into editor/Localization under the settings root,
    // then rereads the config so that it sees them; copy_file fails if a file of that name is
    // already there.
    auto fixture = std::make_unique<Dialog_fixture>();
    fs::path const target = fixture->settings.root() / "editor" / "Localization";
    fs::create_directories(target);
    for (fs::directory_iterator entry(data_file(folder)), end; entry != end; ++entry)
        fs::copy_file(entry->path(), target / entry->path().filename());
    fixture->config = fixture->settings.read();
    return fixture;
}

class Localization_form : public ::testing::Test
{
protected:
    Localization_form()
    {
        // The folder of the last text file outlives a window, so it is cleared here; otherwise a
        // test's file dialogs would start where an earlier test left them.
        Form_localization::forget_text_file_folder();
        // Each setter returns the hook it replaces, which the destructor restores.
        previous_runner = set_dialog_runner([this](QDialog& dialog) { return answer(dialog); });
        previous_reporter = set_message_reporter([this](QWidget*, QString const& text) { messages << text; });
        previous_save = Form_localization::set_save_file_name_asker(
            [this](QWidget*, QString const& caption, QString const& start, QString const& filter) {
                // Both askers record caption, starting path and filter joined by "|" and return
                // file_answer; an empty answer acts as a cancelled dialog.
                asked << caption + "|" + start + "|" + filter;
                return file_answer;
            });
        previous_open = Form_localization::set_open_file_name_asker(
            [this](QWidget*, QString const& caption, QString const& start, QString const& filter) {
                asked << caption + "|" + start + "|" + filter;
                return file_answer;
            });
    }

    ~Localization_form() override
    {
        // The window is destroyed before the hooks it may call are restored.
        dialog.reset();
        set_dialog_runner(previous_runner);
        set_message_reporter(previous_reporter);
        Form_localization::set_save_file_name_asker(previous_save);
        Form_localization::set_open_file_name_asker(previous_open);
    }

    QString maps_folder() const { return QString::fromStdString(fixture->config->maps_folder().string()); }

    int answer(QDialog& shown)
    {
        // A negative chosen_language rejects the chooser. Otherwise the row whose language_role
        // equals it is selected and the chooser accepted; when no row matches, as for a language
        // already listed, it is accepted with nothing selected.
        if (auto* chooser = qobject_cast<Form_add_language*>(&shown)) {
            if (chosen_language < 0)
                return QDialog::Rejected;
            auto* table = chooser->findChild<QTableView*>("table_languages");
            for (int r = 0; r < table->model()->rowCount(); ++r)
                if (table->model()->index(r, 0).data(Form_add_language::language_role).toInt() == chosen_language)
                    table->selectionModel()->select(table->model()->index(r, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return QDialog::Accepted;
        }
        // Counts every dialog other than the language chooser; the translate test expects exactly
        // one.
        ++other_dialogs;
        // The translation window runs until its button says the run has ended.
        if (auto* translate = qobject_cast<Form_translate*>(&shown)) {
            auto* button = translate->findChild<QPushButton*>("button_cancel");
            korvane_test::wait_until([button] { return button->text() == QStringLiteral("OK"); },
                                     QStringLiteral("the translation run to end"));
        }
        return QDialog::Accepted;
    }

    void open(int current)
    {
        // The window gets pointers to languages and rows and works on them directly; current is
        // the language it starts with.
        dialog = std::make_unique<Form_localization>(nullptr, *fixture->config, fixture->flags, &languages, current,
                                                     &rows);
        table = dialog->findChild<QTableView*>("table_texts");
        source_box = dialog->findChild<QTextEdit*>("edit_source_text");
        target_box = dialog->findChild<QTextEdit*>("edit_target_text");
        QList<QToolBar*> bars = dialog->findChildren<QToolBar*>();
        // The bar inside widget_source_toolbar becomes source_bar; every other bar is stored as
        // target_bar.
        for (QToolBar* bar : bars)
            (bar->parentWidget()->objectName() == "widget_source_toolbar" ? source_bar : target_bar) = bar;
    }

    QAction* action(char const* name) const { return dialog->findChild<QAction*>(name); }

    QStringList names_of(QToolBar* bar) const
    {
        QStringList names;
        // Separators appear as "|", so a list shows where the language buttons end and the
        // commands begin.
        for (QAction* a : bar->actions())
            names << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return names;
    }

    QString checked_in(QToolBar* bar) const
    {
        // Returns the text of the first checked action, or an empty string when none is checked.
        for (QAction* a : bar->actions())
            if (a->isChecked())
                return a->text();
        return QString();
    }

    QAction* button(QToolBar* bar, QString const& text) const
    {
        // Returns null when no action has that text, which lets a test show that a removed
        // language's button is gone.
        for (QAction* a : bar->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // Dereferences without a check, so the text must name an existing button.
    void choose(QToolBar* bar, QString const& text) { button(bar, text)->trigger(); }

    // Column 0 holds the status icon, 1 the label, 2 the source text and 3 the target text.
    QString cell(int r, int column) const { return table->model()->index(r, column).data().toString(); }

    void select(int r) { table->selectRow(r); }

    // Most tests use the folder localization/ts; some replace the fixture before calling open.
    std::unique_ptr<Dialog_fixture> fixture = fixture_with_game_texts("localization/ts");
    std::vector<int> languages;
    std::vector<Localization_row> rows;
    std::unique_ptr<Form_localization> dialog;
    QTableView* table = nullptr;
    QTextEdit* source_box = nullptr;
    QTextEdit* target_box = nullptr;
    QToolBar* source_bar = nullptr;
    QToolBar* target_bar = nullptr;
    int chosen_language = -1;
    int other_dialogs = 0;
    QStringList messages;
    QStringList asked;
    QString file_answer;
    Dialog_runner previous_runner;
    Message_reporter previous_reporter;
    Form_localization::File_name_asker previous_save;
    Form_localization::File_name_asker previous_open;
};

TEST(Localization_cell, abbreviates_long_texts_and_shows_breaks_as_spaces)
{
    struct Case {
        char const* name;
        QString text;
        QString cell;
    };
    // Up to 32 characters stay whole; a longer text keeps its first 32 and gets " [...]". Breaks
    // become spaces first, so 31 x's and a break give 31 x's, a space, then " [...]", two spaces
    // in all.
    QString const thirty_two(32, QLatin1Char('x'));
    std::vector<Case> const cases = {
        {"empty", "", ""},
        {"32 characters stay whole", thirty_two, thirty_two},
        {"33 characters are cut", thirty_two + "y", thirty_two + " [...]"},
        {"a break is a space", "a\nb", "a b"},
        {"a break before the cut is a space", QString(31, 'x') + "\ny", QString(31, 'x') + "  [...]"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.cell, abbreviate_for_cell(c.text)) << c.name;
}

TEST_F(Localization_form, builds_bars_table_and_boxes_in_order)
{
    languages = {english, russian, german};
    rows = {row("Map: name", "", {{english, "Sea"}, {german, "Meer"}}),
            row("Map: description", "", {{english, "one\ntwo"}})};
    open(english);
    EXPECT_EQ(QStringLiteral("Localization"), dialog->windowTitle());
    // Buttons are sorted by name, Deutsch, English, Русский, whatever the order of the list.
    EXPECT_EQ((QStringList{"Deutsch", "English", "Русский"}), names_of(source_bar));
    EXPECT_EQ((QStringList{"Deutsch", "English", "Русский", "|", "Add Language", "Remove Language", "Translate",
                           "Export", "Import"}),
              names_of(target_bar));
    EXPECT_EQ(QStringLiteral("English"), checked_in(source_bar));
    EXPECT_EQ(QStringLiteral("Deutsch"), checked_in(target_bar));
    EXPECT_TRUE(action("action_remove_language")->isEnabled());
    EXPECT_TRUE(action("action_translate")->isEnabled());
    ASSERT_EQ(2, table->model()->rowCount());
    ASSERT_EQ(4, table->model()->columnCount());
    EXPECT_EQ(QStringLiteral("Object"), table->model()->headerData(1, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("Map: name"), cell(0, 1));
    EXPECT_EQ(QStringLiteral("Sea"), cell(0, 2));
    EXPECT_EQ(QStringLiteral("Meer"), cell(0, 3));
    EXPECT_EQ(QStringLiteral("one two"), cell(1, 2));
    // The label column cannot be edited.
    EXPECT_FALSE(table->model()->flags(table->model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(QStringLiteral("Sea"), source_box->toPlainText());
    EXPECT_EQ(QStringLiteral("Meer"), target_box->toPlainText());
    EXPECT_FALSE(target_box->isReadOnly());
    // Selecting a row shows it in full.
    select(1);
    EXPECT_EQ(QStringLiteral("one\ntwo"), source_box->toPlainText());
    // Switching the target shows the other language.
    choose(target_bar, "English");
    // With the target equal to the source, removing and translating are disabled.
    EXPECT_FALSE(action("action_remove_language")->isEnabled());
    EXPECT_FALSE(action("action_translate")->isEnabled());
    EXPECT_EQ(QStringLiteral("one\ntwo"), target_box->toPlainText());
}

TEST_F(Localization_form, at_its_first_size_the_table_shows_eight_rows_and_each_box_three_lines)
{
    languages = {english, german};
    for (int r = 0; r < 11; ++r)
        rows.push_back(row(QString("Row %1").arg(r), "", {{english, "one\ntwo\nthree"}}));
    open(english);
    dialog->show();
    EXPECT_EQ(QSize(800, 700), dialog->size());
    // At 800 by 700 the table fits at least eight rows and each box at least three lines.
    EXPECT_GE(table->viewport()->height(), 8 * table->rowHeight(0));
    for (QTextEdit const* box : {source_box, target_box})
        EXPECT_GE(box->viewport()->height(), 3 * box->fontMetrics().lineSpacing()) << box->objectName().toStdString();
}

TEST_F(Localization_form, one_language_and_no_rows)
{
    languages = {english};
    open(english);
    EXPECT_EQ(QStringLiteral("English"), checked_in(source_bar));
    EXPECT_EQ(QStringLiteral("English"), checked_in(target_bar));
    EXPECT_FALSE(action("action_remove_language")->isEnabled());
    EXPECT_FALSE(action("action_translate")->isEnabled());
    EXPECT_EQ(0, table->model()->rowCount());
    // With one language the target is the source, so the target box is read only.
    EXPECT_TRUE(target_box->isReadOnly());
    EXPECT_TRUE(source_box->toPlainText().isEmpty());
    EXPECT_TRUE(target_box->toPlainText().isEmpty());
}

TEST_F(Localization_form, a_language_missing_from_the_list_shows_its_number_and_the_mixed_flag)
{
    languages = {english, unlisted};
    rows = {row("Map: name", "", {{english, "Sea"}})};
    open(english);
    QAction* const unknown = button(source_bar, "7");
    ASSERT_NE(nullptr, unknown);
    // A language without a name gets the flag image under "MIX" and still becomes the target.
    EXPECT_EQ(flag_image(fixture->flags, "MIX"), unknown->icon().pixmap(32, 32).toImage());
    EXPECT_EQ(QStringLiteral("7"), checked_in(target_bar));
}

TEST_F(Localization_form, typing_stores_the_text_and_updates_the_row)
{
    languages = {english, german};
    rows = {row("Map: name", "", {{english, "Sea"}})};
    open(english);
    auto const status = [&] {
        // The status icon sits in column 0's decoration role; it switches between the empty and
        // the on image as the target text is filled or cleared.
        return table->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    };
    QImage const empty = QIcon(":/Images/Images/localization_empty.png").pixmap(16, 16).toImage();
    QImage const on = QIcon(":/Images/Images/localization_on.png").pixmap(16, 16).toImage();
    EXPECT_EQ(empty, status());
    target_box->setPlainText(QStringLiteral("Meer"));
    // Typing writes into rows at once, without waiting for the window to be accepted.
    EXPECT_EQ(QStringLiteral("Meer"), rows[0].text.GetString(german));
    EXPECT_EQ(QStringLiteral("Meer"), cell(0, 3));
    EXPECT_EQ(on, status());
    target_box->clear();
    EXPECT_EQ(empty, status());
}

TEST_F(Localization_form, the_target_box_takes_plain_text_up_to_the_longest_text_a_map_file_holds)
{
    languages = {english, german};
    rows = {row("Map: name", "", {{english, "Sea"}})};
    open(english);
    // Pasting rich text keeps only its plain text: the bold markup and the image are dropped, the
    // paragraph break becomes \n.
    paste(target_box, mime_data("Born here\na", "<p>Born <b>here</b> <img src=\"portrait.png\"></p><p>a</p>"));
    EXPECT_EQ(rows[0].text.GetString(german), "Born here\na");
    EXPECT_FALSE(target_box->document()->toHtml().contains("<img")) << "no picture";

    select_all(target_box);
    paste(target_box, mime_data(QString(70000, QLatin1Char('y'))));
    // A paste is cut at 65535 characters; once at the limit, typing and dropping add nothing.
    EXPECT_EQ(rows[0].text.GetString(german), QString(65535, QLatin1Char('y')));
    type(target_box, "a");
    drop(target_box, mime_data("b"));
    EXPECT_EQ(rows[0].text.GetString(german), QString(65535, QLatin1Char('y'))) << "typing and a drop stop at the limit";
}

TEST_F(Localization_form, texts_stay_as_typed_through_select_switch_and_accept)
{
    // Markup, a no-break space, a literal backslash and n, \r\n and Cyrillic must survive
    // selecting each row, switching the target away and back, and accepting.
    std::vector<QString> const texts = {QStringLiteral("<b>x</b>"), QStringLiteral("a\u00a0:"),
                                        QStringLiteral("literal \\n"), QStringLiteral("a\r\nb"),
                                        QStringLiteral("Замок\nу моря")};
    languages = {english, german};
    for (QString const& text : texts)
        rows.push_back(row("row", "", {{english, text}, {german, text}}));
    open(english);
    for (int r = 0; r < static_cast<int>(texts.size()); ++r)
        select(r);
    choose(target_bar, "English");
    choose(target_bar, "Deutsch");
    for (int r = static_cast<int>(texts.size()) - 1; r >= 0; --r)
        select(r);
    dialog->accept();
    for (std::size_t r = 0; r < texts.size(); ++r) {
        EXPECT_EQ(texts[r], rows[r].text.GetString(english)) << r;
        EXPECT_EQ(texts[r], rows[r].text.GetString(german)) << r;
    }
}

TEST_F(Localization_form, remove_checks_the_neighbour_in_both_bars)
{
    struct Case {
        char const* name;
        int current;
        QString source;
        QString target;
        QString new_source;
        QString new_target;
        bool remove_enabled;
    };
    // Sorted: Deutsch, English, Français, Русский.
    std::vector<Case> const cases = {
        {"first goes to the next", english, "English", "Deutsch", "English", "English", false},
        {"others go to the previous", english, "English", "Русский", "English", "Français", true},
        {"source moves too", english, "Français", "Français", "English", "English", false},
        {"source first moves to the next", english, "Deutsch", "Deutsch", "English", "English", false},
    };
    for (Case const& c : cases) {
        languages = {english, russian, german, french};
        rows = {row("Map: name", "", {{english, "Sea"}, {german, "Meer"}, {french, "Mer"}, {russian, "Море"}})};
        open(c.current);
        choose(source_bar, c.source);
        choose(target_bar, c.target);
        QString const removed = c.target;
        // The language number is read from the button's data before the button disappears.
        int const removed_id = button(target_bar, removed)->data().toInt();
        action("action_remove_language")->trigger();
        EXPECT_EQ(c.new_source, checked_in(source_bar)) << c.name;
        EXPECT_EQ(c.new_target, checked_in(target_bar)) << c.name;
        EXPECT_EQ(nullptr, button(source_bar, removed)) << c.name;
        EXPECT_EQ(nullptr, button(target_bar, removed)) << c.name;
        EXPECT_EQ(c.remove_enabled, action("action_remove_language")->isEnabled()) << c.name;
        EXPECT_EQ(3u, languages.size()) << c.name;
        // Removal drops the number from languages and clears the row's text in it, so GetString
        // returns a null string.
        EXPECT_EQ(0, std::count(languages.begin(), languages.end(), removed_id)) << c.name;
        EXPECT_TRUE(rows[0].text.GetString(removed_id).isNull()) << c.name;
        // Column 3 now shows the row's text in the new target language.
        EXPECT_EQ(rows[0].text.GetString(button(target_bar, c.new_target)->data().toInt()), cell(0, 3)) << c.name;
        dialog.reset();
    }
}

TEST_F(Localization_form, add_fills_game_texts_sorts_the_buttons_in_and_appends_the_id)
{
    languages = {english, german};
    rows = {row("Town", "Town_name", {{english, "Alexander"}, {german, "Alexanderstadt"}}),
            row("Map: name", "", {{english, "Sea"}})};
    open(english);
    chosen_language = russian;
    action("action_add_language")->trigger();
    EXPECT_EQ((std::vector<int>{english, german, russian}), languages);
    EXPECT_EQ((QStringList{"Deutsch", "English", "Русский"}), names_of(source_bar));
    EXPECT_EQ((QStringList{"Deutsch", "English", "Русский", "|", "Add Language", "Remove Language", "Translate",
                           "Export", "Import"}),
              names_of(target_bar));
    EXPECT_EQ(QStringLiteral("Русский"), checked_in(target_bar));
    // The row with context Town_name gets the game text from the translation files; the row
    // without context gets an empty text.
    EXPECT_EQ(QStringLiteral("Александрия"), rows[0].text.GetString(russian));
    EXPECT_EQ(QStringLiteral(""), rows[1].text.GetString(russian));
    // Removed and added again: the game texts only.
    rows[0].text.SetString(german, "typed");
    choose(target_bar, "Deutsch");
    action("action_remove_language")->trigger();
    chosen_language = german;
    action("action_add_language")->trigger();
    EXPECT_EQ((std::vector<int>{english, russian, german}), languages);
    EXPECT_EQ(QStringLiteral(""), rows[0].text.GetString(german));
    EXPECT_EQ(QStringLiteral("Deutsch"), checked_in(target_bar));
    EXPECT_EQ(QStringLiteral("Deutsch"), names_of(target_bar).front());
    // A language listed already, a cancelled chooser: nothing.
    action("action_add_language")->trigger();
    chosen_language = -1;
    action("action_add_language")->trigger();
    EXPECT_EQ(3u, languages.size());
    EXPECT_EQ(3, source_bar->actions().size());
}

TEST_F(Localization_form, a_malformed_game_text_file_is_reported_and_the_language_comes_with_the_rest)
{
    fixture = fixture_with_game_texts("localization/ts_malformed");
    languages = {english};
    rows = {row("Town", "Town_name", {{english, "Alexander"}}), row("Hero", "Hero_name", {{english, "Alexander"}})};
    open(english);
    chosen_language = russian;
    action("action_add_language")->trigger();
    // One message names the broken file, and the language is still added. The Town row is still
    // filled while the Hero row stays empty.
    ASSERT_EQ(1, messages.size());
    EXPECT_TRUE(messages[0].contains("game_ru.ts")) << messages[0].toStdString();
    EXPECT_EQ((std::vector<int>{english, russian}), languages);
    EXPECT_EQ(QStringLiteral("Александрия"), rows[0].text.GetString(russian)) << "read from the sound file";
    EXPECT_EQ(QStringLiteral(""), rows[1].text.GetString(russian)) << "missing with the broken file";
    EXPECT_EQ(2, source_bar->actions().size());
    EXPECT_EQ(QStringLiteral("Русский"), checked_in(target_bar));
}

TEST_F(Localization_form, exports_the_source_and_imports_into_the_target)
{
    QTemporaryDir folder;
    languages = {english, french};
    rows = {row("Map: name", "", {{english, "Sea\nside"}}), row("Map: description", "", {{english, "Big"}})};
    open(english);
    file_answer = folder.filePath("out.txt");
    action("action_export")->trigger();
    // Export suggests the maps folder and the source language's name; each row is written as one
    // line, with its break written as the two characters \n.
    EXPECT_EQ(QStringLiteral("Export|%1/English.txt|Text Files (*.txt)").arg(maps_folder()), asked.value(0));
    QFile written(file_answer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("Sea\\nside\nBig\n"), written.readAll());
    written.close();

    action("action_import")->trigger();
    // Import suggests the folder of the last file, with the target language's name, and reads \n
    // back as a break.
    EXPECT_EQ(QStringLiteral("Import|%1/Français.txt|Text Files (*.txt)").arg(folder.path()), asked.value(1));
    EXPECT_EQ(QStringLiteral("Sea\nside"), rows[0].text.GetString(french));
    EXPECT_EQ(QStringLiteral("Sea side"), cell(0, 3));
    EXPECT_EQ(QStringLiteral("Sea\nside"), target_box->toPlainText());
    EXPECT_TRUE(messages.isEmpty());

    // A malformed file: a message naming it and the line, no row changed.
    QFile bad(folder.filePath("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("ok\n\xFF\n");
    bad.close();
    file_answer = bad.fileName();
    action("action_import")->trigger();
    ASSERT_EQ(1, messages.size());
    EXPECT_TRUE(messages[0].contains("bad.txt"));
    EXPECT_TRUE(messages[0].endsWith("line 2 is not valid UTF-8."));
    EXPECT_EQ(QStringLiteral("Sea\nside"), rows[0].text.GetString(french));

    // Cancelled dialogs and files that cannot be opened.
    file_answer.clear();
    action("action_export")->trigger();
    action("action_import")->trigger();
    EXPECT_EQ(1, messages.size());
    // A file in a folder that does not exist fails to open, and the message ends with the system's
    // text for ENOENT.
    file_answer = folder.filePath("missing/x.txt");
    action("action_export")->trigger();
    action("action_import")->trigger();
    QString const missing = file_answer + ": " + QString::fromLocal8Bit(std::strerror(ENOENT));
    EXPECT_EQ((QStringList{messages[0], "Cannot open file for export\n" + missing,
                           "Cannot open file for import\n" + missing}),
              messages);
}

// Importing a FIFO would keep the window waiting for a writer, and an export would put
// a regular file in the node's place: both are refused, naming the file, directly or
// through a link, and neither the rows nor the node change.
TEST_F(Localization_form, a_fifo_or_a_device_is_neither_imported_nor_replaced_by_an_export)
{
    Tovrik::Test::Temp_folder folder;
    languages = {english, french};
    rows = {row("Map: name", "", {{english, "Sea"}, {french, "Mer"}})};
    open(english);
    auto const qt = [](fs::path const& path) { return QString::fromStdString(path.string()); };
    // Each special file is tried by its own path and through its link. Import names the path as
    // given, export names the node itself, and the node's type must be unchanged afterwards.
    for (Tovrik::Test::Special_file const& file : Tovrik::Test::special_files(folder.path())) {
        for (fs::path const& named : {file.path, file.link}) {
            messages.clear();
            file_answer = qt(named);
            action("action_import")->trigger();
            action("action_export")->trigger();
            EXPECT_EQ((QStringList{"Cannot open file for import\n" + qt(named) + ": It is not a regular file.",
                                   "Cannot open file for export\n" + qt(file.path) + ": It is not a regular file."}),
                      messages);
            EXPECT_EQ(QStringLiteral("Mer"), rows[0].text.GetString(french));
            EXPECT_EQ(fs::symlink_status(file.path).type(), file.type) << named;
        }
    }
}

TEST_F(Localization_form, file_dialogs_start_in_the_folder_of_the_last_text_file_else_the_maps_folder)
{
    QTemporaryDir folder;
    languages = {english, french};
    rows = {row("Map: name", "", {{english, "Sea"}})};
    open(english);
    // With no file used yet, the dialog starts in the maps folder, which is created if it is
    // missing.
    action("action_import")->trigger();
    ASSERT_EQ(1, asked.size());
    EXPECT_EQ(QStringLiteral("Import|%1/Français.txt|Text Files (*.txt)").arg(maps_folder()), asked.value(0));
    EXPECT_TRUE(QDir(maps_folder()).exists()) << "made, so that the dialog opens there";

    file_answer = folder.filePath("for the translator.txt");
    action("action_export")->trigger();
    // The next run of the table, within the same run of the program, starts there.
    dialog.reset();
    open(english);
    file_answer.clear();
    action("action_import")->trigger();
    action("action_export")->trigger();
    EXPECT_EQ(QStringLiteral("Import|%1/Français.txt|Text Files (*.txt)").arg(folder.path()), asked.value(2));
    EXPECT_EQ(QStringLiteral("Export|%1/English.txt|Text Files (*.txt)").arg(folder.path()), asked.value(3));
}

// Runs the export test once for each case that write_fault_cases returns.
class Export_write_fault : public Localization_form, public testing::WithParamInterface<Write_fault_case> {};

TEST_P(Export_write_fault, is_reported_with_its_reason_and_keeps_the_earlier_export)
{
    QTemporaryDir root;
    fs::path const folder = fs::path(root.path().toStdString()) / "texts";
    fs::create_directory(folder);
    fs::path const earlier = folder / "English.txt";
    // An earlier export sits at the path the export will use; it must survive the fault, and no
    // other file may be left beside it.
    write_text(earlier, "an earlier export\n");
    languages = {english, french};
    // The text is long enough to hit the full disk case.
    rows = {row("Map: name", "", {{english, "A name longer than what a full disk still takes"}})};
    open(english);
    file_answer = QString::fromStdString(earlier.string());
    {
        // The fault lasts only for this one export.
        Write_fault_scope const fault(GetParam().fault, folder);
        action("action_export")->trigger();
    }
    // A full disk fails while writing; the other faults fail while opening.
    QString const first_line = GetParam().fault == Write_fault::full_disk ? "Cannot write file for export"
                                                                           : "Cannot open file for export";
    EXPECT_EQ(QStringList{first_line + "\n" + file_answer + ": " + reason_of(GetParam().fault)}, messages);
    EXPECT_EQ(file_text(earlier), "an earlier export\n");
    EXPECT_TRUE(Tovrik::Test::leftovers_beside(earlier).empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, Export_write_fault, testing::ValuesIn(write_fault_cases()), write_fault_name);

} // namespace

namespace {

// The translations arrive while the window runs; afterwards the table and the target
// box show them.
TEST_F(Localization_form, translate_runs_its_window_and_shows_the_rows_again)
{
    Loopback_http_server server;
    // The server answers "Meer" for the body "text=Sea" and "Welt" for any other body.
    server.handler = [](Http_request const& request) {
        return Http_answer::with_body(request.body == "text=Sea" ? "[[[\"Meer\",\"Sea\"]]]" : "[[[\"Welt\",\"x\"]]]");
    };
    std::string settings = file_text(data_file("config/translation_service.xml"));
    // The settings template gets the server's port, so that the translation requests reach this
    // server.
    boost::algorithm::replace_first(settings, "@PORT@", std::to_string(server.port()));
    fixture = std::make_unique<Dialog_fixture>(settings);
    languages = {english, german};
    rows = {row("Map: name", "", {{english, "Sea"}}), row("Map: description", "", {{english, "World"}})};
    open(english);
    action("action_translate")->trigger();
    // One dialog, the translate window, and one request per row; afterwards the cells and the
    // target box show the answers.
    EXPECT_EQ(1, other_dialogs);
    EXPECT_EQ(2u, server.requests.size());
    EXPECT_EQ(QStringLiteral("Meer"), cell(0, 3));
    EXPECT_EQ(QStringLiteral("Welt"), cell(1, 3));
    EXPECT_EQ(QStringLiteral("Meer"), target_box->toPlainText());
}

} // namespace
