#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <tovrik_export.h>

namespace Tovrik::Filesystem {

// Makes *path absolute against the working folder, without "." and ".." parts
// or repeated separators.
TOVRIK_EXPORT void normalize(wpath* path);
TOVRIK_EXPORT wpath normalize_copy(wpath const& path);

// The running program's executable file, also when asked from a library.
// Throws file_error() when the system cannot tell.
TOVRIK_EXPORT wpath module_path();

}
