// The player's start, main loop, crouch, ground check, jump dispatch, the
// handler table and the base its restarts go back to (player_object.h).
#include "games/morevant/program/player/player_object.h"

#include <initializer_list>

#include "console/kernel/contexts.h"
#include "console/kernel/memory.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/player/player_air.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_motion.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/rules/map_probes.h"
namespace morevant {

using namespace player;

namespace {

// Runs the player as endless loops that give up one frame at each wait, and lets a deeply nested
// routine drop everything and start a loop over. xr_player_start prepares the slot, holds the
// freeze until the start object's state is zero, then lays the base; xr_player_main_loop lays it
// at once. A restart stores the next body in g_next and jumps to g_base, so its caller never gets
// control back. The checks take the movement state code in A, keep it in kMoveState, and use it to
// pick the jump or the fall handler.
constexpr uint32_t kStartObjectState = 0x047D, kStartObjectType = 0x0483;
constexpr uint8_t kStartObject = 0x54;

// The base: the mark at the bottom of the player's task, the context it
// was set on, and the body a jump to it continues at.
console::ContextMark g_base;
// The context that last ran player_run_from_base. player_restart compares it with the current one
// before it jumps.
int g_base_context = -1;
// The body travels through this variable because run_next gets no argument; it must be written
// before the marked call or the jump.
TranslatedRoutine g_next = nullptr;

void run_next(void*) {
    g_next();
    // A body that returns stands still on the spot (none of the player's does).
    for (;;) player_wait();
}

bool down_held() { return (b(kPadHeld) & kDown) != 0; }
bool side_held() { return (b(kPadHeld) & kLeftRight) != 0; }

// The state goes in as a whole word, so the high byte of A is zero; the check reads the low byte.
void ground_check(uint8_t state) {
    *reg_a.w = state;
    xr_player_ground_check();
}

void jump_on_press(uint8_t state) {
    *reg_a.w = state;
    xr_player_jump_on_press();
}

void probe_if_walk_probe() {
    if (b(kWalkProbe) != 0) xr_player_ground_probe();
}

// The position is the contract: the ground check calls entry kMoveState / 2, so the first five
// follow the state codes 0, 2, 4, 6 and 8.
const TranslatedRoutine kHandlers[kPlayerHandlers] = {
    xr_player_fall,
    xr_player_form5_fall,
    xr_player_form6_fall,
    xr_player_form7_jump,
    xr_player_form8_fall,
    xr_nop,
    xr_player_air_shot_begin,
    xr_player_air_shot_wait,
    xr_player_air_shot_hold,
    xr_nop,
    xr_player_air_shot_end,
    xr_nop,
    xr_player_fire_normal,
    xr_player_special_move_0,
    xr_player_special_move_1,
    xr_player_special_move_2,
    xr_player_special_move_3,
    xr_player_special_move_4,
    xr_player_special_move_5,
    xr_player_special_move_6,
};

}  // namespace

void player_wait() { object_task_wait(0, 0); }

// The result can be called without a test: n = 20 or more gives xr_nop, the same routine that
// fills the gaps at 5, 9 and 11.
TranslatedRoutine player_handler(uint32_t n) { return n < kPlayerHandlers ? kHandlers[n] : xr_nop; }

void player_run_from_base(TranslatedRoutine body) {
    g_next = body;
    g_base_context = console::context_current();
    // Each pass runs whatever g_next holds by then, so a jump back to the mark enters the body the
    // restart stored, not the one given here.
    for (;;) console::context_call_marked(g_base, run_next, nullptr);
}

void player_restart(TranslatedRoutine body) {
    // A mark belongs to the stack it was set on. On another context this lays a new base instead,
    // and that call does not return, so the jump below is not reached.
    if (g_base_context != console::context_current() || g_base.context != g_base_context)
        player_run_from_base(body);
    g_next = body;
    console::context_jump(g_base, 1);
}

void xr_player_start() {
    xr_player_init();
    object_task_wait(1, 2);
    b(kStartObjectState) = kObjFirstStart;
    b(kStartObjectType) = kStartObject;
    b(kFreeze) = 1;
    player_wait();
    // With bit 7 of the segment set, two layer cells get a fixed value and the stage's tables are
    // not consulted.
    if ((b(kSegment) & 0x80) != 0) {
        *direct_cell(0x4E) = 0x12;
        *direct_cell(0x50) = 0x12;
    } else {
        xr_player_screen_layers();
    }
    while (b(kStartObjectState) != 0) player_wait();
    b(0x0339) = 0xFF;
    // Replaces the three colours xr_player_init put at 0xF522, 0xF524 and 0xF526; the upload count
    // goes up only after all three are written.
    for (uint32_t i = 0; i < 3; ++i) set_w(0xF522 + 2 * i, cells::rom_w(4, 0x9897 + 2 * i));
    ++b(kPaletteUpload);
    b(kFreeze) = 0;
    ++b(0x02AC);
    player_run_from_base(player_main_loop_body);
}

void xr_player_main_loop() { player_run_from_base(player_main_loop_body); }

void player_main_loop_body() {
    for (;;) {
        // Standing.
        xr_player_stand_reset();
        for (;;) {
            ground_check(0);
            xr_player_ladder();
            xr_player_special_move_trigger();
            xr_player_stun_check();
            if (down_held()) {
                player_wait();
                // The crouch leaves only through a restart, so the standing loop does not go on
                // from here.
                xr_player_crouch();
            }
            jump_on_press(0);
            if (side_held()) {
                player_wait();
                xr_player_walk_start();
                break;
            }
            player_wait();
        }
        // Walking.
        for (;;) {
            // In the shooting pose there is no step, no jump and no test for released sides, so
            // the player stays in the walking loop until the pose ends.
            if (b(kShootingPose) != 0) {
                ground_check(0);
                if (down_held()) {
                    player_wait();
                    xr_player_crouch();
                }
            } else {
                if (b(kWalkSequence3) != 0) obj::f(obj::kScriptWanted) = 3;
                xr_player_walk_step();
                xr_player_stun_check();
                // Checked after the step, so the probe sees the x the player has just moved to.
                ground_check(0);
                if (down_held()) {
                    player_wait();
                    xr_player_crouch();
                }
                jump_on_press(0);
                xr_player_special_move_trigger();
                if (!side_held()) {
                    player_wait();
                    // Back to the outer loop, which resets the stand; the wait above has already
                    // spent this frame.
                    break;
                }
            }
            probe_if_walk_probe();
            player_wait();
        }
    }
}

void xr_player_land() {
    player_sound(0x2C);
    player_restart(player_main_loop_body);
}

void xr_player_crouch() {
    xr_player_crouch_start();
    for (;;) {
        xr_player_ladder();
        xr_player_special_move_trigger();
        xr_player_stun_check();
        ground_check(0);
        if (!down_held()) {
            // One frame passes before the restart, as the base enters the main loop body at once.
            player_wait();
            player_restart(player_main_loop_body);
        }
        if (b(kOnObject) == 0) xr_player_ground_probe();
        xr_player_face_by_pad();
        jump_on_press(0);
        player_wait();
    }
}

void xr_player_jump_on_press() {
    // Stored even when jump is not pressed, so the cell holds the state of the latest check.
    b(kMoveState) = *reg_a.b;
    if (b(kJumpPressed) == 0) return;
    player_wait();
    // The state is read back from the cell, not from A, after the frame's wait. Cases 2 to 8 need
    // no break because their routines never return.
    switch (b(kMoveState)) {
        case 0: xr_player_jump();
        case 2:
            *reg_a.w = 2;
            xr_player_form5_loop();
        case 4: xr_player_form6_jump();
        case 6: xr_player_form7_jump();
        case 8: xr_player_form8_jump();
        default: return;
    }
}

void xr_player_ground_check() {
    b(kMoveState) = *reg_a.b;
    // Both bytes of Y are saved before the probe, for the case of standing on an object below.
    obj::f(kYCopy) = obj::f(obj::kY);
    obj::f(kYCopy + 1) = obj::f(obj::kY + 1);
    xr_player_ground_probe();
    if (!zero()) {
        // On an object the saved Y is put back, so the probe cannot shift the player's height
        // there.
        if (b(kOnObject) != 0) {
            obj::f(obj::kY) = obj::f(kYCopy);
            obj::f(obj::kY + 1) = obj::f(kYCopy + 1);
        }
        *reg_a.w = 1;
        return;
    }
    if (b(kOnObject) == 0) {
        // State 4 gives entry 2, xr_player_form6_fall, which matches case 4 of the jump. A dying
        // player starts no fall, and one on an object does not get this far.
        if (b(kDying) == 0) player_handler(b(kMoveState) / 2u)();
        b(kProbeHit) = cells::scratch_b(kProbeCount) != 0 ? 1 : 0;
    }
    *reg_a.w = cells::scratch_b(kProbeCount);
}

void xr_player_ground_test() {
    b(kMoveState) = *reg_a.b;
    // Being on an object now or before is enough to skip the probe.
    if (b(kOnObject) == 0 && b(kOnObjectBefore) == 0) xr_player_ground_probe();
}

void xr_player_walk_step() {
    const uint8_t entry = rom(kWalkDirections + (b(kPadHeld) & kLeftRight));
    // Bit 7 in the table entry means no step for this combination of left and right; facing and
    // direction then stay as they were.
    if ((entry & 0x80) != 0) return;
    obj::f(obj::kDirection) = obj::f(obj::kFacing) = entry;
    xr_obj_move_x_signed();
    *reg_x.w = kPointFront;
    xr_obj_map_probe_facing();
    // Carry from the probe cancels the step: x returns to the value in kFrameX.
    if (carry()) obj::set_w(obj::kX, w(kFrameX));
}

void xr_player_face_by_pad() {
    const uint8_t index = b(kPadHeld) & kLeftRight;
    const uint8_t entry = rom(kFacings + index);
    if ((entry & 0x80) == 0) obj::f(obj::kFacing) = entry;
    *reg_y.w = index;
}

void xr_obj_set_flags9_mode() { obj::f(obj::kRunFlags) |= *direct_cell(player::kMapMode) != 0 ? 0x30 : 0x10; }

}  // namespace morevant
