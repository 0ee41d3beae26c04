// The diving boss, list-A type 48 (diving_boss.h): the set-up, the targets
// and decisions, the hits, the ground actions, the hit pause, the phase
// changes, the death and the removal; the flight actions are in
// diving_boss_flight.cpp.
#include "games/tallowmere/program/bosses/diving_boss.h"

#include "games/tallowmere/data/animations/diving_boss_animations.h"
#include "games/tallowmere/program/bosses/diving_boss_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_helpers.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace diver_run {

// ---- Targets and decisions ----------------------------------------------------------

// false with a target in +100; true (action 5) with no player active.
bool retarget() {
    // The nearest-player search leaves its answer in A1. The record's first byte must be nonzero
    // too, so a player out of the game is not kept as target.
    g.call(target_player_nearest);
    const uint32_t p = player_record_at(M68kRegs.A1);
    if (p != 0 && m68k_read_b(p) != 0) {
        g.set_l(target, p);
        return false;
    }
    restart_action(kDiverNoPlayer);
    return true;
}

// The phase moves on every fourth call and has 16 steps, so one full bob takes 64 calls. The table
// value is added to the long height times 256, the scale blow() uses for X.
void bob() {
    set_b(bob_count, (b(bob_count) + 1) & 3);
    if (b(bob_count) == 0) set_b(bob_phase, (b(bob_phase) + 1) & 15);
    g.set_l(obj::y, g.l(obj::y) + static_cast<uint32_t>(kDiverBob[b(bob_phase) & 15] * 256));
}

// The pair of the row drawn by random word 1: the timer set, the code given.
uint8_t draw_pair(const DiverRow& r) {
    // Four random bits pick one of the row's 16 pairs, so a pair entered more often in a row is
    // drawn more often. The timer set here is a default: hold_pose and blow put their own in its
    // place.
    const DiverPair pair = r.pairs[draw(kRandom16, 9041) & 15];
    set_b(timer, pair.timer);
    set_b(obj::direction, pair.code);
    return pair.code;
}

// The target record, chosen again when +100 names none; 0 with no player.
uint32_t target_or_retarget() {
    const uint32_t t = target_record();
    if (t != 0) return t;
    return retarget() ? 0 : target_record();
}

// Picks the next flight action from where the target stands: four X bands by three depth bands
// give 12 rows. Boss at X 200 facing -X, target at X 150 and 10 less in depth: dx 50 is band 1, dz
// 10 is depth band 0, so row 3.
void decide_flight() {
    set_b(obj::sub_state, 0);
    set_b(hover_running, 1);
    const uint32_t t = target_or_retarget();
    if (t == 0) return;
    const int16_t tx = static_cast<int16_t>(m68k_read_w(t + obj::x_pixel));
    const int16_t dx = static_cast<int16_t>(g.x() - tx);
    const int16_t dz = static_cast<int16_t>(g.z() - static_cast<int16_t>(m68k_read_w(t + obj::z_pixel)));
    // Behind means more than 32 pixels on the side the boss is not facing, and it is tested before
    // the distance, so a target behind gets row group 0 however near it is.
    const bool behind = facing() ? tx < g.x() - 32 : tx >= g.x() + 32;
    const int x_band = behind ? 0 : (dx >= -80 && dx <= 80) ? 1 : (dx >= -128 && dx <= 128) ? 2 : 3;
    const int depth_band = dz > 8 ? 0 : dz < -8 ? 2 : 1;
    const uint8_t code = draw_pair(kDiverFlight[b(variant) != 0][3 * x_band + depth_band]);
    // Codes 0 to 7 are drift directions that index the speed table; codes from 8 up name an action
    // directly, so 8 gives action 1 and 9 gives action 2.
    if (code < 8) {
        set_w(obj::vx, static_cast<uint16_t>(kDiverDriftSpeed[code][0]));
        set_w(obj::vz, static_cast<uint16_t>(kDiverDriftSpeed[code][1]));
        // The drift table is written for a boss facing -X; the X speed is mirrored for the other
        // facing.
        if (facing()) negate_vx();
        set_b(action, kDiverDrift);
    } else {
        set_b(action, code - 7);
    }
    // The bands above used the old target; this takes the nearest player for the next decision. It
    // must stay last: with no player active it replaces the action just chosen by the no-player
    // one.
    retarget();
}

// Turns the boss toward the nearest player; at equal X it faces -X. With no player active the
// facing stays as it was.
void face_target() {
    if (retarget()) return;
    const uint32_t t = target_record();
    set_b(obj::flip, m68k_read_w(t + obj::x_pixel) <= g.w(obj::x_pixel) ? 0 : kFacing);
}

// The ground counterpart of decide_flight. The bands are plain distances of 96, 128 and 160 pixels
// with no test for a target behind, because face_target turns the boss at the end.
void decide_ground() {
    set_b(obj::sub_state, 0);
    const uint32_t t = target_or_retarget();
    if (t == 0) return;
    const int16_t dx = static_cast<int16_t>(g.x() - static_cast<int16_t>(m68k_read_w(t + obj::x_pixel)));
    const int16_t dz = static_cast<int16_t>(g.z() - static_cast<int16_t>(m68k_read_w(t + obj::z_pixel)));
    const int x_band = (dx >= -96 && dx <= 96) ? 0 : (dx >= -128 && dx <= 128) ? 1 : (dx >= -160 && dx <= 160) ? 2 : 3;
    const int depth_band = dz > 4 ? 0 : dz < -4 ? 2 : 1;
    const uint8_t code = draw_pair(kDiverGround[3 * x_band + depth_band]);
    if (code < 8) {
        // draw_pair has already stored the code as the direction byte, so the draw has to come
        // before the walk speed is set up.
        motion_b(44);
        if (facing()) negate_vx();
        set_b(action, kDiverWalk);
    } else {
        set_b(action, code - 7);
    }
    // Past 208 pixels from the middle and looking outward, the drawn action is thrown away for an
    // edge answer. At -220 the wanted facing is +X; a boss with flip 0 gets the answer, one
    // already facing +X keeps its draw.
    const int16_t d = from_middle();
    if (!in_window(d, 208)) {
        const uint8_t wanted = d < -208 ? kFacing : 0;
        if (b(obj::flip) != wanted) {
            set_b(action, kDiverEdgeAnswer[draw(kRandom1E, static_cast<uint16_t>(-31215)) & 15]);
            // The blow sets its own timer and movement, so it leaves before the walk values below.
            if (b(action) == kDiverBlow) return;
            set_b(timer, 64);
            set_b(obj::direction, kDiverEdgeWalk[draw(kRandom20, 27359) & 7]);
            motion_b(15);
            // The sign test is the reverse of the ordinary walk's. The return skips face_target,
            // so the boss keeps its facing during this walk.
            if (!facing()) negate_vx();
            return;
        }
    }
    face_target();
}

void decide() {
    if (b(mode) == 0) decide_flight();
    else decide_ground();
}

// Y is passed as 0, so the dust lies on the floor whatever the boss's height. D0 to D3 are
// overwritten and not restored.
void dust(int x, int z, int d3) {
    M68kRegs.D0 = static_cast<uint16_t>(x);
    M68kRegs.D1 = 0;
    M68kRegs.D2 = static_cast<uint16_t>(z);
    M68kRegs.D3 = static_cast<uint16_t>(d3);
    g.call(spawn_f_type20);
}
// Makes dust on even frames, which halves the load on list F. The X offset is mirrored with the
// facing, and bit 0x80 of D3 goes with facing +X.
void ground_dust() {
    if ((a5_rw(kModeFrames) & 1) != 0) return;
    const int16_t off = kDiverRunDust[draw(kRandom1E, 17273) & 3];
    const int bit = draw(kRandom1C, static_cast<uint16_t>(-30603)) & 1;
    dust(g.x() + (facing() ? -off : off), g.z() - 1, bit + (facing() ? 0x80 : 0));
}
void wind_dust() {
    if ((a5_rw(kModeFrames) & 1) != 0) return;
    const int16_t off = kDiverBlowDustX[draw(kRandom1E, 17273) & 3];
    const int16_t dz = kDiverBlowDustZ[draw(kRandom20, static_cast<uint16_t>(-30603)) & 7];
    const int low = draw(kRandom1C, static_cast<uint16_t>(-30603)) & 3;
    // The offset has the opposite sign to ground_dust's, so with like table values the wind's dust
    // appears on the other side of the boss.
    dust(g.x() + (facing() ? off : -off), g.z() - 1 + dz, low + (facing() ? 0x40 : 0xC0));
}


// ---- Hits ---------------------------------------------------------------------------

// The companion while its slot still holds it (active, a list-B part of this boss).
uint32_t companion_object() {
    // The slot may have been freed and taken by another object since set_up stored it, so the
    // active byte and the link back at +96 are both checked before the handle is used.
    const uint32_t c = object_at(g.l(companion));
    if (c == 0 || obj_b(c, obj::active) == 0 || obj_l(c, 96) != g.o) return 0;
    return c;
}

// True when vitality has fallen below the current threshold; equal is not enough. The offset
// counts bytes in entries of four, so 8 reads entry 2 and leaves 12. One call loads one entry,
// even when a heavy hit passes two.
bool threshold_check() {
    if (ws(obj::vitality) >= ws(threshold)) return false;
    const uint32_t at = g.w(threshold_at);
    // A damaged offset reads no further threshold.
    if (at % 4 != 0 || at / 4 >= kDiverThresholds.size()) return false;
    const DiverThreshold& next = kDiverThresholds[at / 4];
    set_w(threshold, static_cast<uint16_t>(next.threshold));
    // The facing for the coming phase change: to_ground uses it as it is, to_flight runs with the
    // opposite one and takes it on at the end.
    set_b(side, next.side);
    set_w(threshold_at, at + 4);
    return true;
}

void hit_feedback() {
    set_b(flash, 3);
    if (ws(obj::vitality) != 0) g.sound(71);
    g.call_d0(player_class_text, b(variant) != 0 ? 6 : 1);
}

// The write to sub_state2 is a word, so it clears the step byte and the byte after it. The routine
// entered therefore begins at step 0.
void enter(uint8_t routine, uint8_t sub) {
    set_b(obj::routine, routine);
    set_b(obj::sub_state, sub);
    set_w(obj::sub_state2, 0);
}

// A hit comes either from the companion, which leaves a flag, a result and the damage in its own
// slot, or from the boss's own check. The companion's goes first, and then the boss's check is
// skipped for that frame.
void hit_test() {
    const bool flight = b(mode) == 0;
    const uint32_t c = companion_object();
    if (c != 0 && obj_b(c, 114) != 0) {
        // The flag is cleared as it is read, so one companion hit is charged once. The damage
        // stops at 0: vitality 5 with damage 8 leaves 0, not -3.
        obj_set_b(c, 114, 0);
        set_w(obj::hit_result, obj_w(c, 106));
        const int left = ws(obj::vitality) - static_cast<int16_t>(obj_w(c, 112));
        set_w(obj::vitality, static_cast<uint16_t>(left < 0 ? 0 : left));
    } else {
        set_b(obj::hit_mirror, b(obj::flip));
        g.call(obj_hit_check);
        if (g.w(obj::hit_result) == 0) return;
    }
    g.call_d0(vitality_bar_draw, g.w(obj::vitality));
    // A crossed threshold comes before death and before the ordinary reactions: the boss changes
    // phase, to the ground from flight (sub-state 4) or back to flight (6).
    if (threshold_check()) {
        set_b(flash, 3);
        enter(4, flight ? 4 : 6);
        g.sound(71);
        return;
    }
    const uint16_t result = g.w(obj::hit_result);
    if (flight && ws(obj::vitality) == 0) {
        // Death is entered from flight alone; on the ground a vitality of 0 goes on to the
        // reactions below. The hit result is kept because death needs it again some frames later
        // for the bonus.
        set_w(kill_hit, result);
        enter(4, 2);
        return hit_feedback();
    }
    // By now the damage is taken; what follows decides the reaction. Bit 0x10 gives the flash
    // without the pause, while reaction 8, set by the blow, or bit 0x40 gives neither.
    if ((result & 0x10) != 0) return hit_feedback();
    if (b(obj::hit_reaction) == 8 || (result & 0x40) != 0) return;
    const uint8_t a = b(action);
    // These actions are not broken off by a hit: the boss flashes but skips the hit pause.
    const bool goes_on = flight ? (a == 1 || a == 2 || a == 3 || a == 6) : (a == 1 || a == 2 || a == 4 || a == 6);
    if (!goes_on) enter(4, 0);
    hit_feedback();
}

// ---- Routine 0 ----------------------------------------------------------------------

void set_up() {
    // Moved on first, so the set-up runs once and the next frame goes to the waiting step.
    set_b(obj::sub_state, 2);
    a5_wb(kBossFight, 1);
    a5_wb(kCameraMode, 1);
    set_b(obj::draw_flags, 2);
    set_b(obj::palette, 17);
    set_b(obj::shadow, 8);
    set_b(timer, 60);
    set_b(hover_running, 1);
    set_b(obj::contact_effect, 1);
    for (uint32_t f : {bob_count, flash, paused, holding, bob_phase, action, hit_count, hit_window, mode}) set_b(f, 0);
    set_b(pose, 6);
    set_b(obj::flip, 0);
    g.set_l(wave_object, 0);
    g.set_l(companion, 0);
    set_x(camera_x() + 336);
    set_z(camera_y() + 96);
    set_y(176);
    speeds(-128, 0, -1024, 4);
    anim(kAnimDiverHover);
    const int v = b(variant) != 0;
    int players = 0;
    for (int n = 0; n < kPlayerCount; ++n) players += a5_b(player_record(n)) != 0;
    // The tables have a row for each player count, counted from one: two active players read row
    // 1. With nobody active row 0 is used instead of -1.
    const int row = players < 1 ? 0 : players - 1;
    const int column = difficulty_level_0_7();
    set_w(obj::vitality, static_cast<uint16_t>(kDiverVitality[v][row][column]));
    set_w(threshold_at, kDiverGroupOffset[v][row][column]);
    g.call_d0(vitality_bar_set, g.w(obj::vitality));
    set_w(threshold, 0x7FFF);  // the first entry loads at once
    // Needs the vitality and the group offset set above. It loads the first real threshold and
    // side; the result is ignored because no phase change is due yet.
    threshold_check();
    retarget();
    g.call(obj_alloc_b);
    // With list B full the boss fights on without a companion. The handle stays 0, and hits then
    // come through the boss's own check.
    if (m68k_cs()) return;
    const uint32_t c = M68kRegs.A1;
    obj_set_b(c, obj::active, 1);
    obj_set_w(c, obj::type, v ? 24 : 16);
    // The link that companion_object compares with the boss's own slot.
    obj_set_l(c, 96, g.o);
    g.set_l(companion, c);
    g.sound(64);
}

void routine_entry() {
    switch (b(obj::sub_state)) {
    case 0: set_up(); break;
    case 2:
        if (timer_done()) {
            set_b(obj::sub_state, 4);
            g.sound(7);
        }
        break;
    default:
        g.call(obj_move_xy);
        // The fall starts at -1024 and is braked by 4; once it has slowed to -384 the acceleration
        // is dropped so the brake cannot turn the fall into a climb.
        if (ws(obj::vy) >= -384) speeds(ws(obj::vx), ws(obj::ax), -384, 0);
        if (g.y() < 48) enter(2, 0);
        break;
    }
    anim_step();
    g.call(draw_list3_add);
}

// ---- Ground actions -----------------------------------------------------------------

void walk() {
    if (b(obj::sub_state) == 0) {
        set_b(obj::sub_state, 2);
        quiet();
        set_b(obj::shadow, 0);
        set_b(pose, 0);
        g.set_l(obj::y, 0);
        // A walk that follows a walk finds hover_running set and keeps its animation going; after
        // a pose, a blow or a hit pause the byte is 0 and the animation starts afresh.
        if (b(hover_running) == 0) anim(kAnimDiverGround);
    }
    if (timer_done()) {
        set_b(hover_running, 1);
        decide_ground();
    }
    anim_step();
    g.call(obj_move_xz);
}

// Stands still for `frames` frames, then decides again. A pose of 0 means keep the present pose,
// both at the start and at the end.
void hold_pose(uint8_t frames, uint8_t p) {
    if (b(obj::sub_state) == 0) {
        set_b(obj::sub_state, 2);
        quiet();
        set_b(timer, frames);
        if (p != 0) set_b(pose, p);
        return;
    }
    if (!timer_done()) return;
    if (p != 0) set_b(pose, 0);
    set_b(hover_running, 0);
    decide_ground();
}

void blow() {
    if (b(obj::sub_state) == 0) {
        set_b(obj::sub_state, 2);
        set_b(obj::hit_flags, 0);
        // Reaction 8 makes hit_test pass over the pause and the flash, so hits during the blow
        // cost vitality without interrupting it.
        set_b(obj::hit_reaction, 8);
        set_b(pose, 6);
        set_b(obj::shadow, 8);
        set_y(1);
        set_b(timer, kDiverBlowFrames[draw(kRandom20, 21695) & 7]);
        anim(kAnimDiverLift);
        return;
    }
    beat();
    anim_step();
    wind_dust();
    if (timer_done()) {
        set_b(obj::sub_state, 0);
        set_b(hover_running, 0);
        set_b(action, kDiverWalk);
        // The blow ends in a two-frame walk. Sub-state 0 makes walk() run its first step, which
        // puts height and shadow back to the ground values before the next decision.
        set_b(timer, 2);
        speeds(facing() ? 512 : -512, 0, ws(obj::vy), ws(obj::ay));
        set_w(obj::vz, 0);
        set_w(obj::az, 0);
        return;
    }
    // Players whose routine is 2 are pushed the way the boss faces. The boss's own speed of 256
    // times 256 adds 0x10000 to its X, so the players go three and a half times as far a frame.
    const int32_t push = facing() ? 0x38000 : -0x38000;
    set_w(obj::vx, static_cast<uint16_t>(facing() ? 256 : -256));
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(player_record(n));
        if (m68k_read_b(p + obj::routine) == 2) m68k_write_l(p + obj::x, m68k_read_l(p + obj::x) + static_cast<uint32_t>(push));
    }
    g.x_add_long(ws(obj::vx) * 256);
}

void ground() {
    switch (b(action)) {
    case kDiverWalk:
    case kDiverWalk2: walk(); break;
    case kDiverPose2: hold_pose(80, 2); break;
    case kDiverPose4: hold_pose(72, 4); break;
    case kDiverPause: hold_pose(30, 0); break;
    case kDiverBlow: blow(); break;
    default: no_player(); break;
    }
}

// +44 keeps bit 1 only; a running flash sets bit 0. True when it ran.
bool flashing() {
    // Bit 1, set by set_up, is kept while the flash bit is rebuilt each frame.
    set_b(obj::draw_flags, b(obj::draw_flags) & 2);
    if (b(flash) == 0) return false;
    set_b(flash, b(flash) - 1);
    set_b(obj::draw_flags, b(obj::draw_flags) | 1);
    return true;
}

void routine_active() {
    if (b(mode) == 0) flight();
    else ground();
    M68kRegs.D0 = g.w(obj::x_pixel);
    M68kRegs.D1 = g.w(obj::z_pixel);
    g.call(stage_map_probe);
    // The flash doubles as a short immunity: after a hit sets it to 3, the next three frames test
    // no hits. The hit window stands still on those frames too.
    if (!flashing()) {
        hit_test();
        set_b(hit_window, b(hit_window) + 1);
        // 97 counted frames without a fresh start of the window forget the earlier hits, so hits
        // spread thinly do not add up to an answer.
        if (b(hit_window) > 96) {
            set_b(hit_window, 0);
            set_b(hit_count, 0);
        }
    }
    g.call(draw_list3_add);
}

// ---- Routine 4: the hit pause, the phase changes, the death ------------------------

void hit_pause() {
    // Freezes the boss for a short pause, then returns it to routine 2 with a new action. Hits are
    // counted here, so those that skip the pause do not count.
    if (b(obj::sub_state2) == 0) {
        set_b(obj::sub_state2, 2);
        set_b(timer, 4);
        set_b(paused, 1);
        if (b(mode) != 0) anim(kAnimDiverGround);
        return;
    }
    if (!timer_done()) return;
    set_b(paused, 0);
    enter(2, 0);
    set_b(hover_running, 0);
    // The first hit of a series restarts the window, so its frames run from that hit.
    if (b(hit_count) == 0) set_b(hit_window, 0);
    set_b(hit_count, b(hit_count) + 1);
    // The first and second hits lead to an ordinary decision; the third in the window clears the
    // count and draws from the answer table of the current mode.
    if (b(hit_count) < 3) return decide();
    set_b(hit_count, 0);
    set_b(hit_window, 0);
    const uint16_t r = draw(kRandom1C, static_cast<uint16_t>(-30788)) & 15;
    set_b(action, b(mode) == 0 ? kDiverFlightAnswer[r] : kDiverGroundAnswer[r]);
    retarget();
}

void wave_controller_start() {
    g.call(obj_alloc_d_low);
    if (m68k_cs()) return;  // no free slot: the stage goes without it
    const uint32_t d = M68kRegs.A1;
    obj_set_b(d, obj::active, 1);
    obj_set_w(d, obj::type, kWaveType);
    // The owner link, which wave_controller_end checks before it touches the slot.
    obj_set_l(d, 124, g.o);
    g.set_l(wave_object, d);
}

// Ends stage 13's wave controller while its slot still holds it.
void wave_controller_end() {
    const uint32_t d = object_at(g.l(wave_object));
    // Type and owner are compared because the slot may hold something else by now. The handle is
    // cleared in either case.
    if (d != 0 && obj_b(d, obj::active) != 0 && obj_w(d, obj::type) == kWaveType && obj_l(d, 124) == g.o)
        obj_set_b(d, obj::routine, 6);
    g.set_l(wave_object, 0);
}

// Phase change to the ground: the boss climbs off the screen, is placed at the side the threshold
// entry gave, waits 8 frames and comes down. Routine 4 runs no hit test, so it cannot be hit on
// the way.
void to_ground() {
    switch (b(obj::sub_state2)) {
    case 0:
        set_b(obj::sub_state2, 2);
        set_b(pose, 6);
        speeds(ws(obj::vx), ws(obj::ax), 256, 4);
        anim(kAnimDiverLift);
        [[fallthrough]];
    case 2:
        if (on_screen()) {
            g.call(obj_move_y);
            if (ws(obj::vy) <= 512) speeds(ws(obj::vx), ws(obj::ax), 512, 0);
            bob();
            beat();
            anim_step();
            break;
        }
        set_b(obj::sub_state2, 4);
        set_b(obj::shadow, 0);
        set_b(obj::flip, b(side));
        // It enters near the edge behind it: facing +X at the camera's X + 32, facing -X at + 352.
        set_x(facing() ? camera_x() + 32 : camera_x() + 352);
        set_y(192);
        set_z(camera_y() + 80);
        set_b(timer, 8);
        anim(kAnimDiverHover);
        break;
    case 4:
        if (!timer_done()) break;
        set_b(obj::sub_state2, 6);
        set_b(obj::shadow, 8);
        speeds(facing() ? 128 : -128, 0, -1024, 4);
        break;
    default:
        g.call(obj_move_xy);
        if (ws(obj::vy) >= -384) speeds(ws(obj::vx), ws(obj::ax), -384, 0);
        if (g.y() >= 0) break;
        enter(2, 0);
        // Set after enter(), whose sub-state 0 makes the blow run its first step. Mode 2 sends
        // routine_active to the ground actions from the next frame.
        set_b(action, kDiverBlow);
        for (uint32_t f : {timer, paused, holding, hover_running}) set_b(f, 0);
        set_b(pose, 6);
        set_b(mode, 2);
        set_y(0);
        if (a5_b(kStageNumber) == 13 && !facing()) wave_controller_start();
        break;
    }
}

void to_flight() {
    // Read before step 0 rewrites the flip, so it holds the old facing there; the later steps,
    // which leave the flip alone until the end, rely on it.
    const bool right = facing();
    switch (b(obj::sub_state2)) {
    case 0:
        set_b(obj::sub_state2, 2);
        set_b(obj::flip, b(side) ^ kFacing);
        set_b(pose, 0);
        for (uint32_t f : {obj::vy, obj::ay, obj::vz, obj::az}) set_w(f, 0);
        set_b(obj::direction, facing() ? 6 : 2);
        motion_a(26);
        anim(kAnimDiverRun);
        if (a5_b(kStageNumber) == 13 && facing() && g.l(wave_object) != 0) wave_controller_end();
        break;
    case 2:
        g.call(obj_move_dir_xz);
        // A run-up: the boss first goes back toward the edge behind it, to X 96 of the screen when
        // facing +X, and then speeds up the way it faces.
        if (right && g.x() <= camera_x() + 96) {
            set_b(obj::sub_state2, 4);
            speeds(128, 4, ws(obj::vy), ws(obj::ay));
        } else if (!right && g.x() > camera_x() + 288) {
            set_b(obj::sub_state2, 4);
            speeds(-128, -4, ws(obj::vy), ws(obj::ay));
        }
        anim_step();
        break;
    case 4: {
        g.call(obj_move_xz);
        const int middle = camera_x() + 192;
        if (right ? g.x() <= middle : g.x() > middle) {
            ground_dust();
            anim_step();
            break;
        }
        // Past the middle it takes off. Step 6 moves X and depth alone, so the height stays at 1
        // until the boss is near the far edge; step 8 then lets the upward acceleration carry it
        // off the screen.
        set_b(obj::sub_state2, 6);
        set_b(obj::shadow, 8);
        set_y(1);
        speeds(right ? 288 : -288, right ? 8 : -8, 0, 8);
        set_b(pose, 6);
        set_b(mode, 0);
        anim(kAnimDiverLift);
        break;
    }
    case 6:
        g.call(obj_move_xz);
        if (right ? g.x() > camera_x() + 272 : g.x() <= camera_x() + 112) set_b(obj::sub_state2, 8);
        ground_dust();
        beat();
        anim_step();
        break;
    default:
        g.call(obj_move_xy);
        beat();
        anim_step();
        if (on_screen()) break;
        set_b(obj::flip, b(side));
        set_b(timer, 60);
        // Enters the dive at sub-state 4, passing over its earlier steps, with the 60-frame timer
        // already set.
        enter(2, 4);
        set_b(action, kDiverCornerDive);
        for (uint32_t f : {paused, holding, hover_running}) set_b(f, 0);
        g.call(target_player_nearest);
        // Not done through retarget(), which would replace the dive with the no-player action;
        // when no record is found the old target stays.
        if (player_record_at(M68kRegs.A1) != 0) g.set_l(target, M68kRegs.A1);
        break;
    }
}

void death() {
    switch (b(obj::sub_state2)) {
    case 0:
        set_b(obj::sub_state2, 2);
        a5_wb(kTimerFreeze, 1);
        g.sound(55);
        M68kRegs.D0 = g.w(obj::x_pixel);
        M68kRegs.D1 = static_cast<uint16_t>(g.y() + 24);
        M68kRegs.D2 = g.w(obj::z_pixel);
        M68kRegs.D3 = 0;
        g.call(spawn_f212_group);
        set_b(timer, 0);
        set_b(paused, 1);
        // Thrown up at 512 and pulled back by 8 a frame, so the rise lasts about 64 frames. The
        // drift toward +X is left out near the right edge.
        speeds(g.x() >= camera_x() + 288 ? 0 : 128, 0, 512, -8);
        [[fallthrough]];
    case 2:
        // Here the timer counts up. At 24 the killing hit's result is put back, since
        // stage_clear_bonus is called with that field as its record of the hit.
        set_b(timer, b(timer) + 1);
        if (b(timer) == 24) {
            set_w(obj::hit_result, g.w(kill_hit));
            g.call(stage_clear_bonus);
        }
        g.call(obj_move_xy);
        if (g.y() < 0) {
            set_b(obj::sub_state2, 4);
            set_b(timer, 30);
            set_b(obj::shadow, 0);
            // At the floor the fall speed and its acceleration are handed to depth, so the body
            // slides on down the screen until it is out of sight.
            set_w(obj::vz, g.w(obj::vy));
            set_w(obj::az, g.w(obj::ay));
            set_w(obj::vy, 0);
            set_w(obj::ay, 0);
            g.set_l(obj::y, 0);
        }
        break;
    case 4:
        g.call(obj_move_xz);
        if (!on_screen()) {
            set_b(obj::sub_state2, 6);
            set_b(timer, 30);
        }
        break;
    case 6:
        if (!timer_done()) break;
        set_b(obj::sub_state2, 8);
        set_b(timer, 80);
        g.call_d0(countdown_set_min_kind3, 4);
        g.sound(90);
        break;
    default:
        if (b(timer) == 50) g.sound(55);
        // Routine 6 falls to the default of diving_boss_run, which is removal().
        if (timer_done()) set_b(obj::routine, 6);
        break;
    }
}

void routine_changes() {
    switch (b(obj::sub_state)) {
    case 0: hit_pause(); break;
    case 2: death(); break;
    case 4: to_ground(); break;
    default: to_flight(); break;
    }
    // The result is not needed here; the call keeps the flash counting down through pauses and
    // phase changes.
    flashing();
    g.call(draw_list3_add);
}

// Variant 1 hands over to a list-F actor and waits for a free slot; then the
// camera is free again and the slot goes.
void removal() {
    if (b(variant) != 0) {
        g.call(obj_alloc_f);
        // Leaving here keeps routine 6, so the next frame tries again, with the camera lock still
        // on and the stage not yet marked cleared.
        if (m68k_cs()) return;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, kHandOverType);
    }
    a5_wb(kCameraMode, 0);
    a5_wb(kStageCleared, 1);
    g.call(obj_free_a);
}

}  // namespace diver_run

using namespace diver_run;

void diving_boss_run() {
    // The helpers all work on the shared `g`. The caller's copy is put back at the end, so a run
    // started inside another object's run does not disturb it.
    const ObjectRun kept = g;
    g.o = M68kRegs.A0;
    g.d7 = static_cast<uint16_t>(M68kRegs.D7);
    switch (b(obj::routine)) {
    case 0: routine_entry(); break;
    case 2: routine_active(); break;
    case 4: routine_changes(); break;
    default: removal(); break;
    }
    M68kRegs.A0 = g.o;
    g = kept;
}

}  // namespace tallowmere
