// A designer's session in the real editor. The built program runs on the sample data
// under a virtual X server of the test's own, and xdotool moves the mouse and presses
// the keys through the XTest extension, as a designer's hands do. After each step the
// editor's session probe, asked with the Pause key behind the step's input, tells what
// the window shows: the history, the objects, drag previews left behind, the panel and
// the modified mark. The saved file is then decoded here, and a second editor opens it.

#include <editor/tests/support/Program_tree.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Window_fixture.h>
#include <editor/tests/support/X_session.h>
#include <tests/support/Bounded_waits.h>

#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace Editor_test;

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

// What the window showed after a step: one line of the session probe.
using Seen = QJsonObject;

QPoint point(QJsonValue const& value)
{
    QJsonArray const pair = value.toArray();
    return QPoint(pair.at(0).toInt(), pair.at(1).toInt());
}

std::vector<std::string> texts(QJsonValue const& value)
{
    std::vector<std::string> out;
    for (QJsonValue const& text : value.toArray())
        out.push_back(text.toString().toStdString());
    return out;
}

// An object on the map: its view and top-left tile.
struct Placed {
    QString view;
    QPoint tile;

    bool operator==(Placed const& o) const { return view == o.view && tile == o.tile; }
    bool operator<(Placed const& o) const
    {
        return std::make_tuple(view, tile.x(), tile.y()) < std::make_tuple(o.view, o.tile.x(), o.tile.y());
    }
};

std::ostream& operator<<(std::ostream& os, Placed const& p)
{
    return os << p.view.toStdString() << " (" << p.tile.x() << ", " << p.tile.y() << ")";
}

// The objects the map scene shows, in an order of their own.
std::vector<Placed> objects(Seen const& seen)
{
    std::vector<Placed> out;
    for (QJsonValue const& object : seen["objects"].toArray())
        out.push_back({object["view"].toString(), point(object["tile"])});
    std::sort(out.begin(), out.end());
    return out;
}

// Where a press reaches the object of that view on that tile.
QPoint picture_of(Seen const& seen, Placed const& placed)
{
    for (QJsonValue const& object : seen["objects"].toArray())
        if (object["view"].toString() == placed.view && point(object["tile"]) == placed.tile)
            return point(object["at"]);
    ADD_FAILURE() << "no picture of " << placed;
    return QPoint();
}

// Where on the screen the probe found one of a kind of places: a group's tool bar
// button, a palette cell, a menu or a menu's entry.
QPoint at(Seen const& seen, char const* kind, QString const& name)
{
    QJsonObject const places = seen[kind].toObject();
    EXPECT_TRUE(places.contains(name)) << "no " << kind << " " << name.toStdString();
    return point(places[name]);
}

// The middle of a tile on the screen.
QPoint tile_on_screen(Seen const& seen, QPoint const& tile)
{
    int const extent = seen["tile"].toInt();
    return point(seen["map"]) + tile * extent + QPoint(extent / 2, extent / 2);
}

void click(QPoint const& at)
{
    move_pointer(at);
    xdotool({"click", "1"});
}

void key(QString const& keys)
{
    xdotool({"key", keys});
}

// Presses the left button at from, moves to to through the way between, and lets go;
// keys are pressed just before the release, the drag still running.
void drag(QPoint const& from, QPoint const& to, QString const& keys_before_release = QString())
{
    move_pointer(from);
    xdotool({"mousedown", "1"});
    move_pointer(from + QPoint(6, 6));
    move_pointer((from + to) / 2);
    move_pointer(to);
    move_pointer(to + QPoint(1, 1));
    if (!keys_before_release.isEmpty())
        key(keys_before_release);
    xdotool({"mouseup", "1"});
}

// One run of the built editor on the virtual display, with its session probe.
class Editor_run {
public:
    Editor_run(Program_tree const& tree, Virtual_x_server const& server, fs::path const& map)
    {
        QProcessEnvironment environment = server.program_environment();
        environment.insert("HOME", QString::fromStdString(tree.root().string()));
        environment.insert("KORVANE_SESSION_PROBE", "1");
        process_.setProcessEnvironment(environment);
        process_.start(tree.program_path(), {QString::fromStdString(map.string())});
        first_ = next_line(QStringLiteral("tell of the window once the map was first painted"));
        // No window manager gives the window the keyboard.
        xdotool({"windowfocus", "--sync", first_["window"].toString()});
    }

    ~Editor_run()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            korvane_test::wait_for_end(process_);
        }
    }

    Editor_run(Editor_run const&) = delete;
    Editor_run& operator=(Editor_run const&) = delete;

    // The window once the map was first painted.
    Seen const& first() const { return first_; }

    // The window once the input sent so far has been handled.
    Seen seen()
    {
        key("Pause");
        return next_line(QStringLiteral("tell of the window after the input sent so far"));
    }

    // Waits for the editor to end; its exit code, or -1 when it crashed or outlasted
    // the wait.
    int exit_code()
    {
        bool const ended = korvane_test::wait_for_end(process_);
        return ended && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

    // The id of the next window of that title that the window system shows, once it
    // shows; empty when the editor ends first.
    QString shown(QString const& title)
    {
        auto const of_title = [&] {
            return std::find_if(shown_.begin(), shown_.end(),
                                [&](QJsonObject const& w) { return w["title"].toString() == title; });
        };
        if (!wait_for_probe([&] { return of_title() != shown_.end(); }, "show a window titled \"" + title + '"'))
            return QString();
        auto const window = of_title();
        QString const id = (*window)["window"].toString();
        shown_.erase(window);
        return id;
    }

private:
    // Reads the probe's lines that have come, keeping the windows they tell of.
    void take_lines()
    {
        while (process_.canReadLine()) {
            QByteArray const line = process_.readLine();
            if (line.startsWith("session: "))
                seen_.push_back(QJsonDocument::fromJson(line.mid(9)).object());
            else if (line.startsWith("shown: "))
                shown_.push_back(QJsonDocument::fromJson(line.mid(7)).object());
        }
    }

    // Lets the editor run until its probe has told what was asked; false when the
    // editor ended first or outlasted the wait, which fails the test.
    bool wait_for_probe(std::function<bool()> const& told, QString const& what)
    {
        auto const taken_and_told = [&] {
            take_lines();
            return told();
        };
        return korvane_test::wait_on_child(process_, taken_and_told, what, korvane_test::wait_bound,
                                           [this] { return windows_not_waited_for(); });
    }

    std::string windows_not_waited_for() const
    {
        std::string titles;
        for (QJsonObject const& window : shown_)
            titles += "\n  \"" + window["title"].toString().toStdString() + '"';
        return titles.empty() ? titles : "\nWindows it showed that no step waited for:" + titles;
    }

    Seen next_line(QString const& what)
    {
        if (!wait_for_probe([this] { return !seen_.empty(); }, what))
            return Seen();
        Seen const next = seen_.front();
        seen_.pop_front();
        return next;
    }

    QProcess process_;
    std::deque<Seen> seen_;
    std::vector<QJsonObject> shown_;
    Seen first_;
};

// A window of that title on the screen; empty while none shows.
QString shown_window(QString const& title)
{
    return run_xdotool({"search", "--onlyvisible", "--name", '^' + title + '$'}).out.section('\n', 0, 0);
}

// A box of the editor's on the screen, its window; empty while none shows.
QString box_of_the_editor()
{
    return shown_window(QStringLiteral("Quenmar Map Editor"));
}

// Exit through the File menu: the editor ends well.
void exit_through_the_file_menu(Editor_run& editor, Seen const& seen)
{
    click(at(seen, "menus", "File"));
    click(at(editor.seen(), "menus", "Exit"));
    EXPECT_EQ(editor.exit_code(), 0) << editor.errors().toStdString();
}

// Nothing left behind and nothing in front: no preview, no dialog or menu, the
// palette shown.
void expect_settled(Seen const& seen, char const* step)
{
    EXPECT_EQ(seen["previews"].toInt(), 0) << step;
    EXPECT_EQ(seen["modal"].toString(), "") << step;
    EXPECT_EQ(seen["popup"].toString(), "") << step;
    EXPECT_EQ(seen["panel"].toString(), "Form_object_tool") << step;
    EXPECT_TRUE(seen["panel_shown"].toBool()) << step;
}

// The step changed nothing: the same objects, history and mark as before.
void expect_unchanged(Seen const& before, Seen const& after, char const* step)
{
    expect_settled(after, step);
    EXPECT_EQ(objects(after), objects(before)) << step;
    EXPECT_EQ(texts(after["undo"]), texts(before["undo"])) << step;
    EXPECT_EQ(texts(after["redo"]), texts(before["redo"])) << step;
    EXPECT_EQ(after["modified"], before["modified"]) << step;
}

std::vector<Placed> added(Seen const& before, Seen const& after)
{
    std::vector<Placed> const old = objects(before);
    std::vector<Placed> const now = objects(after);
    std::vector<Placed> out;
    std::set_difference(now.begin(), now.end(), old.begin(), old.end(), std::back_inserter(out));
    return out;
}

// The newest entry of the undo menu.
std::string newest(Seen const& seen)
{
    std::vector<std::string> const undo = texts(seen["undo"]);
    return undo.empty() ? std::string() : undo.front();
}

// A 40 x 32 map of grass with a lake, and a red human hero on (3, 3).
void write_start_map(fs::path const& path)
{
    Window_fixture f;
    f.files.new_map(QSize(40, 32));
    f.edit([&] { f.window.set_terrain_callback(Korvane::Ocean, QRegion(18, 17, 8, 6)); });
    auto const view = f.window.object_factory->create("minihero_human");
    Object_ptr const hero = f.window.object_factory->create(view);
    boost::dynamic_pointer_cast<Korvane::Object_hero>(hero)->set_player(Korvane::Red);
    f.window.update_manager->add_assoc(hero, view);
    f.edit([&] { f.window.add_object_callback(hero, QPoint(3, 3)); });
    f.window.save_map_callback(path);
}

// The start map in the tree, beside the sample catalogue.
fs::path start_map_in(Program_tree& tree, char const* name)
{
    tree.link_sample_catalogue();
    fs::path const map = tree.root() / name;
    write_start_map(map);
    return map;
}

// The owner of an object that has one.
boost::optional<Korvane::Player> owner(Object_ptr const& object)
{
    if (auto const hero = boost::dynamic_pointer_cast<Korvane::Object_hero>(object))
        return hero->player();
    if (auto const town = boost::dynamic_pointer_cast<Korvane::Object_town>(object))
        return town->player();
    if (auto const site = boost::dynamic_pointer_cast<Korvane::Object_owned>(object))
        return site->player();
    if (auto const lighthouse = boost::dynamic_pointer_cast<Korvane::Object_lighthouse>(object))
        return lighthouse->player();
    return boost::none;
}

// Every session runs under a virtual X server of its own.
class Designer_session : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(require_x_tools());
        server_.emplace();
        ASSERT_TRUE(server_->running());
    }

    Virtual_x_server const& server() const { return *server_; }

private:
    std::optional<Virtual_x_server> server_;
};

// One object of every group of the palette, with the tile to drop it on.
struct Placing {
    char const* group;
    char const* view;
    QPoint tile;
};

std::vector<Placing> const placings{
    {"Heroes", "minihero_elf", {13, 3}},        {"Towns", "town_human", {20, 5}},
    {"Monsters", "creature_00", {26, 3}},       {"Artifacts", "artefact_00", {3, 9}},
    {"Resources", "resource_01", {8, 9}},       {"Mines", "object_gold_mine", {14, 10}},
    {"Sites", "object_tavern", {20, 11}},       {"Events and signs", "object_event", {26, 9}},
    {"Events and signs", "object_sign", {3, 15}}, {"Mines", "lighthouse", {19, 19}},
    {"Decorations", "flowers_01", {14, 16}},
};

TEST_F(Designer_session, places_moves_copies_gives_up_deletes_undoes_saves_and_reopens_through_the_window)
{
    Program_tree tree;
    fs::path const map = start_map_in(tree, "session.map");

    Editor_run editor(tree, server(), map);
    Seen seen = editor.first();
    ASSERT_FALSE(seen.isEmpty());
    QJsonArray const visible_tiles = seen["visible"].toArray();
    std::vector<int> visible;
    for (QJsonValue const& bound : visible_tiles)
        visible.push_back(bound.toInt());
    ASSERT_EQ(visible.size(), 4u);
    ASSERT_EQ(visible[0], 0);
    ASSERT_EQ(visible[1], 0);
    ASSERT_GE(visible[2], 28) << "the screen shows too little of the map";
    ASSERT_GE(visible[3], 24) << "the screen shows too little of the map";
    ASSERT_EQ(objects(seen), (std::vector<Placed>{{"minihero_human", {3, 3}}}));

    // The object tool: the palette of heroes.
    click(at(seen, "groups", "Heroes"));
    seen = editor.seen();
    expect_settled(seen, "heroes chosen");

    // The first drag of the session, with C held: a copy.
    xdotool({"keydown", "c"});
    drag(picture_of(seen, {"minihero_human", {3, 3}}), tile_on_screen(seen, {8, 3}));
    xdotool({"keyup", "c"});
    Seen after = editor.seen();
    expect_settled(after, "copy");
    EXPECT_EQ(newest(after), "Copy Human hero from (3, 3) to (8, 3)");
    EXPECT_EQ(added(seen, after), (std::vector<Placed>{{"minihero_human", {8, 3}}}));
    EXPECT_EQ(objects(after).size(), 2u);
    seen = after;

    // Player Red, then one object of every group from the palette.
    key("ctrl+1");
    for (Placing const& placing : placings) {
        click(at(seen, "groups", placing.group));
        seen = editor.seen();
        expect_settled(seen, placing.view);
        drag(at(seen, "cells", placing.view), tile_on_screen(seen, placing.tile));
        after = editor.seen();
        expect_settled(after, placing.view);
        std::vector<Placed> const new_objects = added(seen, after);
        EXPECT_EQ(new_objects.size(), 1u) << placing.view;
        EXPECT_TRUE(!new_objects.empty() && new_objects.front().view == placing.view) << placing.view;
        std::string const record = newest(after);
        std::string const at = "at (" + std::to_string(placing.tile.x()) + ", " + std::to_string(placing.tile.y()) + ")";
        EXPECT_EQ(record.rfind("Place ", 0), 0u) << record;
        EXPECT_TRUE(record.size() > at.size() && record.compare(record.size() - at.size(), at.size(), at) == 0)
            << record;
        seen = after;
    }
    std::vector<Placed> const placed = objects(seen);
    ASSERT_EQ(placed.size(), 2 + placings.size());

    // Escape on the palette leaves it shown.
    QPoint const palette_bottom = point(seen["palette"].toArray().at(1)) - QPoint(20, 8);
    click(palette_bottom);
    key("Escape");
    after = editor.seen();
    expect_unchanged(seen, after, "escape on the palette");

    // Drags given up: Escape during a drag from the palette and during a move, a
    // hero dropped on the lake, a move released over the palette.
    drag(at(seen, "cells", "flowers_01"), tile_on_screen(seen, {25, 14}), "Escape");
    expect_unchanged(seen, editor.seen(), "escape during a drag from the palette");
    Placed const elf{"minihero_elf", {13, 3}};
    drag(picture_of(seen, elf), tile_on_screen(seen, {24, 14}), "Escape");
    expect_unchanged(seen, editor.seen(), "escape during a move");
    drag(picture_of(seen, elf), tile_on_screen(seen, {22, 20}));
    expect_unchanged(seen, editor.seen(), "a hero dropped on the lake");
    drag(picture_of(seen, elf), palette_bottom);
    expect_unchanged(seen, editor.seen(), "a move released over the palette");

    // A move.
    Placed const sign{"object_sign", {3, 15}};
    drag(picture_of(seen, sign), tile_on_screen(seen, {8, 21}));
    after = editor.seen();
    expect_settled(after, "move");
    EXPECT_EQ(newest(after), "Move Sign from (3, 15) to (8, 21)");
    EXPECT_EQ(added(seen, after), (std::vector<Placed>{{"object_sign", {8, 21}}}));
    EXPECT_EQ(objects(after).size(), placed.size());
    seen = after;

    // A delete, its undo and its redo.
    Placed const artifact{"artefact_00", {3, 9}};
    click(picture_of(seen, artifact));
    key("Delete");
    after = editor.seen();
    expect_settled(after, "delete");
    EXPECT_EQ(newest(after), "Remove Sword of Dawn at (3, 9)");
    EXPECT_EQ(objects(after).size(), placed.size() - 1);
    key("ctrl+z");
    Seen const undone = editor.seen();
    expect_settled(undone, "undo");
    EXPECT_EQ(objects(undone), objects(seen));
    EXPECT_EQ(texts(undone["redo"]), std::vector<std::string>{"Remove Sword of Dawn at (3, 9)"});
    key("ctrl+y");
    Seen const redone = editor.seen();
    expect_unchanged(after, redone, "redo");
    seen = redone;

    // Save: the mark goes.
    EXPECT_TRUE(seen["modified"].toBool());
    key("ctrl+s");
    seen = editor.seen();
    EXPECT_FALSE(seen["modified"].toBool());
    std::vector<Placed> const saved = objects(seen);

    // The file holds what the window showed, the heroes, town, mine and lighthouse
    // of Red.
    {
        Window_fixture f;
        f.files.open_map(map);
        std::vector<Object_ptr> in_file;
        f.map.get_objects(&in_file);
        std::vector<Placed> decoded;
        for (Object_ptr const& object : in_file) {
            auto const entry = f.window.update_manager->get(object).first;
            decoded.push_back({f.window.scene->object_view(entry)->id(), f.map.object_position(object)});
            if (boost::optional<Korvane::Player> const player = owner(object)) {
                EXPECT_EQ(*player, Korvane::Red) << decoded.back();
            }
        }
        std::sort(decoded.begin(), decoded.end());
        EXPECT_EQ(decoded, saved);
    }

    exit_through_the_file_menu(editor, seen);

    // Opened again: the same objects, an empty history, nothing to save.
    Editor_run reopened(tree, server(), map);
    seen = reopened.first();
    EXPECT_EQ(objects(seen), saved);
    EXPECT_TRUE(texts(seen["undo"]).empty());
    EXPECT_FALSE(seen["modified"].toBool());
    EXPECT_EQ(seen["previews"].toInt(), 0);
    exit_through_the_file_menu(reopened, seen);
}

// How a stroke is cut short while the button is held, and what closes what the cut
// opened once the button is up.
struct Stroke_cut {
    char const* name;
    std::function<void(Editor_run&)> while_held;
    std::function<void(Editor_run&)> after_release;
};

// Strokes of the terrain brush cut short through the window system: the 2 x 2 brush
// chosen with Tab and Space, a menu opened with Alt+F, and a message box (F1 without a
// help viewer), the last two taking the release. Each stroke is its own record at once,
// so the modified mark tells the truth, and the hand that moves on with the button up
// finds the commands free.
TEST_F(Designer_session, a_stroke_cut_short_by_a_brush_chosen_a_menu_or_a_message_box_is_one_record)
{
    Program_tree tree;
    fs::path const map = start_map_in(tree, "strokes.map");
    // A help viewer that cannot be started: F1 answers with a message box.
    fs::path const viewer = tree.root() / "editor" / "assistant";
    write_text(viewer, "no program");
    fs::permissions(viewer, fs::owner_all);

    Editor_run editor(tree, server(), map);
    Seen seen = editor.first();
    ASSERT_FALSE(seen.isEmpty());
    ASSERT_EQ(seen["panel"].toString(), "Form_terrain_tool");
    QString const window = seen["window"].toString();
    std::vector<Stroke_cut> const cuts{
        {"brush_chosen_with_tab_and_space",
         [](Editor_run& editor) {
             for (int tabs = 0; tabs < 60 && editor.seen()["focus"].toString() != "tool_button_brush_2x2"; ++tabs)
                 key("Tab");
             key("space");
         },
         [](Editor_run&) {}},
        {"menu_opened_with_alt_f",
         [](Editor_run& editor) {
             key("alt+f");
             EXPECT_NE(editor.seen()["popup"].toString(), "") << "no menu";
         },
         [](Editor_run&) {
             key("Escape");
             key("Escape");
         }},
        {"message_box",
         [](Editor_run& editor) {
             key("F1");
             // The window system gives the box's keys to the box only.
             xdotool({"windowfocus", "--sync", editor.shown(QStringLiteral("Quenmar Map Editor"))});
             EXPECT_NE(editor.seen()["modal"].toString(), "") << "no box";
         },
         [&window](Editor_run&) {
             key("Return");
             xdotool({"windowfocus", "--sync", window});
         }},
    };

    for (std::size_t i = 0; i < cuts.size(); ++i) {
        Stroke_cut const& cut = cuts[i];
        std::size_t const records = texts(seen["undo"]).size();
        int const row = 4 + 4 * int(i);
        move_pointer(tile_on_screen(seen, {22, row}));
        xdotool({"mousedown", "1"});
        move_pointer(tile_on_screen(seen, {24, row}));
        cut.while_held(editor);
        Seen const held = editor.seen();
        EXPECT_EQ(texts(held["undo"]).size(), records + 1) << cut.name;
        EXPECT_EQ(newest(held), "Place Dirt") << cut.name;
        EXPECT_TRUE(held["modified"].toBool()) << cut.name;
        xdotool({"mouseup", "1"});
        cut.after_release(editor);
        move_pointer(tile_on_screen(seen, {24, row + 2}));
        move_pointer(tile_on_screen(seen, {27, row + 3}));
        Seen const moved_on = editor.seen();
        EXPECT_EQ(moved_on["popup"].toString(), "") << cut.name;
        EXPECT_EQ(moved_on["modal"].toString(), "") << cut.name;
        EXPECT_EQ(texts(moved_on["undo"]), texts(held["undo"])) << cut.name;
        key("ctrl+z");
        Seen const undone = editor.seen();
        EXPECT_EQ(texts(undone["undo"]).size(), records) << cut.name;
        EXPECT_EQ(texts(undone["redo"]), std::vector<std::string>{"Place Dirt"}) << cut.name;
        EXPECT_FALSE(undone["modified"].toBool()) << cut.name;
        seen = undone;
    }
    // A stroke still held would refuse the exit and leave the editor waiting.
    if (testing::Test::HasFailure())
        return;

    exit_through_the_file_menu(editor, seen);
}

// A menu opened with Alt and a letter takes the release of Alt. Once the menu is closed,
// the brush that the panel shows paints, a stroke that starts on an object too, and
// records as itself, as it does after Alt pressed and let go alone; Alt held still lends
// the drag tool, and the hero moves.
TEST_F(Designer_session, after_a_menu_opened_with_alt_the_chosen_brush_paints)
{
    Program_tree tree;
    fs::path const map = start_map_in(tree, "alt.map");
    Editor_run editor(tree, server(), map);
    Seen seen = editor.first();
    ASSERT_FALSE(seen.isEmpty());
    ASSERT_EQ(seen["panel"].toString(), "Form_terrain_tool");
    Placed const hero{"minihero_human", {3, 3}};

    for (char const* alt_keys : {"alt+f", "alt+v", "alt"}) {
        key(alt_keys);
        if (QString(alt_keys) != "alt") {
            EXPECT_NE(editor.seen()["popup"].toString(), "") << alt_keys << ": no menu";
            key("Escape");
            key("Escape");
        }
        drag(picture_of(seen, hero), tile_on_screen(seen, {7, 5}));
        Seen const after = editor.seen();
        EXPECT_EQ(after["popup"].toString(), "") << alt_keys;
        EXPECT_EQ(after["panel"].toString(), "Form_terrain_tool") << alt_keys;
        EXPECT_EQ(texts(after["undo"]).size(), texts(seen["undo"]).size() + 1) << alt_keys;
        EXPECT_EQ(newest(after), "Place Dirt") << alt_keys;
        EXPECT_EQ(objects(after), objects(seen)) << alt_keys;
        key("ctrl+z");
        seen = editor.seen();
    }

    xdotool({"keydown", "alt"});
    drag(picture_of(seen, hero), tile_on_screen(seen, {7, 5}));
    xdotool({"keyup", "alt"});
    Seen const moved = editor.seen();
    EXPECT_EQ(newest(moved), "Move Human hero from (3, 3) to (7, 5)");
    EXPECT_EQ(objects(moved), (std::vector<Placed>{{"minihero_human", {7, 5}}}));
    // A change left would have the exit ask to save it.
    key("ctrl+z");
    seen = editor.seen();
    EXPECT_FALSE(seen["modified"].toBool());
    if (testing::Test::HasFailure())
        return;
    exit_through_the_file_menu(editor, seen);
}

// The keyboard asks the field that has the focus for its menu, Shift+F10 as the Menu key:
// the map name's field of the map specifications offers the same menu either way, Show
// Translations at its end.
TEST_F(Designer_session, shift_f10_opens_the_menu_of_the_field_with_the_focus_as_the_menu_key_does)
{
    Program_tree tree;
    fs::path const map = start_map_in(tree, "menu_keys.map");
    Editor_run editor(tree, server(), map);
    Seen const seen = editor.first();
    ASSERT_FALSE(seen.isEmpty());
    key("ctrl+Return");
    QString const dialog = editor.shown(QStringLiteral("Map Specifications"));
    ASSERT_FALSE(dialog.isEmpty());
    // The window system gives the dialog's keys to the dialog only.
    xdotool({"windowfocus", "--sync", dialog});
    for (int tabs = 0; tabs < 30 && editor.seen()["focus"].toString() != "edit_name"; ++tabs)
        key("Tab");
    ASSERT_EQ(editor.seen()["focus"].toString(), "edit_name");

    std::vector<QStringList> offered;
    for (char const* menu_key : {"Menu", "shift+F10"}) {
        key(menu_key);
        Seen const open = editor.seen();
        EXPECT_EQ(open["popup"].toString(), QStringLiteral("QMenu")) << menu_key;
        QStringList const entries = open["menus"].toObject().keys();
        EXPECT_TRUE(entries.contains("Show Translations")) << menu_key;
        offered.push_back(entries);
        if (open["popup"].toString().isEmpty())
            continue;
        key("Escape");
        EXPECT_EQ(editor.seen()["popup"].toString(), "") << menu_key;
    }
    EXPECT_EQ(offered.front(), offered.back());

    key("Escape");
    xdotool({"windowfocus", "--sync", seen["window"].toString()});
    Seen const closed = editor.seen();
    EXPECT_EQ(closed["modal"].toString(), "");
    // A dialog or menu still open would leave the exit waiting.
    if (testing::Test::HasFailure())
        return;
    exit_through_the_file_menu(editor, closed);
}

// A switch left in the calling shell, such as the one that ends the editor after its
// first paint, would end the session before the designer's first step.
TEST_F(Designer_session, switches_left_in_the_calling_shell_stay_out_of_the_editor)
{
    Shell_variable const exit_after_paint("KORVANE_EXIT_AFTER_FIRST_PAINT", "1");
    Shell_variable const probe("KORVANE_SESSION_PROBE", "1");
    QProcessEnvironment const environment = server().program_environment();
    EXPECT_FALSE(environment.contains("KORVANE_EXIT_AFTER_FIRST_PAINT"));
    EXPECT_FALSE(environment.contains("KORVANE_SESSION_PROBE"));
    EXPECT_EQ(environment.value("DISPLAY"), qEnvironmentVariable("DISPLAY"));
}

// Started from a desktop a designer reads no terminal: a start that cannot go on is
// shown in a box on the screen, before the window's application exists (the settings)
// and after it (the catalogue), and the program ends once the box is closed.
TEST_F(Designer_session, a_start_that_cannot_go_on_is_shown_on_the_screen_until_the_designer_closes_it)
{
    struct Case {
        char const* name;
        fs::path (*damage)(Program_tree const& tree, fs::path const& graphic);
    };
    for (Case const& c : {
             Case{"settings", [](Program_tree const& tree, fs::path const&) {
                      fs::path const settings = tree.root() / "editor" / "Config.xml";
                      write_text(settings, "<Config><AppStyle>Fusion</Style></Config>");
                      return settings;
                  }},
             Case{"codes", [](Program_tree const&, fs::path const& graphic) {
                      fs::path const codes = graphic / "Ovyx" / "Codes.xml";
                      fs::remove(codes);
                      write_text(codes, "<Codes><Code Id=");
                      return codes;
                  }},
         }) {
        Program_tree tree;
        fs::path const damaged = c.damage(tree, tree.mirror_sample_catalogue());
        QProcess editor;
        QProcessEnvironment environment = server().program_environment();
        environment.insert("HOME", QString::fromStdString(tree.root().string()));
        editor.setProcessEnvironment(environment);
        editor.start(tree.program_path(), {});

        // The box is the program's only window on the screen; looked for until it
        // shows or the program ends without it.
        QString box;
        ASSERT_TRUE(korvane_test::wait_on_child(editor, [&] {
            box = box_of_the_editor();
            return !box.isEmpty();
        }, QStringLiteral("show a box titled \"Quenmar Map Editor\""))) << c.name;
        EXPECT_EQ(editor.state(), QProcess::Running) << c.name << ": the box waits for the designer";
        xdotool({"windowfocus", "--sync", box});
        xdotool({"key", "Return"});
        ASSERT_TRUE(korvane_test::wait_for_end(editor)) << c.name;
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(editor.exitCode(), 1) << c.name;
        QString const said = QString::fromLocal8Bit(editor.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromStdString(damaged.string()))) << c.name << ": " << said.toStdString();
    }
}

}
