#pragma once

#include <tovrik_export.h>

namespace Tovrik::Memory {

// Tunes the C allocator once, at the start of a process, before it allocates much: blocks
// up to 32 MiB come from the heap, and up to 64 MiB freed at its top stay there for the
// next use. By default each large block (a map file being saved, the router's tables, a
// band of a whole-map picture) is mapped afresh and unmapped when freed, so that every
// use of it faults in every page again.
// Huge pages for the heap (madvise, or glibc's hugetlb tunable) leave a third of the
// start's page faults but made it slower: on a virtual machine whose host takes back the
// free memory of its guest, a fresh huge page costs more to fault in than the small
// pages it replaces.
TOVRIK_EXPORT void keep_freed_memory();

}
