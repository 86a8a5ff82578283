/*
 * Asks glibc to release free heap memory with no extra padding kept.
 */
#include "platform/device/process_memory.h"

#include <malloc.h>

void ProcessMemory::ReturnFreeMemory() {
    malloc_trim(0);
}
