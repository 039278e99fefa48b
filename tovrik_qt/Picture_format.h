#pragma once

namespace Tovrik::Qt {

// The formats whose readers in Qt draw the rest of a picture blank or grey when its
// data ends early.
enum class Picture_format { bmp, jpeg, gif, xbm };

}
