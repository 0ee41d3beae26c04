/*
 * Runs both arms with one set of routines, told apart by the records kA and kB. The main routine
 * waits for a command and then drives the arm out and back, while the hook handles contact,
 * drawing and animation. They meet in the reaching flag: while it is 0 the hook pins the arm to
 * the body, and while it is raised the hook leaves the position to the main routine. The death
 * routine takes over once the hook has seen the body's defeat.
 */
#include "games/morevant/program/bosses/four_part/arms.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::set_params;

constexpr uint32_t kReach = 0x2D, kReturn = 0x2E;
constexpr uint8_t kArmMotion = 0x54;

// What tells the two arms apart.
struct Arm {
    uint16_t tile_slot;
    uint32_t command, reaching;
    uint8_t reach_mirrored, reach_plain;  // script tables' low bytes by +0x12
    uint8_t ride_mirrored, ride_plain;
    uint32_t offset;                      // its entry at facing 0
    bool listed_when_mirrored;            // draw list 1 when +0x12 is non-zero
    bool second;
};
// The script bytes cross over between the rows: 0x3A serves the first arm at a non-zero facing and
// the second at facing 0. The arms thus swap looks when the body turns.
constexpr Arm kA{0x0120, kArmACommand, kArmAReaching, 0x3A, 0x3E, 0x38, 0x3C, 0, false, false};
constexpr Arm kB{0x0100, kArmBCommand, kArmBReaching, 0x3E, 0x3A, 0x3C, 0x38, 4, true, true};

uint16_t body() { return cells::w(kFourPartBody); }
bool mirrored() { return obj::f(obj::kFacing) != 0; }

// The body's facing is copied first because mirrored() reads the arm's own copy. This runs only
// while the arm rides, so a reaching arm keeps the facing it left with.
void pose(const Arm& arm) {
    obj::f(obj::kFacing) = obj::at(body(), obj::kFacing);
    set_params(0x22, mirrored() ? arm.ride_mirrored : arm.ride_plain);
}

void follow_body(const Arm& arm) {
    // Each entry is four bytes, dx then dy. The second arm at a non-zero facing reads 0xD628 + 4 +
    // 8 = 0xD634.
    const uint32_t entry = kArmOffsets + arm.offset + (obj::at(body(), obj::kFacing) != 0 ? 8 : 0);
    obj::set_w(obj::kX, static_cast<uint16_t>(obj::at_w(body(), obj::kX) + cells::rom_w(0, entry)));
    obj::set_w(obj::kY, static_cast<uint16_t>(obj::at_w(body(), obj::kY) + cells::rom_w(0, entry + 2)));
}

void reach_frames(uint8_t count) {
    do {
        next_frame();
        *reg_a.w = kArmMotion;
        xr_obj_step_by_table();
        if ((cells::b(enemy::kFrameCounter) & 0x0F) == 0) sound_command(0x67);
    } while (--count != 0);
}

[[noreturn]] void arm_main(const Arm& arm) {
    obj::f(obj::kRunFlags) = 0x80;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kArmGraphics));
    obj::set_w(obj::kTileSlot, arm.tile_slot);
    obj::f(obj::kGfxLoaded) = 0xFF;
    for (;;) {
        // Lowering the flag hands the position back to the hook, which puts the arm on the body
        // again wherever the way back ended.
        cells::b(arm.reaching) = 0;
        while (cells::b(arm.command) == 0) next_frame();
        if (arm.second) sound_command(0x67);
        obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_aim_at_slot0());
        ++cells::b(arm.reaching);
        set_params(0x22, mirrored() ? arm.reach_mirrored : arm.reach_plain);
        xr_obj_boss_arm_set_reach();
        reach_frames(obj::f(kReach));
        // Flipping this bit turns the aimed direction around, so the same motion table brings the
        // arm back.
        obj::f(obj::kDirection) ^= 0x10;
        reach_frames(obj::f(kReturn));
        // Cleared only after the way back, so a command raised again during a reach starts no
        // second one.
        cells::b(arm.command) = 0;
    }
}

// At the body's defeat the arm's own death.
void die_with_body() {
    if (cells::b(boss::kBossesDefeated) == 0) return;
    obj::f(obj::kRunFlags) &= 0x7F;
    obj::f(obj::kState) = 0x8C;
}

void arm_hook(const Arm& arm) {
    if (cells::b(arm.reaching) == 0) {
        follow_body(arm);
        pose(arm);
    } else {
        *reg_x.w = 1;
        xr_obj_touch_player();
        xr_obj_hit_test_kill_other();
    }
    // The arms compare against opposite values, so at the same facing one goes to list 1 and the
    // other to list 0. Only the low three draw bits are replaced.
    const bool listed = mirrored() == arm.listed_when_mirrored;
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | (listed ? 1 : 0));
    if (!arm.second) die_with_body();
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    if (arm.second) die_with_body();
}

[[noreturn]] void arm_death(const Arm& arm) {
    pose(arm);
    *reg_a.w = 0x40;
    xr_obj_set_motion_from_table();
    while ((obj::f(obj::kRunFlags) & 0x40) != 0) {
        next_frame();
        xr_obj_accel_y_and_move();
    }
    xr_obj_delete_and_exit();
}

uint16_t distance(uint16_t a, uint16_t b) {
    // The difference wraps at 16 bits and its top bit serves as the sign: 0x0010 - 0x0030 gives
    // 0xFFE0, which is negated to 0x0020.
    const auto d = static_cast<uint16_t>(a - b);
    return (d & 0x8000) != 0 ? static_cast<uint16_t>(-d) : d;
}

}  // namespace

void xr_obj_boss_arm_set_reach() {
    const uint16_t dx = distance(obj::w(obj::kX), cells::w(kPlayerX));
    const uint16_t dy = distance(obj::w(obj::kY), cells::w(kPlayerY));
    // Distances of 100 and 40 give 50 frames each way. The count is cut to eight bits.
    const auto frames = static_cast<uint8_t>((dx > dy ? dx : dy) >> 1);
    obj::f(kReach) = frames;
    obj::f(kReturn) = frames;
}

void xr_obj_boss_arm_a_main() { arm_main(kA); }
void xr_obj_boss_arm_b_main() { arm_main(kB); }
void xr_obj_boss_arm_a_hook() { arm_hook(kA); }
void xr_obj_boss_arm_b_hook() { arm_hook(kB); }
void xr_obj_boss_arm_a_death() { arm_death(kA); }
void xr_obj_boss_arm_b_death() { arm_death(kB); }

}  // namespace morevant
