// The hit checks' constant tables: the hit-box table the frames' hit-box
// words index, and the guard table of the players' chance to guard.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace tallowmere {

// A hit box: depth offset and half-size, X offset and half-size, height
// offset and half-size, signed words, at a byte offset of the table (the
// frame's hit-box word, object +40). Offset 0 is the all-zero entry: no box.
struct HitBox {
    int16_t depth_offset, depth_half;
    int16_t x_offset, x_half;
    int16_t height_offset, height_half;
};
static_assert(sizeof(HitBox) == 12);
constexpr int kHitBoxes = 156;
extern const std::array<HitBox, kHitBoxes> kHitBoxTable;

// The host address of the box at a byte offset of the table, or 0 when the
// offset names no box: 0 itself, or an entry that would not lie wholly inside
// the table (a frame of damaged data).
uint32_t hit_box_entry(uint16_t offset);

// Player classes 2, 3 and 4 x guard levels 0-7 x vitality bands 0-3 (16 and
// above, 8-15, 4-7, 0-3) x 16 draws: 1 where the draw guards.
constexpr int kGuardTableBytes = 3 * 8 * 4 * 16;
extern const std::array<uint8_t, kGuardTableBytes> kGuardTable;

}  // namespace tallowmere
