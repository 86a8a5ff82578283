#pragma once
// The process's own memory, as the system sees it.

namespace ProcessMemory {

// Hands what the allocator holds free back to the system, after a phase that read and parsed far more than it
// keeps.
void ReturnFreeMemory();

}  // namespace ProcessMemory
