#pragma once

#include <editor/Src/Volume.h>

#include <QByteArray>
#include <QString>

// The system's mounted volumes, from its mount table (/proc/self/mountinfo).
std::vector<Volume> mounted_volumes();

// The volumes of a mount table in the form of /proc/self/mountinfo, in its order: every
// mount point, read-only or not, but those whose file system has no size at all
// (proc, sysfs, autofs and the like hold no files). A volume is ready when its file
// system answers.
std::vector<Volume> volumes_of_mount_table(QByteArray const& table);

// The maps folder (data/Quenmar/maps, in any letter case) of the first ready volume
// other than "/", taken in mount-point order, whether it may be written or not; empty
// when no volume has one.
QString find_phone_maps_folder(std::vector<Volume> const& volumes);

// Copies the map file into the folder under its own name, replacing the old copy
// only once the new one is whole. Raises Tovrik's file error, naming the file that
// could not be read or written.
void copy_map_to_folder(QString const& map_path, QString const& folder);
