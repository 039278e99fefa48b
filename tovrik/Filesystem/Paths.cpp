#include <tovrik/Filesystem/Paths.h>

#include <tovrik/Filesystem/Empty_filesystem_error.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <QDir>

#include <array>
#include <climits>
#include <string>
#include <unistd.h>

namespace Tovrik::Filesystem {

namespace {

// The kernel's name of the running executable; empty when it cannot be read
// or does not fit.
std::string executable_file_name()
{
    std::array<char, PATH_MAX> buffer;
    ssize_t const length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return std::string();
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}

void normalize(wpath* path)
{
    *path = from_qt_path(QDir(qt_path(*path)).absolutePath());
}

wpath normalize_copy(wpath const& path)
{
    wpath copy = path;
    normalize(&copy);
    return copy;
}

wpath module_path()
{
    std::string const name = executable_file_name();
    if (name.empty())
        throw empty_filesystem_error();
    return wpath(name);
}

}
