/*
 * Flies a shot along a fixed path of legs, then homes it on the player until caught() holds. Both
 * entries set kReturnKeepsFrame before run_with(), and that field decides whether the leg and
 * homing steps pick animation frames. xr_shot_return_run() counts each leg down and has
 * xr_shot_return_leg() load the next; afterwards xr_shot_return_home() aims anew every frame.
 */
#include "games/morevant/program/shots/returning_shots.h"

#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/shots/shot_steps.h"

namespace morevant {

using namespace shots;

namespace {

constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E;
constexpr uint8_t kReturnSteps = 0x32;

[[noreturn]] void run_with(uint8_t low) {
    *reg_x.w = 0x20;
    *reg_y.w = low;
    xr_shot_return_run();
}

// The player's pixel position is between 12 pixels before the shot and 3
// after it on both axes.
bool caught() {
    const auto near = [](uint32_t player, uint32_t field) {
        // The cast turns a player more than 12 pixels before the shot into a large number, so one
        // comparison checks both ends: -13 gives 0xFFFF.
        return static_cast<uint16_t>(cells::w(player) + 12 - obj::w(field)) < 16;
    };
    return near(kPlayerX, obj::kX) && near(kPlayerY, obj::kY);
}

}  // namespace

void xr_shot_return_entry_a() {
    sound_command(0x67);
    obj::f(kReturnKeepsFrame) = 0;
    run_with(0xC0);
}

void xr_shot_return_entry_b() {
    sound_command(0x5F);
    obj::f(kReturnKeepsFrame) = 16;
    obj::f(obj::kRunFlags) |= 0x02;
    obj::f(kHitId) = 0;
    run_with(0xE2);
}

void xr_shot_return_run() {
    xr_obj_set_params();
    // Has to be read before the first leg is loaded, which overwrites the direction with its own.
    obj::f(kReturnPathBase) = obj::f(obj::kDirection) != 0 ? kReturnLegs : 0;
    xr_obj_activate_collidable();
    obj::f(kReturnNextLeg) = 0;
    xr_shot_return_leg();
    for (;;) {
        next_frame();
        obj::f(obj::kRunFlags) |= 0x40;
        step(kReturnSteps);
        if (--obj::f(kReturnLegLeft) != 0) continue;
        xr_shot_return_leg();
        // X is the number of the leg just loaded: 0 to 8 are flown, and 9 ends the outbound path.
        if (*reg_x.w == kReturnLegs) break;
    }
    for (;;) {
        if (caught()) xr_obj_free_and_exit();
        next_frame();
        xr_shot_return_home();
    }
}

void xr_shot_return_leg() {
    const uint8_t leg = obj::f(kReturnNextLeg);
    const uint32_t k = static_cast<uint32_t>(leg + obj::f(kReturnPathBase));
    obj::f(obj::kDirection) = cells::rom_b(0, kReturnDirections + k);
    obj::f(obj::kFacing) = cells::rom_b(0, kReturnFacings + k);
    // Both paths share the lengths, so the path base is not added here.
    obj::f(kReturnLegLeft) = cells::rom_b(0, kReturnLengths + leg);
    obj::f(kReturnNextLeg) = static_cast<uint8_t>(leg + 1);
    if (obj::f(kReturnKeepsFrame) == 0)
        obj::set_w(obj::kFrameOffset, cells::rom_w(0, kReturnFrames + 2u * cells::rom_b(0, kReturnFrameEntries + leg)));
    *reg_x.w = leg;
}

void xr_shot_return_home() {
    const uint8_t d = static_cast<uint8_t>(xr_obj_direction_to_player(0));
    // Rounds sixteen directions to eight: 15 and 0 become 0, 1 and 2 become 1.
    const uint8_t direction = static_cast<uint8_t>(((d + 1) & 15) / 2);
    obj::f(obj::kDirection) = direction;
    if (obj::f(kReturnKeepsFrame) == 0) {
        obj::set_w(obj::kFrameOffset, cells::rom_w(0, kReturnHomeFrames + 2u * direction));
        obj::f(obj::kFacing) = static_cast<uint8_t>(((direction + 2) & 7) / 4);
    }
    port_step_correction = 1;
    step(kReturnSteps);
}

}  // namespace morevant
