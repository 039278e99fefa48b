#pragma once

#include <QString>

// Zips the map file, as last saved, into an archive of one deflated entry named as the
// file. Raises Export_error when the map cannot be read or the archive not written; an
// archive that could not be written is not left half made.
void make_map_archive(QString const& map_path, QString const& archive_path);
