// The built program, started as a child process on a tree of its own laid out like the
// build's (program folder, settings, catalogue, translations), headless, and asked to
// quit after its first paint.

#include <editor/tests/support/Program_tree.h>
#include <editor/tests/support/Window_fixture.h>
#include <tovrik/tests/File_test_support.h>
#include <tovrik/tests/Missing_locale.h>

#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Editor_test;

namespace {

// Gives the first stdout line that starts with "first paint: ", or an empty string when there is
// none. The start-failure tests use the empty result to show the program never painted.
QString first_paint_line(Child_run const& run)
{
    for (QString const& line : run.out.split('\n')) {
        if (line.startsWith("first paint: "))
            return line;
    }
    return QString();
}

// Ground, a river and a road on one tile, a hero, a town and a sign, saved through
// the window.
void write_sample_map(fs::path const& path)
{
    // The map is built through the editor window's own callbacks and saved with save_map_callback,
    // so the file is in the format the program reads.
    Window_fixture f;
    // A 12 by 10 map; the tests below look for "map 12x10" in the first paint line.
    f.files.new_map(QSize(12, 10));
    f.edit([&] { f.window.set_terrain_callback(Korvane::Dirt, QRegion(3, 2, 4, 4)); });
    // One edit puts down a river, a dirt road on the same tile (4,7), and a second river piece
    // beside it at (5,7).
    f.edit([&] {
        f.window.add_stream_callback(Korvane::River_clear, QPoint(4, 7));
        f.window.add_stream_callback(Korvane::Road_dirt, QPoint(4, 7));
        f.window.add_stream_callback(Korvane::River_clear, QPoint(5, 7));
    });
    for (auto const& [id, tile] : {std::make_pair("minihero_human", QPoint(1, 1)),
                                   std::make_pair("town_human", QPoint(8, 5)),
                                   std::make_pair("object_sign", QPoint(2, 8))}) {
        // Each object is made from its view. The view and the object are associated before the
        // object is placed.
        auto const view = f.window.object_factory->create(id);
        auto const object = f.window.object_factory->create(view);
        f.window.update_manager->add_assoc(object, view);
        f.edit([&] { f.window.add_object_callback(object, tile); });
    }
    // The map is written once, after all the edits.
    f.window.save_map_callback(path);
}

} // namespace

TEST(Program, shows_a_map_it_was_given_and_quits_after_the_first_paint)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    fs::path const map = tree.root() / u8"Карта с рекой.map";
    write_sample_map(map);
    // The only argument is the map's path.
    Child_run const run = tree.run({QString::fromStdString(map.string())});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    QString const line = first_paint_line(run);
    // The road under the river is not kept by the file: two river pieces remain.
    EXPECT_TRUE(line.contains("map 12x10; views 120+2+3 / 120+0+3;")) << line.toStdString();
    // The title must carry the non-ASCII file name unchanged, followed by Qt's "[*]"
    // window-modified placeholder.
    EXPECT_TRUE(line.contains(QString::fromUtf8(u8"title Карта с рекой.map[*] - "))) << line.toStdString();
    // The resource figures change from run to run, so only their form is checked.
    EXPECT_TRUE(line.contains(QRegularExpression("VmRSS [0-9]+ kB; VmHWM [0-9]+ kB; CPU [0-9]+ ms; minor faults [0-9]+;")))
        << line.toStdString();
}

class Program_under_a_missing_locale : public testing::TestWithParam<char const*> {};

// The LANG an ssh client sends, or a locale never generated: the start goes on, and
// paths are still UTF-8.
TEST_P(Program_under_a_missing_locale, shows_a_map_whose_name_is_not_ascii)
{
    // If that locale did exist on this system, the run would not test a missing locale, so the
    // test stops first.
    ASSERT_FALSE(Tovrik::Test::system_has_locale(Tovrik::Test::missing_locale));
    Program_tree tree;
    tree.link_sample_catalogue();
    fs::path const map = tree.root() / u8"Карта с рекой.map";
    write_sample_map(map);
    // The modifier gets the child process before it starts, and points one variable (LANG, LC_ALL
    // or LC_CTYPE, one per instantiation) at the missing locale.
    Child_run const run = tree.run({QString::fromStdString(map.string())}, [variable = GetParam()](QProcess& process) {
        process.setProcessEnvironment(Tovrik::Test::naming_a_missing_locale(process.processEnvironment(), variable));
    });
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    QString const line = first_paint_line(run);
    EXPECT_TRUE(line.contains("map 12x10;")) << run.out.toStdString();
    EXPECT_TRUE(line.contains(QString::fromUtf8(u8"title Карта с рекой.map[*] - "))) << line.toStdString();
}

// Each instance is named after the variable it sets.
INSTANTIATE_TEST_SUITE_P(Variables, Program_under_a_missing_locale, testing::Values("LANG", "LC_ALL", "LC_CTYPE"),
                         [](auto const& info) { return std::string(info.param); });

// The test sets the switches it means; those left in the calling shell stay out.
TEST(Program, switches_left_in_the_calling_shell_do_not_reach_the_program)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    fs::path const screenshot = tree.root() / "screen.png";
    Child_run run;
    {
        // The braces end both variables right after the run, so they are set only in this
        // process's environment while the child starts.
        Shell_variable const action("KORVANE_TRIGGER_AFTER_FIRST_PAINT", "action_grid");
        Shell_variable const shot("KORVANE_FIRST_PAINT_SCREENSHOT", QByteArray(screenshot.c_str()));
        run = tree.run({});
    }
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    QString const line = first_paint_line(run);
    // The program started on a new map.
    EXPECT_TRUE(line.contains("map 48x48;")) << run.out.toStdString();
    // Neither the action nor the screenshot asked for from the calling shell happened.
    EXPECT_FALSE(line.contains("action_grid")) << line.toStdString();
    EXPECT_FALSE(fs::exists(screenshot));
}

TEST(Program, without_a_map_starts_a_new_one)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    Child_run const run = tree.run({});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    // 2304 is 48 times 48 ground tiles, with no river pieces and no objects.
    EXPECT_TRUE(first_paint_line(run).contains("map 48x48; views 2304+0+0 / 2304+0+0; VmRSS"))
        << run.out.toStdString();
    EXPECT_TRUE(first_paint_line(run).contains("title Untitled.map[*] - "));
}

TEST(Program, a_map_it_cannot_read_is_named_and_replaced_by_a_new_map_and_left_untouched)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    fs::path const good = tree.root() / "good.map";
    write_sample_map(good);
    std::string const bytes = file_text(good);
    std::string other_version = bytes;
    // Only the first byte differs from a good map.
    other_version[0] = 9;
    struct Case {
        char const* name;
        std::string content;
    };
    // The cases are half the file, the file without its last 2 bytes, 200 bytes of 0xEE, a
    // different first byte, and a folder in the map's place.
    for (Case const& c : {Case{"truncated.map", bytes.substr(0, bytes.size() / 2)},
                          Case{"cut_in_view_data.map", bytes.substr(0, bytes.size() - 2)},
                          Case{"corrupt.map", std::string(200, '\xEE')}, Case{"version_9.map", other_version},
                          Case{"a_folder.map", std::string()}}) {
        fs::path const path = tree.root() / c.name;
        // An empty content marks the folder case, so no file case may be empty.
        if (c.content.empty())
            fs::create_directory(path);
        else
            write_text(path, c.content);
        Child_run const run = tree.run({QString::fromStdString(path.string())});
        EXPECT_EQ(run.exit_code, 0) << c.name << run.err.toStdString();
        EXPECT_TRUE(first_paint_line(run).contains("map 48x48; views 2304+0+0 / 2304+0+0;")) << c.name;
        // The message names the full path as it was given.
        EXPECT_TRUE(run.err.contains(QString("The map %1 cannot be opened.").arg(QString::fromStdString(path.string()))))
            << c.name << ": " << run.err.toStdString();
        // The folder has no text to compare; each file must keep the bytes it was given.
        if (!c.content.empty()) {
            EXPECT_EQ(file_text(path), c.content) << c.name;
        }
    }
}

// A FIFO would keep the start waiting for a writer, with no window: a map that is not
// a regular file is refused at once, directly or through a link, and left as it is.
TEST(Program, a_map_that_is_not_a_regular_file_is_named_and_replaced_by_a_new_map)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    for (Tovrik::Test::Special_file const& file : Tovrik::Test::special_files(tree.root())) {
        // Each special file is named directly and through its link.
        for (fs::path const& named : {file.path, file.link}) {
            QString const path = QString::fromStdString(named.string());
            Child_run const run = tree.run({path});
            EXPECT_EQ(run.exit_code, 0) << named << run.err.toStdString();
            EXPECT_TRUE(first_paint_line(run).contains("map 48x48;")) << named << run.out.toStdString();
            EXPECT_TRUE(run.err.contains(QString("The map %1 cannot be opened.\n%1: It is not a regular file.").arg(path)))
                << run.err.toStdString();
            // symlink_status does not follow a link, so this checks the special file itself kept
            // its type.
            EXPECT_EQ(fs::symlink_status(file.path).type(), file.type) << named;
        }
    }
}

TEST(Program, a_relative_map_path_is_made_absolute)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    fs::path const map = tree.root() / "maps" / "good.map";
    fs::create_directory(map.parent_path());
    write_sample_map(map);
    // The relative path, including "..", is resolved against the working directory set here, the
    // tree's root.
    Child_run const run = tree.run({"maps/../maps/good.map"}, [&](QProcess& process) {
        process.setWorkingDirectory(QString::fromStdString(tree.root().string()));
    });
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(first_paint_line(run).contains("map 12x10;")) << run.out.toStdString();
    std::string const settings = file_text(tree.root() / "editor" / "Config.xml");
    // The recent-maps entry holds the absolute path without the "..", exactly as map.string()
    // spells it.
    EXPECT_NE(settings.find("<RecentMap Path=\"" + map.string() + "\"/>"), std::string::npos) << settings;
}

TEST(Program, a_map_path_that_names_nothing_is_reported_and_a_new_map_takes_its_place)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    fs::path const nowhere = tree.root() / "nowhere.map";
    Child_run const run = tree.run({QString::fromStdString(nowhere.string())});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(first_paint_line(run).contains("map 48x48;")) << run.out.toStdString();
    QString const path = QString::fromStdString(nowhere.string());
    // The reason is the system's text for ENOENT, converted the same way as other locale-encoded
    // text.
    EXPECT_TRUE(run.err.contains(QString("The map %1 cannot be opened.\n%1: %2")
                                     .arg(path, QString::fromLocal8Bit(std::strerror(ENOENT)))))
        << run.err.toStdString();
    // Reporting the missing map does not create a file there.
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST(Program, a_write_past_the_file_size_limit_is_reported_and_the_editor_goes_on)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    fs::path const map = tree.root() / "good.map";
    write_sample_map(map);
    fs::path const settings = tree.root() / "editor" / "Config.xml";
    // The user's settings start as a copy of the shipped ones, so the program has an existing file
    // to rewrite.
    fs::copy_file(tree.program_folder() / "Config.xml", settings);
    std::string const before = file_text(settings);
    // The settings must be larger than the 1024-byte limit set below, or rewriting them would not
    // hit the limit.
    ASSERT_GT(before.size(), 1024u);
    // The limit of a shell's `ulimit -f 2`, with the signal as the system sets it.
    Child_run const run = tree.run({QString::fromStdString(map.string())}, [](QProcess& process) {
        // The modifier runs in the child before the program starts. Only the soft limit is
        // lowered; the hard limit stays as it was.
        process.setChildProcessModifier([] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_DFL);
        });
    });
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(first_paint_line(run).contains("map 12x10;")) << run.out.toStdString();
    QString const file = QString::fromStdString(settings.string());
    // The limit is reported as a full disk, naming the settings file.
    EXPECT_TRUE(run.err.contains(
        QString("The list of recent maps cannot be kept in %1.\n%1: The disk is full.").arg(file)))
        << run.err.toStdString();
    // The failed write left the settings file with its earlier text.
    EXPECT_EQ(file_text(settings), before);
}

// ---------------------------------------------------------------- start failures

// A piece the start needs, damaged or taken away. Settings and a catalogue the editor
// cannot work without end the start; a piece of the catalogue that only one feature or
// one object needs costs only that, with a warning. Either way the message names the
// file.
struct Start_fault {
    // Also serves as the test's name, through PrintTo and the instantiation below.
    char const* name;
    // Damages the tree; gives the file the message must name.
    std::function<fs::path(Program_tree const& tree, fs::path const& graphic)> damage;
    // When true, the start must end with code 0 and paint a new 48 by 48 map; when false, it must
    // end with code 1 without painting.
    bool start_goes_on;
    // What else the message says.
    char const* said = "";
};

// Lets googletest print a fault by its name instead of its bytes.
void PrintTo(Start_fault const& fault, std::ostream* os)
{
    *os << fault.name;
}

fs::path replaced(fs::path const& file, std::string const& text)
{
    // The old file is removed first, so the text goes into a new regular file even where a FIFO
    // stood.
    fs::remove(file);
    write_text(file, text);
    return file;
}

fs::path removed(fs::path const& file)
{
    // Returns the path so the message check can look for it.
    fs::remove(file);
    return file;
}

// A FIFO in the file's place, which no one ever writes into.
fs::path made_fifo(fs::path const& file)
{
    fs::remove(file);
    // A failed mkfifo is reported but the path is still returned, so the table keeps its form.
    EXPECT_EQ(::mkfifo(file.c_str(), 0666), 0) << file;
    return file;
}

fs::path cut_to_half(fs::path const& file)
{
    std::string const whole = file_text(file);
    // Keeps the first half of the bytes, rounding down.
    return replaced(file, whole.substr(0, whole.size() / 2));
}

fs::path settings_file(Program_tree const& tree)
{
    // The user's settings in the tree, as opposed to the shipped Config.xml in the program folder.
    return tree.root() / "editor" / "Config.xml";
}

// The shipped settings put in place, with one change made to their text.
fs::path settings_changed(Program_tree const& tree, std::function<std::string(std::string)> const& change)
{
    // The change is made to the shipped text and written as the user's settings, so one element
    // can be taken away from otherwise sound settings.
    return replaced(settings_file(tree), change(file_text(tree.program_folder() / "Config.xml")));
}

std::vector<Start_fault> start_faults()
{
    // Every settings fault and each fault in Dependencies.xml, Codes.xml, land.bmp or the whole
    // Ovyx folder ends the start; the faults in obstacle files let it go on.
    return {
        {"settings_missing", [](auto const& tree, auto const&) {
             // This fault removes the shipped settings in the program folder, which the start
             // names.
             return removed(tree.program_folder() / "Config.xml");
         }, false},
        {"settings_empty", [](auto const& tree, auto const&) { return replaced(settings_file(tree), ""); }, false},
        {"settings_damaged", [](auto const& tree, auto const&) {
             return replaced(settings_file(tree), "<Config><AppStyle>Fusion</Style></Config>");
         }, false},
        {"settings_cut_short", [](auto const& tree, auto const&) {
             return settings_changed(tree, [](std::string text) { return text.substr(0, text.size() / 2); });
         }, false},
        {"settings_a_fifo", [](auto const& tree, auto const&) { return made_fifo(settings_file(tree)); }, false,
         "It is not a regular file."},
        {"settings_key_missing", [](auto const& tree, auto const&) {
             return settings_changed(tree, [](std::string text) {
                 std::string const key = "<MaxUndoStackSize>200</MaxUndoStackSize>";
                 EXPECT_NE(text.find(key), std::string::npos);
                 // The lambda's own copy is changed and returned.
                 return text.erase(text.find(key), key.size());
             });
         }, false},
        {"dependencies_missing", [](auto const&, auto const& graphic) { return removed(graphic / "Dependencies.xml"); },
         false},
        {"dependencies_damaged", [](auto const&, auto const& graphic) {
             return replaced(graphic / "Dependencies.xml", "<Dependencies><Dependency");
         }, false},
        {"dependency_value_unknown", [](auto const&, auto const& graphic) {
             // The unknown value sits on the third line of this text, after two line feeds, which
             // the message must say.
             return replaced(graphic / "Dependencies.xml",
                             "<D><L>\n<Dependency Name=\"Player\">\n<Value Name=\"Gold\"/>\n</Dependency>\n</L></D>");
         }, false, "Player value \"Gold\" on line 3"},
        {"graphics_folder_missing", [](auto const&, auto const& graphic) {
             // The folder and all it holds are removed; the message must name the folder.
             fs::remove_all(graphic / "Ovyx");
             return graphic / "Ovyx";
         }, false},
        {"codes_damaged", [](auto const&, auto const& graphic) {
             return replaced(graphic / "Ovyx" / "Codes.xml", "<Codes><Code Id=");
         }, false},
        {"ground_pictures_missing", [](auto const&, auto const& graphic) { return removed(graphic / "Ovyx" / "land.bmp"); },
         false},
        {"ground_pictures_damaged", [](auto const&, auto const& graphic) {
             return replaced(graphic / "Ovyx" / "land.bmp", "BM not a picture");
         }, false, "The file cannot be read."},
        {"ground_pictures_cut_short", [](auto const&, auto const& graphic) {
             return cut_to_half(graphic / "Ovyx" / "land.bmp");
         }, false, "The file cannot be read."},
        {"obstacle_groups_damaged", [](auto const&, auto const& graphic) {
             return replaced(graphic / "Ovyx" / "Obstacles.xml", "<Obstacles><Group><Name>Rocks</Group>");
         }, true},
        {"obstacle_view_missing", [](auto const&, auto const& graphic) {
             return removed(graphic / "Ovyx" / "xml" / "obstacle_rock_01.xml");
         }, true},
        {"obstacle_view_damaged", [](auto const&, auto const& graphic) {
             return replaced(graphic / "Ovyx" / "xml" / "obstacle_rock_02.xml", "<ObjectView Width=");
         }, true},
        {"obstacle_picture_missing", [](auto const&, auto const& graphic) {
             return removed(graphic / "Ovyx" / "objects" / "obstacle_rock_01.bmp");
         }, true, std::strerror(ENOENT)},
        {"obstacle_picture_a_fifo", [](auto const&, auto const& graphic) {
             return made_fifo(graphic / "Ovyx" / "objects" / "obstacle_rock_01.bmp");
         }, true, "It is not a regular file."},
        {"obstacle_picture_cut_short", [](auto const&, auto const& graphic) {
             return cut_to_half(graphic / "Ovyx" / "objects" / "obstacle_rock_01.bmp");
         }, true, "The file cannot be read."},
        {"obstacle_picture_smaller_than_its_view", [](auto const&, auto const& graphic) {
             fs::path const picture = graphic / "Ovyx" / "objects" / "obstacle_rock_01.bmp";
             fs::remove(picture);
             // The picture is replaced by a 1 by 1 BMP; the message then names the view's XML,
             // which points outside it.
             EXPECT_TRUE(QImage(1, 1, QImage::Format_RGB32).save(QString::fromStdString(picture.string()), "BMP"));
             return graphic / "Ovyx" / "xml" / "obstacle_rock_01.xml";
         }, true, "lies outside picture"},
    };
}

class Start_failures : public testing::TestWithParam<Start_fault> {};

TEST_P(Start_failures, are_told_naming_the_file_and_stop_the_start_only_when_it_cannot_go_on)
{
    Program_tree tree;
    // Unlike link_sample_catalogue, this gives the path of a catalogue the fault may change.
    fs::path const graphic = tree.mirror_sample_catalogue();
    fs::path const file = GetParam().damage(tree, graphic);
    Child_run const run = tree.run({});
    EXPECT_TRUE(run.err.contains(QString::fromStdString(file.string()))) << run.err.toStdString();
    // An empty expected phrase always matches, so faults without a phrase check only the file
    // name.
    EXPECT_TRUE(run.err.contains(GetParam().said)) << run.err.toStdString();
    // "Success" in the message would mean a reason was taken from an error number that named no
    // error.
    EXPECT_FALSE(run.err.contains("Success")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("line -1")) << "no place in a file that has none: " << run.err.toStdString();
    if (GetParam().start_goes_on) {
        EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_TRUE(first_paint_line(run).contains("map 48x48;")) << run.out.toStdString();
    } else {
        EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
        // No first paint line: the program ended before its window was painted.
        EXPECT_TRUE(first_paint_line(run).isEmpty()) << run.out.toStdString();
    }
}

// ValuesIn takes a copy of the whole table; each instance is named after its fault.
INSTANTIATE_TEST_SUITE_P(Faults, Start_failures, testing::ValuesIn(start_faults()),
                         [](auto const& info) { return std::string(info.param.name); });

// Shipped defaults that do not read are named and never become the user's settings:
// the start after the installation is mended goes on.
TEST(Program, damaged_shipped_settings_are_named_and_do_not_outlast_the_mended_installation)
{
    Program_tree tree;
    tree.link_sample_catalogue();
    fs::path const shipped = tree.program_folder() / "Config.xml";
    std::string const defaults = file_text(shipped);
    // Only the first half of the shipped defaults is left.
    replaced(shipped, defaults.substr(0, defaults.size() / 2));
    Child_run const damaged = tree.run({});
    EXPECT_EQ(damaged.exit_code, 1) << damaged.err.toStdString();
    EXPECT_TRUE(damaged.err.contains(QString::fromStdString(shipped.string()) + ": ")) << damaged.err.toStdString();
    // The damaged defaults were not copied to the user's settings.
    EXPECT_FALSE(fs::exists(settings_file(tree)));

    replaced(shipped, defaults);
    Child_run const mended = tree.run({});
    EXPECT_EQ(mended.exit_code, 0) << mended.err.toStdString();
    EXPECT_TRUE(first_paint_line(mended).contains("map 48x48;")) << mended.out.toStdString();
    // After the repair, the user's settings are byte for byte the shipped defaults.
    EXPECT_EQ(file_text(settings_file(tree)), defaults);
}

// An X display number that no server listens on.
QString display_without_server()
{
    // Starts at display 900 and steps up while an X socket for that number exists in
    // /tmp/.X11-unix.
    int number = 900;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    return ":" + QString::number(number);
}

// Without a screen the editor cannot go on: a start whose settings are damaged, whose
// message box cannot be shown, prints the message; a sound start prints Qt's reason.
// Either ends with code 1 as any start that cannot go on, not with an abort.
TEST(Program, a_start_whose_display_cannot_be_opened_ends_with_code_1)
{
    // Both runs get damaged settings first; the sound run then removes them, so its start uses the
    // shipped defaults.
    for (bool const settings_damaged : {true, false}) {
        SCOPED_TRACE(settings_damaged ? "damaged settings" : "sound settings");
        Program_tree tree;
        tree.link_sample_catalogue();
        fs::path const file = replaced(settings_file(tree), "<Config><AppStyle>Fusion</Style></Config>");
        if (!settings_damaged)
            fs::remove(file);
        Child_run const run = tree.run({}, [](QProcess& process) {
            QProcessEnvironment environment = process.processEnvironment();
            // These variables could lead Qt to another platform or session, so only DISPLAY is
            // left to choose one.
            for (char const* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
                environment.remove(name);
            environment.insert("DISPLAY", display_without_server());
            process.setProcessEnvironment(environment);
        });
        EXPECT_EQ(run.exit_code, 1) << run.err.toStdString();
        // The message must begin stderr, so nothing is printed before it.
        if (settings_damaged)
            EXPECT_TRUE(run.err.startsWith("The settings file is not well-formed:\n" + QString::fromStdString(file.string())))
                << run.err.toStdString();
        else
            EXPECT_TRUE(run.err.contains("could not connect to display")) << run.err.toStdString();
    }
}

TEST(Program, the_installer_option_writes_the_version_and_opens_no_window)
{
    Program_tree tree;
    // Without the Installer folder the run still ends with code 0 and names version.nsh in its
    // message.
    Child_run const missing = tree.run({"--createVersionInstallationScript"});
    EXPECT_EQ(missing.exit_code, 0);
    EXPECT_TRUE(missing.err.contains("version.nsh"));
    fs::path const file = tree.root() / "Installer" / "KorvaneMapEditor" / "version.nsh";
    fs::create_directories(file.parent_path());
    // This run spells the option with a capital first letter, after the folder has been made.
    Child_run const run = tree.run({"--CreateVersionInstallationScript"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(first_paint_line(run).isEmpty());
    // The file holds one define, with the version taken from the KORVANE_VERSION macro the test is
    // built with.
    EXPECT_EQ(file_text(file), "!define VERSION \"" KORVANE_VERSION "\"\n");
}
