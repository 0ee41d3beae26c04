/*
 * Allocates with posix_memalign, so std::free can release the blocks; a size of 0 becomes one
 * byte.
 */
#include "shell/platform/util/aligned_block.h"

#include <cstdlib>
#include <new>

void* aligned_block_alloc(size_t size) {
    void* block = nullptr;
    if (posix_memalign(&block, 16, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
    return block;
}

void free_and_clear(void** cell) {
    if (cell == nullptr) return;
    std::free(*cell);
    *cell = nullptr;
}
