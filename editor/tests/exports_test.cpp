/*
 * Tests the editor's exports: the map archive, copying a map into a phone's maps folder, banded
 * screenshots with their previews, and the help viewer process. Each test builds its inputs in a
 * QTemporaryDir, calls the function under test and reads the results back from disk, with libzip
 * for archives and QImage for pictures. Phone searches run against Scripted_file_systems, whose
 * script decides how each volume answers and which records the volumes asked, or against a
 * Phone_search built from a lambda over real folders. File failures go through expect_file_error,
 * which wants the failing file's path and an errno value. Parameterized suites name each case from
 * its name field, through PrintTo and the instantiation's name generator.
 */
#include <editor/Src/Help_viewer.h>
#include <editor/Src/Map_archive.h>
#include <editor/Src/Phone_copy.h>
#include <editor/Src/Screenshot_writer.h>

#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Scripted_file_systems.h>
#include <editor/tests/support/Settings_fixture.h>
#include <tovrik/tests/File_test_support.h>
#include <tests/support/Bounded_waits.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

using Editor_test::Scripted_file_systems;
using Editor_test::Size_answer;

namespace {

// The writers' file error, naming the file that could not be read or written.
void expect_file_error(std::function<void()> const& action, QString const& file, int reason)
{
    // The shared helper takes a boost path, so the Qt path is passed through a standard string.
    Tovrik::Test::expect_file_error(action, boost::filesystem::path(file.toStdString()), reason);
}

void write_file(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    // An ASSERT in a void helper only returns from the helper; the calling test goes on, but it is
    // marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A short write fails here rather than showing up later as a content mismatch.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray read_file(QString const& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which no expected content in these tests
    // equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray map_bytes()
{
    QByteArray bytes;
    // Every seventh byte takes i % 251 and the rest are 'm': i = 0 gives 0, i = 7 gives 7, i = 259
    // gives 8. Each call gives the same 5000 bytes, so tests compare against a fresh copy.
    for (int i = 0; i < 5000; ++i)
        bytes.append(char(i % 7 == 0 ? i % 251 : 'm'));
    return bytes;
}

// One archive entry as read back: its stored name, its uncompressed bytes and libzip's compression
// method code.
struct Zip_entry {
    std::string name;
    QByteArray bytes;
    zip_uint16_t method = 0;
};

std::vector<Zip_entry> read_zip(QString const& path)
{
    std::vector<Zip_entry> entries;
    int error = 0;
    // A file that cannot be opened as an archive gives no entries, so the caller's size check
    // fails instead of the test crashing.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        // The buffer is sized from the uncompressed size in the entry's stat, then filled by one
        // zip_fread of that length.
        Zip_entry entry{stat.name, QByteArray(int(stat.size), '\0'), stat.comp_method};
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
        entries.push_back(entry);
    }
    zip_close(archive);
    return entries;
}

}

TEST(Map_archive, holds_one_deflated_entry_with_the_saved_bytes)
{
    QTemporaryDir folder;
    QString const map = folder.filePath("x.map");
    write_file(map, map_bytes());
    QString const archive = folder.filePath("x.zip");
    // An archive already at the path must be replaced: the checks below expect exactly one entry,
    // with none of the old bytes.
    write_file(archive, "an old archive");
    make_map_archive(map, archive);

    auto const entries = read_zip(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "x.map");
    EXPECT_EQ(entries[0].bytes, map_bytes());
    // Deflated rather than stored: the entry must be compressed.
    EXPECT_EQ(entries[0].method, ZIP_CM_DEFLATE);
}

TEST(Map_archive, a_missing_map_or_unwritable_archive_is_reported)
{
    QTemporaryDir folder;
    // A missing map is reported by the map's path, and the archive is not created at all.
    expect_file_error([&] { make_map_archive(folder.filePath("gone.map"), folder.filePath("gone.zip")); },
                      folder.filePath("gone.map"), ENOENT);
    EXPECT_FALSE(QFile::exists(folder.filePath("gone.zip")));
    QString const map = folder.filePath("x.map");
    write_file(map, map_bytes());
    // A folder that does not exist in the archive's path is reported by the archive's path, also
    // with ENOENT.
    expect_file_error([&] { make_map_archive(map, folder.filePath("no/such/folder/x.zip")); },
                      folder.filePath("no/such/folder/x.zip"), ENOENT);
}

// A map's permissions as the test sets them; none leaves those the umask gives a new file.
struct Archived_permissions {
    char const* name;
    // Mode bits given to chmod before archiving; with nullopt no chmod is done.
    std::optional<mode_t> permissions;
};

// Prints the case by its name in gtest's messages instead of its bytes.
void PrintTo(Archived_permissions const& c, std::ostream* os) { *os << c.name; }

class Map_archive_permissions : public testing::TestWithParam<Archived_permissions> {};

TEST_P(Map_archive_permissions, the_entry_carries_those_of_the_saved_map)
{
    QTemporaryDir folder;
    QString const map = folder.filePath("x.map");
    write_file(map, map_bytes());
    QByteArray const map_name = QFile::encodeName(map);
    if (GetParam().permissions) {
        ASSERT_EQ(::chmod(map_name.constData(), *GetParam().permissions), 0);
    }
    // The expected mode is read back from the file rather than taken from the parameter, which
    // also covers the umask case.
    struct stat status {};
    ASSERT_EQ(::stat(map_name.constData(), &status), 0);
    QString const archive = folder.filePath("x.zip");
    make_map_archive(map, archive);

    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Index 0 is the only entry; a return of 0 means the system that wrote the entry and its
    // 32-bit external attributes were filled in.
    EXPECT_EQ(zip_file_get_external_attributes(zip, 0, 0, &system, &attributes), 0);
    zip_close(zip);
    EXPECT_EQ(system, ZIP_OPSYS_UNIX);
    // Unix archivers keep st_mode in the upper 16 bits of the external attributes: 0644 is
    // expected as S_IFREG | 0644, octal 100644.
    EXPECT_EQ(attributes >> 16, S_IFREG | (status.st_mode & 0777)) << "octal " << std::oct << (attributes >> 16);
}

INSTANTIATE_TEST_SUITE_P(Modes, Map_archive_permissions,
                         testing::Values(Archived_permissions{"rw_r__r__", 0644}, Archived_permissions{"rw_______", 0600},
                                         Archived_permissions{"as_the_umask_leaves_a_new_file", std::nullopt}),
                         [](auto const& info) { return std::string(info.param.name); });

namespace {

// Five drive folders, C to G, under one temporary root. D, E and G hold a maps folder spelled in
// differing letter cases, F stops one level short, and C holds none.
struct Phone_fixture {
    Phone_fixture()
    {
        for (char const* letter : {"C", "D", "E", "F", "G"})
            QDir(root.path()).mkpath(letter);
        QDir(root.path()).mkpath("E/DATA/quenmar/Maps");
        QDir(root.path()).mkpath("G/data/Quenmar/maps");
        QDir(root.path()).mkpath("F/data/Quenmar"); // no maps folder
        QDir(root.path()).mkpath("D/data/Quenmar/maps");
    }
    // The folder that plays a volume's mount point.
    QString drive(char const* letter) const { return root.filePath(letter); }

    QTemporaryDir root;
};

}

TEST(Phone_copy, the_first_ready_volume_with_the_folder_in_any_case_is_used_writable_or_not)
{
    Phone_fixture f;
    Scripted_file_systems file_systems;
    // C's file system is scripted to fail its question, so it can never be the one offered.
    file_systems.script(f.drive("C"), Size_answer::none);
    auto const find = [&](std::vector<QString> const& volumes) {
        return find_phone_maps_folder(file_systems.search(volumes));
    };
    // D stands for a phone mounted read-only: it is the phone all the same.
    EXPECT_EQ(find({"/", f.drive("G"), f.drive("F"), f.drive("D"), f.drive("E"), f.drive("C")}),
              f.root.filePath("D/data/Quenmar/maps"));
    // Of G and E, E's folder is taken though it is spelled DATA/quenmar/Maps: folder names match
    // in any letter case, and E sorts before G. Likewise D won above though G came first in the
    // list, so volumes are taken in mount-point order, not in the order given.
    EXPECT_EQ(find({f.drive("G"), f.drive("E")}), f.root.filePath("E/DATA/quenmar/Maps"));
    // F has no maps folder and C fails, so nothing is found and the result is an empty string.
    EXPECT_TRUE(find({f.drive("F"), f.drive("C")}).isEmpty());
    // Once D also fails, its folder is passed over though it exists.
    file_systems.script(f.drive("D"), Size_answer::none);
    EXPECT_TRUE(find({f.drive("D")}).isEmpty());
    EXPECT_TRUE(find({}).isEmpty());
}

namespace {

// A mount table line as the system gives it, the mount point written with its spaces
// escaped.
QByteArray mount_line(QString const& mount_point, char const* options, char const* type)
{
    // Each space becomes the four characters \040, the octal escape the kernel writes in its mount
    // table.
    QByteArray const point = QFile::encodeName(mount_point).replace(" ", "\\040");
    // Fields in order: mount id, parent id, device numbers, root, mount point, options, one
    // optional field, the '-' separator, file system type, source and super options; the options
    // string is used twice.
    return "36 1 8:1 / " + point + " " + options + " shared:1 - " + type + " /dev/sdb1 " + options + "\n";
}

}

// The phone is found through the system's mount table: a phone mounted read-only is
// offered like any other, and so is a mount point with a space in its name.
TEST(Phone_copy, every_mounted_volume_of_the_system_s_table_is_a_candidate_read_only_or_not)
{
    Phone_fixture f;
    // A mount point with a space that holds a maps folder, so the escape must be undone for the
    // folder to be found.
    QDir(f.root.path()).mkpath("H phone/data/Quenmar/maps");
    QString const spaced = f.root.filePath("H phone");
    // Listed in the table but never created, so asking it fails.
    QString const gone = f.root.filePath("gone");
    QByteArray const table = mount_line("/", "rw,relatime", "ext4") + mount_line("/proc", "rw,nosuid", "proc")
                             + mount_line(f.drive("G"), "rw,relatime", "vfat")
                             + mount_line(f.drive("D"), "ro,relatime", "vfat") + mount_line(spaced, "ro", "ext4")
                             + mount_line(gone, "rw", "ext4");
    // The table's order is kept and only /proc is dropped; the missing folder stays, since whether
    // a volume answers is settled later.
    std::vector<QString> const volumes = volumes_of_mount_table(table);
    EXPECT_EQ(volumes, std::vector<QString>({"/", f.drive("G"), f.drive("D"), spaced, gone}))
        << "the system's own file system, /proc, holds no maps";
    // Asked as the system asks them: the volume that is gone does not answer.
    auto const in_the_system = [](std::vector<QString> const& volumes) {
        // A Phone_search made only from a lambda returning these volumes, so each volume is asked
        // of the folders on disk.
        return Phone_search{[volumes] { return volumes; }};
    };
    // Of /, G, D, the spaced folder and the missing one, D comes first in mount-point order among
    // those with a maps folder, though G precedes it in the table.
    EXPECT_EQ(find_phone_maps_folder(in_the_system(volumes)), f.root.filePath("D/data/Quenmar/maps"));
    EXPECT_EQ(find_phone_maps_folder(in_the_system(volumes_of_mount_table(mount_line(spaced, "ro", "ext4")))),
              f.root.filePath("H phone/data/Quenmar/maps"));
    // A volume that cannot be asked gives an empty result rather than an error.
    EXPECT_TRUE(find_phone_maps_folder(in_the_system({gone})).isEmpty());

    // The system's own table has its root volume.
    std::vector<QString> const system = mounted_volumes();
    // The live table differs from machine to machine, so only the root's presence is checked.
    EXPECT_NE(std::find(system.begin(), system.end(), "/"), system.end());
}

namespace {

// One line of a mount table with the mount point it should yield.
struct Mount_table_line {
    char const* name;
    QByteArray line;
    // Compared only when the line is kept.
    QString mount_point;
    // Left out without a question to its file system.
    bool left_out;
};

void PrintTo(Mount_table_line const& row, std::ostream* os)
{
    *os << row.name;
}

std::vector<Mount_table_line> mount_table_lines()
{
    // Named flags so that each row below reads as kept or left out.
    bool const out = true;
    bool const in = false;
    // Kept: user-space and network file systems, tmpfs outside /dev and /sys, ramfs, and a folder
    // merely named like /dev. Left out: the kernel's own file systems, autofs points, tmpfs within
    // /dev or /sys, and lines whose separator or fields are missing or misplaced. The escaped row
    // expects \040, \011 and \134 to become a space, a tab and a backslash, and binfmt_misc
    // appears twice, as autofs trigger and as mounted, left out both times.
    return {
        {"root", mount_line("/", "rw,relatime", "ext4"), "/", in},
        {"read_only_phone", mount_line("/media/user/PHONE", "ro,nosuid", "vfat"), "/media/user/PHONE", in},
        {"phone_in_user_space", mount_line("/run/user/1000/gvfs", "rw", "fuse.gvfsd-fuse"), "/run/user/1000/gvfs",
         in},
        {"network_file_system_in_user_space", mount_line("/mnt/far", "rw", "fuse.sshfs"), "/mnt/far", in},
        {"memory_folder", mount_line("/run/user/1000", "rw", "tmpfs"), "/run/user/1000", in},
        {"network_share", mount_line("/mnt/share", "rw", "cifs"), "/mnt/share", in},
        {"escaped_mount_point", "36 1 8:1 / /media/my\\040phone\\011tab\\134back rw shared:1 - exfat /dev/sdb1 rw\n",
         "/media/my phone\ttab\\back", in},
        {"no_optional_fields", "36 1 8:1 / /mnt/plain rw - ext4 /dev/sdb1 rw\n", "/mnt/plain", in},
        {"several_optional_fields", "36 1 8:1 / /mnt/slave rw shared:3 master:1 propagate_from:1 - xfs /dev/sdb1 rw\n",
         "/mnt/slave", in},
        {"named_like_a_system_folder", mount_line("/devices", "rw", "ext4"), "/devices", in},
        {"of_no_size_until_asked", mount_line("/mnt/ram", "rw", "ramfs"), "/mnt/ram", in},
        {"processes", mount_line("/proc", "rw,nosuid", "proc"), "/proc", out},
        {"automounted_home", mount_line("/home/user", "rw", "autofs"), "/home/user", out},
        {"automounted_network", mount_line("/net", "rw", "autofs"), "/net", out},
        {"binary_formats_trigger", mount_line("/proc/sys/fs/binfmt_misc", "rw", "autofs"),
         "/proc/sys/fs/binfmt_misc", out},
        {"binary_formats", mount_line("/proc/sys/fs/binfmt_misc", "rw", "binfmt_misc"), "/proc/sys/fs/binfmt_misc",
         out},
        {"network_file_system_pipes", mount_line("/run/rpc_pipefs", "rw", "rpc_pipefs"), "/run/rpc_pipefs", out},
        {"network_namespace", mount_line("/run/netns/blue", "rw", "nsfs"), "/run/netns/blue", out},
        {"control_groups", mount_line("/sys/fs/cgroup", "rw", "cgroup2"), "/sys/fs/cgroup", out},
        {"memory_within_devices", mount_line("/dev/shm", "rw", "tmpfs"), "/dev/shm", out},
        {"memory_within_the_system_folder", mount_line("/sys/fs/cgroup", "rw", "tmpfs"), "/sys/fs/cgroup", out},
        {"without_separator", "36 1 8:1 / /mnt/cut rw shared:1\n", "/mnt/cut", out},
        {"separator_at_the_end", "36 1 8:1 / /mnt/end rw shared:1 -\n", "/mnt/end", out},
        {"dash_among_the_fixed_fields", "36 1 - / /mnt/early rw ext4\n", "/mnt/early", out},
        {"too_few_fields", "36 1 8:1 /\n", "/", out},
        {"empty", "\n", "", out},
    };
}

// A kept line yields exactly its mount point; a left-out line yields nothing and so must never be
// asked either.
std::vector<QString> expected_volumes(Mount_table_line const& row)
{
    if (row.left_out)
        return {};
    return {row.mount_point};
}

class Mount_table : public testing::TestWithParam<Mount_table_line> {};

}

// The system's own file systems and automount points are never asked for their size:
// asking an automount point mounts its volume. The search asks every other.
TEST_P(Mount_table, a_line_gives_its_volume_and_only_a_file_system_that_may_hold_maps_is_asked)
{
    Scripted_file_systems file_systems;
    // Each line alone is parsed as a whole table.
    std::vector<QString> const volumes = volumes_of_mount_table(GetParam().line);
    EXPECT_EQ(volumes, expected_volumes(GetParam()));
    // Nothing is found here; the result is checked so that the questions the search asked can be
    // compared next.
    EXPECT_TRUE(find_phone_maps_folder(file_systems.search(volumes)).isEmpty());
    // A left-out line must cause no question at all, since asking an automount point would mount
    // its volume.
    EXPECT_EQ(file_systems.asked(), expected_volumes(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Lines, Mount_table, testing::ValuesIn(mount_table_lines()),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Phone_copy, a_whole_mount_table_gives_its_volumes_in_its_order)
{
    QByteArray table;
    std::vector<QString> volumes;
    for (Mount_table_line const& row : mount_table_lines()) {
        table += row.line;
        for (QString const& volume : expected_volumes(row))
            volumes.push_back(volume);
    }
    // The table's own order is kept, not mount-point order, and left-out lines, malformed ones
    // included, do not disturb the lines after them.
    EXPECT_EQ(volumes_of_mount_table(table), volumes);
}

namespace {

// A volume with a phone's maps folder, whose file system answers in its own way,
// mounted before another phone that answers at once.
struct Volume_answering {
    char const* name;
    Size_answer answer;
    // True when E's folder is expected instead of D's.
    bool passed_over;
};

void PrintTo(Volume_answering const& row, std::ostream* os)
{
    *os << row.name;
}

class Phone_volume_answering : public testing::TestWithParam<Volume_answering> {};

}

// The window never waits on a volume without bound: every volume is asked at once,
// and one that has not answered within the bound is passed over, however long it
// takes; one that answers late, but within the bound, is taken.
TEST_P(Phone_volume_answering, is_taken_when_its_file_system_answers_with_a_size_within_the_bound)
{
    Phone_fixture f;
    Scripted_file_systems file_systems;
    // Only D's answer varies between rows; E is not scripted.
    file_systems.script(f.drive("D"), GetParam().answer);
    // C, first in mount-point order, never answers in any row: it is passed over, and
    // keeps no other from being offered.
    file_systems.script(f.drive("C"), Size_answer::never);
    // C gets a maps folder too, so the result shows it was passed over rather than simply holding
    // nothing.
    QDir(f.root.path()).mkpath("C/data/Quenmar/maps");
    QString const found = find_phone_maps_folder(file_systems.search({f.drive("E"), f.drive("D"), f.drive("C")}));
    // D sorts before E, so D is taken whenever it answers with a size in time; otherwise the
    // search falls back to E.
    EXPECT_EQ(found, GetParam().passed_over ? f.root.filePath("E/DATA/quenmar/Maps")
                                            : f.root.filePath("D/data/Quenmar/maps"));
    // Every volume is asked whatever D does, and asked() lists them in mount-point order, not in
    // the order given.
    EXPECT_EQ(file_systems.asked(), std::vector<QString>({f.drive("C"), f.drive("D"), f.drive("E")}));
}

// Only the two answers with a size keep D; no size, a failure and no answer all pass it over.
INSTANTIATE_TEST_SUITE_P(
    Answers, Phone_volume_answering,
    testing::Values(Volume_answering{"at_once", Size_answer::blocks, false},
                    Volume_answering{"late_within_the_bound", Size_answer::late, false},
                    Volume_answering{"with_no_size", Size_answer::no_size, true},
                    Volume_answering{"failing", Size_answer::none, true},
                    Volume_answering{"never", Size_answer::never, true}),
    [](auto const& info) { return std::string(info.param.name); });

namespace {

// A small file system of its own mounted on a fresh folder, made read-only once it
// holds a phone's maps folder; unmounted at the end. Only a process that may mount
// (root) has one.
class Read_only_phone {
public:
    Read_only_phone()
    {
        // The mount point must exist before mounting; the folder is made whether or not the mount
        // succeeds.
        QDir().mkpath(root());
        // A 64 KiB tmpfs; if mounting fails, as for a process without the right to mount, mounted_
        // stays false and the test skips.
        if (::mount("tmpfs", QFile::encodeName(root()).constData(), "tmpfs", 0, "size=64k") != 0)
            return;
        mounted_ = true;
        // The maps folder is made while the file system is still writable, then it is remounted
        // read-only.
        QDir(root()).mkpath("data/Quenmar/maps");
        EXPECT_EQ(::mount(nullptr, QFile::encodeName(root()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }
    ~Read_only_phone()
    {
        // MNT_DETACH detaches at once even if the mount is busy; this runs before folder_ is
        // destroyed, so the temporary folder is removed only after the unmount.
        if (mounted_)
            ::umount2(QFile::encodeName(root()).constData(), MNT_DETACH);
    }
    // A copy would unmount the same point again when destroyed.
    Read_only_phone(Read_only_phone const&) = delete;
    Read_only_phone& operator=(Read_only_phone const&) = delete;

    bool mounted() const { return mounted_; }
    QString root() const { return folder_.filePath("phone"); }

private:
    // Members are built before the constructor body and destroyed after the destructor body, so
    // root() is usable in both.
    QTemporaryDir folder_;
    bool mounted_ = false;
};

}

// What the system itself says of a read-only volume does not hide the phone either.
TEST(Phone_copy, a_phone_mounted_read_only_is_among_the_system_s_volumes)
{
    Read_only_phone const phone;
    if (!phone.mounted())
        GTEST_SKIP() << "this process may not mount a file system";
    // Read from the system's own table, which must list the read-only tmpfs.
    std::vector<QString> const volumes = mounted_volumes();
    ASSERT_NE(std::find(volumes.begin(), volumes.end(), phone.root()), volumes.end());
    // A Phone_search over the one mounted volume: the read-only file system is still found.
    EXPECT_EQ(find_phone_maps_folder({[&] { return std::vector<QString>{phone.root()}; }}),
              phone.root() + "/data/Quenmar/maps");
    QTemporaryDir folder;
    write_file(folder.filePath("x.map"), map_bytes());
    // Copying into it fails with EROFS, reported by the target file's path, not the folder's.
    expect_file_error([&] { copy_map_to_folder(folder.filePath("x.map"), phone.root() + "/data/Quenmar/maps"); },
                      phone.root() + "/data/Quenmar/maps/x.map", EROFS);
}

TEST(Phone_copy, copies_over_the_old_map_and_keeps_it_when_copying_fails)
{
    Phone_fixture f;
    QString const map = f.root.filePath("x.map");
    write_file(map, map_bytes());
    QString const folder = f.root.filePath("E/DATA/quenmar/Maps");
    // An older copy with the same name is on the phone before the copy.
    write_file(folder + "/x.map", "the phone's old map");
    copy_map_to_folder(map, folder);
    EXPECT_EQ(read_file(folder + "/x.map"), map_bytes());
    // Only x.map remains: the copy leaves no other file behind in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"x.map"});

    // A map that cannot be read leaves the phone's copy as it was.
    expect_file_error([&] { copy_map_to_folder(f.root.filePath("gone.map"), folder); }, f.root.filePath("gone.map"),
                      ENOENT);
    // Still the bytes of the first copy, not emptied by the failed read.
    EXPECT_EQ(read_file(folder + "/x.map"), map_bytes());
    // A missing target folder is reported by the path the copied file would have had.
    expect_file_error([&] { copy_map_to_folder(map, f.root.filePath("no/such")); }, f.root.filePath("no/such/x.map"),
                      ENOENT);
}

namespace {

// A scene with pictures, text and an antialiased shape across many band edges.
struct Test_scene {
    Test_scene()
    {
        // Red and green rise 8 per step up to 248, blue is x*y mod 256, and the first four columns
        // are fully transparent.
        QImage tile(32, 32, QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                tile.setPixel(x, y, qRgba(x * 8, y * 8, (x * y) % 256, x < 4 ? 0 : 255));
        for (int i = 0; i < 12; ++i)
            scene.addPixmap(QPixmap::fromImage(tile))->setPos(i * 23, i * 17);
        // A 3-pixel red outline around a blue fill at alpha 120, drawn over the tiles.
        scene.addEllipse(10, 10, 200, 120, QPen(Qt::red, 3), QBrush(QColor(0, 0, 255, 120)));
        scene.addText("Korvane")->setPos(40, 100);
        // Fixed, so the scene's rect does not follow the items' bounds.
        scene.setSceneRect(0, 0, 300, 260);
    }
    QGraphicsScene scene;
};

}

TEST(Screenshot_writer, banded_picture_equals_the_whole_render_pixel_for_pixel)
{
    struct Source {
        char const* name;
        QRect rect;
    };
    // The inner part starts at odd coordinates, so no band begins at the scene's origin.
    Source const sources[] = {{"whole_scene", QRect(0, 0, 300, 260)}, {"inner_part", QRect(37, 11, 190, 203)}};
    Test_scene s;
    QTemporaryDir folder;
    for (Source const& source : sources) {
        // Bands of 1, 7 and 64 rows split 260 and 203 rows unevenly (260 = 37 × 7 + 1), while 1000
        // rows takes the whole height in one band.
        for (int band : {1, 7, 64, 1000}) {
            SCOPED_TRACE(std::string(source.name) + " in bands of " + std::to_string(band) + " rows");
            // The 50 is the preview square, which this test does not check.
            Screenshot_writer writer(&s.scene, 50, band);
            QString const picture = folder.filePath("x.png");
            writer.write(source.rect, picture, folder.filePath("x_preview.png"));
            QImage const written(picture);
            ASSERT_EQ(written.size(), source.rect.size());
            // The written file, converted to RGB32, is compared with a fresh render of the same
            // rect.
            EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == writer.render(source.rect));
            EXPECT_FALSE(written.hasAlphaChannel());
        }
    }
}

TEST(Screenshot_writer, preview_fits_the_square)
{
    struct Case {
        char const* name;
        QSize picture;
        int square;
        QSize preview;
    };
    // Each preview keeps the picture's proportion with its longer side equal to the square:
    // 3000×1500 into 200 gives 200×100, 300×600 into 100 gives 50×100, and 40×30 is enlarged to
    // 200×150.
    Case const cases[] = {{"wide_picture_shrunk", {3000, 1500}, 200, {200, 100}},
                          {"tall_picture_shrunk", {300, 600}, 100, {50, 100}},
                          {"small_picture_enlarged", {40, 30}, 200, {200, 150}}};
    QGraphicsScene scene;
    // The rect covers every picture, so each preview's centre must be yellow.
    scene.addRect(0, 0, 3000, 1500, QPen(Qt::green), QBrush(Qt::yellow));
    QTemporaryDir folder;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Built without a band height.
        Screenshot_writer writer(&scene, c.square);
        writer.write(QRect(QPoint(0, 0), c.picture), folder.filePath("p.png"), folder.filePath("p_preview.png"));
        EXPECT_EQ(QImage(folder.filePath("p.png")).size(), c.picture);
        QImage const preview(folder.filePath("p_preview.png"));
        EXPECT_EQ(preview.size(), c.preview);
        EXPECT_EQ(preview.pixelColor(preview.width() / 2, preview.height() / 2).name(QColor::HexArgb),
                  QColor(Qt::yellow).name(QColor::HexArgb));
    }
}

TEST(Screenshot_writer, a_failed_write_is_reported_and_leaves_the_old_file)
{
    Test_scene s;
    QTemporaryDir folder;
    Screenshot_writer writer(&s.scene, 50);
    // The picture path is the one reported, though the preview's folder is missing too.
    expect_file_error(
        [&] { writer.write(QRect(0, 0, 30, 30), folder.filePath("none/x.png"), folder.filePath("none/x_p.png")); },
        folder.filePath("none/x.png"), ENOENT);
    // The picture's folder is missing: the picture is reported, the preview not touched.
    write_file(folder.filePath("old.png"), "old");
    expect_file_error(
        [&] { writer.write(QRect(0, 0, 30, 30), folder.filePath("none/y.png"), folder.filePath("old.png")); },
        folder.filePath("none/y.png"), ENOENT);
    EXPECT_EQ(read_file(folder.filePath("old.png")), "old");
}

namespace {

// A preview that cannot be written, in an otherwise writable folder.
struct Unwritable_preview {
    char const* name;
    // Puts the preview's fault in place.
    std::function<void(QString const& preview)> arrange;
    // errno value the fault must give when the preview is written.
    int reason;
    // The disk fills up once the picture is written whole, while the preview is.
    bool disk_full_after_the_picture = false;
};

// An earlier preview that must survive the fault.
void old_preview(QString const& preview)
{
    write_file(preview, "old preview");
}

std::vector<Unwritable_preview> unwritable_previews()
{
    // A folder at the preview's path gives EISDIR, a read-only old file gives EACCES, and a file
    // size limit gives EFBIG.
    return {{"a_folder_in_its_place", [](QString const& preview) { QDir().mkpath(preview); }, EISDIR},
            {"read_only",
             [](QString const& preview) {
                 old_preview(preview);
                 QFile::setPermissions(preview, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             },
             EACCES},
            {"disk_full_while_it_is_written", old_preview, EFBIG, true}};
}

void PrintTo(Unwritable_preview const& row, std::ostream* os)
{
    *os << row.name;
}

class Screenshot_preview_fault : public testing::TestWithParam<Unwritable_preview> {};

// The sizes of the picture and of the preview of a screenshot written without a fault.
std::pair<qint64, qint64> written_sizes(Screenshot_writer const& writer, QRect const& source)
{
    QTemporaryDir folder;
    writer.write(source, folder.filePath("p.png"), folder.filePath("p_preview.png"));
    return {QFileInfo(folder.filePath("p.png")).size(), QFileInfo(folder.filePath("p_preview.png")).size()};
}

}

TEST_P(Screenshot_preview_fault, is_reported_and_the_old_files_stay)
{
    Test_scene s;
    // The preview is larger than the picture, so that a disk with room for the
    // picture alone fills up while the preview is written.
    Screenshot_writer const writer(&s.scene, 120);
    // A 30 by 30 source with a 120 square, so the preview is enlarged past the picture.
    QRect const source(0, 0, 30, 30);
    QTemporaryDir folder;
    QString const picture = folder.filePath("x.png");
    QString const preview = folder.filePath("x_preview.png");
    write_file(picture, "old picture");
    // The fault is put at the preview's path after the old picture is in place.
    GetParam().arrange(preview);
    std::optional<Tovrik::Test::File_size_limit> disk;
    if (GetParam().disk_full_after_the_picture) {
        // Measured from a fault-free write of the same source, so the limit matches what this
        // writer produces.
        auto const [picture_size, preview_size] = written_sizes(writer, source);
        ASSERT_LT(picture_size, preview_size);
        // The limit is the picture's size: the picture fits whole and the larger preview cannot.
        disk.emplace(rlim_t(picture_size));
    }
    {
        // Scoped to the write alone, so the checks below read and list files without it.
        Tovrik::Test::No_permission_override const as_a_user;
        expect_file_error([&] { writer.write(source, picture, preview); }, preview, GetParam().reason);
    }
    // Lifted before the files are read back.
    disk.reset();
    // The old picture stays though a new one could have been written: a preview fault keeps both
    // from being replaced.
    EXPECT_EQ(read_file(picture), "old picture");
    // In the folder case the preview path is a folder, so there is no old content to compare.
    if (QFileInfo(preview).isFile()) {
        EXPECT_EQ(read_file(preview), "old preview");
    }
    // Hidden entries are listed too, so that no temporary file may remain beside the two.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"x.png", "x_preview.png"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, Screenshot_preview_fault, testing::ValuesIn(unwritable_previews()),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Help_viewer, starts_one_viewer_with_the_collection_file)
{
    QTemporaryDir folder;
    QString const log = folder.filePath("viewer.log");
    // The viewer script writes its arguments to this log and one line per start to the log's path
    // plus .starts.
    qputenv("FAKE_VIEWER_LOG", log.toLocal8Bit());
    QString const viewer = QString::fromStdString(Editor_test::data_file("help/fake_viewer.sh").string());
    {
        Help_viewer help(viewer, "/somewhere/QuenmarMapEditor.qhc");
        help.show();
        // show starts the process, and running is already true before the second show.
        ASSERT_TRUE(help.running());
        // A second show while the viewer runs must not start another.
        help.show();
        // The start line is awaited, so the check below cannot pass merely because the start was
        // not yet recorded.
        korvane_test::wait_until([&] { return !read_file(log + ".starts").isEmpty(); },
                                 "the stand-in viewer to record its start in " + log + ".starts");
        EXPECT_TRUE(help.running());
    }
    // Read after help is destroyed: the collection file is passed as -collectionFile followed by
    // its path, one argument per line.
    EXPECT_EQ(read_file(log), "-collectionFile\n/somewhere/QuenmarMapEditor.qhc\n");
    // One start for two calls to show.
    EXPECT_EQ(read_file(log + ".starts"), "start\n");
}

TEST(Help_viewer, a_viewer_that_cannot_start_leaves_no_trace)
{
    Help_viewer help("/no/such/viewer", "x.qhc");
    help.show();
    EXPECT_FALSE(help.running());
    // A second show after a failed start also leaves nothing running.
    help.show();
    EXPECT_FALSE(help.running());
}

struct Unstartable_viewer {
    char const* name;
    // Run as given: an absolute path, a bare name looked up on the path, or a script from the test
    // data.
    QString program;
    // Whether program_exists must answer true.
    bool exists;
    // What the system's reason says.
    char const* reason;
};

void PrintTo(Unstartable_viewer const& viewer, std::ostream* os)
{
    *os << viewer.name;
}

class Help_viewer_that_cannot_start : public testing::TestWithParam<Unstartable_viewer> {};

TEST_P(Help_viewer_that_cannot_start, knows_whether_it_is_there_and_why_it_did_not_start)
{
    Help_viewer help(GetParam().program, "x.qhc");
    // show reports the failed start by returning false.
    EXPECT_FALSE(help.show());
    EXPECT_FALSE(help.running());
    EXPECT_EQ(help.program_exists(), GetParam().exists);
    // The reason is matched as a substring of start_error, which carries the system's message.
    EXPECT_TRUE(help.start_error().contains(GetParam().reason)) << help.start_error().toStdString();
}

QString help_data(char const* name)
{
    return QString::fromStdString(Editor_test::data_file(std::string("help/") + name).string());
}

// A script whose interpreter is missing exists, yet its start fails with the system's No such file
// message, since exec reports the missing interpreter that way.
INSTANTIATE_TEST_SUITE_P(
    Viewers, Help_viewer_that_cannot_start,
    testing::Values(Unstartable_viewer{"no_such_file", "/no/such/viewer", false, "No such file"},
                    Unstartable_viewer{"no_such_program_on_the_path", "no-such-help-viewer", false, "No such file"},
                    Unstartable_viewer{"not_executable", help_data("not_executable_viewer.sh"), true,
                                       "Permission denied"},
                    Unstartable_viewer{"its_interpreter_missing", help_data("viewer_of_a_missing_interpreter.sh"),
                                       true, "No such file"}),
    [](auto const& info) { return std::string(info.param.name); });
