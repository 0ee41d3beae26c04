/*
 * Flies a shell at the player for a fixed time, then replaces it with a ring of fragments. The
 * main routines move the objects, while the hooks handle animation and contact. The fragments take
 * nothing from the shell but its position, and each gets its direction from its number in the
 * loop.
 */
#include "games/morevant/program/bosses/four_part/shell.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::set_params;

constexpr uint8_t kShellMotion = 0x56, kFragmentMotion = 0x58;

void step(uint8_t motion) {
    *reg_a.w = motion;
    xr_obj_step_by_table();
}

}  // namespace

void xr_obj_boss_shell_main() {
    sound_command(0x60);
    // Taken once, before the first step, so the 51 steps follow one line and don't track the
    // player.
    obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_direction_to_player(0));
    obj::f(obj::kRunFlags) = 0x80;
    set_params(0x22, 0x32);
    for (int i = 0; i < 51; ++i) {
        next_frame();
        step(kShellMotion);
    }
    set_params(0x22, 0x34);
    boss::wait_frames(28);
    xr_obj_burst_into_fragments();
    xr_obj_delete_and_exit();
}

void xr_obj_boss_shell_hook() {
    xr_obj_tick_timer();
    xr_obj_update_and_collide();
    *reg_x.w = 0x10;
    xr_obj_contact_companion();
}

void xr_obj_burst_into_fragments() {
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    for (int k = 7; k >= 0; --k) {
        cells::scratch_b(0x2F) = static_cast<uint8_t>(k);
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        // A zero address or one with the top bit set means no slot was given. Only that fragment
        // is dropped: if the call for k = 5 fails, 4 to 0 are still tried.
        if ((slot & 0x8000) != 0 || slot == 0) continue;
        obj::at(slot, obj::kState) = kObjFirstStart;
        obj::at(slot, obj::kType) = kBossFragmentType;
        obj::set_at_w(slot, obj::kX, x);
        obj::set_at_w(slot, obj::kY, y);
        obj::at(slot, obj::kDirection) = static_cast<uint8_t>(k);
    }
}

void xr_obj_boss_fragment_main() {
    obj::f(obj::kRunFlags) = 0x80;
    set_params(0x22, 0x36);
    for (;;) {
        next_frame();
        step(kFragmentMotion);
        xr_obj_delete_if_flag_clear();
    }
}

void xr_obj_boss_fragment_hook() {
    xr_obj_tick_timer();
    xr_obj_update_and_collide();
    *reg_x.w = 0x12;
    xr_obj_contact_companion();
    xr_obj_player_overlap_type_entry();
    // Carry set means no overlap, so the fragment flies on. On a touch the hold is set up before
    // the release gives the slot up.
    if (cells::flag(kFlagC)) return;
    cells::b(kPlayerHeld) = 1;
    cells::b(kPlayerHeldCount) = 4;
    cells::b(kSlot52State) = 0;
    cells::b(kPlayerHeldClear) = 0;
    xr_obj_release();
}

}  // namespace morevant
