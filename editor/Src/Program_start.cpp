/*
 * Recognises the command-line option that asks for an installer version script, writes that script
 * relative to the program file, and installs the Qt translations for the configured interface
 * language. Translators are created with new and returned, so the caller owns them once they are
 * installed.
 */
#include <editor/Src/Program_start.h>

#include <editor/Src/Config.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Whole_file.h>
#include <tovrik/String/Conversions.h>

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QTranslator>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

char const installer_option[] = "--CreateVersionInstallationScript";

bool ends_with_ignoring_case(QString const& text, QString const& end)
{
    return text.endsWith(end, Qt::CaseInsensitive);
}

}

bool is_installer_option(int argc, char const* const* argv)
{
    // Only the first argument counts; checking the lengths first keeps the letter-by-letter
    // comparison, which ignores case, within both strings.
    if (argc < 2 || std::strlen(argv[1]) != std::strlen(installer_option))
        return false;
    for (std::size_t i = 0; installer_option[i] != '\0'; ++i) {
        if (std::toupper(static_cast<unsigned char>(argv[1][i])) !=
            std::toupper(static_cast<unsigned char>(installer_option[i])))
            return false;
    }
    return true;
}

void write_installer_file(Tovrik::Filesystem::wpath const& program_file, QString const& version)
{
    // For a program file root/build/bin/editor, three parent steps give root, so the script is
    // root/Installer/KorvaneMapEditor/version.nsh.
    Tovrik::Filesystem::wpath const file =
        program_file.parent_path().parent_path().parent_path() / "Installer" / "KorvaneMapEditor" / "version.nsh";
    boost::system::error_code error;
    if (!boost::filesystem::is_directory(file.parent_path(), error)) {
        std::fprintf(stderr, "The installer file %s cannot be written: its folder does not exist.\n",
                     file.string().c_str());
        return;
    }
    // Replaced whole, so a failed write keeps the earlier line instead of an empty file.
    Tovrik::Filesystem::save_file(file, "!define VERSION \"" + Tovrik::String::to_ascii(version.toStdWString()) + "\"\n");
}

std::vector<QTranslator*> install_translations(Config const& settings,
                                               Tovrik::Filesystem::wpath const& localization_folder)
{
    std::vector<QTranslator*> installed;
    QString iso_code;
    // If several languages share the interface language's id, the last one's ISO code wins.
    for (int i = 0; i < settings.language_count(); ++i) {
        if (settings.language_at(i).id == settings.ui_language())
            iso_code = settings.language_at(i).iso_code;
    }
    if (iso_code.isEmpty())
        return installed;
    QString const suffix = QLatin1Char('_') + iso_code;
    boost::system::error_code error;
    // An error opening or advancing the listing quietly ends the loop, keeping the translators
    // installed so far.
    for (boost::filesystem::directory_iterator it(localization_folder, error), end; !error && it != end;
         it.increment(error)) {
        boost::filesystem::path const& path = it->path();
        // Accepts regular .qm files whose stem ends in the code, such as editor_de.qm for code de,
        // in any letter case.
        if (!boost::filesystem::is_regular_file(it->status())
            || QString::fromStdString(path.extension().string()).compare(".qm", Qt::CaseInsensitive) != 0
            || !ends_with_ignoring_case(QString::fromStdString(path.stem().string()), suffix))
            continue;
        auto* translator = new QTranslator;
        // A failed load is ignored: the translator is still installed and returned.
        static_cast<void>(translator->load(Tovrik::Filesystem::qt_path(path)));
        QCoreApplication::installTranslator(translator);
        installed.push_back(translator);
    }
    return installed;
}
