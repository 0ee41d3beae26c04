// What the parts share: the parent's pose (the high byte of its signal word),
// the offsets read from a table at a byte offset with X mirrored by a facing,
// and placing a part on its parent.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

inline uint8_t pose_of(uint32_t object) { return obj_b(object, obj::anim_signal + 1); }
inline uint8_t signal_of(uint32_t object) { return obj_b(object, obj::anim_signal); }

// The (X, height) word pair at `table` + `byte_offset`.
struct PairRead {
    int16_t x, height;
};
inline PairRead pair_at(uint32_t table, uint32_t byte_offset) {
    return {static_cast<int16_t>(m68k_read_w(table + byte_offset)),
            static_cast<int16_t>(m68k_read_w(table + byte_offset + 2))};
}

// The part at the parent's position words, depth moved by dz, X and height
// moved by the pair (X negated when `mirrored`).
inline void place_on(uint32_t part, uint32_t parent, PairRead offset, bool mirrored, int16_t dz) {
    obj_set_w(part, obj::x_pixel, static_cast<uint16_t>(obj_ws(parent, obj::x_pixel) + (mirrored ? -offset.x : offset.x)));
    obj_set_w(part, obj::y_pixel, static_cast<uint16_t>(obj_ws(parent, obj::y_pixel) + offset.height));
    obj_set_w(part, obj::z_pixel, static_cast<uint16_t>(obj_ws(parent, obj::z_pixel) + dz));
}

// The parent a part names: a whole slot of the image, or 0 (a damaged part).
inline uint32_t parent_at(uint32_t part, uint32_t field) { return object_at(obj_l(part, field)); }

}  // namespace tallowmere
