#include <editor/Src/Phone_copy.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string>
#include <sys/statvfs.h>
#include <vector>

namespace {

// The entry of the folder whose name equals name in any letter case.
QString child_folder(QString const& folder, QString const& name)
{
    QStringList const entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (QString const& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(entry);
    return {};
}

bool is_octal_digit(char c)
{
    return c >= '0' && c <= '7';
}

// The kernel writes a space, tab, line feed or backslash of a mount point as a
// backslash and three octal digits.
QByteArray unescaped_mount_point(QByteArray const& field)
{
    QByteArray name;
    for (qsizetype i = 0; i < field.size(); ++i) {
        QByteArray const digits = field.mid(i + 1, 3);
        if (field[i] == '\\' && digits.size() == 3 && std::all_of(digits.begin(), digits.end(), is_octal_digit)) {
            name.append(char(digits.toInt(nullptr, 8)));
            i += 3;
        } else {
            name.append(field[i]);
        }
    }
    return name;
}

}

std::vector<Volume> mounted_volumes()
{
    std::string table;
    Tovrik::Filesystem::load_file("/proc/self/mountinfo", &table);
    return volumes_of_mount_table(QByteArray::fromStdString(table));
}

std::vector<Volume> volumes_of_mount_table(QByteArray const& table)
{
    // A line holds the mount's id, its parent's, the device, the root within its file
    // system and then the mount point, each followed by a space.
    int const mount_point_field = 4;
    std::vector<Volume> volumes;
    for (QByteArray const& line : table.split('\n')) {
        QList<QByteArray> const fields = line.split(' ');
        if (fields.size() <= mount_point_field)
            continue;
        QByteArray const root = unescaped_mount_point(fields[mount_point_field]);
        struct statvfs status {};
        bool const ready = ::statvfs(root.constData(), &status) == 0;
        if (ready && status.f_blocks == 0)
            continue;
        volumes.push_back({QFile::decodeName(root), ready});
    }
    return volumes;
}

QString find_phone_maps_folder(std::vector<Volume> const& volumes)
{
    // A phone that is mounted read-only is still the phone: the copy then fails with
    // that reason instead of the phone being taken for missing.
    std::vector<Volume> candidates;
    std::copy_if(volumes.begin(), volumes.end(), std::back_inserter(candidates),
                 [](Volume const& v) { return v.ready && QDir(v.root) != QDir::root(); });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](Volume const& a, Volume const& b) { return a.root < b.root; });
    for (Volume const& volume : candidates) {
        QString folder = volume.root;
        for (char const* name : {"data", "Quenmar", "maps"})
            if (!folder.isEmpty())
                folder = child_folder(folder, name);
        if (!folder.isEmpty())
            return folder;
    }
    return {};
}

void copy_map_to_folder(QString const& map_path, QString const& folder)
{
    using Tovrik::Filesystem::from_qt_path;
    Tovrik::Filesystem::copy_whole_file(from_qt_path(map_path),
                                        from_qt_path(QDir(folder).filePath(QFileInfo(map_path).fileName())));
}
