#pragma once

#include <QString>

// Zips the map file, as last saved, into an archive of one deflated entry named as the
// file, with the file's permissions. A map that cannot be read or an archive that
// cannot be written raises Tovrik's file error with its reason, an archive libzip
// cannot make Export_error; an archive that could not be written is not left half made.
void make_map_archive(QString const& map_path, QString const& archive_path);
