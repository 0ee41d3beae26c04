// What our animation tables share: the frame descriptor of one 4 x 4 sprite
// (kind 0, as the enemies' frames: byte +0 the visibility class, word +4 the
// hit-box offset, the sprite's code in the last word) and a writer that puts
// the 8-byte records of player_animations.h into a table's fixed room, in
// order (sequence n of a table starts at its record n).
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

struct SpriteFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(SpriteFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;

// Sprite p of the pages from `first_page` on (16 sprites a page), with its hit box.
constexpr SpriteFrame sprite_frame(uint16_t first_page, int p, uint16_t box) {
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * (first_page + p / 16) + 4 * (p % 16))};
}

inline uint32_t data_address(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

template <size_t Room>
class AnimWriter {
public:
    // The address of the next record.
    uint32_t here() const { return data_address(&records_[used_]); }
    size_t used() const { return used_; }
    AnimRecord& record(size_t i) { return records_[i]; }
    void put(const SpriteFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
        records_[used_++] = {data_address(&f), ticks, control, signal};
    }
    // A pose held until the next start (ticks 0: 256 ticks, then the end).
    void held(const SpriteFrame& f, uint16_t signal = 0) { put(f, 0, kAnimEnd, signal); }
    // The record after a looping or jumping one holds the address to go on with.
    void go_to(uint32_t record) { records_[used_++] = {record, 0, kAnimEnd, 0}; }

private:
    AnimRecord records_[Room] = {};
    size_t used_ = 0;
};

}  // namespace tallowmere
