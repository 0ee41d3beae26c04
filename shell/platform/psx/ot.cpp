#include "shell/platform/psx/ot.h"

#include <algorithm>

#include "console/kernel/memory.h"
#include "shell/shell_reset.h"

namespace {

int32_t g_length = 0;
// The table the last clear cleared: its entries are told from primitives by
// their place, as the word after the table's last entry can hold anything.
const uint32_t* g_table = nullptr;

uint32_t& link_of(void* prim) { return static_cast<PsxPrim*>(prim)->link; }

// True when the 8-byte head at `a` is aligned and lies wholly inside mapped
// console memory.
bool readable_head(uint32_t a) { return (a & 3u) == 0 && console::is_readable(a, sizeof(PsxPrim)); }

}  // namespace

extern "C" {

int32_t psx_ot_clear(uint32_t* table, int32_t count) {
    if (count < 1) return 0;
    for (int32_t i = 0; i + 1 < count; ++i) table[i] = psx_link_to(&table[i + 1]);
    table[count - 1] = 0;
    g_table = table;
    g_length = count;
    return 0;
}

int32_t psx_ot_clear_reverse(uint32_t* table, int32_t count) {
    if (count < 1) return 0;
    for (int32_t i = count - 1; i >= 1; --i) table[i] = psx_link_to(&table[i - 1]);
    table[0] = 0;
    g_table = table;
    g_length = count;
    return 0;
}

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

bool psx_ot_is_entry(const void* node) {
    if (g_table == nullptr) return false;
    const auto at = reinterpret_cast<uintptr_t>(node), first = reinterpret_cast<uintptr_t>(g_table);
    return at >= first && at < first + uintptr_t(g_length) * sizeof(uint32_t);
}

// The byte is read as the console reads it; a node that is the table's last
// entry has it in the word after the table, outside the table's object.
__attribute__((no_sanitize("address"))) uint8_t psx_ot_node_code(const void* node, const void* table) {
    if (node == table || psx_ot_is_entry(node)) return 0;
    return reinterpret_cast<const volatile uint8_t*>(node)[7];
}

const PsxPrim* psx_ot_walk_next(const PsxPrim* node) {
    const uint32_t link = node->link;
    if (link == 0 || link == 0xFFFFFFFFu || !readable_head(link)) return nullptr;
    return static_cast<const PsxPrim*>(psx_link_target(link));
}

}  // extern "C"

void psx_ot_reset() {
    g_table = nullptr;
    g_length = 0;
}
