// The player's shots and the two escorts: what the framework reads of them.
#pragma once
#include <cstdint>

namespace vantrel {

// One escort: flags (bit 0 sprite slot held, 1 attached, 2 hit, 3 exploding,
// 4 leaving, 5 rejoining, 6 right side, 7 present), its joining state, path
// step and timer, its y offset, blink, arrival and animation counters, its
// sprite slot (entry x 4) and sprite bytes (attribute bit 4: bit 8 of y).
struct Escort {
    uint8_t flags;
    uint8_t state;
    uint8_t step;
    uint8_t timer;
    int8_t offset;
    uint8_t blink;
    uint8_t arrived;
    uint8_t anim;
    uint8_t spare[3];
    uint8_t sprite_slot;
    uint8_t code;
    uint8_t attr;
    uint8_t x;
    uint8_t y;
};
static_assert(sizeof(Escort) == 16);

extern Escort escort_left;
extern Escort escort_right;
// Bit 0: the escorts were won; bit 1: the powered shot was won.
extern uint8_t powerup_taken;

}  // namespace vantrel
