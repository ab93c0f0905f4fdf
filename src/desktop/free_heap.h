#pragma once

namespace platform {

// Hands the free pages inside the heap back to the system. Freeing returns
// only the heap's top; what the start-up screen freed leaves holes below it
// that stay resident until the memory is used again.
void giveBackFreeHeap();

} // namespace platform
