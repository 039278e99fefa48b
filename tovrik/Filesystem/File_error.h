#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <tovrik_export.h>

#include <boost/filesystem/exception.hpp>
#include <boost/system/error_code.hpp>

namespace Tovrik::Filesystem {

// The error of every file failure the helpers detect themselves. what() begins with
// the helper that failed, path1() is the file, and code() the reason: the error
// number (errno) of the system call that failed, in the system category,
// undecodable_content() or not_a_regular_file().
TOVRIK_EXPORT boost::filesystem::filesystem_error file_error(char const* helper, wpath const& path,
                                                             boost::system::error_code const& reason);
TOVRIK_EXPORT boost::filesystem::filesystem_error file_error(char const* helper, wpath const& path,
                                                             int system_error);

// The reason when a file was read whole but holds nothing its reader can decode
// (a picture in no format the reader knows).
TOVRIK_EXPORT boost::system::error_code undecodable_content();

// The reason when the file is neither a regular file nor a folder (a FIFO, a device,
// a socket): what is read from it or written over it would not be a file's content.
TOVRIK_EXPORT boost::system::error_code not_a_regular_file();

}
