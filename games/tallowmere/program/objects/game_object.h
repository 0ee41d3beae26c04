// The 128-byte object slot `GameObject`, the player records, the fourteen
// free-slot pools `ObjPool` and the five draw lists, as the translated program
// keeps them in work RAM.
//
// Field offsets are offsets in the stored (host-order) layout: the integer
// pixel word of a 16.16 position long lies 2 bytes above the long's start.
// The pair +50/+51 is kept in 68000 order: a word read of +50 takes +50 as
// the high byte.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

constexpr uint32_t kObjectBytes = 128;

// Fields common to every object type.
namespace obj {
constexpr uint32_t active = 0;      // byte: nonzero while in use
constexpr uint32_t on_screen = 1;   // byte: 1 when the last visibility test passed
constexpr uint32_t type = 2;        // word: type number x 4
constexpr uint32_t routine = 4;     // byte: top state, even; 6 = leave
constexpr uint32_t sub_state = 5;   // byte
constexpr uint32_t sub_state2 = 6;  // byte
constexpr uint32_t sub_state3 = 7;  // byte
constexpr uint32_t x = 8;           // long: 16.16
constexpr uint32_t x_pixel = 10;    // word: integer part of x
constexpr uint32_t y = 12;          // long: height, 16.16
constexpr uint32_t y_pixel = 14;
constexpr uint32_t z = 16;  // long: depth, 16.16
constexpr uint32_t z_pixel = 18;
constexpr uint32_t vx = 20;  // words, signed, 1/256 pixel per tick
constexpr uint32_t ax = 22;  // (the X bias of the direction moves)
constexpr uint32_t vy = 24;
constexpr uint32_t ay = 26;
constexpr uint32_t vz = 28;
constexpr uint32_t az = 30;              // (the Z bias of the direction moves)
constexpr uint32_t frame = 32;           // long: host address of the frame descriptor
constexpr uint32_t anim_pos = 36;        // long: host address of the next animation record
constexpr uint32_t hitbox = 40;          // word: offset in the hit-box table, 0 = none
constexpr uint32_t frame_attr = 42;      // byte: the visibility class
constexpr uint32_t hit_flags = 43;       // byte
constexpr uint32_t draw_flags = 44;      // byte
constexpr uint32_t palette = 45;         // byte
constexpr uint32_t flip = 46;            // byte
constexpr uint32_t direction = 47;       // byte: 0..31, 0 = +Z, 8 = +X, 16 = -Z, 24 = -X
constexpr uint32_t anim_signal = 48;     // word: extra word of the animation record
constexpr uint32_t anim_control = 50;    // byte: pending control code (high byte of +50)
constexpr uint32_t anim_timer = 51;      // byte: ticks left of the current record
constexpr uint32_t pool_half = 52;       // byte: 0 lower, 1 upper (lists A, C, D)
constexpr uint32_t draw_link = 53;       // byte
constexpr uint32_t shadow = 55;          // byte
constexpr uint32_t linked = 56;          // long: host address
constexpr uint32_t motion_table = 60;    // long: host address of the motion table
constexpr uint32_t vitality = 64;        // word, signed
constexpr uint32_t attack = 66;          // word, signed
constexpr uint32_t hit_result = 68;      // word
constexpr uint32_t hit_reaction = 70;    // byte: damage class 0, 4 or 8
constexpr uint32_t hit_mirror = 71;      // byte: nonzero = hit box mirrored
constexpr uint32_t hit_marker = 76;      // byte
constexpr uint32_t contact_target = 77;  // byte: contact kind of an attack box
constexpr uint32_t map_attr = 78;        // byte
constexpr uint32_t contact_effect = 79;  // byte: effect bits handed to a player hit
}  // namespace obj

// The three player records (256 bytes each; the first 80 follow the object
// layout) and the players' attachment slots.
constexpr uint16_t kPlayerRecord1 = 0x9400;
constexpr uint16_t kPlayerRecordBytes = 0x100;
constexpr int kPlayerCount = 3;
constexpr uint16_t kPlayerAttachments = 0x9700;

// Pools: a 16-bit free count, a 32-bit top-of-stack address and a stack of
// 32-bit slot addresses growing down from its end.
constexpr uint16_t kPoolCounts = 0x1100;  // + 2k
constexpr uint16_t kPoolTops = 0x111C;    // + 4k
constexpr uint16_t kPoolStacks = 0x1174;  // the stacks lie back to back to 0x1533
constexpr int kPoolCount = 14;

struct ObjPool {
    uint16_t first_slot;  // A5 displacement of the pool's first slot
    uint16_t slots;
    uint16_t stack_end;  // A5 displacement just past the stack
};

enum PoolIndex : int {
    kPoolPlayer1Attacks = 0,
    kPoolPlayer2Attacks = 1,
    kPoolPlayer3Attacks = 2,
    kPoolH = 3,
    kPoolE = 4,
    kPoolALow = 5,
    kPoolAHigh = 6,
    kPoolB = 7,
    kPoolCLow = 8,
    kPoolCHigh = 9,
    kPoolDLow = 10,
    kPoolDHigh = 11,
    kPoolG = 12,
    kPoolF = 13,
};

constexpr ObjPool kObjPools[kPoolCount] = {
    {0x9880, 10, 0x119C}, {0x9D80, 10, 0x11C4}, {0xA280, 10, 0x11EC}, {0xB800, 10, 0x1214},
    {0xA780, 32, 0x1294}, {0xBD00, 16, 0x12D4}, {0xC500, 16, 0x1314}, {0xCD00, 16, 0x1354},
    {0xD500, 20, 0x13A4}, {0xDF00, 20, 0x13F4}, {0xE900, 10, 0x141C}, {0xEE00, 10, 0x1444},
    {0x0C00, 10, 0x146C}, {0xF300, 50, 0x1534},
};

// The lists' slots (a list of two halves runs them as one).
constexpr uint16_t kPlayerAttackSlots = 0x9880;  // 30 slots, pools 0-2
constexpr uint16_t kListASlots = 0xBD00;         // 32
constexpr uint16_t kListBSlots = 0xCD00;         // 16
constexpr uint16_t kListCSlots = 0xD500;         // 40
constexpr uint16_t kListDSlots = 0xE900;         // 20
constexpr uint16_t kListESlots = 0xA780;         // 32
constexpr uint16_t kListFSlots = 0xF300;         // 50, up to A5+0x10BFF
constexpr uint16_t kListGSlots = 0x0C00;         // 10
constexpr uint16_t kListHSlots = 0xB800;         // 10

// Draw lists: a 16-bit count and a 32-bit top address; the stack of object
// addresses grows down from its end, and an empty list has top = end.
constexpr uint16_t kDrawListCounts = 0x1154;  // + 2n
constexpr uint16_t kDrawListTops = 0x1160;    // + 4n
constexpr int kDrawListCount = 5;

struct DrawList {
    uint16_t stack_end;
    uint16_t capacity;
};

constexpr DrawList kDrawLists[kDrawListCount] = {
    {0x15FC, 50}, {0x19B0, 237}, {0x1A00, 20}, {0x1DB4, 237}, {0x1E7C, 50},
};

// Field access on an object at a host address.
inline uint8_t obj_b(uint32_t o, uint32_t field) { return m68k_read_b(o + field); }
inline uint16_t obj_w(uint32_t o, uint32_t field) { return m68k_read_w(o + field); }
inline int16_t obj_ws(uint32_t o, uint32_t field) {
    return static_cast<int16_t>(m68k_read_w(o + field));
}
inline uint32_t obj_l(uint32_t o, uint32_t field) { return m68k_read_l(o + field); }
inline void obj_set_b(uint32_t o, uint32_t field, uint32_t v) { m68k_write_b(o + field, v); }
inline void obj_set_w(uint32_t o, uint32_t field, uint32_t v) { m68k_write_w(o + field, v); }
inline void obj_set_l(uint32_t o, uint32_t field, uint32_t v) { m68k_write_l(o + field, v); }

}  // namespace tallowmere
