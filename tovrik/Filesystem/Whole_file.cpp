#include <tovrik/Filesystem/Whole_file.h>

#include <tovrik/Filesystem/Empty_filesystem_error.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <QFile>
#include <QSaveFile>

namespace Tovrik::Filesystem {

namespace {

// QSaveFile writes beside the target and renames only after every write and
// the close succeeded, so a failed save never truncates the old file. Unbuffered,
// because a failure while commit writes out Qt's buffer goes unreported and the
// short file replaces the old one.
void write_whole_file(wpath const& path, char const* bytes, std::size_t size)
{
    QSaveFile file(qt_path(path));
    qint64 const length = static_cast<qint64>(size);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes, length) != length || !file.commit())
        throw empty_filesystem_error();
}

std::vector<char> read_whole_file(wpath const& path)
{
    QFile file(qt_path(path));
    if (!file.open(QIODevice::ReadOnly))
        throw empty_filesystem_error();
    qint64 const size = file.size();
    std::vector<char> bytes(static_cast<std::size_t>(size));
    if (file.read(bytes.data(), size) != size)
        throw empty_filesystem_error();
    return bytes;
}

}

void save_file(wpath const& path, std::string const& data)
{
    write_whole_file(path, data.data(), data.size());
}

void save_file(wpath const& path, std::vector<char> const& data)
{
    write_whole_file(path, data.data(), data.size());
}

void load_file(wpath const& path, std::vector<char>* data)
{
    *data = read_whole_file(path);
}

void load_file(wpath const& path, std::string* data)
{
    std::vector<char> const bytes = read_whole_file(path);
    data->assign(bytes.begin(), bytes.end());
}

}
