#pragma once

#include <tovrik_qt/Picture_bytes.h>

namespace Tovrik::Qt {

// The formats whose readers in Qt draw the rest of a picture blank or grey when its
// data ends early.
enum class Picture_format { bmp, jpeg, gif, xbm };

// Whether the data begins as Qt's reader of the format requires, whatever its file is
// named: a BMP with "BM", a JPEG with its start-of-image marker FF D8, a GIF with
// "GIF87a" or "GIF89a". An XBM is C source whose first line that begins with '#' is a
// #define, within its first 4,096 bytes; the reader skips any lines before it, so the
// data of another format may begin an XBM as well.
bool is_signed_as(Picture_bytes const& bytes, Picture_format format);

}
