/*
 * normalize takes the path through Qt, resolving it with QDir::absolutePath and converting it
 * back. module_path reads the /proc/self/exe link.
 */
#include <tovrik/Filesystem/Paths.h>

#include <tovrik/Filesystem/File_error.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <QDir>

#include <array>
#include <cerrno>
#include <climits>
#include <string>
#include <unistd.h>

namespace Tovrik::Filesystem {

namespace {

char const self_link[] = "/proc/self/exe";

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
    std::array<char, PATH_MAX> buffer;
    ssize_t const length = readlink(self_link, buffer.data(), buffer.size());
    if (length < 0)
        throw file_error("Tovrik::Filesystem::module_path", self_link, errno);
    // readlink adds no terminator and cuts long targets short, so a length that fills the buffer
    // may be truncated and is refused.
    if (static_cast<std::size_t>(length) >= buffer.size())
        throw file_error("Tovrik::Filesystem::module_path", self_link, ENAMETOOLONG);
    return wpath(std::string(buffer.data(), static_cast<std::size_t>(length)));
}

}
