// The head copy (type 88): a head's image carried across the arena at a side
// switch. It hops twice, turns about, jumps on an arc to the head's new
// place, shows its arrival 95 frames, waits for every copy to arrive, and
// then with the others flashes the palette five times and ends.
#include "games/morevant/program/bosses/trihead/trihead.h"
#include "games/morevant/program/bosses/trihead/trihead_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using namespace trihead;

// Offset 0x31 is used three times in turn: as the hop count, as the leftward flag once
// xr_head_copy_aim overwrites it, and as the flash count after the landing. These uses must not
// overlap.
constexpr uint32_t kHops = 0x31, kLeftward = 0x31, kUpward = 0x32, kTargetX = 0x33, kTargetY = 0x36,
                   kStepXField = 0x39, kStepYField = 0x3B;
constexpr uint16_t kProbeList = 0x429D;

void copy_script(uint8_t low) {
    *reg_a.w = static_cast<uint16_t>(2 * obj::f(obj::kParameter));
    *reg_x.w = 0x21;
    *reg_y.w = low;
    xr_obj_set_params3();
}

uint16_t tiles() { return cells::rom_w(0, kCopyTiles + 2u * (obj::f(obj::kParameter) & 0x0F)); }

// A distance's step: half of it kept to 16 bits, then a 32nd, at least 1.
uint16_t step_of(uint32_t d) {
    // A distance of 0x8000 becomes 0x4000 and then 0x200, so 64 steps cover it. The 16-bit cut
    // keeps the full value for distances below 0x20000.
    const uint16_t s = static_cast<uint16_t>(static_cast<uint16_t>(d >> 1) >> 5);
    return s == 0 ? 1 : s;
}

}  // namespace

void xr_head_copy_init() {
    // kCopiesToArrive drops by one at each arrival, while kCopiesInFlight is later cleared
    // outright and is the cell the body waits on.
    ++cell(kCopiesInFlight);
    ++cell(kCopiesToArrive);
    copy_script(0xE6);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kCopySprites));
    obj::set_w(obj::kTileSlot, tiles());
    obj::set_w(obj::kProbeTable, kProbeList);
    // The start height, taken before the hops, becomes the height at which the flight ends. The
    // third byte needs its own write because set_w stores two.
    obj::set_w(kTargetY, obj::w(obj::kPosY));
    obj::f(kTargetY + 2) = obj::f(obj::kPosY + 2);
    obj::set_w(obj::kFrameOffset, 0);
    obj::f(obj::kRunFlags) |= 0xD0;
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kProbeEntry) = 0;
    obj::f(obj::kFacing) ^= 1;
    obj::f(kHops) = 2;
}

void xr_head_copy_aim() {
    obj::f(kUpward) = 0;
    obj::f(kLeftward) = 0;
    int32_t dx = static_cast<int32_t>(obj::l(kTargetX)) - static_cast<int32_t>(obj::l(obj::kPosX));
    int32_t dy = static_cast<int32_t>(obj::l(kTargetY)) - static_cast<int32_t>(obj::l(obj::kPosY));
    if (dx < 0) {
        dx = -dx;
        obj::f(kLeftward) = 1;
    }
    if (dy < 0) {
        dy = -dy;
        obj::f(kUpward) = 1;
    }
    obj::set_w(kStepXField, step_of(static_cast<uint32_t>(dx)));
    obj::set_w(kStepYField, step_of(static_cast<uint32_t>(dy)));
    copy_script(0xD8);
    *reg_a.w = 0x2C;
    xr_obj_set_motion_from_table();
}

// Two motions add up here: the fixed step carries the copy toward the target, and the motion
// loaded by xr_head_copy_aim bends that line into an arc. The mask wraps positions to 24 bits.
void xr_head_copy_step() {
    const uint32_t sx = obj::w(kStepXField), sy = obj::w(kStepYField);
    const uint32_t x = obj::l(obj::kPosX), y = obj::l(obj::kPosY);
    obj::set_l(obj::kPosX, (obj::f(kLeftward) == 1 ? x - sx : x + sx) & 0xFFFFFF);
    obj::set_l(obj::kPosY, (obj::f(kUpward) == 1 ? y - sy : y + sy) & 0xFFFFFF);
    xr_obj_accel_y_and_move();
}

void xr_head_copy_task() {
    xr_head_copy_init();
    do {
        *reg_a.w = cell(kSide) != 0 ? 0x35 : 0x34;
        xr_obj_set_motion_from_table();
        // The hop goes on for as long as the map probe leaves Z set.
        do {
            next_frame();
            xr_obj_accel_y_and_move();
            xr_obj_map_probe();
        } while (cells::flag(kFlagZ));
        copy_script(0xCC);
    } while (--obj::f(kHops) != 0);
    copy_script(0xC0);
    wait_frames(0x1F);
    obj::f(obj::kFacing) ^= 1;
    wait_frames(0x1F);
    xr_head_copy_aim();
    for (;;) {
        next_frame();
        xr_head_copy_step();
        // An upward speed is negative, so its top byte is nonzero and the landing test is skipped.
        // Without this, a copy starting at or below its target height would land at once. The test
        // looks at Y alone and never at X.
        if (obj::f(obj::kVelY + 2) != 0) continue;
        if (obj::w(obj::kY) >= obj::w(kTargetY + 1)) break;
    }
    copy_script(0xDE);
    wait_frames(0x5F);
    // The last copy to arrive brings the count to zero and so releases those already waiting.
    --cell(kCopiesToArrive);
    while (cell(kCopiesToArrive) != 0) next_frame();
    copy_script(0xA0);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kHeadSprites));
    obj::set_w(obj::kTileSlot, tiles());
    // This lets the body leave its wait in carry_out_switch while the ten frames of flashing still
    // run.
    cell(kCopiesInFlight) = 0;
    for (obj::f(kHops) = 5; obj::f(kHops) != 0; --obj::f(kHops)) {
        cell(kPaletteSelect) = 3;
        ++cell(kPaletteChanges);
        next_frame();
        cell(kPaletteSelect) = 0;
        ++cell(kPaletteChanges);
        next_frame();
    }
    xr_obj_delete_and_exit();
}

void xr_head_copy_frame() {
    // Setting this bit first keeps the animation update below running even when the copy is out of
    // view.
    obj::f(obj::kRunFlags) |= 0x40;
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    xr_obj_hit_test_kill_other();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

}  // namespace morevant
