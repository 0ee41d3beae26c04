// Wave groups F and E, the walkers: they enter from an edge, walk along the
// terrain turning towards the nearer craft, hop down or leap up to reach its
// height and fall where the ground ends; an F member also stops once to fire
// a large shot. The two groups share their steps; a Walker holds what differs.
#include <cstdint>

#include "games/pellam/data/enemy_looks.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

namespace {

// Rows: 0 still, 1 towards larger X, 2 towards smaller Y, 3 towards smaller
// X, 4 towards larger Y; wave F's rows 5-9 serve once it has fired.
const uint8_t kMotionF[10 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x01, 0x00, 0x00, 0x00,  // X + 1.0
    0x00, 0x00, 0x00, 0xFD, 0x80,  // Y - 2.5
    0xFF, 0xFF, 0x00, 0x00, 0x00,  // X - 1.0
    0x00, 0x00, 0x00, 0x02, 0x80,  // Y + 2.5
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x01, 0x80, 0x00, 0x00,  // X + 1.5
    0x00, 0x00, 0x00, 0xFE, 0x80,  // Y - 1.5
    0xFF, 0xFE, 0x80, 0x00, 0x00,  // X - 1.5
    0x00, 0x00, 0x00, 0x02, 0x80,  // Y + 2.5
};
// These five rows are all wave E has, so its Walker keeps hit_motion false; with it set, row_y's
// offset of 25 would read past the end of the table.
const uint8_t kMotionE[5 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x01, 0x00, 0x00, 0x00,  // X + 1.0
    0x00, 0x00, 0x00, 0xFE, 0x00,  // Y - 2.0
    0xFF, 0xFF, 0x00, 0x00, 0x00,  // X - 1.0
    0x00, 0x00, 0x00, 0x02, 0x00,  // Y + 2.0
};

const Explosion kExplosionF = {&looks::kExplosionF[0][0], &looks::kBonusF[0][0], true};
const Explosion kExplosionE = {&looks::kExplosionE[0][0], &looks::kBonusE[0][0], true};

// Both waves run the shared steps below, and each wrapper passes kF or kE, so a change to one of
// those steps alters both. kF and kE are filled by position: a field added or moved here must be
// moved there as well.
struct Walker {
    const uint8_t* motion;
    bool hit_motion;        // F: the second rows once flag3 is set
    uint8_t walk_frames;    // walking before the next decision
    uint8_t landing_pause;  // frames after a hop or leap finds the ground
    bool landing_timer;     // F: timer 10 on landing
    bool flag3_to_255;      // E: a flag3 of 0 becomes 255 at a hop or leap
    Routine move;
    // Starts the animation for the stored heading, so the steps set kHeading before they call it.
    Routine script;
    Routine exit;
};

void tr_wave_f_script();
void tr_wave_e_script();

const Walker kF = {kMotionF, true, 80, 8, true, false, tr_move_heading_hit, tr_wave_f_script, tr_exit_wave_f};
const Walker kE = {kMotionE, false, 50, 6, false, true, tr_move_heading, tr_wave_e_script, tr_exit_wave_e};

// Callers test the result for null before they read a position through it.
uint8_t* target_of_x() { return ref_field(cpu.x + obj::kTarget); }

// Y addend of motion row `row` (wave F's second rows once it has fired).
uint16_t row_y(const Walker& w, int row) {
    // Wave F's second set starts after five rows of 5 bytes, and a row's Y addend sits in its
    // bytes 3 and 4. Row 2 after firing is 25 + 10 + 3 = 38, which reads 0xFE80, or -1.5 pixels.
    const uint8_t* t = w.motion + (w.hit_motion && field(obj::kFlag3) != 0 ? 25 : 0);
    return be16(t + 5 * row + 3);
}

void add_y(uint16_t addend) {
    // Y is 8.8 fixed point: whole pixels in the byte at kY, the fraction in the next. Negative
    // addends rely on 16-bit wrap: 0x6400 + 0xFD80 leaves 0x6180, so 100 becomes 97.5.
    set_be16(cpu.x + obj::kY, static_cast<uint16_t>(be16(cpu.x + obj::kY) + addend));
}

bool a_craft_is_being_killed() { return mem.craft_p1[obj::kFlag3] != 0 || mem.craft_p2[obj::kFlag3] != 0; }

// Heading after a hop or a leap: towards smaller X when there is no target or
// it lies towards smaller X.
void land(const Walker& w) {
    const uint8_t* t = target_of_x();
    // The null test has to come first because the comparison reads through t. An equal X gives
    // heading 1.
    field(obj::kHeading) = (t == nullptr || be16(t + obj::kX) < be16(cpu.x + obj::kX)) ? 3 : 1;
    if (w.landing_timer) field(obj::kTimer) = 10;
    set_action(2, 0);
    w.script();
}

// kTimer holds the start delay. A member placed with 0 becomes state 1 on its first call and goes
// on to enter.
void walker_wait(const Walker&) {
    if (field(obj::kTimer) == 0) {
        field(obj::kState) = 1;
        set_step(1);
        return;
    }
    --field(obj::kTimer);
    if (mem.scroll_mode == 0) tr_drift_with_scroll();
}

void enter(const Walker& w) {
    w.move();
    // The value is unsigned, so a position of -3 reads as 65533, fails the upper bound and leaves
    // the walker moving in.
    const uint16_t sx = screen_x16();
    if (sx >= 8 && sx <= 231) set_action(2, 0);
}

// The walker keeps moving while the timer runs. The call that brings it to 0 makes no move and
// passes on to walk_turn, so a loaded 80 gives 79 moves.
void walk_pause(const Walker& w) {
    if (--field(obj::kTimer) != 0) {
        w.move();
        return;
    }
    set_step(2);
}

void walk(const Walker& w) {
    // Each member decides on its own frame of eight.
    if (((mem.work[0] - 1 + mem.frame_count[1]) & 7) != 0) {
        w.move();
        return;
    }
    // walk_pause runs in this same frame, so the frame that loads the timer also uses one count
    // and still moves the walker.
    field(obj::kTimer) = w.walk_frames;
    set_step(1);
    walk_pause(w);
}

void walk_turn(const Walker& w, uint8_t (*decide)()) {
    // decide may replace both the action and the step, so the plain return to walk is stored first
    // and decide's choice stands.
    set_step(0);
    const uint8_t h = decide();
    // The script is started only when the heading changes; otherwise the walking animation would
    // begin afresh at every decision.
    if (h != field(obj::kHeading)) {
        field(obj::kHeading) = h;
        w.script();
    }
}

void pull_to_ground(const Walker& w) {
    // The terrain routine works from a height already moved one pixel towards smaller Y, and the
    // exit routine runs last, on the position that results.
    --field(obj::kY);
    tr_terrain_follow();
    w.exit();
}

// The wrappers call hop_sink straight after this, so the first frame counts. Eight frames of Y + 1
// and sixteen of Y - 1 follow: from 100 the walker goes to 108, then to 92, where hop_fall takes
// over.
void hop_start(const Walker& w) {
    if (w.flag3_to_255 && field(obj::kFlag3) == 0) field(obj::kFlag3) = 255;
    field(obj::kHeading) = 2;
    w.script();
    field(obj::kTimer) = 8;
    set_step(1);
}
void hop_sink(const Walker&) {
    tr_anim_step();
    ++field(obj::kY);
    if (--field(obj::kTimer) == 0) {
        set_step(2);
        field(obj::kTimer) = 16;
        tr_anim_step();
    }
}
void hop_rise(const Walker&) {
    --field(obj::kY);
    if (--field(obj::kTimer) == 0) set_step(3);
}
void hop_fall(const Walker& w) {
    // Row 2 sets the speed: -2.5 pixels a frame for F, -1.5 once it has fired, and -2.0 for E. The
    // step repeats until the probe sets carry.
    add_y(row_y(w, 2));
    tr_terrain_probe();
    if (cpu.carry) {
        // When carry reports ground, b is the correction for Y. The sum is cut to 8 bits, so a b
        // above 127 acts as a negative step.
        field(obj::kY) = static_cast<uint8_t>(field(obj::kY) + cpu.b);
        set_step(4);
        field(obj::kTimer) = w.landing_pause;
    }
}
// The landing pose lasts for landing_pause: F turns to walking on the 8th call, E on the 6th.
void hop_land(const Walker& w) {
    if (--field(obj::kTimer) != 0) {
        tr_anim_step();
        return;
    }
    land(w);
}

void leap_crouch(const Walker& w);
void leap_fly(const Walker& w);

void leap_start(const Walker& w) {
    if (w.flag3_to_255 && field(obj::kFlag3) == 0) field(obj::kFlag3) = 255;
    field(obj::kHeading) = 4;
    w.script();
    // leap_fly measures its climb from this height, so it is stored before anything in the leap
    // changes Y. The crouch then counts this frame too, and its eighth call runs straight on into
    // leap_fly.
    field(obj::kSaved) = field(obj::kY);
    field(obj::kTimer) = 8;
    set_step(1);
    leap_crouch(w);
}
void leap_crouch(const Walker& w) {
    if (--field(obj::kTimer) != 0) {
        tr_anim_step();
        return;
    }
    set_step(2);
    leap_fly(w);
}
// Ground must turn up before Y has grown by more than 32. E gains 2 pixels a call: after 16 calls
// it is at 32 and flies on, the 17th makes 34 and turns the leap into a hop. The difference is cut
// to 8 bits, so it stays right when Y passes 255.
void leap_fly(const Walker& w) {
    add_y(row_y(w, 4));
    tr_terrain_probe();
    if (cpu.carry) {
        field(obj::kTimer) = w.landing_pause;
        set_step(3);
        return;
    }
    // No ground within 33 pixels: the leap fails and the walker hops back.
    if (static_cast<uint8_t>(field(obj::kY) - field(obj::kSaved)) > 32) set_action(4, 0);
}
// Y goes on growing for the length of the pause, past the point where leap_fly met the ground, so
// that leap_land can come back onto the surface.
void leap_settle(const Walker&) {
    ++field(obj::kY);
    if (--field(obj::kTimer) == 0) set_step(4);
}
// Comes back one pixel a frame until the probe sets carry. Nothing else ends this step, as it has
// no timer.
void leap_land(const Walker& w) {
    --field(obj::kY);
    tr_terrain_probe();
    if (!cpu.carry) {
        tr_anim_step();
        return;
    }
    field(obj::kY) = static_cast<uint8_t>(field(obj::kY) + cpu.b);
    land(w);
}

// ---------------------------------------------------------------------------
// Wave F

void tr_wave_f_script() {
    const uint8_t h = field(obj::kHeading);
    if (h == 0) return;
    // The looks start at heading 1, hence h - 1, and heading 0 returned above. A walker that has
    // fired uses the second set.
    start_script(pick(looks::kWalkF[field(obj::kFlag3) != 0 ? 1 : 0], h - 1u));
}

uint8_t tr_wave_f_decide() {
    // Once it has fired, or while either craft has its flag3 set, the walker heads for larger X
    // and keeps its old target.
    if (field(obj::kFlag3) != 0 || a_craft_is_being_killed()) return 1;
    tr_pick_target();
    set_ref_field(cpu.x + obj::kTarget, cpu.y);
    if (cpu.carry) {
        set_action(3, 0);
        return 1;
    }
    // The signed 8-bit cast takes the short way round: a craft at 4 and a walker at 250 differ by
    // 10, not by -246. Beyond 4 either way, the action is set to a hop or leap, and the returned 2
    // or 4 lets walk_turn start the matching look at once.
    const int dy = static_cast<int8_t>(cpu.y[obj::kY] - field(obj::kY));
    if (dy < -4 || dy > 4) {
        if (dy < 0) {
            set_action(4, 0);
            return 2;
        }
        set_action(5, 0);
        return 4;
    }
    return be16(cpu.y + obj::kX) < be16(cpu.x + obj::kX) ? 3 : 1;
}

// This runs after every walking step, so a shot can break off a walk at any count. It uses the
// same band of 4 as tr_wave_f_decide, so a walker just sent to hop or leap is not drawn into
// firing.
void tr_wave_f_fire_check() {
    const uint8_t* t = target_of_x();
    if (field(obj::kFlag3) != 0 || t == nullptr) return;
    const int dy = static_cast<int8_t>(t[obj::kY] - field(obj::kY));
    if (dy < -4 || dy > 4) return;
    // While aggression is low a walker fires only at a craft behind it.
    if (mem.aggression[0] < 24 && !(be16(t + obj::kX) < be16(cpu.x + obj::kX))) return;
    set_action(3, 0);
}

void tr_wave_f_destroyed();
void tr_wave_f_start();
void tr_wave_f_action1();
void tr_wave_f_action2();
void tr_wave_f_action3();
void tr_wave_f_action4();
void tr_wave_f_action5();
void tr_wave_f_action6();
void tr_wave_f_wait() { walker_wait(kF); }
void tr_wave_f_enter() { enter(kF); }
void tr_wave_f_walk() { walk(kF); }
void tr_wave_f_walk_pause() { walk_pause(kF); }
void tr_wave_f_walk_turn() { walk_turn(kF, tr_wave_f_decide); }
void tr_wave_f_fire();

void tr_wave_f_aim_pose() {
    start_script(pick(looks::kAimPoseF, field(obj::kHeading)));
    field(obj::kTimer) = 16;
    set_step(1);
}
// Sixteen calls in all: the last one fires in the same frame instead of animating.
void tr_wave_f_aim_wait() {
    tr_move_heading_hit();
    if (--field(obj::kTimer) != 0) {
        tr_anim_step();
        return;
    }
    set_step(2);
    tr_wave_f_fire();
}
void tr_wave_f_fire() {
    // With no sprite budget, or no large shot in state 0, control drops to the end: the walker
    // goes back to walking with flag3 still 0 and may try again later.
    if (mem.sprite_budget != 0 && field(obj::kFlag3) == 0) {
        for (int i = 0; i < kLargeShots; ++i) {
            uint8_t* shot = mem.large_shots + i * kObjectRecordSize;
            if (shot[obj::kState] != 0) continue;
            const uint8_t* t = target_of_x();
            shot[obj::kFlag3] = 0;
            set_be16(shot + obj::kX, be16(cpu.x + obj::kX));
            shot[obj::kY] = field(obj::kY);
            shot[obj::kState] = 1;
            set_be16(shot + obj::kAction, 0x0000);
            // The shot's target field names the walker that fired it, not the craft.
            set_ref_field(shot + obj::kTarget, cpu.x);
            shot[obj::kHeading] = (t != nullptr && be16(cpu.x + obj::kX) < be16(t + obj::kX)) ? 1 : 3;
            // The walker turns with its shot, because the recoil pose is looked up by this
            // heading.
            field(obj::kHeading) = shot[obj::kHeading];
            // From here on the walker takes its second looks and motion rows, and the tests on
            // flag3 keep it from aiming again.
            ++field(obj::kFlag3);
            set_step(3);
            return;
        }
    }
    tr_wave_f_script();
    set_action(2, 1);
}
void tr_wave_f_recoil_pose() {
    start_script(pick(looks::kRecoilPoseF, field(obj::kHeading)));
    field(obj::kTimer) = 16;
    set_step(4);
}
void tr_wave_f_recoil_wait() {
    if (--field(obj::kTimer) != 0) {
        tr_anim_step();
        return;
    }
    // The walk resumes at step 1 with the timer at 0, so walk_pause's first decrement wraps to 255
    // and a long stretch passes before the next decision.
    set_action(2, 1);
    tr_wave_f_script();
}

void tr_wave_f_hop_start() {
    hop_start(kF);
    hop_sink(kF);
}
void tr_wave_f_hop_sink() { hop_sink(kF); }
void tr_wave_f_hop_rise() { hop_rise(kF); }
void tr_wave_f_hop_fall() { hop_fall(kF); }
void tr_wave_f_hop_land() { hop_land(kF); }
void tr_wave_f_leap_start() { leap_start(kF); }
void tr_wave_f_leap_crouch() { leap_crouch(kF); }
void tr_wave_f_leap_fly() { leap_fly(kF); }
void tr_wave_f_leap_settle() { leap_settle(kF); }
void tr_wave_f_leap_land() { leap_land(kF); }
void tr_explode_start_f() { explode_start(kExplosionF, false); }
void tr_explode_count_f() { explode_count(); }
void tr_vanish_f() { explode_vanish(); }
// The counter passed here is the one tr_wave_f_start raised.
void tr_free_f() { explode_free(mem.live_f); }
void tr_explode_alt_f() { explode_start(kExplosionF, true); }

// The destroyed routine and actions 0 to 6 fill the first eight entries. The step lists follow,
// and the action routines reach them by fixed offsets (8, 12, 14, 17, 22, 27, 32), so inserting an
// entry means changing those offsets and the 37 passed to run_group.
const Routine kTableF[37] = {
    tr_wave_f_destroyed,  tr_wave_f_start,       tr_wave_f_action1,   tr_wave_f_action2,
    tr_wave_f_action3,    tr_wave_f_action4,     tr_wave_f_action5,   tr_wave_f_action6,
    tr_destroyed_begin,   tr_nothing,            tr_destroyed_show,   tr_nothing,
    tr_wave_f_wait,       tr_wave_f_enter,       tr_wave_f_walk,      tr_wave_f_walk_pause,
    tr_wave_f_walk_turn,  tr_wave_f_aim_pose,    tr_wave_f_aim_wait,  tr_wave_f_fire,
    tr_wave_f_recoil_pose, tr_wave_f_recoil_wait, tr_wave_f_hop_start, tr_wave_f_hop_sink,
    tr_wave_f_hop_rise,   tr_wave_f_hop_fall,    tr_wave_f_hop_land,  tr_wave_f_leap_start,
    tr_wave_f_leap_crouch, tr_wave_f_leap_fly,   tr_wave_f_leap_settle, tr_wave_f_leap_land,
    tr_explode_start_f,   tr_explode_count_f,    tr_vanish_f,         tr_free_f,
    tr_explode_alt_f,
};

void tr_wave_f_destroyed() {
    run_step(kTableF + 8, 4);
    tr_exit_wave_f();
}
void tr_wave_f_start() {
    set_ref_field(cpu.x + obj::kMotion, kMotionF);
    tr_wave_f_script();
    ++mem.live_f;
    set_action(1, 0);
    tr_wave_f_action1();
}
void tr_wave_f_action1() { run_step(kTableF + 12, 2); }
void tr_wave_f_action2() {
    run_step(kTableF + 14, 3);
    tr_wave_f_fire_check();
    pull_to_ground(kF);
}
void tr_wave_f_action3() {
    run_step(kTableF + 17, 5);
    tr_exit_wave_f();
}
void tr_wave_f_action4() {
    run_step(kTableF + 22, 5);
    tr_exit_wave_f();
}
void tr_wave_f_action5() {
    run_step(kTableF + 27, 5);
    tr_exit_wave_f();
}
void tr_wave_f_action6() { run_step(kTableF + 32, 5); }

// ---------------------------------------------------------------------------
// Wave E

void tr_wave_e_script() {
    const uint8_t h = field(obj::kHeading);
    if (h == 0) return;
    start_script(pick(looks::kWalkE, h - 1u));
}

uint8_t tr_wave_e_decide() {
    // flag3 works the opposite way to wave F's: tr_wave_e_start sets it to 10, and at 0 the walker
    // just heads for smaller X without looking for a craft.
    if (field(obj::kFlag3) == 0 || a_craft_is_being_killed()) return 3;
    tr_pick_target();
    set_ref_field(cpu.x + obj::kTarget, cpu.y);
    if (cpu.carry) return 1;
    const int dy = static_cast<int8_t>(cpu.y[obj::kY] - field(obj::kY));
    // E puts up with a height difference of 8 where F allows 4. As in F, the action set here
    // begins on a later frame, while the returned heading takes effect now.
    if (dy < -8 || dy > 8) {
        if (dy < 0) {
            set_action(4, 0);
            return 2;
        }
        set_action(5, 0);
        return 4;
    }
    return be16(cpu.y + obj::kX) < be16(cpu.x + obj::kX) ? 3 : 1;
}

void tr_wave_e_destroyed();
void tr_wave_e_start();
void tr_wave_e_action1();
void tr_wave_e_walk_dispatch();
void tr_wave_e_action4();
void tr_wave_e_action5();
void tr_wave_e_action6();
void tr_wave_e_wait() { walker_wait(kE); }
void tr_wave_e_enter() { enter(kE); }
void tr_wave_e_walk() { walk(kE); }
void tr_wave_e_walk_pause() { walk_pause(kE); }
void tr_wave_e_walk_turn() { walk_turn(kE, tr_wave_e_decide); }
void tr_wave_e_hop_start() {
    hop_start(kE);
    hop_sink(kE);
}
void tr_wave_e_hop_sink() { hop_sink(kE); }
void tr_wave_e_hop_rise() { hop_rise(kE); }
void tr_wave_e_hop_fall() { hop_fall(kE); }
void tr_wave_e_hop_land() { hop_land(kE); }
void tr_wave_e_leap_start() { leap_start(kE); }
void tr_wave_e_leap_crouch() { leap_crouch(kE); }
void tr_wave_e_leap_fly() { leap_fly(kE); }
void tr_wave_e_leap_settle() { leap_settle(kE); }
void tr_wave_e_leap_land() { leap_land(kE); }
void tr_explode_start_e() { explode_start(kExplosionE, false); }
void tr_explode_count_e() { explode_count(); }
void tr_vanish_e() { explode_vanish(); }
void tr_free_e() { explode_free(mem.live_e); }
void tr_explode_alt_e() { explode_start(kExplosionE, true); }

// Entries 3 and 4 are the same dispatcher, so actions 2 and 3 both walk. With no firing steps in
// the table, the hop list starts at 17, the leap at 22 and the explosion at 27, unlike wave F's.
const Routine kTableE[32] = {
    tr_wave_e_destroyed,  tr_wave_e_start,      tr_wave_e_action1,     tr_wave_e_walk_dispatch,
    tr_wave_e_walk_dispatch, tr_wave_e_action4, tr_wave_e_action5,     tr_wave_e_action6,
    tr_destroyed_begin,   tr_nothing,           tr_destroyed_show,     tr_nothing,
    tr_wave_e_wait,       tr_wave_e_enter,      tr_wave_e_walk,        tr_wave_e_walk_pause,
    tr_wave_e_walk_turn,  tr_wave_e_hop_start,  tr_wave_e_hop_sink,    tr_wave_e_hop_rise,
    tr_wave_e_hop_fall,   tr_wave_e_hop_land,   tr_wave_e_leap_start,  tr_wave_e_leap_crouch,
    tr_wave_e_leap_fly,   tr_wave_e_leap_settle, tr_wave_e_leap_land,  tr_explode_start_e,
    tr_explode_count_e,   tr_vanish_e,          tr_free_e,             tr_explode_alt_e,
};

void tr_wave_e_destroyed() {
    run_step(kTableE + 8, 4);
    tr_exit_wave_e();
}
void tr_wave_e_start() {
    set_ref_field(cpu.x + obj::kMotion, kMotionE);
    tr_wave_e_script();
    ++mem.live_e;
    field(obj::kFlag3) = 10;
    set_action(1, 0);
    tr_move_heading();
}
void tr_wave_e_action1() { run_step(kTableE + 12, 2); }
void tr_wave_e_walk_dispatch() {
    run_step(kTableE + 14, 3);
    pull_to_ground(kE);
}
void tr_wave_e_action4() {
    run_step(kTableE + 17, 5);
    tr_exit_wave_e();
}
void tr_wave_e_action5() {
    run_step(kTableE + 22, 5);
    tr_exit_wave_e();
}
void tr_wave_e_action6() { run_step(kTableE + 27, 5); }

}  // namespace

void tr_run_wave_f() { run_group(mem.wave_f, kWaveF, kTableF, 37, nullptr); }
void tr_run_wave_e() { run_group(mem.wave_e, kWaveE, kTableE, 32, nullptr); }

}  // namespace pellam
