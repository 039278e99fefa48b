#include <editor/Src/Phone_copy.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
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

}

std::vector<Volume> mounted_volumes()
{
    std::vector<Volume> volumes;
    for (QStorageInfo const& storage : QStorageInfo::mountedVolumes())
        volumes.push_back({storage.rootPath(), storage.isValid() && storage.isReady()});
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
