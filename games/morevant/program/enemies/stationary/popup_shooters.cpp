/*
 * The shooter's attack is a chain of routines that call forward and do not return: trigger,
 * wind-up, hold, fire, hide, restart. kPhase and kPhaseCount record the place in the chain, so a
 * hit, which runs on a base of its own, can shake the shooter and go on from there. The active
 * count goes up when the trigger fires and comes down in xr_popup_hide or in xr_popup_frame.
 * Pellets start in one entry routine, and their kParameter chooses between a burst piece and a
 * flying one.
 */
#include "games/morevant/program/enemies/stationary/popup_shooters.h"

#include <array>

#include "console/kernel/contexts.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/program_entries.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/rules/score.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

// Shooter fields.
constexpr uint32_t kWander = 0x0F, kSavedVariant = 0x31, kShakes = 0x32, kHomeX = 0x33, kHomeY = 0x35;
constexpr uint32_t kWanderLeft = 0x37, kWanderSelector = 0x38, kPhase = 0x39, kPhaseCount = 0x3A;
// kDelay is used as a byte in the recoil and as a word in the hiding wait, where its high byte
// covers kMarkers. xr_popup_init clears the markers before they are counted again.
constexpr uint32_t kDelay = 0x3B, kMarkers = 0x3C, kSavedX = 0x2D, kSavedY = 0x2F;
// Pellet field.
constexpr uint32_t kFlight = 0x3B;
constexpr uint16_t kProbeListA = 0x4765, kProbeListB = 0x4785;
constexpr uint8_t kMarkerStep = 0x71, kScriptDone = 0x70;

// The base of each shooter task, by slot.
struct Base {
    console::ContextMark mark;
    int context = -1;
    TranslatedRoutine next = nullptr;
};
std::array<Base, kObjectSlots> g_bases;

Base& base_of_task() { return g_bases[static_cast<size_t>(object_slot_of_address(*reg_d))]; }

// Runs above the base's mark. A jump to the mark drops everything called from here, and the loop
// in run_from_base then calls the new next.
void run_next(void*) {
    base_of_task().next();
    enemy::wait_forever();
}

// `body` as the bottom of this task; a restart jumps back here.
[[noreturn]] void run_from_base(TranslatedRoutine body) {
    Base& b = base_of_task();
    b.next = body;
    b.context = console::context_current();
    for (;;) console::context_call_marked(b.mark, run_next, nullptr);
}

[[noreturn]] void restart_main() {
    // The slot's base may have been set by another task, and a jump to a mark outside the running
    // context would be wrong. In that case this task gets a new base instead.
    Base& b = base_of_task();
    if (b.context != console::context_current() || b.mark.context != b.context) run_from_base(xr_popup_main);
    b.next = xr_popup_main;
    console::context_jump(b.mark, 1);
}

bool on_screen() { return (obj::f(obj::kRunFlags) & 0x40) != 0; }

void spawn_pellet() {
    *reg_a.w = kPelletType;
    xr_spawn_object();
}

// kPhaseCount is left as it was, so the phase goes on with the frames it had left. Phase 0 must
// not come here, as it would fall to the default and fire; hit_body tests for it first.
[[noreturn]] void resume_phase() {
    switch (obj::f(kPhase)) {
        case 1: xr_popup_hold_a();
        case 2: xr_popup_fire_a();
        case 3: xr_popup_hold_b();
        default: xr_popup_fire_b();
    }
}

[[noreturn]] void hit_body() {
    if (obj::f(obj::kHitPoints) == 0) xr_popup_destroyed();
    if (obj::f(kPhase) != 0) xr_popup_recoil();
    // A hit during the wind-up has no phase to resume, so the attack starts again after 30 frames.
    // Markers already counted are kept.
    wait_frames(30);
    xr_popup_start_attack();
}

void hit_body_entry() { hit_body(); }
void main_entry() { xr_popup_main(); }

}  // namespace

void xr_popup_entry() { run_from_base(main_entry); }

void xr_popup_main() {
    xr_popup_init();
    *reg_a.w = 0x12;
    xr_obj_set_vel_x_from_table();
    for (;;) {
        next_frame();
        if (on_screen()) xr_popup_wait_trigger();
        cells::set_carry(false);
        xr_obj_check_on_screen();
        if (cells::flag(kFlagC)) xr_obj_delete_and_exit();
    }
}

void xr_popup_init() {
    if (cells::b(enemy::kStageNumber) == 0) obj::f(obj::kDrawFlags) = 1;
    obj::f(obj::kRunFlags) = 0x10;
    obj::f(kMarkers) = 0;
    // Home is taken from the current position on every restart. xr_popup_hide_and_restart
    // therefore puts the shooter back before it jumps, or home would move along with the
    // wandering.
    obj::set_w(kHomeX, obj::w(obj::kX));
    obj::set_w(kHomeY, obj::w(obj::kY));
    obj::set_w(obj::kProbeTable, kProbeListA);
    obj::f(kWanderSelector) = 4;
    obj::f(kWanderLeft) = 0x40;
    obj::f(obj::kFacing) = 1;
    xr_obj_init_hit_points();
    obj::f(kPhase) = 0;
    set_params(0x21, 0xCA);
    xr_obj_set_tile_base_by_stage();
}

void xr_popup_wait_trigger() {
    for (;;) {
        xr_obj_tick_timer();
        xr_obj_delete_if_flag_clear();
        if (cells::b(kShootersOut) != 0) xr_obj_delete_and_exit();
        *reg_a.w = 0x12;
        xr_obj_near_target_x();
        // With a limit of 2, a count of 0 or 1 lets this shooter out and a count of 2 keeps it
        // waiting.
        if (!cells::flag(kFlagC) &&
            cells::b(kShooterCount) < cells::rom_b(0, kPopupLimits + cells::b(enemy::kDifficultyLevel)))
            break;
        next_frame();
    }
    ++cells::b(kShooterCount);
    set_params(0x21, 0xCC);
    xr_popup_start_attack();
}

void xr_popup_start_attack() {
    sound_command(0x49);
    xr_obj_activate();
    // Firing overwrites kParameter to choose the pellets, so the variant is kept here and put back
    // before the restart.
    obj::f(kSavedVariant) = obj::f(obj::kParameter);
    if (obj::f(obj::kParameter) < 2) xr_popup_windup_a();
    xr_popup_windup_b();
}

void xr_popup_windup_a() {
    do {
        next_frame();
        xr_obj_count_marker();
        xr_obj_tick_timer();
    } while (obj::f(kMarkers) != 2);
    set_params(0x21, 0xCE);
    ++obj::f(kPhase);
    // Counted down before the test, 0 gives 256 frames of holding.
    obj::f(kPhaseCount) = 0;
    xr_popup_hold_a();
}

void xr_popup_hold_a() {
    do {
        next_frame();
        xr_obj_tick_timer();
        if (!on_screen()) xr_popup_hide_and_restart();
    } while (--obj::f(kPhaseCount) != 0);
    ++obj::f(kPhase);
    obj::f(kPhaseCount) = 60;
    xr_popup_fire_a();
}

void xr_popup_fire_a() {
    do {
        next_frame();
        *reg_a.w = 0xFC;
        xr_obj_add_timer();
        if (!on_screen()) xr_popup_hide_and_restart();
    } while (--obj::f(kPhaseCount) != 0);
    xr_popup_fire_fan();
    xr_popup_hide_and_restart();
}

void xr_popup_windup_b() {
    // Cycle B probes the map with its own list while it wanders; xr_popup_init sets list A again.
    obj::set_w(obj::kProbeTable, kProbeListB);
    do {
        next_frame();
        xr_obj_count_marker();
        xr_obj_tick_timer();
    } while (obj::f(kMarkers) != 3);
    // Cycle B takes phases 3 and 4, so that resume_phase can tell the cycles apart by kPhase
    // alone.
    obj::f(kPhase) = 3;
    obj::f(kPhaseCount) = 0;
    xr_popup_hold_b();
}

void xr_popup_hold_b() {
    do {
        next_frame();
        xr_obj_tick_timer();
    } while (--obj::f(kPhaseCount) != 0);
    ++obj::f(kPhase);
    set_params(0x21, 0xD4);
    obj::f(kPhaseCount) = 60;
    xr_popup_fire_b();
}

void xr_popup_fire_b() {
    do {
        next_frame();
        xr_obj_tick_timer();
    } while (--obj::f(kPhaseCount) != 0);
    xr_popup_fire_fan();
    // The fan left kParameter at 0, the burst pieces; 1 makes the next eight flying pieces, with
    // facings 0 to 7.
    ++obj::f(obj::kParameter);
    obj::f(obj::kFacing) = 0;
    for (int i = 0; i < 8; ++i) {
        spawn_pellet();
        ++obj::f(obj::kFacing);
    }
    xr_popup_hide_and_restart();
}

// Makes five burst pieces with facings 0 to 4. It leaves kParameter at 0 and kFacing at 5, and
// xr_popup_fire_b builds on the first and resets the second.
void xr_popup_fire_fan() {
    obj::f(obj::kDrawFlags) = 0;
    obj::f(obj::kRunFlags) = 0x10;
    obj::f(obj::kParameter) = 0;
    obj::f(obj::kSpawnPoint) = 4;
    obj::f(obj::kFacing) = 0;
    sound_command(0x4E);
    for (int i = 0; i < 5; ++i) {
        spawn_pellet();
        ++obj::f(obj::kFacing);
    }
}

void xr_obj_count_marker() {
    if (obj::f(obj::kTimer) != kMarkerStep) return;
    ++obj::f(kMarkers);
    // Takes the marker value away so that it is not counted again next frame, and starts the
    // script over. Callers tick the timer after this call.
    obj::f(obj::kTimer) = 1;
}

void xr_popup_hide_and_restart() {
    xr_popup_hide();
    do {
        next_frame();
        xr_obj_delete_if_flag_clear();
        // This wait counts a whole word, as the table's delays are words; the 60 frames further
        // down need a byte.
        obj::set_w(kDelay, obj::w(kDelay) - 1);
    } while (obj::w(kDelay) != 0);
    obj::set_w(obj::kX, obj::w(kHomeX));
    obj::set_w(obj::kY, obj::w(kHomeY));
    set_params(0x21, 0xCC);
    obj::f(obj::kDrawFlags) |= 0x10;
    obj::f(kDelay) = 60;
    do {
        next_frame();
        xr_obj_delete_if_flag_clear();
    } while (--obj::f(kDelay) != 0);
    obj::f(obj::kDrawFlags) &= 0xEF;
    obj::f(obj::kParameter) = obj::f(kSavedVariant);
    restart_main();
}

void xr_popup_hide() {
    // Must come before the deletion below, which does not return, or the count would stay one too
    // high and hold other shooters back.
    --cells::b(kShooterCount);
    if (cells::b(enemy::kStageNumber) != 0) xr_obj_delete_and_exit();
    xr_obj_set_tile_base_by_stage();
    obj::f(obj::kRunFlags) = 0x10;
    obj::f(obj::kDrawFlags) = 0;
    obj::set_w(kDelay, cells::rom_w(0, kPopupHiddenDelays + 2u * cells::b(enemy::kDifficultyLevel)));
}

// The hit task makes its own base, so a restart from it has a mark in its own context to jump to.
void xr_popup_hit() { run_from_base(hit_body_entry); }

void xr_popup_recoil() {
    xr_obj_activate();
    obj::f(kShakes) = 2;
    // Three frames one way and three back. The two flips restore kDirection, for example 5 to 4 to
    // 5, so a wander under way keeps its course.
    for (int shake = 0; shake < 2; ++shake) {
        obj::f(kDelay) = 3;
        do {
            next_frame();
            xr_obj_move_x_signed();
        } while (--obj::f(kDelay) != 0);
        obj::f(obj::kDirection) ^= 1;
    }
    resume_phase();
}

void xr_popup_destroyed() {
    add_death_score(kPopupScore);
    sound_command(0x3B);
    obj::f(obj::kFacing) = obj::f(obj::kDirection);
    // Put back by xr_popup_hide through xr_obj_set_tile_base_by_stage. On stage 0 a destroyed
    // shooter thus returns like any other, with hit points set anew by xr_popup_init.
    obj::set_w(obj::kTileSlot, 0);
    set_params(0x20, 0x78);
    do {
        next_frame();
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kScriptDone);
    xr_popup_hide_and_restart();
}

void xr_obj_set_tile_base_by_stage() {
    obj::set_w(obj::kTileSlot, cells::b(enemy::kStageNumber) != 0 ? 0x0190 : 0x0120);
}

void xr_popup_frame() {
    if (cells::b(kShootersOut) != 0 || !on_screen()) {
        // The count is lowered here because this way out does not pass through xr_popup_hide. The
        // return keeps the contact tests off a slot already released.
        --cells::b(kShooterCount);
        xr_obj_release();
        return;
    }
    xr_popup_wander();
    *reg_a.w = 0;
    xr_obj_group_a_hit_state_by_class();
    xr_obj_collide_class_and_die();
    *reg_x.w = 0;
    xr_obj_touch_player();
}

// One state is run per frame: 0 waits, 2 picks a direction, 4 steps, then back to 0. The first
// wait after a restart is set to 0x40 frames, later ones to 0x20.
void xr_popup_wander() {
    if ((obj::f(obj::kParameter) & 1) != 0 || obj::f(kPhase) == 0) return;
    switch (obj::f(kWander)) {
        case 4: return xr_popup_wander_step();
        case 2: return xr_popup_wander_pick();
        case 0: return xr_popup_wander_wait();
        default: return;
    }
}

void xr_popup_wander_wait() {
    if (--obj::f(kWanderLeft) == 0) obj::f(kWander) = 2;
}

void xr_popup_wander_pick() {
    obj::f(kWander) = 4;
    *reg_a.w = obj::f(kWanderSelector);
    xr_random_scaled();
    const uint8_t a = *reg_a.b;
    obj::f(obj::kDirection) = a;
    // Odd directions last 84 frames and even ones 60.
    obj::f(kWanderLeft) = (a & 1) != 0 ? 0x54 : 0x3C;
    // The pick shifts the selector for the next pick. The sum wraps at a byte, so a table entry of
    // 0xFF lowers it by one. The table has eight bytes before the next one, so the direction must
    // be 0 to 7.
    obj::f(kWanderSelector) = static_cast<uint8_t>(obj::f(kWanderSelector) + cells::rom_b(0, kWanderSteps + a));
}

void xr_popup_wander_step() {
    obj::set_w(kSavedX, obj::w(obj::kX));
    obj::set_w(kSavedY, obj::w(obj::kY));
    *reg_a.w = 0x2E;
    xr_obj_step_by_table();
    *reg_x.w = static_cast<uint16_t>(4 * obj::f(obj::kDirection));
    xr_obj_map_probe_at_index();
    // Carry means the map blocks the step, and both axes go back. The count below still runs, so a
    // blocked shooter stands still until its time is up and then picks again.
    if (cells::flag(kFlagC)) {
        obj::set_w(obj::kX, obj::w(kSavedX));
        obj::set_w(obj::kY, obj::w(kSavedY));
    }
    if (--obj::f(kWanderLeft) == 0) {
        obj::f(kWander) = 0;
        obj::f(kWanderLeft) = 0x20;
    }
}

void xr_pellet_entry() {
    if (cells::b(enemy::kStageNumber) == 0) ++obj::f(obj::kDrawFlags);
    obj::f(obj::kRunFlags) = 0x10;
    // The shift drops the top bit, so 0 and 0x80 are both burst pieces.
    if (static_cast<uint8_t>(obj::f(obj::kParameter) << 1) == 0) xr_pellet_burst();
    xr_pellet_fly();
}

void xr_pellet_burst() {
    wait_frames(cells::rom_b(0, kPelletDelays + obj::f(obj::kDirection)));
    // Piece 4 stays where it was made. The others double their direction before the move, so piece
    // 3 moves by entry 6.
    if (obj::f(obj::kDirection) != 4) {
        obj::f(obj::kDirection) = static_cast<uint8_t>(obj::f(obj::kDirection) << 1);
        *reg_a.w = 0x0C;
        *reg_x.w = 0x30;
        xr_obj_move_by_table();
    }
    xr_obj_activate_collidable();
    obj::f(obj::kScriptWanted) = 0x19;
    set_params(0x21, 0xD0);
    xr_obj_set_tile_base_by_stage();
    do next_frame();
    while (cells::b(kBurstPiecesOut) == 0 && obj::f(obj::kTimer) != kScriptDone);
    xr_obj_delete_and_exit();
}

void xr_pellet_fly() {
    xr_obj_activate_collidable();
    set_params(0x21, 0xD2);
    xr_obj_set_tile_base_by_stage();
    // 0xC0 frames here and 0x40 below make 256 steps in all; the flight is split so that the last
    // 64 run with draw bit 0x10 set.
    obj::f(kFlight) = 0xC0;
    do {
        next_frame();
        *reg_a.w = 0x2C;
        xr_obj_step_by_table();
    } while (--obj::f(kFlight) != 0);
    obj::f(obj::kDrawFlags) |= 0x10;
    obj::f(kFlight) = 0x40;
    do {
        next_frame();
        *reg_a.w = 0x2C;
        xr_obj_step_by_table();
    } while (--obj::f(kFlight) != 0);
    xr_obj_delete_and_exit();
}

void xr_pellet_frame() {
    xr_obj_tick_timer();
    if (obj::f(obj::kParameter) != 0) {
        *reg_a.w = *reg_x.w = 2;
        xr_obj_contact_companion();
        xr_obj_update_and_collide();
        *reg_x.w = 1;
        xr_obj_touch_player();
        xr_obj_delete_unless_flag();
        return;
    }
    // A burst piece has no contact until its graphics request is cleared.
    if (obj::f(obj::kGfxWanted) != 0) return;
    *reg_a.w = *reg_x.w = 0x22;
    xr_obj_contact_companion();
    xr_obj_update_and_collide();
    *reg_x.w = 0;
    xr_obj_touch_player();
}

}  // namespace morevant
