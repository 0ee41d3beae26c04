#include "shell/platform/psx_ot.h"

#include <algorithm>

#include "shell/platform/replaceable.h"

// The end of the program image (text, data and uninitialised data), from the
// linker: records of the games live below it.
extern "C" char _end[];

namespace {

int32_t g_length = 0;

uint32_t& link_of(void* prim) { return static_cast<PsxPrim*>(prim)->link; }

// Console threads' stacks and the arena lie below user memory, from here.
constexpr uint32_t kPoolAndArenaBase = 0x08000000;

// True when the 8-byte head at `a` lies wholly inside mapped console memory:
// the program image, the stack pool and arena, EDRAM or the scratchpad.
bool readable_head(uint32_t a) {
    if ((a & 3u) != 0) return false;
    const uint64_t end = uint64_t{a} + sizeof(PsxPrim);
    const auto inside = [&](uint64_t lo, uint64_t hi) { return a >= lo && end <= hi; };
    const uint64_t image_end = std::min<uint64_t>(reinterpret_cast<uintptr_t>(_end), console::kUserMemoryEnd);
    return inside(console::kImageBase, image_end) || inside(kPoolAndArenaBase, console::kUserMemoryBase) ||
           inside(console::kEdramBase, uint64_t{console::kEdramBase} + console::kEdramSize) ||
           inside(console::kScratchpadBase, uint64_t{console::kScratchpadBase} + console::kScratchpadSize);
}

}  // namespace

extern "C" {

int32_t psx_ot_clear(uint32_t* table, int32_t count) {
    if (count < 1) return 0;
    for (int32_t i = 0; i + 1 < count; ++i) table[i] = psx_link_to(&table[i + 1]);
    table[count - 1] = 0;
    g_length = count;
    return 0;
}

int32_t psx_ot_clear_reverse(uint32_t* table, int32_t count) {
    if (count < 1) return 0;
    for (int32_t i = count - 1; i >= 1; --i) table[i] = psx_link_to(&table[i - 1]);
    table[0] = 0;
    g_length = count;
    return 0;
}

SHELL_REPLACEABLE uint32_t* psx_ot_current_table() { return nullptr; }

int32_t psx_ot_clear_current() {
    if (uint32_t* table = psx_ot_current_table()) psx_ot_clear(table, g_length);
    return 0;
}

void psx_ot_add_prim(uint32_t* entry, void* prim) {
    link_of(prim) = *entry;
    *entry = psx_link_to(prim);
}

void psx_ot_add_prims(uint32_t* entry, void* first, void* last) {
    link_of(last) = *entry;
    *entry = psx_link_to(first);
}

int32_t psx_ot_length() { return g_length; }

const PsxPrim* psx_ot_walk_next(const PsxPrim* node) {
    const uint32_t link = node->link;
    if (link == 0 || link == 0xFFFFFFFFu || !readable_head(link)) return nullptr;
    return static_cast<const PsxPrim*>(psx_link_target(link));
}

}  // extern "C"
