#pragma once

#include <tovrik_qt/Picture_format.h>

#include <QByteArray>

#include <optional>

class QImageReader;

namespace Tovrik::Qt {

// The format that a reader made with a file's extension, in lower case, as its format
// reads the data as, named as Qt names it ("bmp", "dib", "gif", "jpeg", "png", "xbm",
// ...): that extension's own, when its reader takes the data, but a GIF for every GIF,
// as Qt asks its GIF reader first whatever the extension; empty when the extension
// names no reader, which leaves the choice to the data, or when its reader does not
// take the data.
QByteArray format_read_by_name(QImageReader* reader);

// The format, among those measured, that a reader of the format named reads; none for
// the readers that refuse data that ends early on their own.
std::optional<Picture_format> measured_format(QByteArray const& format);

}
