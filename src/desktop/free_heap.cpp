/*
 * Asks glibc to trim its heap; elsewhere the call does nothing.
 */
#include "desktop/free_heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void giveBackFreeHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
