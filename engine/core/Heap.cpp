#include "engine/core/Heap.h"

#include <malloc.h>

namespace Engine::Heap {

void TuneForDrawing() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Otherwise each thread that reads a picture would keep a hoard of its own.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Trim() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Engine::Heap
