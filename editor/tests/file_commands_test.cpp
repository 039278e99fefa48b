// The main window's file commands over the sample data: the save-changes prompt before
// every road that discards the map, save and save as, the recent maps, dropped map
// files, maps that cannot be opened or saved, the interface language and closing.

#include <editor/Src/Undo_stack.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_new_map/Form_new_map.h>
#include <editor/tests/support/Allocation_limit.h>
#include <editor/tests/support/Override_cursor.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Window_fixture.h>
#include <editor/tests/support/Write_faults.h>

#include <engine/Model/Object_sign.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Editor_test;

namespace {

// Converts a filesystem path to the QString form that both the stubbed dialogs return and the
// expected message texts contain, so paths compare equal to what the window shows.
QString qt(fs::path const& path)
{
    return Tovrik::Filesystem::qt_path(path);
}

// Answers every dialog for the user and counts the questions.
class Answering_runner {
public:
    // Installs itself as the dialog runner for its lifetime. set_dialog_runner hands back the
    // runner it replaces, and the destructor puts that runner back, so runners nest and each test
    // leaves the window's dialogs as it found them.
    Answering_runner() : previous_(set_dialog_runner([this](QDialog& dialog) { return answer(dialog); })) {}
    ~Answering_runner() { set_dialog_runner(previous_); }

    // Returned for every message box. It stays Cancel unless a test sets it, so an unexpected
    // prompt keeps the map.
    int prompt_answer = QMessageBox::Cancel;
    // Text of each message box in the order asked; tests compare its size to count the prompts.
    std::vector<QString> prompts;
    // Counts the Form_new_map dialogs, each of which is accepted as shown.
    int new_maps_asked = 0;

private:
    int answer(QDialog& dialog)
    {
        // The only message box expected is the save-changes prompt. It must offer Yes, No and
        // Cancel with Yes as the default, or the test fails, though the answer is still returned.
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
            prompts.push_back(box->text());
            return prompt_answer;
        }
        // The new-map form is accepted with whatever it holds, which is how a road through New
        // ends with a 48 x 48 map.
        if (qobject_cast<Form_new_map*>(&dialog)) {
            ++new_maps_asked;
            return QDialog::Accepted; // 48 is checked
        }
        // Any other dialog fails the test and is rejected, so it cannot change the map.
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }

    Dialog_runner previous_;
};

// One event of a drag of these URLs, as the scene hands it on.
struct Url_drag_event {
    // The mime data is filled and attached before the event goes out. accepted sets the state the
    // event starts in, so a handler that refuses must clear it.
    Url_drag_event(QEvent::Type type, QList<QUrl> const& urls, bool accepted = false) : event(type)
    {
        data.setUrls(urls);
        event.setMimeData(&data);
        event.setProposedAction(Qt::CopyAction);
        event.setAccepted(accepted);
    }

    // Declared before the event, which holds a pointer to it, so it is built first and destroyed
    // last.
    QMimeData data;
    QGraphicsSceneDragDropEvent event;
};

// Returns the first action in the recent-maps group whose data equals the given string, or null
// when none matches. A map's entry carries its path, so qt(path) finds it.
QAction* recent_action(Test_window& window, QString const& data)
{
    for (QAction* action : window.action_group_recent_maps->actions())
        if (action->data().toString() == data)
            return action;
    return nullptr;
}

// Returns the texts of the recent-maps submenu in menu order, with separators left out. When maps
// are listed the last entry is "Clear"; an empty list shows a lone "Empty".
std::vector<QString> recent_texts(Test_window& window)
{
    std::vector<QString> texts;
    for (QAction* action : window.child("action_recent_maps")->menu()->actions())
        if (!action->isSeparator())
            texts.push_back(action->text());
    return texts;
}

// Each test starts with other.map on disk, an untitled 8 x 8 map open and both file dialogs
// stubbed: Open answers other.map, and Save As answers save_as_answer.
class File_commands : public testing::Test, public Window_fixture {
protected:
    File_commands()
    {
        // other.map: a 10 x 10 map on disk that the commands open.
        files.new_map(QSize(10, 10));
        // other.map is written and closed before the 8 x 8 map is made, so the map under test has
        // no path and an unmodified stack.
        files.save_map(other);
        files.close_map();
        files.new_map(QSize(8, 8));
        // Counts each Open dialog shown and answers other.map. roads_opening replaces this stub,
        // and after that open_dialogs no longer counts.
        window.ask_open_file_name = [this](QWidget*, QString const&, QString const&, QString const&) {
            ++open_dialogs;
            return qt(other);
        };
        // Records the proposed file name and answers save_as_answer, which is empty unless a test
        // sets it. An empty answer acts as a cancelled Save As, as the yes_save_as_cancelled cases
        // show.
        window.ask_save_file_name = [this](QWidget*, QString const&, QString const& proposed, QString const&) {
            ++save_dialogs;
            proposed_files.push_back(proposed);
            return save_as_answer;
        };
    }

    // Paints snow over the 2 x 2 square at the origin through edit, which leaves the undo stack
    // unsaved. Tests read the terrain at (0, 0) to see whether the change survived.
    void modify() { edit([&] { window.set_terrain_callback(Korvane::Snow, QRegion(0, 0, 2, 2)); }); }
    void trigger(char const* action) { window.child(action)->trigger(); }
    // Sends a lone drop to the scene, with no enter or move before it. A drop of one local file is
    // accepted even when the file then fails to open.
    void drop(fs::path const& file)
    {
        Url_drag_event drop(QEvent::GraphicsSceneDrop, {QUrl::fromLocalFile(qt(file))});
        QCoreApplication::sendEvent(window.scene, &drop.event);
        EXPECT_TRUE(drop.event.isAccepted());
    }
    // Replaces the recent list with this one file, rebuilds the menu and triggers its entry. A
    // failed ASSERT here returns from this helper only, not from the test.
    void open_recent(fs::path const& file)
    {
        settings->set_recent_maps({file});
        window.update_recent_maps_menu();
        QAction* const action = recent_action(window, qt(file));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    // Every road that opens a map file, each opening this one: the Open dialog, the
    // recent maps and a drop on the map.
    std::vector<std::function<void()>> roads_opening(fs::path const& file)
    {
        // The file is captured by value so the stub outlives the argument.
        window.ask_open_file_name = [file](QWidget*, QString const&, QString const&, QString const&) {
            return qt(file);
        };
        // This order fixes the road index printed by failing checks: 0 is Open, 1 is recent, 2 is
        // drop.
        return {
            [this] { trigger("action_open_map"); },
            [this, file] { open_recent(file); },
            [this, file] { drop(file); },
        };
    }

    // Opens the file by every road that opens a map, each time over a map of 8 x 8: each
    // road reports once that the map cannot be opened, for the reason given (any, where
    // it is empty), and leaves a new map of 48 x 48 in its place.
    void expect_every_road_to_refuse(fs::path const& file, QString const& reason)
    {
        std::vector<std::function<void()>> const roads = roads_opening(file);
        QString const headline = "The map " + qt(file) + " cannot be opened.\n";
        // Each road starts over a fresh 8 x 8 map, so a 48 x 48 map left by the road before cannot
        // pass for this road's result.
        for (std::size_t road = 0; road < roads.size(); ++road) {
            messages.clear();
            message_kinds.clear();
            files.close_map();
            files.new_map(QSize(8, 8));
            roads[road]();
            ASSERT_EQ(messages.size(), 1u) << road;
            // With an empty reason only the headline prefix is checked; otherwise the whole
            // message must be the headline followed by the reason.
            if (reason.isEmpty())
                EXPECT_TRUE(messages[0].startsWith(headline)) << messages[0].toStdString();
            else
                EXPECT_EQ(messages[0], headline + reason);
            EXPECT_EQ(message_kinds[0], Message_kind::critical);
            // A refusal does not keep the old map: a new untitled 48 x 48 map takes its place,
            // with a saved stack.
            EXPECT_EQ(map.size(), QSize(48, 48)) << road;
            EXPECT_TRUE(window.map_path.empty());
            EXPECT_TRUE(stack.is_saved());
            // The new map is whole: it can be painted and saved.
            modify();
            // mine.map is overwritten by each road in turn.
            files.save_map(mine);
        }
    }

    // Both paths lie in the fixture's folder. They are initialized before the constructor body
    // runs, which uses other.
    fs::path const other = folder() / "other.map";
    fs::path const mine = folder() / "mine.map";
    // Empty by default, so a Save As counts as cancelled.
    QString save_as_answer;
    int open_dialogs = 0;
    int save_dialogs = 0;
    std::vector<QString> proposed_files;
};

}

// ---------------------------------------------------------------- the prompt

enum class Road { new_map, open, recent, drop, close };
// nothing_asked leaves the map unmodified. The yes_ answers differ in whether the map already has
// a path and in what Save As returns.
enum class Answer { nothing_asked, no, cancel, yes_with_path, yes_save_as_cancelled, yes_save_as };

struct Prompt_case {
    char const* name;
    Road road;
    Answer answer;
};

// Lets gtest print a case by its name only.
void PrintTo(Prompt_case const& c, std::ostream* os) { *os << c.name; }

class Prompt : public File_commands, public testing::WithParamInterface<Prompt_case> {};

TEST_P(Prompt, runs_before_the_map_is_discarded_and_cancel_keeps_it)
{
    Prompt_case const& c = GetParam();
    Answering_runner runner;
    // Only this answer saves to mine.map first, so the map has a path and the prompt names
    // mine.map. Every other modified case is untitled.
    bool const has_path = c.answer == Answer::yes_with_path;
    if (has_path)
        files.save_map(mine);
    // An unmodified map must not be prompted for.
    if (c.answer != Answer::nothing_asked)
        modify();
    // All three yes_ answers reply Yes. yes_save_as_cancelled then leaves save_as_answer empty, so
    // the Save As it leads to is cancelled.
    runner.prompt_answer = c.answer == Answer::no ? QMessageBox::No
                           : c.answer == Answer::cancel ? QMessageBox::Cancel
                                                        : QMessageBox::Yes;
    if (c.answer == Answer::yes_save_as)
        save_as_answer = qt(mine);

    bool closed = false;
    // Only Close reports whether it went on, through the value that window.close() returns.
    switch (c.road) {
    case Road::new_map:
        trigger("action_new_map");
        break;
    case Road::open:
        trigger("action_open_map");
        EXPECT_EQ(open_dialogs, 1);
        break;
    case Road::recent:
        open_recent(other);
        break;
    case Road::drop:
        drop(other);
        break;
    case Road::close:
        closed = window.close();
        break;
    }

    bool const asked = c.answer != Answer::nothing_asked;
    // Exactly one prompt per modified map; with nothing_asked no box may appear.
    ASSERT_EQ(runner.prompts.size(), asked ? 1u : 0u);
    if (asked) {
        // Example: yes_with_path asks "Save changes to mine.map?", and every other asked case asks
        // "Save changes to Untitled.map?".
        EXPECT_EQ(runner.prompts[0], "Save changes to " + QString(has_path ? "mine.map" : "Untitled.map") + "?");
    }
    // Save As is shown only for an untitled map answered Yes.
    EXPECT_EQ(save_dialogs, c.answer == Answer::yes_save_as || c.answer == Answer::yes_save_as_cancelled ? 1 : 0);
    // Cancel, or a Yes whose Save As is cancelled, stops the road before the map is discarded.
    bool const goes_on = c.answer != Answer::cancel && c.answer != Answer::yes_save_as_cancelled;
    bool const saved = c.answer == Answer::yes_with_path || c.answer == Answer::yes_save_as;
    // A second fixture reads mine.map on its own, so the check sees the file on disk, not the open
    // map.
    if (saved) {
        // The map went to disk with its change before it was discarded.
        Window_fixture reader;
        reader.files.open_map(mine);
        EXPECT_EQ(reader.map.terrain(QPoint(0, 0)), Korvane::Snow);
        std::vector<fs::path> const recent = settings->recent_maps();
        EXPECT_NE(std::find(recent.begin(), recent.end(), mine), recent.end());
    } else if (c.answer != Answer::nothing_asked) {
        EXPECT_FALSE(fs::exists(mine));
    }
    // A stopped road keeps the 8 x 8 map with its change and its unsaved mark, and Close is
    // refused.
    if (!goes_on) {
        EXPECT_EQ(map.size(), QSize(8, 8));
        EXPECT_EQ(map.terrain(QPoint(0, 0)), Korvane::Snow);
        EXPECT_FALSE(stack.is_saved());
        EXPECT_FALSE(closed);
        return;
    }
    // Once the road goes on, New leaves an untitled 48 x 48 map, Close leaves an empty 0 x 0 map,
    // and the three opening roads load other.map at 10 x 10.
    switch (c.road) {
    case Road::new_map:
        EXPECT_EQ(runner.new_maps_asked, 1);
        EXPECT_EQ(map.size(), QSize(48, 48));
        EXPECT_TRUE(window.map_path.empty());
        break;
    case Road::close:
        EXPECT_TRUE(closed);
        EXPECT_EQ(map.size(), QSize(0, 0));
        break;
    default:
        EXPECT_EQ(map.size(), QSize(10, 10));
        EXPECT_EQ(window.map_path, other);
    }
    EXPECT_TRUE(stack.is_saved());
    EXPECT_TRUE(messages.empty());
}

// Crosses the 5 roads with the 6 answers into 30 cases named road_answer, such as
// "drop_cancel_keeps_the_map".
std::vector<Prompt_case> prompt_cases()
{
    std::vector<Prompt_case> cases;
    std::pair<Road, char const*> const roads[] = {{Road::new_map, "new"}, {Road::open, "open"},
                                                  {Road::recent, "recent"}, {Road::drop, "drop"},
                                                  {Road::close, "close"}};
    std::pair<Answer, char const*> const answers[] = {
        {Answer::nothing_asked, "saved_map_asks_nothing"}, {Answer::no, "no_drops_the_changes"},
        {Answer::cancel, "cancel_keeps_the_map"}, {Answer::yes_with_path, "yes_saves_to_the_path"},
        {Answer::yes_save_as_cancelled, "yes_then_cancelled_save_as_keeps_the_map"},
        {Answer::yes_save_as, "yes_saves_as"}};
    // Prompt_case keeps only a char pointer, so the names live in a static vector that outlives
    // this function. Reserving all 30 up front means no push_back reallocates, which would move
    // strings whose c_str an earlier case already holds.
    static std::vector<std::string> names;
    names.reserve(std::size(roads) * std::size(answers));
    for (auto const& [road, road_name] : roads)
        for (auto const& [answer, answer_name] : answers) {
            names.push_back(std::string(road_name) + "_" + answer_name);
            cases.push_back({names.back().c_str(), road, answer});
        }
    return cases;
}

// The case name becomes the test name; it holds only letters and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Roads, Prompt, testing::ValuesIn(prompt_cases()),
                         [](testing::TestParamInfo<Prompt_case> const& info) { return info.param.name; });

// ---------------------------------------------------------------- the wait cursor

struct Opened_file {
    char const* name;
    bool is_a_map;
};

void PrintTo(Opened_file const& c, std::ostream* os) { *os << c.name; }

class Opening_wait : public File_commands, public testing::WithParamInterface<Opened_file> {};

// The window cannot answer while a map opens: every road shows the wait cursor for as
// long, and gives the cursor back before it tells of a file that is no map.
TEST_P(Opening_wait, every_road_shows_the_wait_cursor_while_the_map_opens)
{
    // The second case writes plain text under a .map name, so the file exists but opening it
    // fails.
    fs::path const file = GetParam().is_a_map ? other : folder() / "notes.map";
    if (!GetParam().is_a_map)
        write_text(file, "no map at all");
    std::vector<std::optional<Qt::CursorShape>> while_opening;
    // The real open callback is kept and wrapped. The wrapper records the override cursor at the
    // moment each open begins, then opens as before.
    auto const open = window.open_map_callback;
    window.open_map_callback = [&](fs::path const& path) {
        while_opening.push_back(override_cursor_shape());
        open(path);
    };
    // reports.shapes is compared below against one entry per failed road, each without an override
    // cursor.
    Cursor_at_messages reports;
    std::vector<std::function<void()>> const roads = roads_opening(file);
    for (std::size_t road = 0; road < roads.size(); ++road) {
        while_opening.clear();
        roads[road]();
        // Each road must open exactly once and under the wait cursor; a road that opened twice or
        // went around the callback fails here.
        EXPECT_EQ(while_opening, std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor}) << road;
        EXPECT_EQ(override_cursor_shape(), std::nullopt) << road;
        EXPECT_EQ(map.size(), GetParam().is_a_map ? QSize(10, 10) : QSize(48, 48)) << road;
    }
    // A file that is no map fails on all three roads; a map fails on none.
    std::size_t const failures = GetParam().is_a_map ? 0 : roads.size();
    EXPECT_EQ(reports.shapes, std::vector<std::optional<Qt::CursorShape>>(failures, std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(Files, Opening_wait,
                         testing::Values(Opened_file{"a_map", true}, Opened_file{"a_file_that_is_no_map", false}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(File_commands, a_cancelled_new_map_dialog_keeps_the_map)
{
    // Rejects every dialog. The map is unmodified, so the only dialog is the new-map form.
    Dialog_runner const previous = set_dialog_runner([](QDialog&) { return int(QDialog::Rejected); });
    trigger("action_new_map");
    // The previous runner is put back by hand, because no Answering_runner holds it here.
    set_dialog_runner(previous);
    EXPECT_EQ(map.size(), QSize(8, 8));
}

TEST_F(File_commands, a_cancelled_open_dialog_asks_nothing_and_keeps_the_map)
{
    Answering_runner runner;
    modify();
    // An empty name stands for a cancelled Open dialog.
    window.ask_open_file_name = [](QWidget*, QString const&, QString const&, QString const&) { return QString(); };
    trigger("action_open_map");
    // Though the map is modified, no prompt comes: the file is chosen before the map is put at
    // risk.
    EXPECT_TRUE(runner.prompts.empty());
    EXPECT_EQ(map.size(), QSize(8, 8));
}

// ---------------------------------------------------------------- save, save as

TEST_F(File_commands, save_writes_only_a_modified_map_and_save_as_proposes_the_maps_folder)
{
    // The fresh map is untitled, so Save As proposes Untitled.map in the maps folder.
    save_as_answer = qt(mine);
    trigger("action_save_map_as");
    ASSERT_EQ(proposed_files.size(), 1u);
    EXPECT_EQ(proposed_files[0], qt(settings->maps_folder() / "Untitled.map"));
    ASSERT_TRUE(fs::exists(mine));
    EXPECT_EQ(window.map_path, mine);

    // Unmodified: nothing is written and the recent list stays as it is.
    fs::remove(mine);
    settings->set_recent_maps({});
    trigger("action_save_map");
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_TRUE(settings->recent_maps().empty());

    // Once modified, Save writes to map_path without asking. save_dialogs therefore stays at the
    // one Save As above, and the recent list holds mine.map again.
    modify();
    trigger("action_save_map");
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(stack.is_saved());
    EXPECT_EQ(save_dialogs, 1);
    EXPECT_EQ(settings->recent_maps(), std::vector<fs::path>{mine});
}

TEST_F(File_commands, a_failed_save_is_critical_keeps_the_file_path_and_mark_and_stops_what_asked)
{
    files.save_map(mine);
    std::string const before = file_text(mine);
    modify();
    Answering_runner runner;
    runner.prompt_answer = QMessageBox::Yes;
    {
        // Limits the file size to 16 bytes within this block, so the save behind Close's Yes
        // fails.
        Tovrik::Test::File_size_limit const disk_full(16);
        // The failed save stops the close that asked for it.
        EXPECT_FALSE(window.close());
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("The map " + qt(mine) + " cannot be saved.\n")) << messages[0].toStdString();
    EXPECT_EQ(message_kinds[0], Message_kind::critical);
    // The file keeps its old text, and the map keeps its path, its change and its unsaved mark.
    EXPECT_EQ(file_text(mine), before);
    EXPECT_EQ(window.map_path, mine);
    EXPECT_FALSE(stack.is_saved());
    EXPECT_EQ(map.size(), QSize(8, 8));

    // Save As into a folder that is not there.
    save_as_answer = qt(folder() / "missing" / "x.map");
    trigger("action_save_map_as");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(message_kinds[1], Message_kind::critical);
    EXPECT_EQ(window.map_path, mine);
}

TEST_F(File_commands, a_text_too_long_for_the_file_is_named_in_the_interface_language)
{
    // The French catalog is installed so the error must come through translation.
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization/editor_fr.qm")));
    QCoreApplication::installTranslator(&french);
    auto const sign = boost::dynamic_pointer_cast<Korvane::Object_sign>(place("object_sign", QPoint(3, 4)));
    ASSERT_TRUE(sign);
    files.save_map(mine);
    std::string const before = file_text(mine);
    Korvane::MLString message = sign->message();
    // 70000 characters for the window's current language, over the limit of 65535 that the message
    // names.
    message.SetString(window.current_language(), QString(70000, QLatin1Char('x')));
    sign->set_message(message);
    modify();
    trigger("action_save_map");
    // The label is built with the same translation contexts the window uses: the object's view
    // name under Object_view, then the position (3, 4). The message must therefore name both the
    // object and where it stands.
    QString const label = QCoreApplication::translate("Form_main", "%1 at (%2, %3): message")
                              .arg(QCoreApplication::translate(
                                  "Object_view", window.update_manager->get(sign).first->view->name().c_str()))
                              .arg(3)
                              .arg(4);
    // Removed before the checks, since the message already holds its translated text.
    QCoreApplication::removeTranslator(&french);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(label)) << messages[0].toStdString();
    // The checks also require the language to be named, the limit to appear, no English wording of
    // the limit, and no wording from the engine's own error.
    EXPECT_TRUE(messages[0].contains("English")) << "the language";
    EXPECT_TRUE(messages[0].contains("65535"));
    EXPECT_FALSE(messages[0].contains("longer than")) << "said in French: " << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("does not fit")) << "not the engine's words";
    EXPECT_EQ(message_kinds[0], Message_kind::critical);
    // The save is refused before anything reaches the file.
    EXPECT_EQ(file_text(mine), before) << "nothing is written";
    EXPECT_FALSE(stack.is_saved());
}

TEST_F(File_commands, open_and_save_as_start_in_the_maps_folder_which_they_make)
{
    // The maps folder does not exist yet, so showing the dialog must make it.
    ASSERT_FALSE(fs::exists(settings->maps_folder()));
    QString started_in;
    window.ask_open_file_name = [&](QWidget*, QString const&, QString const& folder, QString const&) {
        started_in = folder;
        return QString();
    };
    trigger("action_open_map");
    EXPECT_EQ(started_in, qt(settings->maps_folder()));
    EXPECT_TRUE(fs::is_directory(settings->maps_folder()));

    // fs::remove deletes the folder again, which is empty, so Save As must make it anew.
    fs::remove(settings->maps_folder());
    trigger("action_save_map_as");
    ASSERT_EQ(proposed_files.size(), 1u);
    EXPECT_EQ(proposed_files[0], qt(settings->maps_folder() / "Untitled.map"));
    EXPECT_TRUE(fs::is_directory(settings->maps_folder()));
}

TEST_F(File_commands, a_maps_folder_that_cannot_be_made_is_named_and_the_dialogs_still_open)
{
    ASSERT_FALSE(fs::exists(settings->maps_folder()));
    window.ask_open_file_name = [&](QWidget*, QString const&, QString const&, QString const&) {
        ++open_dialogs;
        return QString();
    };
    {
        // The application data folder is read-only until the end of this block, so the maps folder
        // inside it cannot be made.
        Tovrik::Test::Read_only_folder const read_only(settings->app_data_folder());
        trigger("action_open_map");
        trigger("action_save_map_as");
    }
    // Both dialogs are still shown despite the failure.
    EXPECT_EQ(open_dialogs, 1);
    EXPECT_EQ(save_dialogs, 1);
    // Each command reports the folder once, with the system's reason for a denied permission, and
    // only as a warning.
    QString const warning = "The maps folder could not be made.\n" + qt(settings->maps_folder()) + ": "
                            + QString::fromLocal8Bit(std::strerror(EACCES));
    EXPECT_EQ(messages, std::vector<QString>({warning, warning}));
    EXPECT_EQ(message_kinds, std::vector<Message_kind>({Message_kind::warning, Message_kind::warning}));
    EXPECT_FALSE(fs::exists(settings->maps_folder()));
}

// ---------------------------------------------------------------- writes that fail

class Map_write_fault : public File_commands, public testing::WithParamInterface<Write_fault_case> {};

TEST_P(Map_write_fault, is_reported_with_its_reason_and_keeps_the_old_file_and_the_mark)
{
    // The map is saved into its own subfolder, so the fault can be put on that folder alone.
    fs::path const maps = folder() / "maps";
    fs::create_directory(maps);
    fs::path const saved = maps / "mine.map";
    files.save_map(saved);
    std::string const before = file_text(saved);
    modify();
    {
        // The fault lasts for this block only. Save writes to the map's path with no dialog.
        Write_fault_scope const fault(GetParam().fault, maps);
        trigger("action_save_map");
    }
    ASSERT_EQ(messages.size(), 1u);
    // The message is the headline, then the path and the fault's own reason.
    EXPECT_EQ(messages[0], "The map " + qt(saved) + " cannot be saved.\n" + qt(saved) + ": " + reason_of(GetParam().fault));
    EXPECT_EQ(message_kinds[0], Message_kind::critical);
    EXPECT_EQ(file_text(saved), before);
    // No temporary or partial file is left next to the map.
    EXPECT_TRUE(Tovrik::Test::leftovers_beside(saved).empty());
    EXPECT_EQ(window.map_path, saved);
    EXPECT_FALSE(stack.is_saved());
}

INSTANTIATE_TEST_SUITE_P(Faults, Map_write_fault, testing::ValuesIn(write_fault_cases()), write_fault_name);

// A save would put a regular file in the node's place: it is refused, naming the node
// at the end of the links, and the map keeps its state.
TEST_F(File_commands, save_as_onto_a_fifo_or_a_device_names_it_and_leaves_it)
{
    // special_files makes each node together with a link to it; both the node and the link are
    // tried as Save As targets.
    fs::path const nodes = folder() / "nodes";
    fs::create_directory(nodes);
    std::vector<Tovrik::Test::Special_file> const special = Tovrik::Test::special_files(nodes);
    modify();
    for (Tovrik::Test::Special_file const& file : special) {
        for (fs::path const& named : {file.path, file.link}) {
            messages.clear();
            message_kinds.clear();
            save_as_answer = qt(named);
            trigger("action_save_map_as");
            ASSERT_EQ(messages.size(), 1u) << named;
            EXPECT_EQ(messages[0],
                      "The map " + qt(named) + " cannot be saved.\n" + qt(file.path) + ": It is not a regular file.");
            EXPECT_EQ(message_kinds[0], Message_kind::critical);
            // The node keeps its type, so no regular file was written in its place.
            EXPECT_EQ(fs::symlink_status(file.path).type(), file.type) << named;
            // The map stays untitled and modified, since no save took place.
            EXPECT_TRUE(window.map_path.empty());
            EXPECT_FALSE(stack.is_saved());
        }
    }
    // Two entries per special file, the node and its link.
    EXPECT_EQ(Tovrik::Test::entry_count(nodes), 2 * int(special.size())) << "nothing made beside them";
}

// The settings file lies in the application data folder, which the fault strikes.
class Settings_write_fault : public File_commands, public testing::WithParamInterface<Write_fault_case> {
protected:
    // These members are initialized in order after the fixture has made the settings: the settings
    // file, its text before any fault, and the ending every failure message must have.
    fs::path const config = settings->settings_file();
    std::string const before = file_text(config);
    QString const failure_end = ".\n" + qt(config) + ": " + reason_of(GetParam().fault);
};

TEST_P(Settings_write_fault, a_language_not_kept_is_reported_with_its_reason_and_asks_for_no_restart)
{
    QActionGroup* const languages = window.action_group_language;
    ASSERT_GE(languages->actions().size(), 2);
    int const kept = settings->ui_language();
    {
        Write_fault_scope const fault(GetParam().fault, config.parent_path());
        // Triggers whichever of the first two languages is not checked, so the choice is a real
        // change.
        languages->actions().at(languages->actions().front()->isChecked() ? 1 : 0)->trigger();
    }
    ASSERT_EQ(messages.size(), 1u);
    // A single warning and no restart notice, since the language was not kept.
    EXPECT_EQ(messages[0], "The interface language cannot be kept in " + qt(config) + failure_end);
    EXPECT_EQ(message_kinds[0], Message_kind::warning);
    EXPECT_EQ(file_text(config), before);
    EXPECT_TRUE(Tovrik::Test::leftovers_beside(config).empty());
    ASSERT_TRUE(languages->checkedAction());
    // The menu falls back to the language that is still kept.
    EXPECT_EQ(languages->checkedAction()->data().toInt(), kept) << "the menu shows the language still kept";
    // Nor does a later write of the settings keep it after all.
    settings->set_recent_maps({other});
    EXPECT_EQ(settings_files.read()->ui_language(), kept);
}

TEST_P(Settings_write_fault, maps_still_open_and_the_recent_maps_failure_is_reported_once)
{
    {
        // Two opens run under the fault: one through the Open dialog, and one by a drop over a
        // fresh 8 x 8 map. Each adds to the recent list, which cannot be written.
        Write_fault_scope const fault(GetParam().fault, config.parent_path());
        trigger("action_open_map");
        EXPECT_EQ(window.map_path, other);
        files.new_map(QSize(8, 8));
        drop(other);
    }
    EXPECT_EQ(map.size(), QSize(10, 10));
    EXPECT_EQ(window.map_path, other);
    // A folder that cannot be written cannot take the maps folder, where the open
    // dialog starts, either; that was said before the dialog.
    std::size_t const maps_folder_warnings = GetParam().fault == Write_fault::full_disk ? 0 : 1;
    ASSERT_EQ(messages.size(), maps_folder_warnings + 1);
    if (maps_folder_warnings != 0) {
        EXPECT_TRUE(messages.front().startsWith("The maps folder could not be made.\n"))
            << messages.front().toStdString();
    }
    // The recent-maps failure is reported once for the two opens.
    EXPECT_EQ(messages.back(), "The list of recent maps cannot be kept in " + qt(config) + failure_end);
    EXPECT_TRUE(std::all_of(message_kinds.begin(), message_kinds.end(),
                            [](Message_kind kind) { return kind == Message_kind::warning; }));
    EXPECT_EQ(file_text(config), before);
    EXPECT_TRUE(Tovrik::Test::leftovers_beside(config).empty());
    // The list serves the session all the same.
    EXPECT_EQ(settings->recent_maps(), std::vector<fs::path>{other});
    EXPECT_EQ(recent_texts(window), (std::vector<QString>{qt(other), "Clear"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, Settings_write_fault, testing::ValuesIn(write_fault_cases()), write_fault_name);

// ---------------------------------------------------------------- recent maps

TEST(Recent_maps, hold_each_map_once_newest_first_within_their_maximum)
{
    // The shipped settings are edited before the window reads them, lowering the maximum of recent
    // maps from 8 to 2. The ASSERT fails the test if that text is not present.
    Window_fixture f({}, "Release", [](Settings_fixture const& files) {
        std::string text = file_text(files.shipped_file());
        std::string const count = "<MaxRecentMapsCount>8<";
        ASSERT_NE(text.find(count), std::string::npos);
        text.replace(text.find(count), count.size(), "<MaxRecentMapsCount>2<");
        write_text(files.shipped_file(), text);
    });
    ASSERT_EQ(f.settings->max_recent_maps_count(), 2);
    f.files.new_map(QSize(8, 8));
    fs::path const a = f.folder() / "a.map";
    fs::path const b = f.folder() / "b.map";
    fs::path const c = f.folder() / "c.map";
    QString answer;
    f.window.ask_save_file_name = [&](QWidget*, QString const&, QString const&, QString const&) { return answer; };
    auto const save_as = [&](fs::path const& path) {
        answer = qt(path);
        f.window.child("action_save_map_as")->trigger();
    };
    // Trace: a gives [a]; b gives [b, a]; a again moves a to the front as [a, b], with no
    // duplicate; c then gives [c, a], and b falls past the maximum of 2.
    save_as(a);
    save_as(b);
    save_as(a);
    EXPECT_EQ(f.settings->recent_maps(), (std::vector<fs::path>{a, b}));
    EXPECT_EQ(recent_texts(f.window), (std::vector<QString>{qt(a), qt(b), "Clear"}));
    save_as(c);
    EXPECT_EQ(f.settings->recent_maps(), (std::vector<fs::path>{c, a}));
    // The settings file holds the same list as memory.
    EXPECT_EQ(f.settings_files.read()->recent_maps(), (std::vector<fs::path>{c, a}));
    EXPECT_TRUE(f.messages.empty());
}

TEST_F(File_commands, a_missing_recent_map_is_reported_and_leaves_the_list)
{
    // gone.map is never written, so it is listed but absent.
    fs::path const gone = folder() / "gone.map";
    settings->set_recent_maps({other, gone});
    window.update_recent_maps_menu();
    // Only a missing map leaves the list. It is dropped from memory, the settings file and the
    // menu, and the open 8 x 8 map stays rather than a new one taking its place.
    recent_action(window, qt(gone))->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "This map cannot be opened because the file doesn't exist.\n"
                           "The map will be removed from the list of recently opened maps.");
    EXPECT_EQ(settings->recent_maps(), std::vector<fs::path>{other});
    EXPECT_EQ(settings_files.read()->recent_maps(), std::vector<fs::path>{other});
    EXPECT_EQ(recent_texts(window), (std::vector<QString>{qt(other), "Clear"}));
    EXPECT_EQ(map.size(), QSize(8, 8));
}

// A recent map that is there, though it cannot be opened or even looked at, is named
// with the system's reason and stays in the list: only a map that is gone leaves it.
TEST_F(File_commands, a_recent_map_that_cannot_be_opened_is_named_with_the_reason_and_kept)
{
    auto const system_reason = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    fs::path const self_link = folder() / "self.map";
    // A relative link named self.map that points to self.map, so following it loops.
    fs::create_symlink("self.map", self_link);
    fs::path const nodes = folder() / "nodes";
    fs::create_directory(nodes);
    std::vector<Tovrik::Test::Special_file> const special = Tovrik::Test::special_files(nodes);
    ASSERT_FALSE(special.empty());
    fs::path const closed_folder = folder() / "closed";
    fs::create_directory(closed_folder);
    fs::copy_file(other, closed_folder / "inside.map");
    // With no permissions the folder cannot be searched, so inside.map cannot be reached even
    // though it exists.
    fs::permissions(closed_folder, fs::no_perms);
    struct Case {
        char const* name;
        fs::path path;
        QString reason;
    };
    std::vector<Case> const cases = {
        {"a link to itself", self_link, system_reason(ELOOP)},
        {"a FIFO", special.front().path, "It is not a regular file."},
        {"in a folder that may not be searched", closed_folder / "inside.map", system_reason(EACCES)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        settings->set_recent_maps({other, c.path});
        window.update_recent_maps_menu();
        {
            Tovrik::Test::No_permission_override const no_override;
            recent_action(window, qt(c.path))->trigger();
        }
        // Each case gives one message with the headline and the system's reason. The entry stays
        // in memory, in the file and in the menu, while a new 48 x 48 map takes the old one's
        // place.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "The map " + qt(c.path) + " cannot be opened.\n" + qt(c.path) + ": " + c.reason);
        EXPECT_EQ(settings->recent_maps(), (std::vector<fs::path>{other, c.path}));
        EXPECT_EQ(settings_files.read()->recent_maps(), (std::vector<fs::path>{other, c.path}));
        EXPECT_EQ(recent_texts(window), (std::vector<QString>{qt(other), qt(c.path), "Clear"}));
        EXPECT_EQ(map.size(), QSize(48, 48));
    }
}

TEST_F(File_commands, clear_empties_the_recent_list_the_settings_and_the_menu)
{
    settings->set_recent_maps({other, mine});
    window.update_recent_maps_menu();
    // Clear is looked up by its data string, "Clear".
    recent_action(window, "Clear")->trigger();
    EXPECT_TRUE(settings->recent_maps().empty());
    EXPECT_TRUE(settings_files.read()->recent_maps().empty());
    // An emptied list shows a single "Empty" entry, which is disabled.
    EXPECT_EQ(recent_texts(window), std::vector<QString>{"Empty"});
    EXPECT_FALSE(window.child("action_recent_maps")->menu()->actions().front()->isEnabled());
}

// ---------------------------------------------------------------- dropped files

TEST_F(File_commands, only_one_local_file_of_any_extension_is_taken_as_a_map)
{
    fs::path const renamed = folder() / "other.txt";
    // A copy of other.map with a .txt extension, since the extension plays no part in whether a
    // drop is taken.
    fs::copy_file(other, renamed);
    struct Case {
        char const* name;
        QList<QUrl> urls;
        bool taken;
    };
    // Only the first case is taken; the three after it must leave the map it opened.
    std::vector<Case> const cases = {
        {"one local file", {QUrl::fromLocalFile(qt(renamed))}, true},
        {"two files", {QUrl::fromLocalFile(qt(other)), QUrl::fromLocalFile(qt(renamed))}, false},
        {"a remote file", {QUrl("https://example.org/other.map")}, false},
        {"no file", {}, false},
    };
    for (Case const& c : cases) {
        // Events come accepted from Qt; a refusal must say so.
        Url_drag_event enter(QEvent::GraphicsSceneDragEnter, c.urls, true);
        QCoreApplication::sendEvent(window.scene, &enter.event);
        EXPECT_EQ(enter.event.isAccepted(), c.taken) << c.name;
        Url_drag_event move(QEvent::GraphicsSceneDragMove, c.urls, true);
        QCoreApplication::sendEvent(window.scene, &move.event);
        EXPECT_EQ(move.event.isAccepted(), c.taken) << c.name;
        Url_drag_event release(QEvent::GraphicsSceneDrop, c.urls, true);
        QCoreApplication::sendEvent(window.scene, &release.event);
        EXPECT_EQ(release.event.isAccepted(), c.taken) << c.name;
    }
    // The map opened by the one taken drop is still in place after the three refusals.
    EXPECT_EQ(window.map_path, renamed);
    EXPECT_EQ(map.size(), QSize(10, 10));
}

TEST_F(File_commands, a_map_file_dropped_on_the_map_view_opens_it)
{
    // The window is shown and its events are run so the view has a live viewport.
    window.show();
    QCoreApplication::processEvents();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(qt(other))});
    // Here real drag and drop events go to the view's viewport, which hands them on to the scene,
    // instead of being sent to the scene directly.
    QWidget* const viewport = window.view_map->viewport();
    QPointF const at(40, 40);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(window.map_path, other);
    EXPECT_EQ(map.size(), QSize(10, 10));
    EXPECT_TRUE(messages.empty());
}

// ---------------------------------------------------------------- maps that cannot be opened

struct Broken_case {
    char const* name;
    std::string bytes;
};

void PrintTo(Broken_case const& c, std::ostream* os) { *os << c.name; }

class Broken_map : public File_commands, public testing::WithParamInterface<Broken_case> {};

TEST_P(Broken_map, is_reported_by_every_road_and_a_new_map_takes_its_place)
{
    fs::path const broken = folder() / "broken.map";
    // "truncated" is a marker, replaced by the first half of other.map's bytes.
    std::string bytes = GetParam().bytes;
    if (bytes == "truncated") {
        bytes = file_text(other);
        bytes.resize(bytes.size() / 2);
    }
    // The third case's bytes are built with their length, so the zero bytes inside are kept.
    write_text(broken, bytes);
    expect_every_road_to_refuse(broken, QString());
    // A failed open does not touch the file.
    EXPECT_EQ(file_text(broken), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, Broken_map,
                         testing::Values(Broken_case{"garbage", "this is no map at all"},
                                         Broken_case{"truncated", "truncated"},
                                         Broken_case{"unknown_version", std::string("\x09\x00\x08\x00\x08\x00", 6)}),
                         [](testing::TestParamInfo<Broken_case> const& info) { return info.param.name; });

// A map file is read whole. One far larger than the memory left, three gigabytes of a
// file that takes no room on the disk, is refused with the reason; no block of memory
// over a quarter of a gigabyte is to be had meanwhile, far more than any map needs.
TEST_F(File_commands, a_file_larger_than_the_memory_left_is_reported_as_such_by_every_road)
{
    fs::path const huge = folder() / "huge.map";
    // 3 << 30 bytes is 3 GiB; resize_file extends the empty file to that size.
    std::uintmax_t const size = std::uintmax_t(3) << 30;
    write_text(huge, "");
    fs::resize_file(huge, size);
    {
        // Allocations over 256 << 20 bytes, which is 256 MiB, fail while this scope lasts, so the
        // whole file cannot be read.
        Allocation_limit const scarce_memory(std::size_t(256) << 20);
        expect_every_road_to_refuse(huge, "There is not enough memory.");
    }
    // The file keeps its full size afterward.
    EXPECT_EQ(fs::file_size(huge), size);
}

// A FIFO, which would keep the window waiting for a writer, and a device are refused
// at once, directly or through a link, and left as they are.
TEST_F(File_commands, a_folder_a_fifo_a_device_or_an_unreadable_file_is_named_with_the_reason)
{
    fs::path const a_folder = folder() / "a_folder.map";
    fs::create_directory(a_folder);
    fs::path const locked = folder() / "locked.map";
    fs::copy_file(other, locked);
    // A copy of other.map with no permissions at all, so it exists but cannot be read.
    fs::permissions(locked, fs::no_perms);
    auto const system_reason = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    // A folder gives the system's reason for a directory, and the locked file gives the one for
    // denied permission. Each special node and its link both give "It is not a regular file."
    std::vector<std::pair<fs::path, QString>> cases = {{a_folder, system_reason(EISDIR)},
                                                       {locked, system_reason(EACCES)}};
    fs::path const nodes = folder() / "nodes";
    fs::create_directory(nodes);
    std::vector<Tovrik::Test::Special_file> const special = Tovrik::Test::special_files(nodes);
    for (Tovrik::Test::Special_file const& file : special) {
        cases.emplace_back(file.path, "It is not a regular file.");
        cases.emplace_back(file.link, "It is not a regular file.");
    }
    for (auto const& [path, reason] : cases) {
        messages.clear();
        // Only the Open dialog is tried here. The path is captured by reference and read when the
        // dialog runs, inside this iteration.
        window.ask_open_file_name = [&](QWidget*, QString const&, QString const&, QString const&) { return qt(path); };
        {
            Tovrik::Test::No_permission_override const no_override;
            trigger("action_open_map");
        }
        ASSERT_EQ(messages.size(), 1u) << path;
        EXPECT_EQ(messages[0], "The map " + qt(path) + " cannot be opened.\n" + qt(path) + ": " + reason);
        // Each refusal leaves a new 48 x 48 map.
        EXPECT_EQ(map.size(), QSize(48, 48)) << path;
    }
    // Every node keeps its type.
    for (Tovrik::Test::Special_file const& file : special)
        EXPECT_EQ(fs::symlink_status(file.path).type(), file.type) << file.name;
}

// ---------------------------------------------------------------- language, closing

TEST_F(File_commands, the_interface_language_is_kept_for_the_next_start)
{
    QActionGroup* const languages = window.action_group_language;
    ASSERT_GE(languages->actions().size(), 2);
    // Picks the unchecked one of the first two languages, so triggering it is a change.
    QAction* const other_language = languages->actions().at(languages->actions().front()->isChecked() ? 1 : 0);
    int const id = other_language->data().toInt();
    other_language->trigger();
    // The choice is written to the settings file at once, and an information message asks for a
    // restart.
    EXPECT_EQ(settings_files.read()->ui_language(), id);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "You must restart the application for the changes to take effect");
    EXPECT_EQ(message_kinds[0], Message_kind::information);
}

TEST_F(File_commands, closing_releases_the_engine_objects_and_a_second_close_is_harmless)
{
    Answering_runner runner;
    // A placed object and an obstacle area give the engine objects to release and make the map
    // modified, so Close asks.
    place("object_sign", QPoint(2, 2));
    edit([&] { window.mark_obstacle_area(QRegion(4, 4, 2, 2)); });
    runner.prompt_answer = QMessageBox::No;
    EXPECT_TRUE(window.close());
    // Closing releases the scene, the object factory and the update manager, and empties the map.
    EXPECT_EQ(window.scene, nullptr);
    EXPECT_EQ(window.object_factory, nullptr);
    EXPECT_EQ(window.update_manager, nullptr);
    EXPECT_EQ(map.size(), QSize(0, 0));
    // A second close succeeds and asks nothing, so the prompt count stays at one.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(runner.prompts.size(), 1u);
}

// ---------------------------------------------------------------- a second new map

TEST_F(File_commands, a_new_map_over_an_open_one_closes_it_first)
{
    // A town on the old map must not survive into the new one.
    place("town_human", QPoint(2, 2));
    // new_map is called directly over an open map, with no prompt, and the towns list is read
    // afterward.
    files.new_map(QSize(12, 12));
    EXPECT_EQ(map.size(), QSize(12, 12));
    std::vector<boost::shared_ptr<Korvane::Object_base>> towns;
    specifications.get_towns(&towns);
    EXPECT_TRUE(towns.empty());
    // The tools of the new map answer.
    window.child("action_tool_terrain")->trigger();
    window.scene->mouse_press_sig(QPointF(16, 16), QPoint(), Qt::LeftButton);
    window.scene->mouse_release_sig(QPointF(16, 16), QPoint(), Qt::LeftButton);
    EXPECT_FALSE(stack.is_saved());
}

