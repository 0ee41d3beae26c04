// Blocks of the shell's image and palette buffers: 16-byte aligned, freed
// with `free_and_clear` through the cell that points to them.
#pragma once
#include <cstddef>

// A block of `size` bytes (16-byte aligned); throws std::bad_alloc when the
// heap is out of memory, as the shell's allocations do.
void* aligned_block_alloc(size_t size);

// Frees the block the cell points to, if any, and sets the cell to none.
void free_and_clear(void** cell);

template <class T>
void free_and_clear(T** cell) {
    void* block = *cell;
    free_and_clear(&block);
    *cell = nullptr;
}
