/*
 * Tests how the editor reads and writes its settings. Settings_fixture builds a temporary program
 * tree around a shipped Config.xml. Each test reads it through fixture.read(), which throws, or
 * through read_config_or_fail, which returns null and reports once through a callback with a
 * message and a non-zero code. The tests cover several paths: the first start copies the shipped
 * defaults into the user's place, and the folder layout follows the program folder's name. Odd
 * files are read loosely, and rewrites keep content the reader does not know. Broken, malformed,
 * missing, non-regular and oversized settings are named without the file being changed.
 * File_size_limit and Allocation_limit confine a disk or memory shortage to one block, so only the
 * read inside it fails.
 */
#include <editor/Src/Config.h>
#include <editor/Src/Config_error.h>
#include <editor/Src/Config_start.h>

#include <editor/tests/support/Allocation_limit.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Settings_fixture.h>
#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <QXmlParseException>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace Editor_test;

namespace {

// Non-ASCII map path that odd.xml holds as its one recent map; the rewrite test feeds it back to
// check that the path survives a write and a reread unchanged.
std::string const cyrillic_map = "/maps/Карта один.map";

TEST(Config, first_start_copies_the_shipped_settings_and_reads_every_key)
{
    Settings_fixture fixture;
    auto const config = fixture.read();
    // With the fixture's default layout the user's own settings sit beside the program in
    // root/editor, so the first read must leave a byte-for-byte copy of the shipped file there.
    fs::path const copied = fixture.root() / "editor" / "Config.xml";
    ASSERT_TRUE(fs::exists(copied));
    EXPECT_EQ(file_text(copied), file_text(fixture.shipped_file()));

    EXPECT_EQ(config->app_style(), "Fusion");
    EXPECT_EQ(config->ui_language(), 37);
    EXPECT_EQ(config->app_font_point_size(), 0);
    EXPECT_EQ(config->max_undo_stack_size(), 200);
    EXPECT_EQ(config->map_screenshot_preview_size(), 256);
    EXPECT_EQ(config->max_recent_maps_count(), 8);
    EXPECT_TRUE(config->recent_maps().empty());
    // version() keeps only the first two dot-separated parts of KORVANE_VERSION; a version "2.5.1"
    // would be compared as "2.5".
    EXPECT_EQ(config->version(), QString(KORVANE_VERSION).section('.', 0, 1));

    // language_at takes a position in the list, not an id: position 0 holds id 37 and position 12
    // holds id 49.
    ASSERT_EQ(config->language_count(), 14);
    EXPECT_EQ(config->language_at(0).id, 37);
    Language_entry const chinese = config->language_at(12);
    EXPECT_EQ(chinese.id, 49);
    EXPECT_EQ(chinese.name, "中文");
    EXPECT_EQ(chinese.iso_code, "zh");
    EXPECT_EQ(chinese.country_code, "CN");
    EXPECT_EQ(chinese.google_code, "zh-CN");
    // The last entry has no country code, which must read as an empty string rather than fail the
    // read.
    EXPECT_EQ(config->language_at(13).country_code, "");

    std::vector<Object_view_group> groups;
    config->get_object_view_groups(&groups);
    ASSERT_EQ(groups.size(), 9u);
    EXPECT_EQ(groups[0].name, "Heroes");
    EXPECT_EQ(groups[0].status_tip, "Place heroes of the four races");
    EXPECT_EQ(groups[0].icon_path, ":/Images/Images/group_heroes.png");
    EXPECT_EQ(groups[0].view_ids, (std::vector<QString>{"minihero_human", "minihero_elf", "minihero_undead",
                                                        "minihero_lord"}));
    EXPECT_EQ(groups[2].view_ids.size(), 30u);
    // object_view_group looks a group up by name and returns something testable as a bool, so an
    // unknown name gives an empty result, not an error.
    auto const events = config->object_view_group("Events and signs");
    ASSERT_TRUE(events);
    EXPECT_EQ(events->view_ids.back(), "object_sign_2");
    EXPECT_FALSE(config->object_view_group("Nothing"));
}


TEST(Config, a_first_start_on_a_full_disk_leaves_no_cut_settings_behind)
{
    Settings_fixture fixture;
    fs::path const own = fixture.root() / "editor" / "Config.xml";
    {
        // Files written inside this block stop at 64 bytes, so copying the shipped defaults into
        // place must fail and throw filesystem_error naming the destination.
        Tovrik::Test::File_size_limit const disk_full(64);
        try {
            fixture.read();
            ADD_FAILURE() << "the copy cannot have been written";
        } catch (fs::filesystem_error const& error) {
            EXPECT_EQ(fs::path(error.path1()), own) << "the file that could not be written is named";
        }
    }
    EXPECT_FALSE(fs::exists(own)) << "no cut copy that would stop the next start";
    // Exactly one entry must remain in the program folder, the program itself; a partial copy or a
    // leftover temporary file would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(own.parent_path()), fs::directory_iterator()), 1)
        << "nothing beside the program";
    // With room again the next start copies the defaults whole.
    EXPECT_EQ(fixture.read()->max_undo_stack_size(), 200);
    // Once the limit is gone, the retry must write the defaults whole rather than trip over
    // anything the failed start left.
    EXPECT_EQ(file_text(own), file_text(fixture.shipped_file()));
}
TEST(Config, existing_settings_are_read_and_not_replaced_by_the_default)
{
    Settings_fixture fixture;
    fs::path const own = fixture.root() / "editor" / "Config.xml";
    // The user's own file is in place before the first read, so the reader must take it as it is
    // and never overwrite it with the shipped defaults.
    fs::copy_file(data_file("config/odd.xml"), own);
    auto const config = fixture.read();
    EXPECT_EQ(config->ui_language(), 38);
    // Reading alone must not rewrite the file; its text still equals the source it was copied
    // from.
    EXPECT_EQ(file_text(own), file_text(data_file("config/odd.xml")));
}

// One folder layout: the name of the folder the program sits in, and whether that name should
// select the development layout.
struct Layout_case {
    std::string program_folder_name;
    bool development;
};

// Lets gtest print a case by its folder name instead of raw bytes.
void PrintTo(Layout_case const& c, std::ostream* os)
{
    *os << c.program_folder_name;
}

class Config_layout : public testing::TestWithParam<Layout_case> {};

TEST_P(Config_layout, folders_follow_the_layout)
{
    Settings_fixture fixture("config/Config.xml", GetParam().program_folder_name);
    auto const config = fixture.read();
    fs::path const program = fixture.folders().program_folder;
    // In the development layout, base and app data are both root/editor and the graphic catalogue
    // hangs off root. In the installed layout the base is the program folder and app data is
    // root/home/Quenmar Map Editor.
    fs::path const base = GetParam().development ? fixture.root() / "editor" : program;
    fs::path const app_data = GetParam().development ? base : fixture.root() / "home" / "Quenmar Map Editor";
    fs::path const catalogue = (GetParam().development ? fixture.root() : program) / "Data" / "View" / "Graphic";

    EXPECT_EQ(config->development_layout(), GetParam().development);
    EXPECT_EQ(config->program_folder(), program);
    EXPECT_EQ(config->base_folder(), base);
    EXPECT_EQ(config->app_data_folder(), app_data);
    EXPECT_EQ(config->settings_file(), app_data / "Config.xml");
    EXPECT_TRUE(fs::exists(app_data / "Config.xml"));
    EXPECT_EQ(config->maps_folder(), app_data / "Maps");
    EXPECT_EQ(config->screenshots_folder(), app_data / "Screenshots");
    EXPECT_EQ(config->archives_folder(), app_data / "Archives");
    EXPECT_EQ(config->localization_folder(), base / "Localization");
    EXPECT_EQ(config->documentation_folder(), base / "Documentation");
    EXPECT_EQ(config->graphics_root(), catalogue / "Ovyx");
    EXPECT_EQ(config->dependencies_file(), catalogue / "Dependencies.xml");
    EXPECT_EQ(config->flags_folder(), catalogue / "Flags");
    // Folder paths are only derived; reading the settings must not create the maps folder.
    EXPECT_FALSE(fs::exists(config->maps_folder()));
}

// The instances show that the match is case-sensitive: "Release" selects development while
// "release" does not. The lambda turns each folder name into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Layouts, Config_layout,
                         testing::Values(Layout_case{"Release", true}, Layout_case{"Debug", true},
                                         Layout_case{"Profile", true}, Layout_case{"release", false},
                                         Layout_case{"bin", false}),
                         [](auto const& info) { return info.param.program_folder_name; });

TEST(Config, the_help_viewer_beside_the_editor_comes_before_qt_s_own)
{
    Settings_fixture fixture("config/Config.xml", "bin");
    auto const config = fixture.read();
    // The assistant in the base folder is taken only once it exists and is executable. Before
    // that, help_viewer() must return some other path.
    fs::path const beside = config->base_folder() / "assistant";
    EXPECT_NE(config->help_viewer(), beside);
    write_text(beside, "#!/bin/sh\n");
    EXPECT_NE(config->help_viewer(), beside) << "not a program";
    // owner_all adds the execute bit, so only now may the file beside the editor be chosen.
    fs::permissions(beside, fs::owner_all);
    EXPECT_EQ(config->help_viewer(), beside);
}

TEST(Config, odd_settings_read_with_the_loose_rules)
{
    // odd.xml differs from the shipped file in ways the loose rules still accept: it has two
    // languages and a Cyrillic recent map.
    Settings_fixture fixture("config/odd.xml");
    auto const config = fixture.read();
    EXPECT_EQ(config->app_font_point_size(), 0);
    ASSERT_EQ(config->language_count(), 2);
    EXPECT_EQ(config->language_at(1).name, "Русский");
    ASSERT_EQ(config->recent_maps().size(), 1u);
    EXPECT_EQ(config->recent_maps()[0], fs::path(cyrillic_map));
}

TEST(Config, rewriting_keeps_comments_and_unknown_elements_and_round_trips_non_ascii_paths)
{
    Settings_fixture fixture("config/odd.xml");
    auto config = fixture.read();
    std::vector<fs::path> const maps{fs::path("/home/ünïcödé/日本/map one.map"), fs::path(cyrillic_map)};
    // set_recent_maps and set_ui_language write the file at once.
    config->set_recent_maps(maps);
    config->set_ui_language(39);
    EXPECT_EQ(config->ui_language(), 38);
    EXPECT_EQ(config->recent_maps(), maps);

    std::string const text = file_text(config->settings_file());
    // Fragments of odd.xml that the rewrite must carry over: a comment, unknown elements and
    // attributes, and the Lang entries.
    for (char const* kept : {"<!-- a comment of the user's own -->", "<TranslationService", "Port=\"8080\"",
                             "<SomethingNew flavour=\"kept\">text of an unknown element</SomethingNew>",
                             "Extra=\"yes\"", "<Whatever", "<Lang "})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    // find equals rfind only when "abc" occurs at most once, so the rewrite must not duplicate
    // that text.
    EXPECT_EQ(text.find("abc"), text.rfind("abc"));

    auto const reread = fixture.read();
    EXPECT_EQ(reread->ui_language(), 39);
    EXPECT_EQ(reread->recent_maps(), maps);
    EXPECT_EQ(reread->language_count(), 2);

    // An empty list must still leave a RecentMaps element in the file, because a missing
    // RecentMaps element is itself a broken-settings case.
    reread->set_recent_maps({});
    EXPECT_TRUE(fixture.read()->recent_maps().empty());
    EXPECT_NE(file_text(config->settings_file()).find("<RecentMaps"), std::string::npos);
}

TEST(Config, a_failed_write_raises_the_file_error_and_keeps_the_file)
{
    Settings_fixture fixture("config/odd.xml");
    auto config = fixture.read();
    std::string const before = file_text(config->settings_file());
    {
        // Writes inside this block stop at 16 bytes, so both setters must throw filesystem_error.
        Tovrik::Test::File_size_limit const disk_full(16);
        EXPECT_THROW(config->set_ui_language(40), fs::filesystem_error);
        EXPECT_THROW(config->set_recent_maps({fs::path("/a.map")}), fs::filesystem_error);
    }
    // After a failed write the text on disk is unchanged, so a write must never truncate the file
    // in place before it fails.
    EXPECT_EQ(file_text(config->settings_file()), before);
}

TEST(Config, unknown_language_id_gives_a_placeholder_entry)
{
    Settings_fixture fixture;
    auto const config = fixture.read();
    // An unknown id gives a placeholder whose name is the id in decimal and whose codes are empty;
    // the out-parameter overload does the same for 1000.
    Language_entry const unknown = config->get_language(99);
    EXPECT_EQ(unknown.id, 99);
    EXPECT_EQ(unknown.name, "99");
    EXPECT_TRUE(unknown.iso_code.isEmpty());

    std::string name;
    QString iso, country, google;
    config->get_language(38, &name, &iso, &country, &google);
    EXPECT_EQ(name, "Русский");
    EXPECT_EQ(iso, "ru");
    EXPECT_EQ(country, "RU");
    EXPECT_EQ(google, "ru");
    config->get_language(1000, &name, &iso, &country, &google);
    EXPECT_EQ(name, "1000");
    EXPECT_TRUE(country.isEmpty());

    ASSERT_TRUE(config->language_by_iso_code("ru"));
    EXPECT_EQ(config->language_by_iso_code("ru")->id, 38);
    // language_by_iso_code returns an empty result for a code no entry has.
    EXPECT_FALSE(config->language_by_iso_code("xx"));
}

// Collects what the failure callback received; calls lets tests check that it fired exactly once.
struct Failure {
    QString message;
    int code = 0;
    int calls = 0;
};

Failure read_failing(Settings_fixture const& fixture)
{
    Failure failure;
    // The callback captures failure by reference, so the Failure returned below holds what the
    // failed read reported.
    auto const config = read_config_or_fail(fixture.folders(), [&failure](QString const& message, int code) {
        failure.message = message;
        failure.code = code;
        ++failure.calls;
    });
    // A failing read must return null as well as report, so callers can stop on either.
    EXPECT_EQ(config, nullptr);
    return failure;
}

// The shipped settings with one change made to its text.
struct Broken_case {
    // name doubles as the test's name suffix.
    std::string name;
    // ECMAScript regex applied to the shipped text; replacement is what each match becomes.
    std::string pattern;
    std::string replacement;
    // The key the failure message must mention.
    std::string key;
};

void PrintTo(Broken_case const& c, std::ostream* os)
{
    *os << c.name;
}

class Config_broken : public testing::TestWithParam<Broken_case> {};

// The user's own settings, or at first start the shipped defaults: the broken file is
// named, and stays as it was.
TEST_P(Config_broken, names_the_file_and_the_key_and_fails_with_a_non_zero_code)
{
    Settings_fixture fixture;
    std::string const text = file_text(fixture.shipped_file());
    std::string const broken = std::regex_replace(text, std::regex(GetParam().pattern), GetParam().replacement);
    // Guards against a pattern that no longer matches, which would silently test the unbroken
    // file.
    ASSERT_NE(broken, text);
    fs::path const own = fixture.root() / "editor" / "Config.xml";
    for (fs::path const& file : {own, fixture.shipped_file()}) {
        SCOPED_TRACE(file.string());
        write_text(file, broken);

        EXPECT_THROW(fixture.read(), Config_error);
        Failure const failure = read_failing(fixture);
        EXPECT_EQ(failure.calls, 1);
        EXPECT_NE(failure.code, 0);
        // The path must be followed by a space, so the check matches the file's whole name and not
        // a prefix of a longer path.
        EXPECT_TRUE(failure.message.contains(Tovrik::Filesystem::qt_path(file) + " ")) << failure.message.toStdString();
        EXPECT_TRUE(failure.message.contains(QString::fromStdString(GetParam().key))) << failure.message.toStdString();
        EXPECT_EQ(file_text(file), broken);
        // When only the shipped file is broken, the failed read must not copy it into the user's
        // place.
        EXPECT_EQ(fs::exists(own), file == own) << "the broken defaults are not copied";
        fs::remove(own);
    }
}

std::vector<Broken_case> broken_cases()
{
    std::vector<Broken_case> cases;
    for (std::string key : {"AppStyle", "AppFontPointSize", "MaxUndoStackSize", "MapScreenshotPreviewSize",
                            "MaxRecentMapsCount"})
        cases.push_back({"missing_" + key, "<" + key + ">[^<]*</" + key + ">", "", key});
    cases.push_back({"missing_UILanguage", "<UILanguage Id=\"37\"/>", "", "UILanguage"});
    // [\s\S]* is used because "." does not cross newlines in std::regex. Being greedy, it spans to
    // the last closing tag, removing the entire list.
    cases.push_back({"missing_LanguageList", "<LanguageList>[\\s\\S]*</LanguageList>", "", "LanguageList"});
    cases.push_back({"missing_ObjectViewGroupList", "<ObjectViewGroupList>[\\s\\S]*</ObjectViewGroupList>", "",
                     "ObjectViewGroupList"});
    cases.push_back({"missing_RecentMaps", "<RecentMaps/>", "", "RecentMaps"});
    cases.push_back({"UILanguage_without_id", "<UILanguage Id=\"37\"/>", "<UILanguage/>", "UILanguage"});
    cases.push_back({"UILanguage_id_not_a_number", "<UILanguage Id=\"37\"/>", "<UILanguage Id=\"en\"/>",
                     "UILanguage"});
    // Removing Id from the entry with id 38 must be reported under the list's key, LanguageList,
    // not under Language.
    cases.push_back({"language_without_id", "<Language Id=\"38\"", "<Language", "LanguageList"});
    cases.push_back({"recent_map_without_path", "<RecentMaps/>", "<RecentMaps><RecentMap/></RecentMaps>",
                     "RecentMaps"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Keys, Config_broken, testing::ValuesIn(broken_cases()),
                         [](auto const& info) { return info.param.name; });

TEST(Config, malformed_settings_fail_with_the_parse_error_naming_the_file)
{
    Settings_fixture fixture("config/malformed.xml");
    // A parse error escapes fixture.read() as QXmlParseException, while read_config_or_fail turns
    // it into a message of the form "path: ..." that mentions the line.
    EXPECT_THROW(fixture.read(), QXmlParseException);
    Failure const failure = read_failing(fixture);
    EXPECT_EQ(failure.calls, 1);
    EXPECT_NE(failure.code, 0);
    EXPECT_TRUE(failure.message.contains(Tovrik::Filesystem::qt_path(fixture.shipped_file()) + ": "))
        << failure.message.toStdString();
    EXPECT_TRUE(failure.message.contains("line"));
}

// Without settings of the user's own, the missing default is the file at fault.
TEST(Config, no_settings_and_no_default_fail_naming_the_default)
{
    Settings_fixture fixture("");
    EXPECT_THROW(fixture.read(), Config_error);
    Failure const failure = read_failing(fixture);
    EXPECT_EQ(failure.calls, 1);
    EXPECT_NE(failure.code, 0);
    // The message is checked whole, so any change to its wording breaks this test.
    EXPECT_EQ(failure.message,
              "The settings file " + Tovrik::Filesystem::qt_path(fixture.shipped_file()) + " does not exist.");
}

// Something other than a regular file under the name of a settings file.
struct Unreadable_settings {
    char const* name;
    // Puts it in place; false when this process may not.
    std::function<bool(fs::path const& file)> put;
    // What the reader says of it.
    QString reason;
    // Settings of the user's own that lead nowhere are made there from the defaults.
    bool user_s_own_are_made_at_its_end = false;
};

void PrintTo(Unreadable_settings const& c, std::ostream* os)
{
    *os << c.name;
}

// mkfifo returns 0 on success; false lets the test skip where a FIFO cannot be made.
bool put_fifo(fs::path const& file)
{
    return ::mkfifo(file.c_str(), 0666) == 0;
}

// create_symlink throws rather than returning false, so a failure ends the test instead of
// skipping it. The target may be missing, which the dangling-link case relies on.
bool put_link(fs::path const& file, fs::path const& target)
{
    fs::create_symlink(target, file);
    return true;
}

bool put_socket(fs::path const& file)
{
    // The address is zero-initialised, so the copied path stays NUL-terminated as long as it is
    // shorter than sun_path. The size check before the copy guarantees that.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.string().size() >= sizeof(address.sun_path))
        return false;
    std::copy(file.string().begin(), file.string().end(), address.sun_path);
    int const socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file under the name; closing the descriptor leaves that file in
    // place. If socket() failed, bind fails too and false is returned.
    bool const bound = ::bind(socket, reinterpret_cast<sockaddr const*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return bound;
}

std::vector<Unreadable_settings> unreadable_settings()
{
    // The other reasons are the system's error texts, for a folder, a dangling link and a link
    // loop.
    QString const not_regular = "It is not a regular file.";
    return {
        {"fifo", put_fifo, not_regular},
        {"device", [](fs::path const& file) { return ::mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         not_regular},
        {"link_to_a_device", [](fs::path const& file) { return put_link(file, "/dev/null"); }, not_regular},
        {"socket", put_socket, not_regular},
        {"folder", [](fs::path const& file) { return fs::create_directory(file); }, "Is a directory"},
        {"link_to_a_fifo",
         [](fs::path const& file) { return put_fifo(file.parent_path() / "fifo") && put_link(file, "fifo"); },
         not_regular},
        {"link_that_leads_nowhere", [](fs::path const& file) { return put_link(file, "nowhere.xml"); },
         "No such file or directory", true},
        {"link_to_itself", [](fs::path const& file) { return put_link(file, file.filename()); },
         "Too many levels of symbolic links"},
    };
}

// The start names the file at fault, the user's own or at first start the shipped
// defaults, then gives the reader's reason; the file stays as it was.
void expect_unreadable(Settings_fixture const& fixture, fs::path const& file, QString const& reason)
{
    using Tovrik::Filesystem::qt_path;
    fs::file_type const type = fs::symlink_status(file).type();
    Failure const failure = read_failing(fixture);
    EXPECT_EQ(failure.calls, 1);
    EXPECT_NE(failure.code, 0);
    EXPECT_EQ(failure.message, "The settings file " + qt_path(file) + " cannot be read or copied into place.\n"
                                   + qt_path(file) + ": " + reason);
    EXPECT_EQ(fs::symlink_status(file).type(), type);
}

class Config_unreadable : public testing::TestWithParam<Unreadable_settings> {};

// Only when nothing at all has the name of the defaults are they said not to exist;
// the user's own settings are read alike.
TEST_P(Config_unreadable, settings_are_named_with_the_reader_s_reason)
{
    Settings_fixture shipped_fault;
    // The shipped file is removed first so that put() creates the odd object under its name.
    fs::remove(shipped_fault.shipped_file());
    if (!GetParam().put(shipped_fault.shipped_file()))
        GTEST_SKIP() << "this process may not make it";
    expect_unreadable(shipped_fault, shipped_fault.shipped_file(), GetParam().reason);
    // exists() on a symlink_status also counts a dangling link, so nothing at all may appear in
    // the user's place.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Config::settings_file_of(shipped_fault.folders()))))
        << "nothing is made in the place of the user's own";

    Settings_fixture own_fault;
    fs::path const own = Config::settings_file_of(own_fault.folders());
    // After the shipped half succeeded, making the same object at the user's place is expected to
    // work as well.
    ASSERT_TRUE(GetParam().put(own));
    if (!GetParam().user_s_own_are_made_at_its_end) {
        expect_unreadable(own_fault, own, GetParam().reason);
        return;
    }
    EXPECT_EQ(own_fault.read()->max_undo_stack_size(), 200);
    EXPECT_TRUE(fs::is_symlink(own));
    // The defaults were written through the dangling link into its target, resolved relative to
    // the link's folder.
    EXPECT_EQ(file_text(own.parent_path() / fs::read_symlink(own)), file_text(own_fault.shipped_file()));
}

INSTANTIATE_TEST_SUITE_P(States, Config_unreadable, testing::ValuesIn(unreadable_settings()),
                         [](auto const& info) { return std::string(info.param.name); });

// Settings larger than the memory left, the user's own or the shipped defaults, are
// refused as any that cannot be read, naming the file, and stay as they were.
TEST(Config, settings_larger_than_the_memory_left_are_named_with_the_shortage)
{
    // 3 << 30 bytes is 3 GiB. resize_file extends the empty file to that size, and the read under
    // a 256 << 20 byte (256 MiB) allocation cap cannot hold it.
    std::uintmax_t const size = std::uintmax_t(3) << 30;
    for (bool const own_settings : {true, false}) {
        SCOPED_TRACE(own_settings ? "the user's own" : "the shipped defaults");
        Settings_fixture fixture;
        fs::path const file = own_settings ? Config::settings_file_of(fixture.folders()) : fixture.shipped_file();
        write_text(file, "");
        fs::resize_file(file, size);
        Failure failure;
        {
            Allocation_limit const scarce_memory(std::size_t(256) << 20);
            failure = read_failing(fixture);
        }
        EXPECT_EQ(failure.calls, 1);
        // A memory shortage reports exactly code 1, not just any non-zero code.
        EXPECT_EQ(failure.code, 1);
        EXPECT_EQ(failure.message, "The settings file " + Tovrik::Filesystem::qt_path(file)
                                       + " cannot be read or copied into place.\nThere is not enough memory.");
        EXPECT_EQ(fs::file_size(file), size);
        // The user's own file exists afterwards only when it was the one made oversized; a
        // shortage in the defaults must not create it.
        EXPECT_EQ(fs::exists(Config::settings_file_of(fixture.folders())), own_settings)
            << "nothing is made in the place of the user's own";
    }
}

// Defaults that do not read never become the user's own settings: once the
// installation is mended, the next start copies them and goes on.
TEST(Config, damaged_defaults_are_not_copied_and_a_mended_installation_starts)
{
    for (std::string const program_folder : {"Release", "bin"}) {
        SCOPED_TRACE(program_folder);
        Settings_fixture fixture("config/malformed.xml", program_folder);
        // "bin" selects the installed layout, with the user's settings under root/home; "Release"
        // selects development, with them in root/editor.
        fs::path const own = program_folder == "bin" ? fixture.root() / "home" / "Quenmar Map Editor" / "Config.xml"
                                                     : fixture.root() / "editor" / "Config.xml";
        EXPECT_THROW(fixture.read(), QXmlParseException);
        EXPECT_FALSE(fs::exists(own));

        // Mending the installation means overwriting the malformed shipped file; the next read
        // must then copy it and go on.
        fs::copy_file(data_file("config/Config.xml"), fixture.shipped_file(), fs::copy_options::overwrite_existing);
        EXPECT_EQ(fixture.read()->max_undo_stack_size(), 200);
        EXPECT_EQ(file_text(own), file_text(fixture.shipped_file()));
    }
}

TEST(Config, unknown_interface_language_still_reads)
{
    Settings_fixture fixture("config/unknown_ui_language.xml");
    auto const config = fixture.read();
    EXPECT_EQ(config->ui_language(), 99);
    // An interface language id with no list entry still reads, and looking it up gives the
    // placeholder with an empty ISO code.
    EXPECT_EQ(config->get_language(config->ui_language()).iso_code, "");
}

}
