// The parts that ride on the background-layer boss (+7 = 2-14): placed every
// frame at the boss's position plus their offsets, which change with the
// walk step the boss publishes; the releasing part's attack; their vanish
// after the defeat. And type 0x37, which walks when the boss does not come.
#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/grabbers/grabbers.h"
#include "games/morevant/program/bosses/layer_boss/layer_boss.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/video/palettes.h"

namespace morevant {

namespace {

using boss::next_frame;

constexpr uint32_t kOffsetX = 0x17, kOffsetY = 0x1A, kMirrorOther = 0x28, kBaseX = 0x31, kBaseY = 0x33,
                   kLastStep = 0x37;
constexpr uint32_t kVramRequest = 0x031E;
constexpr uint8_t kReleasePart = 2;

void script(uint8_t low) { boss::set_params(0x21, low); }

// The second part of a pair (A = 1) faces the other way.
void second_of_pair(bool bob) {
    if (*reg_a.b == 0) return;
    if (bob)
        ++obj::f(obj::kDirection);
    else
        obj::f(obj::kDirection) = 2;
    ++obj::f(obj::kFacing);
}

// The pose of the walk step the boss shows now, seen through `mirror`.
uint8_t pose(uint8_t mirror) {
    const uint8_t i = static_cast<uint8_t>((cells::b(kLayerBossWalkDir) ^ mirror) + cells::b(kLayerBossWalkStep));
    return cells::rom_b(0, kPartPoses + i);
}

// Whether the boss has taken a step since the part last looked.
bool new_step() {
    if (cells::b(kLayerBossWalkStep) == obj::f(kLastStep)) return false;
    obj::f(kLastStep) = cells::b(kLayerBossWalkStep);
    return true;
}

template <typename Step>
[[noreturn]] void every_frame(Step step) {
    for (;;) {
        next_frame();
        step();
    }
}

}  // namespace

void xr_obj_walker_part_setup() {
    obj::f(kLastStep) = 0;
    xr_obj_activate();
    const uint32_t i = (obj::f(obj::kParameter) << 1) & 0xFF;
    const uint16_t x = cells::rom_w(0, kPartOffsets + i), y = cells::rom_w(0, kPartOffsets + 2 + i);
    obj::set_w(kOffsetX, x);
    obj::set_w(kBaseX, x);
    obj::set_w(kOffsetY, y);
    obj::set_w(kBaseY, y);
    xr_obj_walker_part_follow();
}

void xr_obj_walker_part_follow() {
    if (cells::b(kLayerBossDefeat) != 0) obj::set_l(kObjResume, code_address_of(xr_obj_walker_part_vanish));
    obj::set_w(obj::kX, static_cast<uint16_t>(cells::w(kLayerBossX) + obj::w(kOffsetX)));
    obj::set_w(obj::kY, static_cast<uint16_t>(cells::w(kLayerBossY) + obj::w(kOffsetY)));
}

void xr_obj_walker_bob_part_main() {
    second_of_pair(true);
    script(0xB0);
    xr_obj_walker_part_setup();
    every_frame(xr_obj_walker_bob_part_step);
}

void xr_obj_walker_bob_part_step() {
    if (!new_step()) return;
    obj::set_w(kOffsetY, static_cast<uint16_t>(cells::rom_w(0, kBobOffsets + pose(obj::f(obj::kFacing))) + obj::w(kBaseY)));
}

void xr_obj_walker_swing_part_main() {
    second_of_pair(false);
    script(0xB2);
    xr_obj_walker_part_setup();
    obj::f(kMirrorOther) = obj::f(obj::kFacing) ^ 1;
    every_frame(xr_obj_walker_swing_part_step);
}

void xr_obj_walker_swing_part_step() {
    if (!new_step()) return;
    const uint32_t at = kSwingOffsets + 2u * pose(obj::f(kMirrorOther));
    uint16_t dx = cells::rom_w(0, at);
    if (obj::f(obj::kFacing) != 0) dx = static_cast<uint16_t>(-dx);
    obj::set_w(kOffsetX, static_cast<uint16_t>(obj::w(kBaseX) + dx));
    obj::set_w(kOffsetY, static_cast<uint16_t>(obj::w(kBaseY) + cells::rom_w(0, at + 2)));
}

void xr_obj_walker_pose_part_main() {
    second_of_pair(false);
    xr_obj_walker_part_setup();
    script(0xA4);
    obj::f(kMirrorOther) = obj::f(obj::kFacing) ^ 1;
    every_frame(xr_obj_walker_pose_part_step);
}

void xr_obj_walker_pose_part_step() {
    if (!new_step()) return;
    const uint8_t p = pose(obj::f(kMirrorOther));
    boss::set_params(cells::rom_b(0, kPoseScripts + 1 + p), cells::rom_b(0, kPoseScripts + p));
}

void xr_obj_walker_release_part_main() {
    obj::f(obj::kSpawnPoint) = 0xD0;
    for (;;) {
        // Hidden, its hook off, it waits for the attack; the defeat, which
        // its hook would not see, sends it away too.
        while (cells::b(kLayerBossAttack) != 2) {
            if (cells::b(kLayerBossDefeat) != 0) xr_obj_walker_part_vanish();
            next_frame();
        }
        ++cells::b(kLayerBossAttack);
        xr_obj_walker_part_setup();
        script(0xA0);
        for (const uint8_t parameter : {0, 2}) {
            *reg_a.w = kGrabberType;
            *reg_x.w = 0;
            *reg_y.w = parameter;
            xr_spawn_object_ex();
        }
        sound_command(0x60);
        do next_frame();
        while (--obj::f(obj::kTimer) != 0);
        obj::f(obj::kDrawFlags) = 2;
        obj::f(obj::kRunFlags) = 0;
    }
}

void xr_obj_walker_part_vanish() {
    if (obj::f(obj::kParameter) == kReleasePart) script(0xA2);
    obj::f(obj::kDrawFlags) |= 0x10;
    obj::f(obj::kRunFlags) &= 0x7F;
    while (cells::b(kLayerBossDefeat) == 1) next_frame();
    xr_obj_delete_and_exit();
}

void xr_obj_alt_walker_main() {
    if ((cells::b(kPlayMode) & 0x80) == 0) xr_obj_delete_and_exit();
    cells::b(kVramRequest) = 0x19;
    next_frame();
    *reg_a.w = 0x10;
    xr_load_palette_by_index();
    next_frame();
    script(0xE2);
    *reg_a.w = 0;
    xr_obj_set_vel_x_from_table();
    obj::f(obj::kFacing) = obj::f(obj::kDirection) = 1;
    every_frame([] {
        xr_obj_move_x_signed();
        xr_obj_tick_timer();
    });
}

}  // namespace morevant
