#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <QString>

namespace Tovrik::Filesystem {

// Paths cross to Qt as their UTF-8 bytes, which Qt 6 uses for file names
// whatever the locale.
inline QString qt_path(wpath const& path)
{
    return QString::fromStdString(path.string());
}

inline wpath from_qt_path(QString const& path)
{
    return wpath(path.toStdString());
}

}
