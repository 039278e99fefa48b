#pragma once

#include <boost/filesystem/path.hpp>

namespace Tovrik::Filesystem {

// Paths hold UTF-8 on Linux; boost's path is wide-capable through its imbued facet.
using wpath = boost::filesystem::path;

}
