#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <tovrik_export.h>

namespace Tovrik::Filesystem {

// Copies the tree below from into to (created if missing). Stops at the first
// failure, keeping what was copied; a file that exists in to already is a failure.
// Throws boost::filesystem::filesystem_error with the failing path.
TOVRIK_EXPORT void copy_directory(wpath const& from, wpath const& to);

// Makes the folder and the folders above it that are missing; a folder that is there
// already is kept. Throws file_error() naming the one folder that could not be made,
// with the system's reason (a file in its place fails with ENOTDIR).
TOVRIK_EXPORT void make_folder(wpath const& folder);

// Removes everything inside dir; dir itself stays. Stops at the first entry
// that cannot be removed.
TOVRIK_EXPORT void clear_directory(wpath const& dir);

}
