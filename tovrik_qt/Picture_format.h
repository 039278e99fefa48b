#pragma once

namespace Tovrik::Qt {

// The formats whose readers in Qt draw the rest of a picture blank or grey when its
// data ends early. A DIB is what a BMP holds after its file header: its headers, palette
// and pixels.
enum class Picture_format { bmp, dib, jpeg, gif, xbm };

}
