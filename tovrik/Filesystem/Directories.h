#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <tovrik_export.h>

namespace Tovrik::Filesystem {

// Copies the tree below from into to (created if missing). Stops at the first
// failure, keeping what was copied; a file that exists in to already is a failure.
// Throws boost::filesystem::filesystem_error with the failing path.
TOVRIK_EXPORT void copy_directory(wpath const& from, wpath const& to);

// Removes everything inside dir; dir itself stays. Stops at the first entry
// that cannot be removed.
TOVRIK_EXPORT void clear_directory(wpath const& dir);

}
