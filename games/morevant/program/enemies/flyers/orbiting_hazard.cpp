/*
 * The entry routine records the home point once and then stays in an endless cycle that rebuilds
 * the position from it, so the offsets never accumulate. Contact is handled apart from that, in
 * the per-frame routine. The two share nothing but the object's own fields.
 */
#include "games/morevant/program/enemies/flyers/orbiting_hazard.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"

namespace morevant {

namespace {

constexpr uint32_t kHomeX = 0x2D, kHomeY = 0x2F;

}  // namespace

void xr_orbiter_entry() {
    if (cells::b(kScriptedSegment) != 0) xr_obj_delete_and_exit();
    obj::f(obj::kBoxClass) = 0x10;
    enemy::set_params(0x21, 0xB8);
    obj::f(obj::kDrawFlags) |= 3;
    obj::f(obj::kRunFlags) |= 0x80;
    obj::set_w(kHomeX, obj::w(obj::kX));
    obj::set_w(kHomeY, obj::w(obj::kY));
    obj::set_w(obj::kX, obj::w(kHomeX) + 0x38);
    obj::set_w(obj::kY, obj::w(kHomeY) + 0x3C);
    xr_orbiter_cycle();
}

void xr_orbiter_cycle() {
    for (;;) {
        // Each difficulty level has two pauses, chosen by the variant: level 2 with variant 1
        // reads entry 5.
        enemy::wait_frames(cells::rom_b(0, kOrbiterPauses + 2u * cells::b(enemy::kDifficultyLevel) + obj::f(obj::kParameter)));
        xr_obj_tick_timer();
        // The offset tables hold words, so the frame number is doubled: frame 3 reads offset 6,
        // and the sound at offset 8 belongs to frame 4.
        const uint32_t a = 2u * obj::f(obj::kGfxWanted);
        obj::set_w(obj::kX, obj::w(kHomeX) + cells::rom_w(0, kOrbiterOffsetsX + a));
        obj::set_w(obj::kY, obj::w(kHomeY) + cells::rom_w(0, kOrbiterOffsetsY + a));
        if (a == 8) sound_command(0x40);
    }
}

void xr_orbiter_frame() {
    xr_obj_hit_test_kill_other();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_delete_if_past_left();
}

}  // namespace morevant
