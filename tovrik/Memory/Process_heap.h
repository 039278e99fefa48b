#pragma once

#include <tovrik_export.h>

namespace Tovrik::Memory {

// Tunes the C allocator once, at the start of a process, before it allocates much: blocks
// up to 32 MiB come from the heap, and up to 64 MiB freed at its top stay there for the
// next use. By default each large block (a map file being saved, the router's tables, a
// band of a whole-map picture) is mapped afresh and unmapped when freed, so that every
// use of it faults in every page again.
TOVRIK_EXPORT void keep_freed_memory();

}
