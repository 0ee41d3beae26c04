// Ordering tables: arrays of 32-bit link words through which the primitives of
// a frame form one singly linked list (entry, its primitives, next entry, ...,
// a link of 0). Plain functions with C linkage, used on the game's main thread.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

// A walk visits at most this many nodes: a chain that loops back on itself
// ends there instead of hanging the frame.
constexpr uint32_t kPsxOtWalkLimit = 1u << 20;

extern "C" {

int32_t psx_ot_clear(uint32_t* table, int32_t count);
int32_t psx_ot_clear_reverse(uint32_t* table, int32_t count);
// Clears, with the remembered length, the table that the ordering-table draw
// last drew for the current display-list buffer (none: no effect).
int32_t psx_ot_clear_current();
void psx_ot_add_prim(uint32_t* entry, void* prim);
void psx_ot_add_prims(uint32_t* entry, void* first, void* last);

// The length remembered by the last clear.
int32_t psx_ot_length();
// Whether `node` is an entry of the table the last clear cleared. A walk
// takes such a node as a bare entry, an unrecognised code, whatever its byte 7
// holds: for the table's last entry that byte belongs to whatever follows the
// table in memory, which may read as a drawing code.
bool psx_ot_is_entry(const void* node);
// The code byte (byte 7) of a node met on a walk. A bare table entry has none:
// its byte 7 is the top byte of the word after it, the next entry's link (no
// drawing code) or, for the table's last entry, whatever follows the table,
// which may read as one. The entries of the table last cleared, and `table`
// (the first entry of the table being walked, when given), read as 0, the
// unrecognised kind.
uint8_t psx_ot_node_code(const void* node, const void* table = nullptr);

// The table the draw last drew for the current display-list buffer, or null.
// The ordering-table draw provides it; this default knows no table.
uint32_t* psx_ot_current_table();

// The node that follows `node` in a walk, or null where the walk ends: at a
// link of 0, at a link of all ones (a chain still ending as terminated), and
// at a link that names no readable, aligned record of console memory.
const PsxPrim* psx_ot_walk_next(const PsxPrim* node);

}  // extern "C"
