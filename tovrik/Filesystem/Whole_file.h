#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <tovrik_export.h>

#include <string>
#include <vector>

namespace Tovrik::Filesystem {

// Replaces the file's whole content through a Replacing_file: the old file stays
// untouched unless the new content was written completely. Throws file_error().
TOVRIK_EXPORT void save_file(wpath const& path, std::string const& data);
TOVRIK_EXPORT void save_file(wpath const& path, std::vector<char> const& data);

// Replaces the file at to with the whole content of the file at from, as save_file
// does; throws file_error() naming the file that failed.
TOVRIK_EXPORT void copy_whole_file(wpath const& from, wpath const& to);

// Replaces *data with the file's whole content; on failure *data is unchanged
// and file_error() is thrown (a folder fails with EISDIR, a FIFO, a device or a
// socket with not_a_regular_file(), at once and without opening it).
TOVRIK_EXPORT void load_file(wpath const& path, std::vector<char>* data);
TOVRIK_EXPORT void load_file(wpath const& path, std::string* data);

// Opens the file for reading and answers its descriptor, which the caller closes; what
// load_file refuses, this refuses alike, also when it took the file's name only after
// the file was looked at (its descriptor is then closed).
TOVRIK_EXPORT int open_for_reading(wpath const& path);

}
