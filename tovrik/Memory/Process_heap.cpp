/*
 * Tunes glibc's allocator with two fixed mallopt thresholds.
 */
#include <tovrik/Memory/Process_heap.h>

#include <malloc.h>

namespace Tovrik::Memory {

void keep_freed_memory()
{
    constexpr int mebibyte = 1024 * 1024;
    // Setting this by hand also stops glibc adjusting it on its own.
    mallopt(M_MMAP_THRESHOLD, 32 * mebibyte);
    mallopt(M_TRIM_THRESHOLD, 64 * mebibyte);
}

}
