// Console memory on this machine: the image sits at the console's user-memory
// address, video memory (EDRAM) and the scratchpad are mapped at theirs, and
// 32-bit reference fields hold real pointers whose value fits in 32 bits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace console {

constexpr uint32_t kUserMemoryBase = 0x08800000;
#if defined(SHELF_SANITIZE)
// The sanitizers' instrumentation makes a program's image three to four times
// its size: their builds let it reach further up (addresses still fit in 32 bits).
constexpr uint32_t kUserMemoryEnd = 0x10000000;
#else
constexpr uint32_t kUserMemoryEnd = 0x0A000000;
#endif
constexpr uint32_t kImageBase = 0x08804000;
constexpr uint32_t kEdramBase = 0x04000000;
constexpr uint32_t kEdramSize = 0x00200000;
constexpr uint32_t kScratchpadBase = 0x00010000;
constexpr uint32_t kScratchpadSize = 0x00004000;

// True when the address lies in one of the console's memory areas.
bool is_console_address(uintptr_t address);

// True when the whole range [address, address + length) is mapped, readable
// console memory: the image, the stack pool and arena (not a guard page),
// video memory or the scratchpad. Walks over data from a game's memory use it
// to stop at a damaged link instead of faulting.
bool is_readable(uintptr_t address, size_t length);

// Maps EDRAM (and the scratchpad) at their console addresses; idempotent.
// Stops the program with a clear message when the host refuses the mapping.
void map_console_memory();

// Start of EDRAM as the console reports it, and its size.
uint8_t* edram();
inline uint32_t edram_size() { return kEdramSize; }
uint8_t* scratchpad();

[[noreturn]] void fatal(const char* format, ...);

// A 32-bit reference field: stores the address of a T and checks, when it is
// stored, that it is a console address.
template <typename T>
class Ref32 {
public:
    Ref32() = default;
    Ref32(T* p) { set(p); }  // NOLINT: assignment from a pointer is the point
    Ref32& operator=(T* p) { set(p); return *this; }
    T* get() const { return reinterpret_cast<T*>(static_cast<uintptr_t>(value_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return value_ != 0; }
    uint32_t raw() const { return value_; }
    // Rebuilds a reference from a stored 32-bit value (links read from memory).
    static Ref32 from_raw(uint32_t v) { Ref32 r; r.value_ = v; return r; }

private:
    void set(T* p) {
        const uintptr_t a = reinterpret_cast<uintptr_t>(p);
        if (p != nullptr && !is_console_address(a))
            fatal("Ref32: %p is not a console address", static_cast<const void*>(p));
        value_ = static_cast<uint32_t>(a);
    }
    uint32_t value_ = 0;
};
static_assert(sizeof(Ref32<int>) == 4);

// Stacks of console threads and fibres come from a pool at a fixed console
// address below the image (memory.cpp), so a stack address is a console
// address too. Each stack has a guard page below it.
struct PoolStack {
    uint8_t* base = nullptr;  // lowest usable byte
    size_t size = 0;
};
PoolStack stack_pool_take(size_t requested);
void stack_pool_give(PoolStack s);
size_t stack_pool_minimum();

// A small arena beside the pool for heap blocks that 32-bit fields refer to.
void* arena_alloc(size_t size, size_t align = 16);
void arena_free(void* p);

}  // namespace console
