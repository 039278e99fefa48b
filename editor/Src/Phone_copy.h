#pragma once

#include <editor/Src/Volume.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a mounted file system answers when asked for its size: its blocks, or nothing
// when it does not answer.
using File_system_size = std::function<std::optional<std::uint64_t> (QByteArray const& mount_point)>;

// The system's answer (statvfs).
std::optional<std::uint64_t> file_system_blocks(QByteArray const& mount_point);

// The system's mounted volumes, from its mount table (/proc/self/mountinfo).
std::vector<Volume> mounted_volumes();

// The volumes of a mount table in the form of /proc/self/mountinfo, in its order: every
// mount point, read-only or not, but those of the system's own file systems (proc,
// sysfs, automount points and the like, or anything mounted in /dev, /proc or /sys),
// which are never asked for their size, and those whose file system answers that it
// has no size at all. A volume is ready when its file system answers. A line that is
// not of that form is skipped.
std::vector<Volume> volumes_of_mount_table(QByteArray const& table,
                                           File_system_size const& size_of = file_system_blocks);

// The maps folder (data/Quenmar/maps, in any letter case) of the first ready volume
// other than "/", taken in mount-point order, whether it may be written or not; empty
// when no volume has one.
QString find_phone_maps_folder(std::vector<Volume> const& volumes);

// Copies the map file into the folder under its own name, replacing the old copy
// only once the new one is whole. Raises Tovrik's file error, naming the file that
// could not be read or written.
void copy_map_to_folder(QString const& map_path, QString const& folder);
