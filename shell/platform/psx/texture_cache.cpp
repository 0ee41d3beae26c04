/*
 * Keeps copies of emulated video-memory pages in EDRAM slots, where g_keys[s] names the page held
 * in slot s. Init must run first: until then g_slots is 0, so lookups miss and loads do nothing.
 * Release and invalidation clear keys only, leaving the copied bytes and the turn as they were.
 */
#include "shell/platform/psx/texture_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "console/kernel/memory.h"
#include "console/kernel/modules.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/replaceable.h"

namespace {

// 0x80000 bytes / 0x8000 gives 16, below the 22 keys, so a slot number always indexes g_keys in
// bounds.
constexpr int kSlotsThatFit =
    std::min<int>((kPsxTextureCacheEnd - kPsxTextureCacheOffset) / kPsxPageBytes, kPsxTextureCacheKeys);
static_assert(kSlotsThatFit == 16);

uint8_t* g_base = nullptr;
int32_t g_slots = 0;
int32_t g_next = 0;
int32_t g_keys[kPsxTextureCacheKeys] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

int slot_of(int32_t page) {
    for (int s = 0; s < g_slots; ++s)
        if (g_keys[s] == page) return s;
    return -1;
}

}  // namespace

extern "C" {

SHELL_REPLACEABLE void psx_texture_cache_init() {
    g_base = console::edram() + kPsxTextureCacheOffset;
    std::fill(std::begin(g_keys), std::end(g_keys), -1);
    g_slots = kSlotsThatFit;
    g_next = 0;
}

int32_t psx_texture_cache_slots() { return g_slots; }

uint8_t* psx_texture_cache_find(int32_t page) {
    const int s = slot_of(page);
    return s < 0 ? nullptr : g_base + static_cast<uint32_t>(s) * kPsxPageBytes;
}

SHELL_REPLACEABLE void psx_texture_cache_load(int32_t page) {
    const uint16_t* source = psx_vram_page(page);
    if (source == nullptr || g_slots == 0) return;
    int s = slot_of(page);
    if (s < 0) {
        // Takes the slot in turn even when another is free. After pages 0 to 15, page 16 replaces
        // page 0 in slot 0 and g_next becomes 1.
        s = g_next;
        g_keys[s] = page;
        g_next = (g_next + 1) % g_slots;
    }
    uint8_t* slot = g_base + static_cast<uint32_t>(s) * kPsxPageBytes;
    std::memcpy(slot, source, kPsxPageBytes);
    // Without this the copy could stay in the CPU's data cache while the graphics engine reads old
    // texels from memory.
    console::DcacheWritebackRange(slot, kPsxPageBytes);
}

void psx_texture_cache_release(int32_t page) {
    for (int32_t& key : g_keys)
        if (key == page) key = -1;
}

void psx_texture_cache_invalidate_range(const void* begin, const void* end) {
    const uintptr_t b = reinterpret_cast<uintptr_t>(begin), e = reinterpret_cast<uintptr_t>(end);
    for (int s = 0; s < g_slots; ++s) {
        const uintptr_t slot = reinterpret_cast<uintptr_t>(g_base) + static_cast<uint32_t>(s) * kPsxPageBytes;
        // A range from slot 1 to the start of slot 3 frees 1 and 2; slots that merely touch it
        // keep their keys.
        if (b < slot + kPsxPageBytes && slot < e) g_keys[s] = -1;
    }
}

SHELL_REPLACEABLE uint8_t* psx_texture_page_address(int32_t page) {
    if (uint8_t* cached = psx_texture_cache_find(page)) return cached;
    return reinterpret_cast<uint8_t*>(psx_vram_page(page));
}

}  // extern "C"
