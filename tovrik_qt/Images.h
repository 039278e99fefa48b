#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <tovrik_qt_export.h>

#include <QRgb>

#include <utility>
#include <vector>

class QIcon;
class QImage;
class QPixmap;

namespace Tovrik::Qt {

using Filesystem::wpath;

constexpr QRgb magenta = qRgba(255, 0, 255, 255);
constexpr QRgb transparent = qRgba(0, 0, 0, 0);

// Pairs of (colour to find, colour to put), searched in order.
using Colour_pairs = std::vector<std::pair<QRgb, QRgb>>;

// Every pixel equal to a pair's first colour (alpha included) takes the second
// colour of the first such pair; other pixels stay.
TOVRIK_QT_EXPORT void replace(Colour_pairs const& pairs, QImage* image);

// Loads the image (format by content and extension) as 32-bit ARGB: the reader that
// the extension names reads it when it takes the data and can read it, else the reader
// of what the data holds. A file that cannot be read, or holds no picture Qt can decode,
// leaves the image null and throws Filesystem::file_error() with the system's reason or
// Filesystem::undecodable_content(). A picture whose data ends early counts as
// undecodable in every format, where some of Qt's readers would draw the rest blank
// (see is_cut_short); it is refused before it is decoded, so that a few bytes whose
// header claims a large picture cost little. The pixels that the codes of a run-length
// coded BMP or DIB never write show the first colour of its palette.
TOVRIK_QT_EXPORT void load(wpath const& path, QImage* image);

// As load, for a picture that its user can do without: one that cannot be read is a
// null image.
TOVRIK_QT_EXPORT QImage load_or_null(wpath const& path);

TOVRIK_QT_EXPORT void load_and_replace(wpath const& path, Colour_pairs const& pairs, QImage* image);
TOVRIK_QT_EXPORT void load_and_replace(wpath const& path, Colour_pairs const& pairs, QPixmap* pixmap);
TOVRIK_QT_EXPORT void load_and_replace(wpath const& path, Colour_pairs const& pairs, QIcon* icon);

}
