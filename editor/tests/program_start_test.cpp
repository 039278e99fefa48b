/*
 * Tests the program's start-up helpers: recognising the installer option among the command-line
 * arguments, rewriting the installer's version file, and installing translations for the interface
 * language. The helpers `option` and `installed_files` let each test state its arguments without
 * the program name and afterwards take installed translators back out of the application. Each
 * translation test must remove what it installed so that later tests, or later loop cases, start
 * with no translators installed.
 */
#include <editor/Src/Program_start.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Settings_fixture.h>
#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTranslator>

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace Editor_test;

namespace {

// Takes the arguments by value so that the program name can be put in front as the first element,
// as a real command line has it, without the caller writing it each time.
bool option(std::vector<char const*> arguments)
{
    arguments.insert(arguments.begin(), "KorvaneMapEditor");
    // The count passed is the full size, including the inserted program name, so an empty case
    // still hands over one element.
    return is_installer_option(int(arguments.size()), arguments.data());
}

// Returns only the bare file names of the translators' files, so comparisons do not depend on the
// temporary folder they were loaded from.
std::vector<std::string> installed_files(std::vector<QTranslator*> const& translators)
{
    std::vector<std::string> files;
    for (QTranslator* translator : translators) {
        files.push_back(QFileInfo(translator->filePath()).fileName().toStdString());
        // Each translator is removed from the application before it is deleted, so the application
        // is never left holding a deleted translator.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    return files;
}

} // namespace

TEST(Program_start, the_option_is_the_whole_first_argument_in_any_case)
{
    struct Case {
        std::vector<char const*> arguments;
        bool expected;
    };
    // Matching ignores case but needs the whole argument: a longer or shorter word fails. The
    // option also counts only in the first place after the program name, and an empty list gives
    // false.
    for (Case const& c : std::vector<Case>{
             {{"--CreateVersionInstallationScript"}, true},
             {{"--createversioninstallationscript"}, true},
             {{"--CREATEVERSIONinstallationSCRIPT"}, true},
             {{"--CreateVersionInstallationScript", "map.map"}, true},
             {{"--CreateVersionInstallationScriptX"}, false},
             {{"--CreateVersionInstallation"}, false},
             {{"map.map", "--CreateVersionInstallationScript"}, false},
             {{}, false},
         }) {
        // The first argument is streamed with a failing check so the report shows which case
        // failed; an empty case prints nothing.
        EXPECT_EQ(option(c.arguments), c.expected) << (c.arguments.empty() ? "" : c.arguments.front());
    }
}

TEST(Program_start, the_installer_file_is_replaced_by_one_line)
{
    QTemporaryDir folder;
    fs::path const root(folder.path().toStdString());
    // The program sits two folders below the root, and the file it should rewrite lies under the
    // root's Installer folder, in a folder with the program's name.
    fs::path const program = root / "editor" / "Release" / "KorvaneMapEditor";
    fs::path const file = root / "Installer" / "KorvaneMapEditor" / "version.nsh";
    // Without its folders nothing is written and nothing is made.
    write_installer_file(program, "1.2");
    EXPECT_FALSE(fs::exists(root / "Installer"));

    // Only once the folder exists does a second call find somewhere to write; the old three-line
    // content must then give way entirely to the single define line.
    fs::create_directories(file.parent_path());
    write_text(file, "old line\nanother\nand more\n");
    write_installer_file(program, "1.2");
    EXPECT_EQ(file_text(file), "!define VERSION \"1.2\"\n");

    // A disk that fills up during the write keeps the earlier line and says so.
    {
        // An eight-byte limit is smaller than the new line, so the write cannot finish and the
        // call must throw instead of failing silently.
        Tovrik::Test::File_size_limit const disk_full(8);
        EXPECT_THROW(write_installer_file(program, "3.4"), fs::filesystem_error);
    }
    EXPECT_EQ(file_text(file), "!define VERSION \"1.2\"\n");
    // Exactly one entry in the folder means no temporary or partial file is left next to the
    // version file after the failed write.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
        << "nothing left beside the file";
}

TEST(Program_start, translations_of_the_interface_language_are_installed_whatever_the_case)
{
    Settings_fixture const files;
    // The settings come from the default fixture, and the translations come from a test data
    // folder that holds files for several languages.
    std::vector<std::string> installed =
        installed_files(install_translations(*files.read(), data_file("localization/install")));
    // The names are sorted so the check does not depend on the order in which the translators were
    // installed.
    std::sort(installed.begin(), installed.end());
    // Both the lower-case and the upper-case language suffix are accepted, which shows that file
    // names are matched to the language without regard to case.
    EXPECT_EQ(installed, (std::vector<std::string>{"a_en.qm", "b_EN.qm"}));
}

TEST(Program_start, an_interface_language_without_an_entry_installs_nothing)
{
    Settings_fixture const files("config/unknown_ui_language.xml");
    // A language id that has no entry yields an empty list; nothing is installed and nothing
    // throws.
    EXPECT_TRUE(install_translations(*files.read(), data_file("localization/install")).empty());
}

// Qt's own texts follow the interface language too: the build puts Qt's translation
// of each interface language into the Localization folder beside the editor's.
TEST(Program_start, questions_and_text_field_menus_speak_the_interface_language)
{
    struct Case {
        char const* language;
        char const* id;
        QString yes;
        QString no;
        QString cancel;
        QString undo;
    };
    // Each case gives a language id and the texts expected from the translated message-box buttons
    // and from the first entry of a text field's menu.
    for (Case const& c : {Case{"Russian", "38", "&Да", "&Нет", "Отмена", "&Отменить действие"},
                          Case{"German", "39", "&Ja", "&Nein", "Abbrechen", "&Rückgängig"},
                          Case{"French", "40", "&Oui", "&Non", "Annuler", "&Annuler"}}) {
        SCOPED_TRACE(c.language);
        Settings_fixture const files;
        std::string settings = file_text(files.shipped_file());
        // The shipped settings hold interface language id 37. Only that first occurrence is
        // replaced by the case's id before the settings are read.
        boost::algorithm::replace_first(settings, "<UILanguage Id=\"37\"/>",
                                        std::string("<UILanguage Id=\"") + c.id + "\"/>");
        write_text(files.shipped_file(), settings);
        std::vector<QTranslator*> const translators =
            install_translations(*files.read(), fs::path(KORVANE_SAMPLE_ROOT) / "editor" / "Localization");
        // The message box and the line edit are built after the translators are installed, because
        // their button and menu texts are looked up when they are made.
        QMessageBox const question(QMessageBox::Question, "", "",
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QLineEdit field;
        // `createStandardContextMenu` hands back a new menu that the caller owns, so it is held in
        // a `unique_ptr`.
        std::unique_ptr<QMenu> const field_menu(field.createStandardContextMenu());
        EXPECT_EQ(question.button(QMessageBox::Yes)->text(), c.yes);
        EXPECT_EQ(question.button(QMessageBox::No)->text(), c.no);
        EXPECT_EQ(question.button(QMessageBox::Cancel)->text(), c.cancel);
        // An entry's text ends with its shortcut after a tab.
        EXPECT_EQ(field_menu->actions().at(0)->text().section('\t', 0, 0), c.undo);
        // Takes the translators away before the next case, so only that case's language is
        // installed when its widgets are built.
        installed_files(translators); // takes them away again
    }
}
