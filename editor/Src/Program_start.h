#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <QString>

#include <vector>

class Config;
class QTranslator;

// The one command-line option: the whole first argument, compared after folding each
// character to upper case.
bool is_installer_option(int argc, char const* const* argv);

// Replaces <program folder>/../../Installer/KorvaneMapEditor/version.nsh with the line
// that defines the version for the installer. Folders that do not exist are not made:
// then nothing is written, and a warning goes to stderr. A write that fails throws
// file_error() and leaves the earlier file as it was.
void write_installer_file(Tovrik::Filesystem::wpath const& program_file, QString const& version);

// Installs every compiled translation of the folder whose stem ends in "_" and the ISO
// code of the interface language (case ignored); returns them in installation order.
// An interface language without an entry in the language list installs none.
std::vector<QTranslator*> install_translations(Config const& settings,
                                               Tovrik::Filesystem::wpath const& localization_folder);
