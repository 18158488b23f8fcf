#include "engine/base/heap.hpp"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void tuneHeap() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
    mallopt(M_ARENA_MAX, 1); // Each decoding thread would have a heap of its own, whose unused end no trim reaches.
#endif
}

void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace engine
