#pragma once

#include <tovrik_export.h>

namespace Tovrik::Filesystem {

// Makes narrow paths UTF-8 whatever the locale: call once at the start of a process,
// before any path is converted and while it runs one thread. A locale that the
// environment names but the system lacks does not stop it.
TOVRIK_EXPORT void use_utf8_paths();

}
