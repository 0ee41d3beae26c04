// The animation formats: table frames (fighters 24 bytes, objects 18),
// linked frames and tile-patch frames, and the hold-position entries.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"

namespace galvo {

// The head of a table-format frame.
struct AnimFrame8 {
    uint16_t duration;  // frames to show this frame (0 = 65536)
    int16_t attribute;  // copied to `attr`; negative marks a jump frame
    uint16_t image;
    int16_t jump;       // jump frames: frames to move by (negative = back)
};
static_assert(sizeof(AnimFrame8) == 8);

// A fighter's frame: the head, then bytes of the battle engine.
struct FighterFrame {
    AnimFrame8 head;
    uint8_t b8[3];
    uint8_t draw_offset;  // byte 11: used when its bit 7 is set
    uint8_t b12[2];
    uint8_t overlay;      // byte 14
    uint8_t b15;
    uint8_t hold_point;   // byte 16: index into the hold-position table
    uint8_t b17;
    uint8_t crouching;    // byte 18: a move ending here returns to crouching
    uint8_t flip;         // byte 19
    uint8_t v_adjust;     // byte 20: used when the low two bits of byte 19 are set
    uint8_t b21[3];
};
static_assert(sizeof(FighterFrame) == 24);
constexpr int kFighterFrameSize = 24;

struct AnimFrameLinked {
    uint16_t duration;
    int16_t attribute;
    uint16_t image;
    uint8_t unused[2];
    console::Ref32<const AnimFrameLinked> next;  // loops by pointing back
};
static_assert(sizeof(AnimFrameLinked) == 12);

struct TilePatchFrame {
    uint16_t duration;
    int16_t attribute;
    console::Ref32<const uint8_t> patch;
    console::Ref32<const TilePatchFrame> next;
};
static_assert(sizeof(TilePatchFrame) == 12);

// One hold point of the holder: where the held fighter goes.
struct HoldEntry {
    int16_t dx, dy;
    uint16_t flags;    // bit 0 flips the held fighter's facing, bit 7 the fighter order
    uint16_t variant;  // of the held animation 31
};
static_assert(sizeof(HoldEntry) == 8);

}  // namespace galvo
