#include <editor/Src/Phone_copy.h>

#include <editor/Src/Volume_answers.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <set>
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

struct Mount {
    QByteArray mount_point;
    QByteArray type;
};

// A line holds the mount's id, its parent's, the device, the root within its file
// system, the mount point and its options, then optional fields up to a lone "-",
// then the file system's type, its source and its own options; fields are separated
// by single spaces, which never occur inside one.
std::optional<Mount> mount_of_line(QByteArray const& line)
{
    int const mount_point_field = 4;
    int const first_optional_field = 6;
    QList<QByteArray> const fields = line.split(' ');
    auto const separator = std::find(fields.begin() + std::min<qsizetype>(first_optional_field, fields.size()),
                                     fields.end(), QByteArray("-"));
    if (separator == fields.end() || separator + 1 == fields.end())
        return std::nullopt;
    return Mount{unescaped_mount_point(fields[mount_point_field]), *(separator + 1)};
}

bool lies_within(QByteArray const& path, QByteArray const& folder)
{
    return path == folder || path.startsWith(folder + '/');
}

// File systems through which the system shows itself (processes, devices, kernel
// settings) hold no user files, nor does anything mounted within their folders. They
// are left out before their size is asked: asking an automount point (autofs) mounts
// its volume, a network share or a home folder that may keep the editor waiting.
bool holds_no_user_files(Mount const& mount)
{
    static std::set<QByteArray> const system_types = {
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs",
        "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore", "rootfs", "rpc_pipefs",
        "securityfs", "selinuxfs", "sysfs", "tracefs"};
    static char const* const system_folders[] = {"/dev", "/proc", "/sys"};
    return system_types.count(mount.type) != 0
           || std::any_of(std::begin(system_folders), std::end(system_folders),
                          [&](char const* folder) { return lies_within(mount.mount_point, folder); });
}

// The volume's maps folder, empty when it has none. Asks the volume's file system, so
// it may never return.
QString maps_folder_of_volume(QString const& root, File_system_size const& size_of)
{
    std::optional<std::uint64_t> const blocks = size_of(QFile::encodeName(root));
    // A file system of no size at all is one of the system's own that the list lacks.
    // A phone that is mounted read-only is still the phone: the copy then fails with
    // that reason instead of the phone being taken for missing.
    if (!blocks || *blocks == 0 || QDir(root) == QDir::root())
        return {};
    QString folder = root;
    for (char const* name : {"data", "Quenmar", "maps"})
        if (!folder.isEmpty())
            folder = child_folder(folder, name);
    return folder;
}

}

std::optional<std::uint64_t> file_system_blocks(QByteArray const& mount_point)
{
    struct statvfs status {};
    if (::statvfs(mount_point.constData(), &status) != 0)
        return std::nullopt;
    return status.f_blocks;
}

std::vector<QString> mounted_volumes()
{
    std::string table;
    Tovrik::Filesystem::load_file("/proc/self/mountinfo", &table);
    return volumes_of_mount_table(QByteArray::fromStdString(table));
}

std::vector<QString> volumes_of_mount_table(QByteArray const& table)
{
    std::vector<QString> volumes;
    for (QByteArray const& line : table.split('\n')) {
        std::optional<Mount> const mount = mount_of_line(line);
        if (mount && !holds_no_user_files(*mount))
            volumes.push_back(QFile::decodeName(mount->mount_point));
    }
    return volumes;
}

QString find_phone_maps_folder(Phone_search const& search)
{
    std::vector<QString> volumes = search.volumes();
    std::stable_sort(volumes.begin(), volumes.end());
    Volume_answers answers(volumes, [size_of = search.size_of](QString const& root) {
        return maps_folder_of_volume(root, size_of);
    });
    for (std::optional<QString> const& folder : answers.within(search.bound))
        if (folder && !folder->isEmpty())
            return *folder;
    return {};
}

void copy_map_to_folder(QString const& map_path, QString const& folder)
{
    using Tovrik::Filesystem::from_qt_path;
    Tovrik::Filesystem::copy_whole_file(from_qt_path(map_path),
                                        from_qt_path(QDir(folder).filePath(QFileInfo(map_path).fileName())));
}
