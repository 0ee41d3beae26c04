/*
 * Runs the timed target and the form token it releases. The target's task does nothing but step
 * through its phases and set the open byte, while its per-frame handler turns it, releases tokens
 * and reads that byte to decide whether it can be hit. The token aims at slot 0 once and flies
 * until touched; then it changes the form, points the player's task at a new routine and follows
 * the player briefly before it goes.
 */
#include "games/morevant/program/prizes/form_tokens.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kOpen = 0x33, kPhaseFrames = 0x34, kFollow = 0x32;
constexpr uint32_t kSlot0Resume = 0x043E, kSlot51Type = 0x1135;
constexpr uint8_t kTokenStepSelector = 10, kCompanionBox = 24;

// The counter must be 0 on entry, which is why the callers clear it before each phase. The test is
// for equality: a start at 32 with a goal of 24 would wrap round and take 248 frames.
void phase(uint8_t frames) {
    do object_task_wait(0, 0);
    while (++obj::f(kPhaseFrames) != frames);
}

// Leaves the new form in A, where xr_form_token_apply picks it up after its switch; nothing may
// change A in between.
void redirect_player(TranslatedRoutine routine, uint8_t form) {
    cells::set_l(kSlot0Resume, code_address_of(routine));
    *reg_a.w = form;
}

}  // namespace

void xr_timed_target_setup() {
    obj::f(obj::kRunFlags) |= 0x84;
    prize_script(0x20, 0x9E);
    obj::set_w(obj::kY, static_cast<uint16_t>(obj::w(obj::kY) - 3));
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kSparkleFrames));
    obj::set_w(obj::kTileSlot, 0x0100);
    obj::f(kOpen) = 0;
    obj::f(kPhaseFrames) = 0;
    xr_obj_init_hit_points();
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kSpawnPoint) = 0;
    // Bits 0-2 are replaced by 2 and bit 4 is set, so 0xC5 becomes 0xD2. Bit 4 stays set while the
    // target is closed and is cleared for the open phase.
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | 0x12);
}

void xr_timed_target_entry() {
    xr_timed_target_setup();
    phase(kTargetClosedFrames);
    obj::f(obj::kDrawFlags) &= 0xEF;
    obj::f(kOpen) = 1;
    obj::f(kPhaseFrames) = 0;
    phase(kTargetOpenFrames);
    obj::f(obj::kDrawFlags) |= 0x10;
    obj::f(kOpen) = 0;
    obj::f(kPhaseFrames) = 0;
    phase(kTargetLastFrames);
    xr_obj_delete_and_exit();
}

void xr_timed_target_frame() {
    // The timer is tested before this frame's tick, so the value seen here is the one the last
    // tick left.
    if (obj::f(obj::kTimer) == kTokenTimer) {
        *reg_a.w = kFormTokenType;
        xr_spawn_object();
    }
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    // A closed target still turns and animates, but the hit, collision and touch tests below are
    // not reached.
    if (obj::f(kOpen) == 0) return;
    *reg_a.w = obj::f(kOpen);
    xr_obj_hit_by_type();
    xr_obj_collide_and_die();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_form_token_setup() {
    sound_command(kTokenSound);
    prize_script(0x20, 0xF2);
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kRunFlags) |= 0x84;
    obj::f(kOpen) = 0;
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | 0x01);
    // The aim is taken once, at the start; neither the frame handler nor the task takes it again.
    obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_direction_to_player(0));
}

void xr_form_token_frame() {
    *reg_x.w = kCompanionBox;
    xr_obj_contact_companion();
    xr_obj_tick_timer();
    *reg_a.w = kTokenStepSelector;
    xr_obj_step_by_table();
}

void xr_form_token_to_form5() { redirect_player(xr_player_form5_enter, 5); }
void xr_form_token_to_form6() { redirect_player(xr_player_form6_enter, 6); }
void xr_form_token_to_form7() { redirect_player(xr_player_form7_enter, 7); }
void xr_form_token_to_form8() { redirect_player(xr_player_form8_enter, 8); }

void xr_form_token_apply() {
    // Cleared first so that 0 stands for no companion taken. The parameter is written just when
    // slot 51 was in use, so it means something only beside a non-zero type.
    b(kTakenCompanionType) = 0;
    if (b(kSlot51State) != 0) {
        b(kSlot51State) = 0;
        b(kTakenCompanionType) = b(kSlot51Type);
        b(kTakenCompanionParameter) = b(kSlot51Parameter);
    }
    const uint8_t old = b(kFormByte);
    b(kFormBefore) = old;
    // Forms 0 and 1 become 5 and 6, forms 2 and 3 both become 7, and form 4 becomes 8. The form
    // before is already stored, so 2 and 3 can still be told apart.
    switch (old) {
        case 0: xr_form_token_to_form5(); break;
        case 1: xr_form_token_to_form6(); break;
        case 2:
        case 3: xr_form_token_to_form7(); break;
        case 4: xr_form_token_to_form8(); break;
        // Already in forms 5-8: the form and the player's task are kept (a
        // form byte of old << 1 would name no form).
        default: *reg_a.w = old; break;
    }
    b(kFormByte) = *reg_a.b;
    cells::set_w(kFormChangeWord, 0x017E);
    sound_command(kTokenTakenSound);
    prize_script(0x20, 0x5C);
    obj::f(kFollow) = kTokenFollowFrames;
}

void xr_form_token_entry() {
    xr_form_token_setup();
    for (;;) {
        object_task_wait(0, 0);
        // The touch is tested before the reasons to vanish, so a token touched in the same frame
        // that a text task starts still takes effect.
        xr_obj_player_overlap_type();
        if (!cells::flag(kFlagC)) break;
        if (text_task_running() || (obj::f(obj::kRunFlags) & 0x40) == 0) xr_obj_delete_and_exit();
    }
    xr_form_token_apply();
    do {
        object_task_wait(0, 0);
        obj::set_w(obj::kX, cells::w(kPlayerX));
        obj::set_w(obj::kY, cells::w(kPlayerY));
        xr_obj_tick_timer();
    } while (--obj::f(kFollow) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
