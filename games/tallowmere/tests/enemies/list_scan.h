// What the light enemies' tests look for in the lists: the live objects of a
// type in list A or F, and the count of draw list 3.
#pragma once
#include <vector>

#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere_test {

inline uint32_t list_f_slot(int i) {
    return a5_address(kListFSlots) + static_cast<uint32_t>(i) * kObjectBytes;
}
inline std::vector<uint32_t> list_f_of_type(uint16_t type) {
    std::vector<uint32_t> found;
    for (int i = 0; i < 50; ++i)
        if (obj_b(list_f_slot(i), obj::active) != 0 && obj_w(list_f_slot(i), obj::type) == type)
            found.push_back(list_f_slot(i));
    return found;
}
inline std::vector<uint32_t> list_a_of_type(uint16_t type) {
    std::vector<uint32_t> found;
    for (int i = 0; i < 32; ++i) {
        const uint32_t s = a5_address(static_cast<uint16_t>(kListASlots + i * kObjectBytes));
        if (obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == type) found.push_back(s);
    }
    return found;
}
inline uint16_t draw_list3_count() { return a5_rw(kDrawListCounts + 2 * 3); }

}  // namespace tallowmere_test
