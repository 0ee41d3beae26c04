// A soldier's frame: its decision every 16 frames, its aim and turn toward
// the target, its rifle shots, bursts and throws, its wall probes and the way
// out when it is stuck, its wading.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/soldiers/soldier_tables.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"

namespace mira2 {

namespace {

// Runs a soldier for one frame: soldier_think decides, then the throw, burst, fire, aim and turn
// steps act on the decision, and the speed, wall, water and pose steps follow. The steps talk
// through SoldierWork, above all its mode bits, timers and pose_request. The soldier walks by
// direction and looks and shoots by heading, two angles on a circle of 32 that turn separately. A
// soldier that cannot move has its think_timer cleared, which leads to soldier_unstick on the next
// frame.
constexpr uint8_t kThinkPeriod = 15;
constexpr uint8_t kThinkAfterAction = 30;
constexpr uint8_t kFirePeriod = 90;
constexpr uint8_t kBurstShotPeriod = 10;
constexpr uint8_t kBurstLength = 60;
constexpr uint8_t kProbePeriod = 5;
constexpr uint8_t kSpeedDry = 8, kSpeedWading = 0;

uint16_t abs16(int v) {
    // The difference wraps at 16 bits, and the unsigned result has room for 32768.
    const uint16_t d = static_cast<uint16_t>(v);
    return static_cast<int16_t>(d) < 0 ? static_cast<uint16_t>(-d) : d;
}

bool wading(const SoldierWork& w) { return w.mode & kSoldierWading; }

uint8_t probe(GameObject& o, int dx, int dy, bool bodies) {
    o.probe_dx = static_cast<int16_t>(dx);
    o.probe_dy = static_cast<int16_t>(dy);
    uint8_t out;
    // Both tests work from the probe offset in the object, so it stays changed after the call.
    return (bodies && probe_hits_body(o) != 0) || map_block_at(o, out) != 0;
}

// The spawn point at the soldier plus an offset of the heading.
void spawn_at(const GameObject& o, const SoldierOffset* table, uint8_t heading) {
    const SoldierOffset off = table[(heading >> 1) & 15];
    game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(o.head.x) + off.x);
    game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(o.head.y) + off.y);
}

int type_row(uint8_t letter) {
    switch (letter) {
    case 'A': return 0;
    case 'B': return 1;
    case 'C': return 2;
    default: return 3;
    }
}

const ObjectHead* player_head(int i) { return &game_state.players[i].head; }

}  // namespace

bool on_screen_core(const GameObject& o) {
    // True for x 1-383 and y 33-223.
    return abs16(whole_pixels(o.head.x) - 192) < 192 && abs16(whole_pixels(o.head.y) - 128) < 96;
}

void soldier_pose_script(GameObject& o) {
    const SoldierWork& w = soldier_work(o);
    const int set = w.mode & kSoldierBurst ? (wading(w) ? kSetBurstWading : kSetBurst)
                                           : (wading(w) ? kSetWalkWading : kSetWalk);
    o.script = w.script_set->poses[set][(w.heading >> 1) & 15];
    // A timer of 1 has the next obj_anim_step take up the new script instead of sitting out the
    // old frame's time.
    o.anim_timer = 1;
}

void soldier_run(GameObject& o) {
    // 0 means the soldier was killed or freed in there, so the rest of the frame must not touch
    // the record.
    if (!soldier_think(o)) return;
    SoldierWork& w = soldier_work(o);
    if (w.mode & kSoldierThrowing) {
        soldier_throw_check(o);
    } else {
        if (w.mode & kSoldierBurst) {
            soldier_burst(o);
        } else {
            // Firing comes before the turn, so it goes by the facing bit of an earlier turn check.
            soldier_fire(o);
            soldier_aim(o);
        }
        soldier_turn(o);
    }
    // The mode is read again because the calls above may have ended the burst or given up the
    // throw; the soldier then walks in this same frame.
    if (w.mode & (kSoldierThrowing | kSoldierBurst)) {
        o.vx = o.vy = 0;
    } else {
        obj_dir_velocity(o);
        soldier_probe(o);
        if (w.blocked_x) o.vx = 0;
        if (w.blocked_y) o.vy = 0;
        // With no speed left on either axis, the next frame decides at once and looks for a way
        // out.
        if (o.vx == 0 && o.vy == 0) w.think_timer = 0;
    }
    o.probe_dx = -16;
    o.probe_dy = 0;
    uint8_t out;
    map_block_at(o, out);
    if (out != 0 && !wading(w)) {
        w.mode |= kSoldierWading;
        o.speed_class = kSpeedWading;
        w.pose_request = kPoseWading;
    } else if (out == 0 && wading(w)) {
        w.mode &= static_cast<uint8_t>(~kSoldierWading);
        o.speed_class = kSpeedDry;
        w.pose_request = kPoseDry;
    }
    if (!(w.mode & kSoldierThrowing) && w.pose_request != 0) {
        w.pose_request = 0;
        soldier_pose_script(o);
    }
    obj_anim_step(o);
}

int soldier_think(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    if (w.mode & (kSoldierThrowing | kSoldierBurst)) return 1;
    if (w.think_timer != 0) {
        --w.think_timer;
        return 1;
    }
    w.think_timer = kThinkPeriod;
    w.mode &= static_cast<uint8_t>(~kSoldierStanding);
    if (o.vx == 0 && o.vy == 0) {
        w.mode |= kSoldierStanding;
        if (!soldier_unstick(o)) return 0;
        // The fourth way out since the count was cleared ends the flight, which otherwise goes on
        // with no new target or decision.
        if (++w.stuck_count > 3) w.mode &= static_cast<uint8_t>(~(kSoldierFleeWhenFar | kSoldierFleeing));
        return 1;
    }
    if (w.mode & kSoldierFleeing) return 1;
    for (int i = 0; i < 3; ++i)
        w.player_class[i] = game_state.players[i].head.state != 0
                                ? range_class_lookup(o.head, *player_head(i), soldier_range_table)
                                : kNoRange;
    const uint8_t* c = w.player_class;
    // Any tie leaves the choice to pick_target_player, even when the third player is nearer. Two
    // absent players tie at kNoRange as well. Only three different classes, such as 3, 1 and 5, go
    // to the lowest, here player 1.
    if (c[0] == c[1] || c[0] == c[2] || c[1] == c[2]) {
        w.target = pick_target_player();
        w.target_class = 0;
        for (int i = 0; i < 3; ++i)
            if (w.target.get() == player_head(i)) w.target_class = c[i];
    } else {
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (c[i] < c[best]) best = i;
        w.target = player_head(best);
        w.target_class = c[best];
    }
    int offset = 0;
    if ((w.mode & kSoldierFleeWhenFar) && w.target_class > 2) {
        w.mode |= kSoldierFleeing;
        w.stuck_count = 0;
    } else {
        rand_next();
        const int v = game_state.random >> 8 & 31;
        // A target out of every range class decides as the farthest class.
        const int row = w.target_class < kDecisionRows ? w.target_class : kDecisionRows - 1;
        const uint8_t* widths = soldier_decisions[type_row(w.type_letter)][row];
        uint8_t sum = 0;
        int choice = 0;
        for (; choice < kDecisionChoices; ++choice) {
            // The widths split 0-31 into runs: if the first two were 10 and 6, a v of 12 would
            // pass 10, fall below 16 and give choice 1.
            sum = static_cast<uint8_t>(sum + widths[choice]);
            if (v < sum) break;
        }
        switch (choice) {
        case 0: offset = 0; break;
        case 1: offset = 4; break;
        case 2: offset = 8; break;
        case 3:
            w.mode |= kSoldierFleeWhenFar;
            offset = 12;
            break;
        case 4:
            if (on_screen_core(o)) {
                // kNoRange marks a throw not yet started, which soldier_throw_check takes up in
                // this same frame.
                w.throw_range = kNoRange;
                w.mode |= kSoldierThrowing;
            }
            break;
        case 5:
            if (on_screen_core(o)) {
                w.mode = static_cast<uint8_t>((w.mode & 0xf5) | kSoldierBurst);
                w.burst_shot_timer = kBurstShotPeriod;
            }
            break;
        default: break;
        }
    }
    // The side of the last aim step decides the sign. An offset of 8 is a quarter of the circle,
    // so the soldier walks across the line to its target.
    w.aim_offset = static_cast<int8_t>(w.aim_side != 0 ? offset : -offset);
    return 1;
}

void soldier_aim(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    if (w.mode & kSoldierStanding) return;
    if (w.aim_timer != 0) {
        --w.aim_timer;
        return;
    }
    w.aim_timer = wading(w) ? 16 : 8;
    // Wanted 2 and direction 30: the difference of -28 is 228 in a byte, and its low five bits
    // give 4. That is under 16, so the step goes up to 31, the short way round.
    const uint8_t c = static_cast<uint8_t>(((direction_to(&o.head, w.target.get()) + w.aim_offset) & 31) - o.direction);
    if (c == 0) return;
    if ((c & 31) < 16) {
        o.direction = static_cast<uint8_t>((o.direction + 1) & 31);
        w.aim_side = 0;
    } else {
        o.direction = static_cast<uint8_t>((o.direction - 1) & 31);
        w.aim_side = 255;
    }
}

void soldier_turn(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    if (w.turn_timer != 0) {
        --w.turn_timer;
        return;
    }
    w.turn_timer = static_cast<uint8_t>((w.mode & kSoldierFleeing ? 2 : 4) << (wading(w) ? 1 : 0));
    w.mode &= static_cast<uint8_t>(~kSoldierFacing);
    // The fleeing bit is added as an angle, so its value in the mode byte also sets how far from
    // the target a fleeing soldier turns. The 0x1e mask keeps the heading even.
    const uint8_t f = static_cast<uint8_t>(((direction_to(&o.head, w.target.get()) + (w.mode & kSoldierFleeing)) & 0x1e) -
                                           w.heading);
    if (f != 0) {
        w.heading = static_cast<uint8_t>((w.heading + ((f & 0x1e) < 16 ? 2 : -2)) & 0x1e);
        w.pose_request = kPoseTurn;
        return;
    }
    if (!(w.mode & kSoldierStanding) && (w.mode & kSoldierFleeing)) o.direction = w.heading;
    w.mode |= kSoldierFacing;
}

void soldier_fire(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    if (w.mode & kSoldierFleeing) return;
    if (w.fire_timer != 0) {
        --w.fire_timer;
        return;
    }
    // Reloaded before the conditions are looked at, so a missed chance costs the whole wait again.
    w.fire_timer = kFirePeriod;
    if (w.target_class > 2 && (w.mode & kSoldierFacing) && on_screen_core(o)) {
        spawn_at(o, wading(w) ? rifle_muzzle_wading : rifle_muzzle, w.heading);
        rifle_bullet_fire_a(w.heading);
    }
}

void soldier_burst(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    // At 0 the burst is still waiting for the soldier to face its target. Once it starts, its 60
    // frames give five shots, on frames 11, 22, 33, 44 and 55.
    if (w.burst_timer != 0) {
        if (--w.burst_timer == 0) {
            o.direction = w.heading;
            w.mode &= static_cast<uint8_t>(~kSoldierBurst);
            w.pose_request = kPoseBurstEnd;
            w.think_timer = kThinkAfterAction;
        } else if (w.burst_shot_timer != 0) {
            --w.burst_shot_timer;
        } else {
            // The burst's shots are not held to the rifle's conditions (a far
            // target in the centre box): one from the burst muzzle every 11
            // frames of the burst.
            w.burst_shot_timer = kBurstShotPeriod;
            spawn_at(o, wading(w) ? burst_muzzle_wading : burst_muzzle, w.heading);
            rifle_bullet_fire_a(w.heading);
        }
        return;
    }
    if (w.mode & kSoldierFacing) {
        w.burst_timer = kBurstLength;
        w.pose_request = kPoseBurst;
    }
}

void soldier_throw_check(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    if (w.throw_range != kNoRange) return;
    w.target = pick_target_player();
    // The heading snaps to the target at once, because soldier_turn does not run during a throw.
    w.heading = static_cast<uint8_t>(direction_to(&o.head, w.target.get()) & 0x1e);
    const uint8_t a = range_class_lookup(o.head, *w.target.get(), grenade_range_table);
    if (a != kNoRange) {
        w.throw_range = a;
        if (grenade_spawn(o, a)) {
            o.script = w.script_set->poses[wading(w) ? kSetThrowWading : kSetThrow][w.heading >> 1];
            o.anim_timer = 1;
            return;
        }
    }
    w.mode &= static_cast<uint8_t>(~kSoldierThrowing);
}

void soldier_probe(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    if (w.probe_timer != 0) {
        --w.probe_timer;
        return;
    }
    w.probe_timer = kProbePeriod;
    // Directions 0-7 and 24-31 test toward larger x, 0-15 toward larger y. The probes lie 8 pixels
    // in x and 6 in y from the point (-16, 0), so direction 10 tests -24 and +6. The axes block
    // separately, which lets the soldier slide along a wall.
    const int quarter = o.direction & 0x18;
    const bool right = quarter == 0 || quarter == 24, down = quarter == 0 || quarter == 8;
    w.blocked_x = probe(o, right ? -8 : -24, 0, true) ? kBlocked : 0;
    w.blocked_y = probe(o, -16, down ? 6 : -6, true) ? kBlocked : 0;
}

int soldier_unstick(GameObject& o) {
    int32_t& kills = game_state.enemies.stuck_kill_count;
    if (kills != 0) {
        --kills;
        soldier_kill(o);
        return 0;
    }
    SoldierWork& w = soldier_work(o);
    // The first free way wins, so the order of the table's entries is an order of preference.
    for (const WayOut& way : soldier_way_outs[(o.direction & 0x1c) >> 2]) {
        if (!probe(o, way.dx - 8, way.dy, true)) {
            o.direction = static_cast<uint8_t>(way.direction);
            w.aim_offset = 0;
            w.pose_request = kPoseWayOut;
            return 1;
        }
    }
    // Inside x 1-383 and y 1-255 the soldier dies with its death script; outside it is freed
    // without one.
    if (abs16(whole_pixels(o.head.x) - 192) < 192 && abs16(whole_pixels(o.head.y) - 128) < 128)
        soldier_kill(o);
    else
        obj_free(o);
    return 0;
}

}  // namespace mira2
