// The animation steppers of one and four frame bytes, the fixed script, the
// target choice, the shared destroyed action and the motion pair.
#include "games/pellam/program/enemies/shared_object_routines.h"

#include <cstdint>

#include "games/pellam/data/enemy_looks.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"

namespace pellam {

namespace {

// Steps a script whose frames have `width` frame bytes into +24.. and a delay.
void anim_step_wide(int width) {
    uint8_t* r = cpu.x;
    if (r[obj::kAnimDelay] != 0) {
        --r[obj::kAnimDelay];
        return;
    }
    const uint8_t* p = ref_field(r + obj::kAnim);
    for (int i = 0; i < width; ++i) r[obj::kSpriteCode + i] = p[i];
    p += width;
    uint8_t delay = *p++;
    if (delay & 0x80) {
        delay &= 0x7F;
        p -= *p;  // the back distance counts from its own byte
    }
    r[obj::kAnimDelay] = delay;
    set_ref_field(r + obj::kAnim, p);
}

// Frame codes 0x6D down to 0x60 with their delays; the last delay loops back
// 13 bytes from its back-distance byte, onto the delay byte of the eighth
// frame, and the stepper reads on from there as the arcade program did.
const uint8_t kFixedScript[29] = {
    0x6D, 7, 0x6C, 7, 0x6B, 7, 0x6A, 7, 0x69, 7, 0x68, 7, 0x67, 6,
    0x66, 6, 0x65, 7, 0x64, 7, 0x63, 7, 0x62, 7, 0x61, 7, 0x60, 0x8F, 13,
};

// The last display variant of the destroyed-display table.
constexpr uint8_t kLastDestroyedVariant = looks::kDestroyedDisplays - 3;

// The motion pair's steps: a 32-bit one for +28..+31, a 24-bit one for +32..+34.
constexpr uint32_t kAccelX = 0x18;
constexpr uint32_t kAccelY = 0x001210;
constexpr uint16_t kAccelYLimit = 0x0012;

uint32_t be32(const uint8_t* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }
void set_be32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
uint32_t be24(const uint8_t* p) { return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]; }
void set_be24(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(v >> (16 - 8 * i));
}

void next_action() {
    ++cpu.x[obj::kAction];
    cpu.x[obj::kAction + 1] = 0;
}

bool craft_available(const uint8_t* craft) {
    return (craft[obj::kState] & 1) != 0 && (craft[obj::kFlag3] & 1) == 0;
}

}  // namespace

void tr_anim_step_byte() { anim_step_wide(1); }
void tr_anim_step_quad() { anim_step_wide(4); }

void tr_anim_start_fixed() {
    if (cpu.x[obj::kHeading] == 0) return;
    set_ref_field(cpu.x + obj::kAnim, kFixedScript);
    cpu.x[obj::kAnimDelay] = 0;
    tr_anim_step_byte();
}

void tr_pick_target() {
    mem.target_available[0] = craft_available(mem.craft_p1) ? 1 : 0;
    mem.target_available[1] = craft_available(mem.craft_p2) ? 1 : 0;
    cpu.y = mem.craft_p1;
    cpu.carry = 0;
    if (mem.two_player_flag != 0 && mem.target_available[1]) {
        if (!mem.target_available[0] || be16(mem.craft_p2 + obj::kX) > be16(mem.craft_p1 + obj::kX))
            cpu.y = mem.craft_p2;
        return;
    }
    if (!mem.target_available[0]) cpu.carry = 1;
}

void tr_destroyed_begin() {
    uint8_t* r = cpu.x;
    ++r[obj::kAction + 1];
    r[obj::kState] = static_cast<uint8_t>((r[obj::kState] & 0xFD) | 0x40);
    r[obj::kFlag3] = mem.destroyed_variant;
    // The variant runs 0..special_level. special_level is 255 until the first
    // special item of a game; the variant then stops at the table's last one
    // instead of counting on past it.
    const unsigned next = mem.destroyed_variant + 1u;
    mem.destroyed_variant =
        (next > mem.special_level || next > kLastDestroyedVariant) ? 0 : static_cast<uint8_t>(next);
    tr_destroyed_script();
}

void tr_destroyed_script() {
    const int v = static_cast<int8_t>(cpu.x[obj::kFlag3]);
    const int entry = v < 0 ? -v - 1 : v + 2;
    // A variant without a display keeps the script the record has.
    if (entry < looks::kDestroyedDisplays) set_ref_field(cpu.x + obj::kAnim, looks::kDestroyedDisplay[entry]);
    cpu.x[obj::kAnimDelay] = 0;
    tr_anim_step();
}

void tr_destroyed_show() {
    ++cpu.x[obj::kAction + 1];
    tr_destroyed_anim();
}

void tr_destroyed_anim() {
    tr_anim_step();
    if (cpu.x[obj::kOwner] != 0) cpu.x[obj::kSpriteAttr] = 195;
}

void tr_accel_forward() {
    uint8_t* r = cpu.x;
    ++r[obj::kTimer];
    set_be32(r + 28, be32(r + 28) + kAccelX);
    set_be24(r + 32, (be24(r + 32) - kAccelY) & 0xFFFFFF);
    if (kAccelYLimit >= be16(r + 32)) next_action();
}

void tr_accel_reverse() {
    uint8_t* r = cpu.x;
    set_be32(r + 28, be32(r + 28) - kAccelX);
    set_be24(r + 32, (be24(r + 32) + kAccelY) & 0xFFFFFF);
    if (--r[obj::kTimer] == 0) next_action();
}

}  // namespace pellam
