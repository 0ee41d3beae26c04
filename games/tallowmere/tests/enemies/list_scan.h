// What the light enemies' tests look for in the lists: the live objects of a
// type in lists A, C, E or F, and the count of draw list 3.
#pragma once
#include <vector>

#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere_test {

// The live objects of a type in a list of `slots` slots from A5 + `first`
// (list F's run past the 16-bit window: their addresses are 32-bit).
inline std::vector<uint32_t> list_of_type(uint32_t first, int slots, uint16_t type) {
    std::vector<uint32_t> found;
    for (int i = 0; i < slots; ++i) {
        const uint32_t s = a5_address(0) + first + static_cast<uint32_t>(i) * kObjectBytes;
        if (obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == type) found.push_back(s);
    }
    return found;
}
inline uint32_t list_f_slot(int i) {
    return a5_address(kListFSlots) + static_cast<uint32_t>(i) * kObjectBytes;
}
inline std::vector<uint32_t> list_f_of_type(uint16_t type) { return list_of_type(kListFSlots, 50, type); }
inline std::vector<uint32_t> list_a_of_type(uint16_t type) { return list_of_type(kListASlots, 32, type); }
inline std::vector<uint32_t> list_c_of_type(uint16_t type) { return list_of_type(kListCSlots, 40, type); }
inline std::vector<uint32_t> list_e_of_type(uint16_t type) { return list_of_type(kListESlots, 32, type); }
inline uint16_t draw_list3_count() { return a5_rw(kDrawListCounts + 2 * 3); }

}  // namespace tallowmere_test
