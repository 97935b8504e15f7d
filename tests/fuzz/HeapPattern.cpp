// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeapPattern.h"

#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

// AddressSanitizer fills every block from malloc (never from calloc) with this byte, whatever its
// size; the hook below tells the two apart by it.
extern "C" const char* __asan_default_options() { return "max_malloc_fill_size=2147483647:malloc_fill_byte=190"; }

namespace fuzzsupport {

namespace {

constexpr unsigned char MallocFill = 190;
// Blocks up to this size come from the allocator's pools, which calloc clears after the hook has
// run; larger ones come straight from the system, which calloc trusts to be zero, so those are
// filled only when they hold malloc's fill.
constexpr std::size_t PooledSize = 64 * 1024;

volatile bool filling = false;
volatile unsigned char pattern = 0;

void OnMalloc(const volatile void* block, std::size_t size) {
    if (!filling || block == nullptr || size == 0) return;
    const unsigned char byte = pattern;
    auto* bytes = static_cast<unsigned char*>(const_cast<void*>(block));
    if (size > PooledSize && (bytes[0] != MallocFill || bytes[size - 1] != MallocFill)) return;
    std::memset(bytes, byte, size);
}

void OnFree(const volatile void*) {}

}  // namespace

void InstallHeapPattern() {
    if (__sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) == 0) std::abort();
}

void FillHeapWith(std::uint8_t byte) {
    pattern = byte;
    filling = true;
}

void StopFillingHeap() { filling = false; }

}  // namespace fuzzsupport
