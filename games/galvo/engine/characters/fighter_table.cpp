/*
 * Finds a side's word table and turns code addresses into 32-bit words for it, stopping the
 * program on an address outside console memory.
 */
#include "games/galvo/engine/characters/fighter_table.h"

namespace galvo {

bool fighter_table_word_is_routine(int word) {
    return (word >= 0 && word <= 8) || (word >= 12 && word <= 14) || (word >= 18 && word <= 20);
}

FighterTable& fighter_table(uint8_t side) { return hot_state().fighter_table[side & 1]; }

uint32_t code_word(const void* code) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(code);
    // Null passes the test and becomes word 0.
    if (a != 0 && !console::is_console_address(a)) console::fatal("routine %p is not in console memory", code);
    return static_cast<uint32_t>(a);
}

}  // namespace galvo
