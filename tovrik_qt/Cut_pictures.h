#pragma once

#include <tovrik_qt/Picture_format.h>

#include <vector>

namespace Tovrik::Qt {

// Whether the data of a picture stops before the end of what the picture draws, read by
// the structure of the format whose reader reads it, never by its name: where Qt's
// readers of these formats meet the end of the data early, they draw the rest blank or
// grey without an error. A BMP or a DIB is measured against the pixels its headers give
// it; a JPEG must reach its end-of-image marker; a GIF's first image, the one Qt draws,
// must reach the end of its data; an XBM must close its array of pixel bytes. The
// readers of the other formats refuse data that ends early on their own, so their
// pictures count as whole here; so do data whose headers the reader refuses.
bool is_cut_short(std::vector<char> const& bytes, Picture_format format);

}
