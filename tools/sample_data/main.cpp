// korvane_sample_data: draws and writes the project's own sample data set (graphics
// catalogue, game-text translations, default settings, help and editor pictures).

#include "Classic_streams.h"
#include "Dependency_table.h"
#include "Editor_images.h"
#include "Catalogue_texts.h"
#include "Classic_terrain.h"
#include "Contact_sheet.h"
#include "Flags.h"
#include "Game_texts.h"
#include "Generation_error.h"
#include "Help_images.h"
#include "Icon_sheets.h"
#include "Object_catalogue.h"
#include "Output_folder.h"
#include "Own_streams.h"
#include "Routes.h"
#include "Own_terrain.h"
#include "Self_checks.h"
#include "Settings_file.h"
#include "Translation_file.h"

#include <tovrik/Filesystem/Utf8_paths.h>


#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Sample_data;

namespace {

// Printed on stderr whenever parse() rejects the command line.
char const usage[] =
    "usage: korvane_sample_data [--graphic DIR] [--localization DIR] [--settings FILE]\n"
    "                           [--help-images DIR] [--resources DIR] [--contact-sheet FILE]\n";

// The only accepted flags; each must be followed by its value.
QStringList const options = {"--graphic",   "--localization", "--settings",
                             "--help-images", "--resources",  "--contact-sheet"};

// Option name -> value; empty when the command line is not understood.
std::optional<QMap<QString, QString>> parse(QStringList const& arguments)
{
    // Arguments are read in pairs after the program name. For example, "--graphic out --colour x"
    // fails at "--colour", a lone "--graphic" fails for lack of a value, and a repeated flag also
    // fails. An empty command line is rejected too.
    QMap<QString, QString> values;
    for (int i = 1; i < arguments.size(); i += 2) {
        if (!options.contains(arguments[i]) || i + 1 >= arguments.size() || values.contains(arguments[i]))
            return std::nullopt;
        values.insert(arguments[i], arguments[i + 1]);
    }
    if (values.isEmpty())
        return std::nullopt;
    return values;
}

// Finishes a folder: its files are checked, stale files of the last run go, and the
// manifest is written last.
void finish(Output_folder& folder)
{
    // check_xml_files throws on the first bad file, so folder.finish() is never reached for that
    // folder.
    check_xml_files(folder);
    folder.finish();
}

void write_graphic(QString const& root, Own_terrain const& terrain, Object_catalogue const& objects)
{
    // The outputs are written into one folder in this order, all drawing on the terrain and
    // catalogue that generate() built once.
    Output_folder graphic(root);
    graphic.write(QStringLiteral("Dependencies.xml"), dependency_table());
    write_flags(graphic);
    terrain.write(graphic);
    write_own_streams(graphic, own_streams_sheet());
    objects.write(graphic);
    write_icon_sheets(graphic);
    write_classic_streams(graphic);
    write_classic_ground(graphic, classic_ground_files());
    write_routes(graphic);
    finish(graphic);
}

void write_localization(QString const& root, Object_catalogue const& objects)
{
    Output_folder localization(root);
    Game_texts texts;
    add_catalogue_texts(texts, objects);
    // The code picks the translations and names the file; the locale goes into the TS language
    // attribute. For example, "de" gives game_de.ts with language de_DE.
    struct Language { char const* code; char const* locale; };
    for (Language const& language : {Language{"ru", "ru_RU"}, {"de", "de_DE"}, {"fr", "fr_FR"}})
        localization.write(QStringLiteral("game_%1.ts").arg(QLatin1String(language.code)),
                           translation_file(QString::fromLatin1(language.locale),
                                            texts.translated(QString::fromLatin1(language.code))));
    finish(localization);
}

void write_settings(QString const& file)
{
    QFileInfo const info(file);
    // The settings are a single file, so its parent directory serves as an output folder that
    // holds just this file.
    Output_folder folder(info.absolutePath());
    folder.write(info.fileName(), settings_file());
    finish(folder);
}

void generate(QMap<QString, QString> const& values)
{
    // Terrain and catalogue are built once, before any option is looked at, and shared by every
    // output that draws them.
    Own_terrain const terrain;
    Object_catalogue const objects;
    // Outputs are made in this fixed order whatever the order on the command line. A throw leaves
    // the later outputs unwritten.
    if (values.contains("--graphic"))
        write_graphic(values["--graphic"], terrain, objects);
    if (values.contains("--localization"))
        write_localization(values["--localization"], objects);
    if (values.contains("--settings"))
        write_settings(values["--settings"]);
    if (values.contains("--help-images")) {
        Output_folder help(values["--help-images"]);
        write_help_images(help, terrain, objects);
        finish(help);
    }
    if (values.contains("--resources")) {
        Output_folder resources(values["--resources"]);
        write_editor_images(resources, terrain, objects);
        finish(resources);
    }
    if (values.contains("--contact-sheet")) {
        QString const file = values["--contact-sheet"];
        // The contact sheet is saved straight to its file, not through an Output_folder, so it
        // gets no XML check and no manifest. A failed save becomes a Generation_error carrying the
        // path.
        if (!contact_sheet(terrain, objects, own_streams_sheet(), classic_ground_files()).save(file, "PNG"))
            throw Generation_error(QStringLiteral("cannot write %1").arg(file));
    }
}

// Qt's notices (a missing runtime folder, say) would bury the one line a failure prints.
void keep_quiet(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    // Only critical and fatal messages reach stderr; debug, info and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}

int main(int argc, char** argv)
{
    // Every build runs the generator, whatever locale the environment names, and it
    // writes the paths the editor reads: UTF-8, as the editor's own.
    Tovrik::Filesystem::use_utf8_paths();
    // Installed before QGuiApplication exists, so the notices of its start-up also pass through
    // keep_quiet.
    qInstallMessageHandler(keep_quiet);
    // Drawing needs no screen.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QT_QPA_PLATFORM must be set before this constructor, which picks the platform plugin. A
    // value already in the environment is kept.
    QGuiApplication application(argc, argv);
    auto const values = parse(application.arguments());
    if (!values) {
        // A command line that is not understood prints the two-line usage and exits with 1.
        std::fputs(usage, stderr);
        return 1;
    }
    try {
        generate(*values);
    } catch (std::exception const& error) {
        std::fprintf(stderr, "korvane_sample_data: %s\n", error.what());
        return 1;
    }
    return 0;
}
