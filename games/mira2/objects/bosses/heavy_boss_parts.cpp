// The heavy tank boss's parts: following the hull, the front gun and its
// wreck, the flame turrets, the plates, the missile hatches, the rear gun and
// the tracks.
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bosses/heavy_boss.h"
#include "games/mira2/objects/bosses/heavy_boss_scripts.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/launchers/flame_jet.h"
#include "games/mira2/objects/launchers/homing_missile.h"
#include "games/mira2/objects/launchers/projectiles.h"

namespace mira2 {

namespace {

// Places, aims and fires the boss's attached parts, which take their position from the hull and
// their cues from its work. A part's run handler puts it at its offset from the hull, tests the
// shared signals, and then either steps its script or starts another. The scripts call back into
// the aim, fire and slide routines, which go on with obj_script_after or switch with
// obj_script_exec. Signals are reached through the part's link to the hull, so a part without a
// hull keeps its place and gets no signals.
constexpr uint8_t kFrontAimBelow = 40, kFrontCooldown = 52;
constexpr int kFrontArcFirst = 10, kFrontArcLast = 22;
constexpr int kFrontFireFirst = 12, kFrontFireLast = 20;
constexpr int16_t kWreckDx = 16;
constexpr uint8_t kTurretPause = 16, kTurretCooldown = 40;
constexpr int kTurretAArcBelow = 19, kTurretBArcFrom = 14;
constexpr uint8_t kRearReload = 30;
constexpr int kRearLeftFirst = 13, kRearLeftLast = 19;  // directions it does not fire in
constexpr int kMuzzleReach = 16;
constexpr int kHatchFlashDx = 16, kHatchMissileDx = -6, kHatchDy = 14;
constexpr uint8_t kPlateLayer = 5;

Boss1MainWork* signals_of(GameObject& part) {
    // Null when there is no live hull, so callers test the result before they read a signal.
    GameObject* m = boss1_main_of(part);
    return m ? &boss1_main_work(*m) : nullptr;
}

// One direction step from `from` toward `to`, the shorter way round.
uint8_t turn_toward(int from, int to) {
    // The mask wraps the difference: from 30 to 2 it is 4, so the step goes up to 31; from 2 to 30
    // it is 28, so the step goes down to 1. A difference of exactly 16 turns downward.
    const int diff = (to - from) & 31;
    if (diff == 0) return static_cast<uint8_t>(from & 31);
    return static_cast<uint8_t>((from + (diff < 16 ? 1 : -1)) & 31);
}

// 0 for the first part of a pair (the upper one), 1 for the second.
int side_of(const GameObject& o, int first_slot) { return o.head.param == kParamBoss1Main + first_slot ? 0 : 1; }

// The turret's frame check: true when it opened and its script took the
// frame's step.
bool turret_check(GameObject& t, int side) {
    Boss1PartWork& w = boss1_part_work(t);
    const Boss1MainWork* s = signals_of(t);
    // Counted ahead of the tests, so the cooldown also runs on the frames that return early.
    if (w.cooldown != 0) --w.cooldown;
    if (!s || s->front_destroyed == 0 || w.armed != 0) return false;
    // Latched so that the turret opens once; otherwise the aim script would be restarted on every
    // frame.
    w.armed = 1;
    obj_script_exec(t, boss1_scripts.turret_aim[side][t.direction & 31]);
    return true;
}

// On the opening frame the check has already started a script, and a step here as well would
// advance it twice.
void turret_follow(GameObject& t, bool (*check)(GameObject&)) {
    boss1_follow(t);
    if (!check(t)) obj_anim_step(t);
}

// The aim loop calls this after each 2-frame picture, so the pause counts calls, not frames: 16
// calls last about 32 frames. Each path ends in one obj_script_after or one obj_script_exec, which
// tells the script where to go on.
void turret_aim(GameObject& t, ScriptPos pos, int side) {
    Boss1PartWork& w = boss1_part_work(t);
    if (w.pause != 0) {
        if (--w.pause == 0) w.target = pick_target_player();
        obj_script_after(t, pos);
        return;
    }
    const int d = direction_to(&t.head, w.target.get());
    // Turret A covers directions 0 to 18 and turret B 14 to 31, so both reach 14 to 18. A target
    // outside the arc starts a pause, and a target is picked again when it ends.
    if (side == 0 ? d >= kTurretAArcBelow : d < kTurretBArcFrom) {
        w.pause = kTurretPause;
        obj_script_after(t, pos);
        return;
    }
    if (d != t.direction) {
        // One step a call, with the loop of the new direction started at once, so that the picture
        // and the direction agree.
        t.direction = turn_toward(t.direction, d);
        obj_script_exec(t, boss1_scripts.turret_aim[side][t.direction]);
        return;
    }
    const Boss1MainWork* s = signals_of(t);
    // The fire script makes no aim call until it returns to the aim loop, so the direction holds
    // through both bursts.
    if (s && s->guns_hold == 0 && s->side_hold == 0 && w.cooldown == 0) {
        obj_script_exec(t, boss1_scripts.turret_fire[side][t.direction]);
        return;
    }
    obj_script_after(t, pos);
}

void plate_slide(GameObject& p, ScriptPos pos, int side) {
    Boss1PartWork& w = boss1_part_work(p);
    // The slide script makes one call for each entry of the path; the test keeps any further call
    // from reading past its end.
    if (w.step < kBoss1PlateSteps) {
        const OffsetPair& d = boss1_plate_paths[side][w.step];
        // The path holds moves, not positions. They add up in the offset, so the plate stays
        // shifted on the hull afterwards: for side 0 the first eight steps come to (-16, 8).
        w.dx = static_cast<int16_t>(w.dx + d.x);
        w.dy = static_cast<int16_t>(w.dy + d.y);
        if (++w.step == kBoss1PlateSteps) p.layer = kPlateLayer;
        // The offset has just changed, so the plate is placed again to show the move in this
        // frame.
        boss1_follow(p);
    }
    obj_script_after(p, pos);
}

void hatch_launch(GameObject& h, int side) {
    const int dy = side == 0 ? kHatchDy : -kHatchDy;
    // With pool C full the flash is left out and the missile is still launched.
    if (GameObject* flash = pool_c_alloc()) {
        obj_init(*flash, boss1_hatch_flash_kind, kParamBoss1HatchFlash);
        place_at_offset(*flash, h.head, kHatchFlashDx, dy);
    }
    spawn_point_at(h.head, kHatchMissileDx, dy);
    homing_missile_spawn();
}

void hatch_follow(GameObject& h, void (*launch)(GameObject&)) {
    const Boss1MainWork* s = signals_of(h);
    boss1_follow(h);
    // The opening script sets armed at its end. A launch signal raised before that is not cleared
    // here, so it can still be answered once the hatch is open.
    if (s && boss1_part_work(h).armed != 0 && s->hatch_launch != 0) launch(h);
    obj_anim_step(h);
}

// The plate's frame check: true when it starts its slide (the slide's
// script takes the frame's step).
bool plate_check(GameObject& p, int side) {
    Boss1PartWork& w = boss1_part_work(p);
    const Boss1MainWork* s = signals_of(p);
    if (!s || s->front_destroyed == 0 || w.armed != 0) return false;
    // Keeps the slide from starting again after the plate has gone back to its still loop.
    w.armed = 1;
    obj_script_exec(p, boss1_scripts.plate_slide[side]);
    return true;
}

void track_start(GameObject& t, uint32_t run) {
    // Names the loop started below. track_run compares against it, so the letter and the running
    // script must be set together.
    boss1_part_work(t).track_loop = 'S';
    t.handler_active = run;
    boss1_follow(t);
    obj_script_exec(t, boss1_scripts.track_still);
}

void track_run(GameObject& t) {
    Boss1PartWork& w = boss1_part_work(t);
    const GameObject* m = boss1_main_of(t);
    boss1_follow(t);
    // Leftward travel, a negative vx, is forward. Without a hull the track stands still.
    const uint8_t want = !m || m->vx == 0 ? 'S' : m->vx < 0 ? 'F' : 'B';
    // The script is changed only when the letter changes; restarting it on each frame would hold
    // the loop at its first picture.
    if (want != w.track_loop) {
        w.track_loop = want;
        obj_script_exec(t, want == 'F'   ? boss1_scripts.track_forward
                           : want == 'B' ? boss1_scripts.track_back
                                         : boss1_scripts.track_still);
        return;
    }
    obj_anim_step(t);
}

}  // namespace

GameObject* boss1_main_of(GameObject& part) {
    // The link alone is not enough: a slot that is free, or that holds an object with another
    // param, counts as no hull.
    GameObject* m = boss1_part_work(part).main.get();
    return m && m->head.state != kObjFree && m->head.param == kParamBoss1Main ? m : nullptr;
}

void boss1_follow(GameObject& part) {
    const Boss1PartWork& w = boss1_part_work(part);
    if (const GameObject* m = boss1_main_of(part)) place_at_offset(part, m->head, w.dx, w.dy);
}

void boss1_part_follow(GameObject& part) {
    boss1_follow(part);
    obj_anim_step(part);
}

void boss1_front_gun_run(GameObject& g) {
    Boss1PartWork& w = boss1_part_work(g);
    const Boss1MainWork* s = signals_of(g);
    if (s && s->front_destroyed != 0) {
        // Done once, because the handler becomes the plain follow, which tests no signal. The
        // wreck script replaces the aim loop, so aiming and firing stop here too.
        w.wreck = 1;
        w.dx = kWreckDx;
        g.handler_active = stage_bosses_id(kSbBoss1PartFollow);
        boss1_follow(g);
        obj_script_exec(g, boss1_scripts.wreck);
        return;
    }
    // The target changes on the frame the cooldown reaches 0. The aim routine relies on this when
    // it sets the cooldown to 1.
    if (w.cooldown != 0 && --w.cooldown == 0) w.target = pick_target_player();
    boss1_part_follow(g);
}

void boss1_front_gun_aim(GameObject& g, ScriptPos pos) {
    Boss1PartWork& w = boss1_part_work(g);
    // A shot sets the cooldown to 52, so the gun stands still for the 13 frames it takes to fall
    // to 39, then turns while the rest runs out.
    if (w.cooldown < kFrontAimBelow) {
        const int d = direction_to(&g.head, w.target.get());
        if (d < kFrontArcFirst || d > kFrontArcLast) {
            w.cooldown = 1;  // a new target next frame
            obj_script_after(g, pos);
            return;
        }
        if (d != g.direction) {
            g.direction = turn_toward(g.direction, d);
            obj_script_exec(g, boss1_scripts.front_gun[g.direction]);
            return;
        }
        // Bit 8 of the random word must be 0, so a ready gun may pass up a shot and test again at
        // its next aim call.
        const Boss1MainWork* s = signals_of(g);
        // The random word is read, not advanced.
        if (s && s->guns_hold == 0 && w.cooldown == 0 && (game_state.random >> 8 & 1) == 0) {
            // The gun turns within 10 to 22 but shoots within 12 to 20: an aim of 10 fires as 12,
            // and one of 22 as 20.
            const int fire = d < kFrontFireFirst ? kFrontFireFirst : d > kFrontFireLast ? kFrontFireLast : d;
            gun_turret4_spawn(fire, g);
            w.cooldown = kFrontCooldown;
        }
    }
    obj_script_after(g, pos);
}

// The light wreck's loop calls this after each 6-frame picture. Once the rear is destroyed too, it
// moves to the heavy wreck's loop and makes no puff on that call.
void boss1_front_gun_smoke(GameObject& g, ScriptPos pos) {
    const Boss1MainWork* s = signals_of(g);
    if (s && s->rear_destroyed != 0) {
        boss1_part_work(g).wreck = 2;
        obj_script_exec(g, boss1_scripts.wreck_heavy);
        return;
    }
    spawn_point_at(g.head, 8, -10);
    puff_spawn();
    obj_script_after(g, pos);
}

void boss1_wreck_smoke(GameObject& g, ScriptPos pos) {
    // Both offsets are measured from the gun, not from the hull.
    spawn_point_at(g.head, -52, -24);
    puff_spawn();
    spawn_point_at(g.head, -66, 16);
    puff_spawn();
    obj_script_after(g, pos);
}

// Handlers and script calls pass no side, so each side has its own entry that supplies it.
bool boss1_turret_a_check(GameObject& t) { return turret_check(t, 0); }
bool boss1_turret_b_check(GameObject& t) { return turret_check(t, 1); }
void boss1_turret_follow_a(GameObject& t) { turret_follow(t, boss1_turret_a_check); }
void boss1_turret_follow_b(GameObject& t) { turret_follow(t, boss1_turret_b_check); }
void boss1_turret_a_aim(GameObject& t, ScriptPos pos) { turret_aim(t, pos, 0); }
void boss1_turret_b_aim(GameObject& t, ScriptPos pos) { turret_aim(t, pos, 1); }

// Opens the fire script; the long burst follows after a gap of 32 frames.
void boss1_flame_short(GameObject& t, ScriptPos pos) {
    flame_burst_short(t.direction, 0, t);
    obj_script_after(t, pos);
}

void boss1_flame_long(GameObject& t, ScriptPos pos) {
    flame_burst_long(t.direction, 0, t);
    obj_script_after(t, pos);
}

void boss1_turret_cooldown(GameObject& t, ScriptPos pos) {
    // Set after the long burst's 60 frames, so the 40 count from the end of the fire. The turret
    // can turn meanwhile but not fire.
    boss1_part_work(t).cooldown = kTurretCooldown;
    obj_script_after(t, pos);
}

void boss1_plate_run(GameObject& p) {
    boss1_follow(p);
    // Both plates share this handler, so the side comes from the slot number held in param.
    const bool started = side_of(p, kBoss1PlateA) == 0 ? boss1_plate_check(p) : boss1_plate_check_b(p);
    if (!started) obj_anim_step(p);
}

bool boss1_plate_check(GameObject& p) { return plate_check(p, 0); }
bool boss1_plate_check_b(GameObject& p) { return plate_check(p, 1); }

void boss1_plate_slide(GameObject& p, ScriptPos pos) { plate_slide(p, pos, 0); }
void boss1_plate_slide_b(GameObject& p, ScriptPos pos) { plate_slide(p, pos, 1); }

void boss1_hatch_open(GameObject& h, ScriptPos pos) {
    // Reached after 510 shut frames and 48 of opening. Nothing in these routines clears it, so the
    // hatch answers later signals without opening again.
    boss1_part_work(h).armed = 1;
    obj_script_after(h, pos);
}

void boss1_hatch_follow_a(GameObject& h) { hatch_follow(h, boss1_hatch_launch_a); }
void boss1_hatch_follow_b(GameObject& h) { hatch_follow(h, boss1_hatch_launch_b); }

void boss1_hatch_launch_a(GameObject& h) { hatch_launch(h, 0); }

void boss1_hatch_launch_b(GameObject& h) {
    hatch_launch(h, 1);
    // Hatch A must have run earlier in the frame, or it would find the signal already cleared.
    if (Boss1MainWork* s = signals_of(h)) s->hatch_launch = 0;  // both hatches have launched
}

void boss1_rear_gun_run(GameObject& g) {
    Boss1PartWork& w = boss1_part_work(g);
    // A target is picked as a cooldown ends and is then kept until the cooldown of the next shot
    // ends.
    if (w.cooldown != 0 && --w.cooldown == 0) w.target = boss1_rightmost_player();
    boss1_part_follow(g);
}

void boss1_rear_gun_aim(GameObject& g, ScriptPos pos) {
    Boss1PartWork& w = boss1_part_work(g);
    const int d = direction_to(&g.head, w.target.get());
    if (d != g.direction) {
        g.direction = turn_toward(g.direction, d);
        obj_script_exec(g, boss1_scripts.rear_gun[g.direction]);
        return;
    }
    const Boss1MainWork* s = signals_of(g);
    if (s && s->guns_hold == 0 && w.cooldown == 0) {
        // Drawn only when the gun is on target and ready. A failed draw or a dropped shot sets no
        // cooldown, so the gun tries again at its next aim call.
        rand_next();
        // Armed one time in eight; a leftward direction drops the shot.
        if ((game_state.random >> 8 & 7) == 0 && (d < kRearLeftFirst || d > kRearLeftLast)) {
            int dx = 0, dy = 0;
            direction_offset(d, kMuzzleReach, dx, dy);
            spawn_point_at(g.head, dx, dy);
            enemy_pellet_fire(d);
            w.cooldown = kRearReload;
        }
    }
    obj_script_after(g, pos);
}

const ObjectHead* boss1_rightmost_player() {
    const ObjectHead* best = nullptr;
    // Players with a state below kObjHit are passed over, and with equal x the later one in the
    // array wins.
    for (const PlayerState& p : game_state.players)
        if (p.head.state >= kObjHit && (!best || p.head.x >= best->x)) best = &p.head;
    // None alive: the fixed default record, with no draw of the random word
    // (a draw could pick a player that is dying).
    return best ? best : default_target();
}

// The two tracks differ only in the run handler they install; the work is the same.
void boss1_track_start(GameObject& t) { track_start(t, stage_bosses_id(kSbBoss1TrackRun)); }
void boss1_track_run(GameObject& t) { track_run(t); }
void boss1_track_start_b(GameObject& t) { track_start(t, stage_bosses_id(kSbBoss1TrackRunB)); }
void boss1_track_run_b(GameObject& t) { track_run(t); }

}  // namespace mira2
