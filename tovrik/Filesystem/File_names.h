#pragma once

#include <tovrik_export.h>

#include <string>

namespace Tovrik::Filesystem {

// Removes the characters \ / : * ? " < > | that no file name may hold (on the
// game's platform); everything else, spaces and control characters included, stays.
TOVRIK_EXPORT void erase_illegal(std::wstring& name);
TOVRIK_EXPORT std::wstring erase_illegal_copy(std::wstring const& name);

}
