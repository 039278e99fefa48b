#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a mounted file system answers when asked for its size: its blocks, or nothing
// when it does not answer. It is asked in a thread that may outlive the search, so it
// owns whatever it uses.
using File_system_size = std::function<std::optional<std::uint64_t> (QByteArray const& mount_point)>;

// The system's answer (statvfs).
std::optional<std::uint64_t> file_system_blocks(QByteArray const& mount_point);

// The roots of the mounted volumes.
using Volume_source = std::function<std::vector<QString> ()>;

// The system's mounted volumes, from its mount table (/proc/self/mountinfo).
std::vector<QString> mounted_volumes();

// The volumes of a mount table in the form of /proc/self/mountinfo, in its order: every
// mount point, read-only or not, but those of the system's own file systems (proc,
// sysfs, automount points and the like, or anything mounted in /dev, /proc or /sys).
// No file system is asked anything. A line that is not of that form is skipped.
std::vector<QString> volumes_of_mount_table(QByteArray const& table);

// Where the phone copy looks for a phone; tests give their own folders, file systems
// and bound.
struct Phone_search {
    Volume_source volumes = mounted_volumes;
    File_system_size size_of = file_system_blocks;
    // How long the window waits, at most, for all volumes together to answer.
    std::chrono::milliseconds bound = std::chrono::seconds(3);
};

// The maps folder (data/Quenmar/maps, in any letter case) of the first ready volume
// other than "/", taken in mount-point order, whether it may be written or not; empty
// when no volume has one. A volume is ready when its file system answers, with a size,
// within the search's bound. Every volume is asked at once, where the caller does not
// wait for it, so a volume that never answers is passed over.
QString find_phone_maps_folder(Phone_search const& search);

// Copies the map file into the folder under its own name, replacing the old copy
// only once the new one is whole. Raises Tovrik's file error, naming the file that
// could not be read or written.
void copy_map_to_folder(QString const& map_path, QString const& folder);
