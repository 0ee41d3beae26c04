// The grappler, list-A type 12 (grappler12.h).
#include "games/tallowmere/program/enemies/grappler12.h"

#include "games/tallowmere/data/animations/grab_enemy_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace tallowmere {

namespace {

using namespace grappler;

// Runs one grappler for one call, working on the slot that grappler_update() takes from A0 into
// the shared g. The routine byte leads from setup to play, where an action is drawn from the
// target's distance and advanced by its sub-state. Hits and lost vitality switch to the reaction
// branches, which either return to play or go on to removal. The helpers read and write the slot
// through g, so none of them may run before grappler_update() has set it.
constexpr uint16_t kHitSound = 99;
constexpr uint16_t kSparkType = 148;
constexpr uint8_t kFacingLeft = 32;

ObjectRun g;

// Variant bytes 2 and 4 select records 1 and 2; any other value, such as 3, falls back to record
// 0, so the index stays inside the table.
const GrapplerVariant& variant_of() {
    const uint8_t v = g.b(variant);
    return kGrapplerVariants[v == 2 ? 1 : v == 4 ? 2 : 0];
}
// Left means exactly 32; any other flip value counts as right.
bool facing_left() { return g.b(obj::flip) == kFacingLeft; }
uint32_t table(int s) { return grappler_anim_table(s); }
void draw_me() { g.call(draw_list3_add); }
void step(uint8_t s) { g.set_b(obj::sub_state, s); }
// Counts first and returns the new value, so a timer set to 10 reaches zero on the tenth call. The
// byte wraps: starting from 0 it goes to 255 and needs 256 calls.
uint8_t timer_down() {
    const uint8_t left = static_cast<uint8_t>(g.b(timer) - 1);
    g.set_b(timer, left);
    return left;
}
// The neutral contact state. Actions put it back when they open, and punch() does so on each call,
// so that the values of a blow last no longer than its signal.
void plain_flags() {
    g.set_b(obj::hit_flags, 3);
    g.set_b(obj::hit_reaction, 0);
}

// The target's and the striker's records; a pointer that names no player
// record reads player 1's.
uint32_t record_or_first(uint32_t record) {
    const uint32_t r = player_record_at(record);
    return r != 0 ? r : a5_address(kPlayerRecord1);
}
uint32_t target_record() { return record_or_first(g.l(target)); }
uint32_t striker_record() { return record_or_first(g.l(striker)); }

// A list-F type-20 puff: D0-D2 the position, D3 the parameter, D4 the spread.
void puff(int16_t dx, int16_t dz, uint16_t parameter, int16_t spread) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(g.x() + dx));
    m68k_set_low_w(M68kRegs.D1, g.w(obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(g.z() + dz));
    m68k_set_low_w(M68kRegs.D3, parameter);
    m68k_set_low_w(M68kRegs.D4, static_cast<uint16_t>(spread));
    g.call(spawn_f_type20);
}

// ---- Facing and the action choice ---------------------------------------------------

void face() {
    // The nearest player's record comes back in A1 and is read at once, before another call can
    // change the register. At equal x the body turns left.
    g.call(target_player_nearest);
    const uint32_t record = M68kRegs.A1;
    g.set_l(target, record);
    g.set_b(obj::flip, obj_w(record, obj::x_pixel) <= g.w(obj::x_pixel) ? kFacingLeft : 0);
}

// Draws the next action for the target kept by the last face(), so that must have run before. The
// row is 3 * distance + depth and the column a draw from 0 to 15: with dx 80 and dz -20, distance
// is 1 and depth is 2, which gives row 5.
void choose() {
    const uint32_t t = target_record();
    const int32_t dx = g.x() - obj_ws(t, obj::x_pixel);
    const int32_t dz = g.z() - obj_ws(t, obj::z_pixel);
    const int distance = in_window(dx, 64) ? 0 : in_window(dx, 112) ? 1 : 2;
    const int depth = in_window(dz, 8) ? 1 : static_cast<int16_t>(dz) > 8 ? 0 : 2;
    const GrapplerPair pair = kGrapplerActions[3 * distance + depth][random_draw(kRandom16, 9041) & 15];
    g.set_b(timer, pair.timer);
    g.set_b(obj::direction, pair.code);
    // Codes below 8 are walking directions; from 8 up, the action is the code less 7, so 9 becomes
    // action 2.
    if (pair.code < 8) {
        g.set_b(action, kGrapplerWalk);
        g.call_d0(obj_set_motion_table_b, variant_of().walk_motion);
        // The table's vx serves a body facing left and is negated for the right. This uses the
        // flip as it stood on entry, since face() renews it further down.
        if (!facing_left()) g.set_w(obj::vx, static_cast<uint16_t>(-g.ws(obj::vx)));
    } else {
        g.set_b(action, pair.code - 7u);
    }
    face();
    // Tested last, so that leaving replaces whatever was drawn. Patience has to fall below zero,
    // or six grabs must have been started. The flag latches the decision: a grappler that is hit
    // on its way out returns to leaving at its next choice.
    if (g.b(gives_up) == 1 || g.ws(patience) < 0 || g.b(attempts) == 6) {
        g.set_b(gives_up, 1);
        g.set_b(action, kGrapplerLeaves);
    }
}

// The sub-state is cleared before choosing so that the new action begins with its opening step. A
// walking value of 1 lets walk() carry on with the running animation instead of restarting it.
void next_action(uint8_t walking_now) {
    step(0);
    g.set_b(walking, walking_now);
    choose();
}

// ---- Reactions ------------------------------------------------------------------------

void react(GrapplerBranch branch) {
    // Both inner steps are cleared because each branch of routine 4 does its opening work at step
    // 0.
    g.set_b(obj::routine, 4);
    g.set_b(obj::sub_state, branch);
    g.set_b(obj::sub_state2, 0);
    g.set_b(obj::sub_state3, 0);
}
void death() {
    react(kGrapplerDeath);
    g.sound(kHitSound);
}

void hit_test() {
    g.set_b(obj::hit_mirror, g.b(obj::flip));
    g.call(obj_hit_check);
    const uint16_t result = g.w(obj::hit_result);
    if (result == 0) return;
    // Bits 8 and 9 of the result select the striker, with player records 0x100 apart: 0x100 means
    // the second record.
    g.set_l(striker, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (result & 0x300))));
    if ((result & kHitDamageMark) != 0) {
        const uint16_t code = result & 15;
        // These two codes are handled before the vitality test, so the item is handed over even if
        // the same hit used up the vitality.
        if (code == 4 || code == 5) {
            g.set_b(item_kind, code == 4 ? 0 : 3);
            return react(kGrapplerHandOver);
        }
    }
    if (g.w(obj::vitality) == 0) return death();
    // A touch without damage leaves the action running and makes just a spark. A set carry means
    // that no slot was obtained, and the spark is dropped.
    if ((result & kHitDamageMark) == 0 && (result & kHitTouched) != 0) {
        obj_alloc_f();
        if (m68k_cs()) return;
        const uint32_t s = M68kRegs.A1;
        obj_set_b(s, obj::active, 1);
        obj_set_w(s, obj::type, kSparkType);
        obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(g.x() + g.ws(spark_x)));
        obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(g.y() + g.ws(spark_y)));
        obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(g.z() - 1));
        return;
    }
    g.sound(kHitSound);
    // A body hit during its grab is knocked up, in any other action it staggers. The flash also
    // holds off further hit tests while it counts down in play.
    g.set_b(flash, 3);
    react(g.b(action) == kGrapplerGrab ? kGrapplerKnocked : kGrapplerStagger);
}

// ---- The grab ---------------------------------------------------------------------------

// The catch: a standing player in the window in front of the body.
bool grab_test() {
    const uint32_t t = target_record();
    // The catch is centred 32 pixels in front of the body, so at x 100 facing right the player
    // must be within 12 of x 132 and within 5 in depth.
    const int16_t reach = static_cast<int16_t>(g.x() + (facing_left() ? -32 : 32));
    // A player whose word +92 is set, or any player while the no-harm byte
    // is set, is not seized.
    if (obj_b(t, obj::active) == 0 || obj_b(t, prh::kAttackPass) != 0 || obj_b(t, obj::routine) != 2 ||
        obj_w(t, obj::y_pixel) != 0 || obj_w(t, prh::kHeavy) != 0 || a5_b(kStageEndSignal) != 0 ||
        !in_window(reach - obj_ws(t, obj::x_pixel), 12) || !in_window(g.z() - obj_ws(t, obj::z_pixel), 5)) {
        g.set_b(holding, 0);
        return false;
    }
    // At least 1 point is taken, even where the player's word 68 exceeds the attack: 20 against 25
    // still costs 1. The vitality stops at 0 instead of going negative.
    int32_t damage = g.ws(obj::attack) - obj_ws(t, 68);
    if (damage < 1) damage = 1;
    const int32_t left = obj_ws(t, obj::vitality) - damage;
    obj_set_w(t, obj::vitality, static_cast<uint16_t>(left <= 0 ? 0 : left));
    {
        // A0 is kept across the recorder's call, so it still holds its earlier value afterwards.
        const int32_t kept_a0 = static_cast<int32_t>(M68kRegs.A0);
        recorder_note_miss();
        M68kRegs.A0 = static_cast<uint32_t>(kept_a0);
    }
    // One long write fills the routine byte and the three after it, lowest byte first, so the
    // player enters the held state in one step.
    obj_set_l(t, obj::routine, 0x00020404);  // 4, 4, 2, 0
    obj_set_l(t, 88, g.o);
    // Turns the player toward the body. throw_player() later reads this flip to throw the player
    // the opposite way.
    obj_set_b(t, obj::flip, g.x() < obj_ws(t, obj::x_pixel) ? kFacingLeft : 0);
    g.set_b(holding, 1);
    return true;
}

// One puff in eight phases, placed 16 pixels behind the body. The parameter is 0 or 1 when facing
// left and 128 or 129 when facing right.
void trail_puff() {
    if ((g.phase() & 7) != 0) return;
    const bool left = facing_left();
    const uint16_t bit = random_draw(kRandom16, 5527) & 1;
    puff(left ? 16 : -16, 0, static_cast<uint16_t>(left ? bit : bit + 128), left ? 16 : -16);
}

void hold() {
    // The player is placed from the position before this call's move, 40 pixels in front and one
    // unit less in depth.
    const uint32_t t = target_record();
    obj_set_l(t, 88, g.o);
    obj_set_w(t, obj::x_pixel, static_cast<uint16_t>(g.x() + (facing_left() ? -40 : 40)));
    obj_set_w(t, obj::z_pixel, static_cast<uint16_t>(g.z() - 1));
    // Classes above 4 use the first height, which keeps the index inside the table.
    const uint8_t cls = obj_b(t, 54) & 15;
    obj_set_w(t, obj::y_pixel, static_cast<uint16_t>(g.y() + kGrapplerHeldHeight[cls <= 4 ? cls : 0]));
    const int16_t camera = a5_rw_s(kCameraX);
    // The body stops 64 pixels short of the edge it faces while still holding the player. With the
    // camera at 1000, a run to the right halts once x exceeds 1320.
    const bool room = facing_left() ? g.x() - 64 > camera
                                    : static_cast<uint16_t>(g.x() + 64) <= static_cast<uint16_t>(camera + 384);
    if (room) g.call(obj_move_x);
}

void throw_player() {
    const uint32_t t = target_record();
    // A player facing left is thrown right and the reverse, which is away from the body because
    // grab_test() turned the two to face each other.
    const bool mirrored = obj_b(t, obj::flip) != 0;
    obj_set_b(t, obj::contact_effect, 1);
    obj_set_l(t, obj::vz, 0);
    obj_set_w(t, obj::vy, 512);
    obj_set_w(t, obj::ay, static_cast<uint16_t>(-48));
    obj_set_w(t, obj::vx, static_cast<uint16_t>(mirrored ? 768 : -768));
    obj_set_w(t, obj::ax, 0);
    // Lowest byte first again, so the routine is 4 and the byte after it 12.
    obj_set_l(t, obj::routine, 0x00000C04);  // 4, 12, 0, 0
}

// ---- Actions (routine 2) ------------------------------------------------------------------

void walk() {
    // The opening step runs on into the countdown, so a walk with timer 20 makes 19 moves and
    // spends its last call choosing.
    if (g.b(obj::sub_state) == 0) {
        plain_flags();
        if (g.b(walking) != 1) g.anim_set(table(kGrapplerStandWalk), 0);
        step(2);
    }
    if (timer_down() == 0) {
        step(0);
        g.set_b(walking, 1);
        return choose();
    }
    g.anim_step();
    g.call(obj_move_xz);
}

void punch() {
    switch (g.b(obj::sub_state)) {
    case 0:
        plain_flags();
        g.call_d0(obj_set_attack, variant_of().punch_attack);
        g.set_w(spark_x, static_cast<uint16_t>(facing_left() ? -60 : 60));
        g.set_w(spark_y, 30);
        g.anim_set(table(kGrapplerPunch), 0);
        step(2);
        return;
    default:
        plain_flags();
        // The striking values hold just while the animation's signal byte is set; plain_flags()
        // above withdraws them on the first call without it.
        if (g.b(obj::anim_signal + 1) != 0) {
            g.set_b(obj::hit_flags, 7);
            g.set_b(obj::hit_reaction, 4);
            g.set_b(obj::contact_effect, 0);
        }
        if (!g.anim_step()) return;
        // A grappler whose vitality is gone when the blow ends dies here instead of choosing
        // again.
        if (g.w(obj::vitality) != 0) return next_action(0);
        return death();
    }
}

void grab() {
    const GrapplerVariant& v = variant_of();
    switch (g.b(obj::sub_state)) {
    case 0:
        plain_flags();
        g.set_b(holding, 0);
        g.set_b(obj::contact_effect, 1);
        // Counted at the start, so a grab that misses also brings the sixth attempt nearer.
        g.set_b(attempts, g.b(attempts) + 1u);
        g.set_w(obj::ax, 0);
        g.call_d0(obj_set_attack, v.grab_attack);
        // The speed is set now, but the body stands still through both wind-ups; step 6 is the
        // first to move it.
        g.set_w(obj::vx, static_cast<uint16_t>(facing_left() ? -v.lunge_speed : v.lunge_speed));
        g.set_w(spark_x, static_cast<uint16_t>(facing_left() ? -54 : 54));
        g.set_w(spark_y, 32);
        g.set_b(timer, 8);
        g.anim_set(table(kGrapplerPunch), 0);
        step(2);
        return;
    case 2:
        if (timer_down() != 0) return;
        step(4);
        g.set_b(timer, v.second_windup);
        g.anim_set(table(kGrapplerLunge), 0);
        return;
    case 4:
        // The step changes at once, yet dust and animation still run for this last call of the
        // wind-up.
        if (timer_down() == 0) step(6);
        if ((a5_rw(kModeFrames) & 7) == 0) {
            static constexpr int16_t kDust[3] = {-16, 0, 16};
            for (int i = 2; i >= 0; --i) {
                m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(g.x() + kDust[i]));
                m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(g.y() + 16));
                m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(g.z() - 1));
                m68k_set_low_w(M68kRegs.D3, 15);
                m68k_set_low_w(M68kRegs.D4, 1);
                g.call(spawn_f_type24);
                // The drawn value is dropped, so the call matters just for its effect on the
                // random generator. Removing it could shift later draws.
                random_draw(kRandom1A, 30265);
            }
        }
        g.anim_step();
        return;
    case 6: {
        g.anim_step();
        g.call(obj_move_x);
        trail_puff();
        if (grab_test()) {
            step(8);
            g.set_b(timer, 16);
            return;
        }
        const int16_t tx = obj_ws(target_record(), obj::x_pixel);
        // A miss ends once the body is 64 pixels beyond the target. For a target at 200 that is x
        // 136 or less going left, 265 or more going right.
        const bool passed = facing_left() ? g.x() <= tx - 64 : g.x() > tx + 64;
        if (passed) next_action(0);
        return;
    }
    case 8:
        g.anim_step();
        trail_puff();
        // The hold runs before the timer is tested, so the player is placed on the sixteenth call
        // too, and throw_player() then overrides the held state.
        hold();
        if (timer_down() != 0) return;
        throw_player();
        step(10);
        g.set_b(timer, 32);
        return;
    default:
        if (timer_down() == 0) next_action(0);
        return;
    }
}

void stand() {
    if (g.b(obj::sub_state) == 0) {
        plain_flags();
        // Replaces the time that choose() drew with a fixed 40 calls.
        g.set_b(timer, 40);
        g.anim_set(table(kGrapplerStandWalk), 0);
        step(2);
    }
    if (timer_down() != 0) return;
    // Standing and walking use the same animation table, so a walk that follows may continue it
    // without a restart.
    g.set_b(walking, 1);
    step(0);
    choose();
}

void leave() {
    if (g.b(obj::sub_state) == 0) {
        plain_flags();
        g.set_b(obj::flip, kFacingLeft);
        g.set_w(obj::ax, 0);
        g.set_w(obj::vx, 768);
        // Compares the body with the middle of a 384-pixel view and leaves by the nearer side.
        // With the camera at 1000, a body at 1100 goes left. The flip points against the travel.
        if (static_cast<uint16_t>(a5_rw(kCameraX) + 192) > g.w(obj::x_pixel)) {
            g.set_b(obj::flip, 0);
            g.set_w(obj::vx, static_cast<uint16_t>(-768));
        }
        if (g.b(walking) != 1) g.anim_set(table(kGrapplerLeave), 0);
        step(2);
    }
    // x has 16 fraction bits, so 768 * 256 is 0x30000, or 3 pixels a call.
    g.x_add_long(g.ws(obj::vx) * 256);
    g.anim_step();
    g.call(obj_offscreen_check);
}

// The escort's leader (the diving boss) in its blow: ground mode, action 4, step 2.
bool leader_blows() {
    // The zero test must come first, since a leader pointer that names no object has no bytes to
    // read.
    const uint32_t boss = object_at(g.l(leader));
    return boss != 0 && obj_b(boss, leader_ground) != 0 && obj_b(boss, leader_action) == 4 &&
           obj_b(boss, obj::sub_state) == 2;
}

void carried() {
    const uint32_t boss = object_at(g.l(leader));
    if (g.b(obj::sub_state) == 0) {
        g.set_w(spark_x, static_cast<uint16_t>(facing_left() ? -54 : 54));
        g.set_w(spark_y, 32);
        plain_flags();
        g.set_b(obj::contact_effect, 1);
        g.set_b(obj::flip, boss != 0 ? obj_b(boss, obj::flip) : 0);
        g.anim_set(table(kGrapplerLunge), 0);
        step(2);
        return;
    }
    // A true result also proves that boss is not zero, which the next line relies on. When the
    // blow ends, the grappler goes back to choosing for itself.
    if (!leader_blows()) return next_action(0);
    // Slides 2.5 pixels a call in the direction given by the leader's flip.
    g.x_add_long(obj_b(boss, obj::flip) != 0 ? 0x28000 : -0x28000);
    g.anim_step();
}

void act() {
    // The freeze stops just the action; patience, map probe, hit test and drawing below go on.
    if (a5_b(kFreezeByte) == 0) {
        const uint8_t a = g.b(action);
        switch (a) {
        case kGrapplerWalk: walk(); break;
        case kGrapplerPunch1: punch(); break;
        case kGrapplerGrab: grab(); break;
        case kGrapplerStand: stand(); break;
        case kGrapplerLeaves: leave(); break;
        case kGrapplerCarried: carried(); break;
        default: next_action(0); break;  // an action byte no table names
        }
        // Tests the action that ran in this call, not one it may have chosen since. The routine is
        // checked again because a punch can end in death, which must not be overwritten.
        if (a <= kGrapplerStand && g.b(obj::routine) == 2 && g.w(escort) != 0 && leader_blows()) {
            g.set_b(action, kGrapplerCarried);
            step(0);
        }
    }
    g.set_w(patience, g.w(patience) - 1u);
    m68k_set_low_w(M68kRegs.D0, g.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, g.w(obj::z_pixel));
    g.call(stage_map_probe);
    g.set_b(obj::hit_marker, 0);
    g.set_b(obj::draw_flags, g.b(obj::draw_flags) | 1u);
    // While the flash lasts, draw flag bit 0 is cleared and no hit is tested. Otherwise hits are
    // tested on one phase in four, and just if the action left the body in play.
    if (g.b(flash) != 0) {
        g.set_b(flash, g.b(flash) - 1u);
        g.set_b(obj::draw_flags, g.b(obj::draw_flags) & ~1u);
    } else if ((g.phase() & 3) == 0 && g.b(obj::routine) == 2) {
        hit_test();
        g.call(obj_offscreen_check);
    }
    // An escort dies as soon as the camera mode is zero. Coming after the hit test, this replaces
    // any reaction chosen there, and it plays no hit sound.
    if (g.w(escort) != 0 && a5_b(kCameraMode) == 0) react(kGrapplerDeath);
    draw_me();
}

// ---- Routine 4 ----------------------------------------------------------------------------

uint8_t sub() { return g.b(obj::sub_state2); }
void sub_set(uint8_t s) { g.set_b(obj::sub_state2, s); }

// Leaves the action byte alone: a caller that doesn't set or choose one restarts the old action
// from its opening step.
void back_to_play() {
    g.set_b(obj::routine, 2);
    step(0);
    g.set_b(obj::sub_state2, 0);
    g.set_b(obj::sub_state3, 0);
}

// The first step of the stagger and of the death: away from the striker
// with a dust puff.
void thrown_start(uint16_t motion) {
    g.set_b(timer, 10);
    // The drawn direction serves a push to the right. With the striker to the right, adding 8
    // selects the opposite half of the 16 directions, so 3 becomes 11.
    g.set_b(obj::direction, kGrapplerStaggerDirections[random_draw(kRandom18, 21591) & 15]);
    g.set_b(obj::flip, kFacingLeft);
    if (g.x() < obj_ws(striker_record(), obj::x_pixel)) {
        g.set_b(obj::flip, 0);
        g.set_b(obj::direction, g.b(obj::direction) + 8u);
    }
    g.call_d0(obj_set_motion_table_a, motion);
    if (facing_left())
        puff(16, -1, 1, 16);
    else
        puff(-16, -1, 129, -16);
    g.anim_set(table(kGrapplerHurt), 0);
}

// Steps 2 to 6 of the stagger and of the death: the slide, a pause, a shake.
// True when the shake is over.
bool slide_and_shake() {
    switch (sub()) {
    case 2:
        g.call(obj_move_xz);
        if (timer_down() == 0) {
            sub_set(4);
            g.set_b(timer, 10);
            g.set_w(obj::x_pixel, static_cast<uint16_t>(g.x() - 1));
        }
        return false;
    case 4:
        if (timer_down() == 0) {
            sub_set(6);
            g.set_b(timer, 10);
        } else {
            // Odd counts move 2 left and even counts 2 right. From 9 down to 1 that is five
            // against four, so with the single pixel taken above, the shake ends 3 pixels to the
            // left.
            g.set_w(obj::x_pixel, static_cast<uint16_t>(g.x() + ((g.b(timer) & 1) != 0 ? -2 : 2)));
        }
        return false;
    default: return timer_down() == 0;
    }
}

void stagger() {
    if (sub() == 0) {
        thrown_start(31);
        sub_set(2);
    } else if (sub() > 6) {
        // A step beyond the known ones returns to play instead of leaving the body stuck in the
        // reaction.
        back_to_play();
    } else if (slide_and_shake()) {
        g.set_b(walking, 0);
        back_to_play();
        // The stagger is answered with a punch, bypassing choose(); face() then turns the body to
        // the nearest player.
        g.set_b(action, kGrapplerPunch1);
        face();
    }
    draw_me();
}

void knocked_up_branch() {
    switch (sub()) {
    case 0:
        g.set_b(obj::shadow, 1);
        // The body starts 48 pixels up with no vertical speed and falls. The lunge's direction is
        // kept while its speed becomes 896.
        g.set_l(obj::y, 48u << 16);
        g.set_w(obj::vx, static_cast<uint16_t>(g.ws(obj::vx) < 0 ? -896 : 896));
        g.set_w(obj::vy, 0);
        g.set_w(obj::ay, static_cast<uint16_t>(-24));
        g.anim_set(table(kGrapplerKnockedUp), 0);
        sub_set(2);
        [[fallthrough]];
    case 2:
        g.call(obj_move_xy);
        if (g.y() < 0) {
            // The landing puts the body back on the ground.
            g.set_l(obj::y, 0);
            sub_set(4);
            g.set_b(timer, 10);
            g.set_w(obj::ax, 0);
            // From here the slide follows the facing, 3 pixels a call for ten calls, 30 in all.
            g.set_w(obj::vx, static_cast<uint16_t>(facing_left() ? -768 : 768));
            g.anim_set(table(kGrapplerKnockedUp), 1);
        }
        break;
    case 4: {
        g.x_add_long(g.ws(obj::vx) * 256);
        const uint8_t left = timer_down();
        if (left == 0) {
            sub_set(6);
            g.set_b(timer, 16);
            g.anim_set(table(kGrapplerStandWalk), 0);
        } else if ((left & 3) == 0) {
            if (facing_left())
                puff(8, -1, 1, 8);
            else
                puff(-8, -1, 129, -8);
        }
        break;
    }
    case 6:
        if (timer_down() != 0) break;
        // Play is restored before choose(), which may set the action but leaves the routine and
        // sub-state alone.
        back_to_play();
        g.set_b(obj::shadow, 0);
        g.set_b(walking, 0);
        choose();
        break;
    default: back_to_play(); break;
    }
    draw_me();
}

void death_branch() {
    // After the opening step the body is drawn on odd phases alone, which makes it flicker.
    const bool drawn_now = (g.phase() & 1) != 0;
    switch (sub()) {
    case 0:
        thrown_start(33);
        draw_me();
        sub_set(2);
        return;
    case 2:
    case 4: slide_and_shake(); break;
    case 6:
        if (timer_down() != 0) break;
        sub_set(8);
        // The drop table goes into D3 before the call. Since the step has already moved on, the
        // drop happens once.
        m68k_set_low_w(M68kRegs.D3, variant_of().drop_table);
        g.call(obj_drop_random);
        g.anim_set(table(kGrapplerHurt), 1);
        break;
    case 8:
        // Waits for the animation's signal, then leaves 30 calls before the award and the removal.
        if (g.b(obj::anim_signal + 1) != 0) {
            sub_set(10);
            g.set_b(timer, 30);
        }
        g.anim_step();
        break;
    case 10: {
        if (timer_down() != 0) break;
        g.set_b(obj::routine, 6);
        // The striker bits are joined with the points in one word: 0x100 and 5 give 0x105, or
        // 0x165 with the extra 96.
        uint16_t award = static_cast<uint16_t>((g.w(obj::hit_result) & 0x300) + g.w(points));
        if (cheat_is_on(0) == 1) award = static_cast<uint16_t>(award + 96);
        m68k_set_low_w(M68kRegs.D0, award);
        g.call(score_award_queue_push);
        break;
    }
    default: g.set_b(obj::routine, 6); break;
    }
    if (drawn_now) draw_me();
}

void hand_over() {
    // Turns to the striker and shows the hurt pose; the countdown starts in this same call. The
    // item appears when it ends, and removal follows on the next call.
    if (sub() == 0) {
        g.set_b(timer, 32);
        g.set_b(obj::flip, g.x() >= obj_ws(striker_record(), obj::x_pixel) ? kFacingLeft : 0);
        g.anim_set(table(kGrapplerHurt), 0);
        sub_set(2);
    }
    if (timer_down() == 0) {
        kit::item_at(g.o, g.x(), g.y() + 32, g.z(), g.b(item_kind));
        g.set_b(obj::routine, 6);
    }
    draw_me();
}

void reaction() {
    switch (g.b(obj::sub_state)) {
    case kGrapplerStagger: stagger(); break;
    case kGrapplerKnocked: knocked_up_branch(); break;
    case kGrapplerDeath: death_branch(); break;
    case kGrapplerHandOver: hand_over(); break;
    default: g.set_b(obj::routine, 6); break;
    }
    m68k_set_low_w(M68kRegs.D0, g.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, g.w(obj::z_pixel));
    g.call(stage_map_probe);
    g.set_b(obj::draw_flags, g.b(obj::draw_flags) | 1u);
    // The flash that hit_test() started is counted down here, as act() doesn't run during a
    // reaction.
    if (g.b(flash) != 0) {
        g.set_b(flash, g.b(flash) - 1u);
        g.set_b(obj::draw_flags, g.b(obj::draw_flags) & ~1u);
    }
}

// ---- Routines 0 and 6 -----------------------------------------------------------------------

void setup() {
    g.set_b(obj::routine, 2);
    // These bytes steer later choices, so a value left in the slot could make a new grappler leave
    // early or flash.
    for (uint32_t f : {attempts, gives_up, flash, timer, item_kind, walking}) g.set_b(f, 0);
    g.set_b(obj::draw_flags, 3);
    const GrapplerVariant& v = variant_of();
    g.set_b(obj::palette, v.palette);
    g.set_w(points, v.points);
    g.set_w(patience, 1200);
    // The counting spawner's type word, so that the removal counts down only
    // the object that made this one, not a later occupant of its slot.
    const uint32_t owner = object_at(g.l(spawner));
    g.set_w(spawner_type, owner != 0 ? obj_w(owner, obj::type) : 0);
    g.call_d0(obj_set_vitality, v.vitality_type);
    // Must come before choose(), which reads both the target and the flip set here.
    face();
    step(0);
    choose();
}

void removal() {
    // The spawner is counted down before the slot is freed, because its address and type are read
    // from that slot.
    owner_count_down(g.l(spawner), g.w(spawner_type));
    g.call(obj_free_a);
}

}  // namespace

void grappler_update() {
    g.o = M68kRegs.A0;
    g.d7 = m68k_low_w(M68kRegs.D7);
    // D7 is kept in full, while g receives just its low word; both registers are restored after
    // the routine, whose calls may change them.
    const int32_t d7 = M68kRegs.D7;
    switch (g.b(obj::routine)) {
    case 0: setup(); break;
    case 2: act(); break;
    case 4: reaction(); break;
    default: removal(); break;
    }
    M68kRegs.A0 = g.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
