#ifndef KORVANE_PICTURE_FILES_H
#define KORVANE_PICTURE_FILES_H

#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>
#include <tovrik_qt/Images.h>

class QImage;
class QPixmap;

namespace Korvane {

// Pictures of the graphics catalogue that a factory cannot do without. A picture
// that does not load raises boost::filesystem::filesystem_error naming the file with
// its reason (missing, unreadable, not a picture), so that a broken installation says
// which file is at fault and how.
class KORVANE_ENGINE_EXPORT Picture_files {
public:
    static void load(Tovrik::Filesystem::wpath const& path, Tovrik::Qt::Colour_pairs const& pairs, QImage* image);
    static void load(Tovrik::Filesystem::wpath const& path, Tovrik::Qt::Colour_pairs const& pairs, QPixmap* pixmap);
    // Raises the same error, naming the folder, when it is not a folder.
    static void require_folder(Tovrik::Filesystem::wpath const& path);
};

} // namespace Korvane

#endif
