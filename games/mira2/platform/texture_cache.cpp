// Copies of the module's video-memory pages in the graphics engine's memory:
// 16 slots of one page from EDRAM + 0x17C000 (every whole page block that
// starts below EDRAM + 0x1F8000), a key table of 32 entries of which the
// first 16 are used, reused strictly in turn. The module's game never fills
// it, so its textures come from the pages themselves.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "console/kernel/memory.h"
#include "console/kernel/modules.h"
#include "games/mira2/platform/texture_cache.h"
#include "games/mira2/platform/vram.h"
#include "shell/platform/psx/texture_cache.h"

namespace mira2 {
namespace {

constexpr uint32_t kCacheOffset = 0x17C000;
constexpr uint32_t kCacheLimit = 0x1F8000;
constexpr int32_t kKeys = 32;
constexpr int32_t kSlots = (kCacheLimit - kCacheOffset + kPageBytes - 1) / kPageBytes;
static_assert(kSlots == 16);

uint8_t* g_base = nullptr;
int32_t g_slots = 0;
int32_t g_next = 0;
int32_t g_keys[kKeys];

}  // namespace

uint8_t* texture_cache_find(int32_t page) {
    for (int32_t s = 0; s < g_slots; ++s)
        if (g_keys[s] == page) return g_base + static_cast<uint32_t>(s) * kPageBytes;
    return nullptr;
}

}  // namespace mira2

using namespace mira2;

extern "C" {

void psx_texture_cache_init() {
    g_base = console::edram() + kCacheOffset;
    std::fill(std::begin(g_keys), std::end(g_keys), -1);
    g_slots = kSlots;
    g_next = 0;
}

void psx_texture_cache_load(int32_t page) {
    const uint16_t* source = vram_page(page);
    if (source == nullptr || g_slots == 0) return;
    uint8_t* slot = texture_cache_find(page);
    if (slot == nullptr) {
        g_keys[g_next] = page;
        slot = g_base + static_cast<uint32_t>(g_next) * kPageBytes;
        g_next = (g_next + 1) % g_slots;
    }
    std::memcpy(slot, source, kPageBytes);
    console::DcacheWritebackRange(slot, kPageBytes);
}

uint8_t* psx_texture_page_address(int32_t page) {
    if (uint8_t* cached = texture_cache_find(page)) return cached;
    return reinterpret_cast<uint8_t*>(vram_page(page));
}

}  // extern "C"
