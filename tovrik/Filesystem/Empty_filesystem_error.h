#pragma once

#include <boost/filesystem/exception.hpp>
#include <boost/system/error_code.hpp>

#include <string>

namespace Tovrik::Filesystem {

// The error of every file failure the helpers detect themselves: callers only
// learn that the operation failed, not why (no message, value 0, no path).
inline boost::filesystem::filesystem_error empty_filesystem_error()
{
    return boost::filesystem::filesystem_error(
        std::string(), boost::system::error_code(0, boost::system::system_category()));
}

}
