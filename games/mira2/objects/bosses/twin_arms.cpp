// The twin-arm boss: its spawner, entrance calls, rushes, arms and their
// bursts, hits and gauge, and its death.
#include "games/mira2/objects/bosses/twin_arms.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/stage_gauges.h"
#include "games/mira2/objects/bosses/twin_arms_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

namespace {

constexpr int kHintSlot = 9;
constexpr int kBossMusic = 8;
constexpr int kHitSound = 47, kBurstSound = 40, kImpactSound = 83;
constexpr uint8_t kArmedLayer = 4, kOutLayer = 5;
constexpr int16_t kArmedBoxW = 72, kArmedBoxH = 40;
// The arms sit 48 px left of the body when they first come out and 16 px left once arm_place holds
// them. kArmDy is added for the right arm and subtracted for the left.
constexpr int16_t kArmOutDx = -48, kArmDx = -16, kArmDy = 40;
constexpr int16_t kShotDx = -18;
constexpr uint8_t kChoicePeriod = 4;
// Compared with the rush counter, which runs down from 80. Counts 79-52 are full speed, 51-20
// brake for 32 frames, and from 19 down the hover script plays.
constexpr uint8_t kBrakingFrom = 52, kHoverFrom = 20;
constexpr int16_t kLeftLimit = 272, kRightLimit = 384, kTopLimit = 16, kBottomLimit = 240;
constexpr int kNearInPlace = 16;
constexpr int16_t kMirrorX = 448;
constexpr uint8_t kBurstLength = 5, kBurstPeriod = 8;



// Held to 1-3 so that the hit point sum in boss0_start stays within 320-420, even when the count
// reads 0.
int players_clamped() {
    const int n = game_state.flow.players_in_game;
    return n < 1 ? 1 : n > 3 ? 3 : n;
}

// Plain pointer arithmetic: body must be the first of the four consecutive slots found by
// boss0_spawn.
GameObject& part(GameObject& body, int k) { return (&body)[k]; }
// Picks the left or right entry of the arm scripts from the param set at spawn, so an arm's param
// must not change: 192 gives 1, anything else 0.
int side_index(const GameObject& arm) { return arm.head.param == kParamBoss0Body + kBoss0LeftArm ? 1 : 0; }

void run_handler(GameObject& body) {
    if (const HandlerEntry* h = handler_lookup(body.handler_active)) h->run(body);
}

// The player the rush aims at: the farthest in y when bit 3 of the random
// word's high byte is clear, else the nearest; only players in play count.
const PlayerState* rush_target(const GameObject& body, uint16_t random) {
    const PlayerState* best = nullptr;
    int best_dy = 0;
    const bool farthest = (random >> 8 & 0x08) == 0;
    for (const PlayerState& p : game_state.players) {
        if (p.head.state == 0) continue;
        const int dy = std::abs(whole_pixels(p.head.y) - whole_pixels(body.head.y));
        // The comparisons are strict, so on a tie the earlier player in the array stays chosen.
        // With nobody in play the result is null, and rush_start then rushes in place.
        if (!best || (farthest ? dy > best_dy : dy < best_dy)) best = &p, best_dy = dy;
    }
    return best;
}

// Sets up one rush from a single random word: the target, the direction, whether the arms fire,
// and the 80-frame counter that boss0_run then counts down.
void rush_start(GameObject& body, uint16_t random) {
    Boss0Work& w = boss0_work(body);
    const PlayerState* target = rush_target(body, random);
    const bool in_place =
        !target || (std::abs(whole_pixels(target->head.y) - whole_pixels(body.head.y)) < kNearInPlace &&
                    std::abs(whole_pixels(target->head.x) - whole_pixels(body.head.x)) < kNearInPlace);
    if (in_place) {
        body.vx = body.vy = 0;
    } else {
        // The body aims at the target's x reflected about 224, on a copy so that the player's own
        // head is untouched. A player at x 100 is aimed at as x 348, which lies inside the body's
        // 272-384 range.
        ObjectHead mirrored = target->head;
        mirrored.x = fixed_pixels(kMirrorX - whole_pixels(target->head.x));
        // The mask leaves an even direction 0-30, so half of it is a valid index into the 16
        // velocities. boss0_run reads the stored direction again to choose the braking step.
        body.direction = static_cast<uint8_t>(direction_to(&body.head, &mirrored) & 30);
        const VelocityPair& v = boss0_rush_velocity[body.direction / 2];
        body.vx = v.x;
        body.vy = v.y;
    }
    const int fire_nibble = random >> 8 & 0x0F;
    // Two values in sixteen give a rush without fire. Both have bit 3 set, the bit that makes
    // rush_target take the nearest player, so a rush at the farthest one has the arms firing.
    w.fire = fire_nibble == 14 || fire_nibble == 15 ? 0 : kGameTrue;
    w.rush = kBoss0RushFrames;
    obj_script_exec(body, twin_arms_scripts.rush);
}

// Inside x 272-384 and y 16-240 (unsigned), the axis's velocity stopped at
// the edge it runs into.
void keep_inside(GameObject& body) {
    const uint16_t x = static_cast<uint16_t>(whole_pixels(body.head.x)), y = static_cast<uint16_t>(whole_pixels(body.head.y));
    if (body.vx >= 0 ? x >= kRightLimit : x < kLeftLimit) {
        body.head.x = fixed_pixels(body.vx >= 0 ? kRightLimit : kLeftLimit);
        body.vx = 0;
    }
    if (body.vy >= 0 ? y >= kBottomLimit : y < kTopLimit) {
        body.head.y = fixed_pixels(body.vy >= 0 ? kBottomLimit : kTopLimit);
        body.vy = 0;
    }
}

// A braking step brings a component toward 0 and stops there: a rush in
// place, or one stopped at the box's edge, is not pushed back the other way.
int16_t brake(int16_t v, int16_t step) {
    // Each braking entry is a thirty-second of its velocity, so 32 steps end exactly at 0: 512
    // with step -16, or 352 with step -11.
    const int next = v + step;
    if ((v > 0 && next < 0) || (v < 0 && next > 0) || v == 0) return 0;
    return static_cast<int16_t>(next);
}

// Ties the arm to the body for this frame, flash included. The body link is followed unchecked, so
// boss0_arm_run tests it first.
void arm_place(GameObject& arm) {
    GameObject& body = *boss0_arm_work(arm).body;
    arm.head.x = body.head.x + kArmDx * 65536;
    arm.head.y = body.head.y + (boss0_arm_work(arm).side == 'R' ? kArmDy : -kArmDy) * 65536;
    arm.flash_timer = body.flash_timer;
}

}  // namespace

Boss0Work& boss0_work(GameObject& body) { return family_work<Boss0Work>(body); }
Boss0ArmWork& boss0_arm_work(GameObject& arm) { return family_work<Boss0ArmWork>(arm); }

void boss0_spawn(const uint8_t*) {
    if (whole_pixels(game_state.world.plane_a.y) < kBoss0ScrollBottom) return;
    // The four parts must be adjacent, because part() indexes from the body. Returning here or
    // above leaves the spawn record unmarked.
    GameObject* first = pool_free_run_find(game_state.objects.pool_a, kPoolASlots, kBoss0Slots, kPoolASlots);
    if (!first) return;
    // The record's objects carry no spawn id, so that the body's slot is never
    // taken for the record's; the record is marked alive here instead, so that
    // the scan does not place a second boss.
    const uint8_t record_tag = game_state.objects.spawn_tag;
    if (record_tag != 0) game_state.objects.spawn_table[record_tag][1] |= kSpawnAlive;
    game_state.objects.spawn_tag = 0;
    GameObject& body = *first;
    for (int k = 0; k < kBoss0Slots; ++k) {
        GameObject& o = part(body, k);
        obj_init(o, boss0_kinds[k], static_cast<int16_t>(kParamBoss0Body + k));
        o.head.x = fixed_pixels(game_state.world.spawn_x);
        o.head.y = fixed_pixels(game_state.world.spawn_y);
        // The handlers rely on this zeroing: the body starts invulnerable with no rush, no choice
        // delay and gauge step 0. It must come before the work fields below are filled in.
        std::memset(o.area, 0, sizeof o.area);
    }
    Boss0Work& w = boss0_work(body);
    w.burst_length = kBurstLength;
    w.burst_period = kBurstPeriod;
    w.base_hp = static_cast<int16_t>(kBoss0BaseHp);
    for (int k : {kBoss0RightArm, kBoss0LeftArm}) {
        Boss0ArmWork& aw = boss0_arm_work(part(body, k));
        aw.body = &body;
        aw.side = k == kBoss0RightArm ? 'R' : 'L';
    }
    sound_request(kBossMusic);
    game_state.world.scroll_limits_base |= kScrollNoDown | kScrollNoUp;
    stage_gauge_print(0);
    task_kill(kHintSlot);
}

void boss0_arms_out(GameObject& body, ScriptPos pos) {
    for (int k : {kBoss0RightArm, kBoss0LeftArm}) {
        GameObject& arm = part(body, k);
        arm.head.x = body.head.x + kArmOutDx * 65536;
        arm.head.y = body.head.y + (k == kBoss0RightArm ? kArmDy : -kArmDy) * 65536;
        arm.layer = kOutLayer;
        obj_script_exec(arm, twin_arms_scripts.arm_pose);
    }
    obj_script_after(body, pos);
}

void boss0_armed(GameObject& body, ScriptPos pos) {
    body.touch_w = body.shot_w = kArmedBoxW;
    body.touch_h = body.shot_h = kArmedBoxH;
    body.layer = kArmedLayer;
    part(body, kBoss0RightArm).layer = part(body, kBoss0LeftArm).layer = kArmedLayer;
    GameObject& decoration = part(body, kBoss0Decoration);
    // The slot may have been freed and taken by another object, so both the state and the param
    // are checked before freeing it.
    if (decoration.head.state != kObjFree && decoration.head.param == kParamBoss0Body + kBoss0Decoration)
        obj_free(decoration);
    obj_script_after(body, pos);
}

// Ends the entrance. The script position is ignored because the hover script replaces the entrance
// instead of resuming it.
void boss0_start(GameObject& body, ScriptPos) {
    Boss0Work& w = boss0_work(body);
    w.vulnerable = kGameTrue;
    // Replaces the entrance's 400 points: 320 for one player, 370 for two, 420 for three. The
    // gauge thresholds do not scale, so the first step at 256 takes 64 points of damage alone but
    // 164 with three players.
    body.hp = static_cast<uint16_t>(kBoss0Hp + kBoss0HpPerPlayer * (players_clamped() - 1));
    for (int k : {kBoss0RightArm, kBoss0LeftArm}) {
        GameObject& arm = part(body, k);
        arm.handler_active = fortress_id(kFtBoss0ArmRun);
        obj_script_exec(arm, twin_arms_scripts.arm_idle[side_index(arm)]);
    }
    // The hover is read at once by boss0_run's own step.
    body.script = twin_arms_scripts.hover;
    body.anim_timer = 1;
    body.handler_active = fortress_id(kFtBoss0Run);
    boss0_run(body);
}

// The body's frame: carry on a rush, else wait out the choice delay, else draw for a new rush. The
// delay and the rush counter are both 0 at boss0_start, so the first draw comes in that same
// frame.
void boss0_run(GameObject& body) {
    Boss0Work& w = boss0_work(body);
    const uint16_t random = game_state.random;
    if (w.rush != 0) {
        --w.rush;
        if (w.rush < kBrakingFrom) {
            // Adding 16 turns the direction half a circle. Direction 4 moves at (352, 352) and
            // brakes with entry 10, (-11, -11).
            const VelocityPair& b = boss0_rush_braking[((body.direction + 16) & 30) / 2];
            body.vx = brake(body.vx, b.x);
            body.vy = brake(body.vy, b.y);
        }
        if (w.rush < kHoverFrom) {
            obj_script_exec(body, twin_arms_scripts.hover);
            return;
        }
        keep_inside(body);
        obj_anim_step(body);
        return;
    }
    if (w.choice != 0) {
        --w.choice;
        obj_anim_step(body);
        return;
    }
    // Set before the draw, so a failed draw is repeated five frames later. The delay is not
    // counted during a rush, which leaves at least four frames between rushes for the arms to
    // reset.
    w.choice = kChoicePeriod;
    // Low nibbles 0-3 start a rush, one draw in four. rush_start uses the high byte of the same
    // word.
    if ((random & 0x0F) >= 4) {
        obj_anim_step(body);
        return;
    }
    rush_start(body, random);
}

void boss0_part_flash(GameObject& p) {
    if (const GameObject* b = boss0_arm_work(p).body.get()) p.flash_timer = b->flash_timer;
    obj_anim_step(p);
}

void boss0_arm_run(GameObject& arm) {
    Boss0ArmWork& aw = boss0_arm_work(arm);
    if (!aw.body) {
        obj_anim_step(arm);
        return;
    }
    GameObject& body = *aw.body;
    const Boss0Work& bw = boss0_work(body);
    arm_place(arm);
    // The fire flag outlives the rush, so the rush counter has to be tested with it.
    if (body.head.state >= kObjHit && bw.rush != 0 && bw.fire != 0) {
        // The first frame only opens the burst. With a countdown of 8 the shots follow on frames
        // 9, 18, 27, 36 and 45 after it. The firing mark stays set after the fifth, so a rush gets
        // one burst.
        if (!aw.firing) {
            sound_request(kBurstSound);
            aw.shots_left = bw.burst_length;
            aw.shot_countdown = bw.burst_period;
            aw.firing = 1;
            obj_script_exec(arm, twin_arms_scripts.arm_firing[side_index(arm)]);
            return;
        }
        if (aw.shot_countdown != 0) {
            --aw.shot_countdown;
        } else if (aw.shots_left != 0) {
            // A shot that finds pool B full is still counted, so the burst keeps its length in
            // frames.
            boss0_arm_shot(arm, body);
            --aw.shots_left;
            aw.shot_countdown = bw.burst_period;
        }
        obj_anim_step(arm);
        return;
    }
    aw.firing = 0;
    obj_script_exec(arm, twin_arms_scripts.arm_idle[side_index(arm)]);
}

GameObject* boss0_arm_shot(GameObject& arm, GameObject& body) {
    GameObject* shot = pool_b_alloc();
    if (!shot) return nullptr;
    obj_init(*shot, boss0_shot_kind, kParamBoss0Shot);
    shot->head.x = arm.head.x + kShotDx * 65536;
    shot->head.y = arm.head.y;
    // The shot's script depends on the body's x, in 16 px columns from 272. At x 300 the offset is
    // 28, column 1; the clamp limits the offset to 0-111, so columns 0-6 are reached.
    const int x = std::clamp<int>(whole_pixels(body.head.x), kLeftLimit, kRightLimit - 1) - kLeftLimit;
    obj_script_exec(*shot, twin_arms_scripts.shots[side_index(arm)][(x >> 4) & 7]);
    return shot;
}

void boss0_shot_impact(GameObject& shot, ScriptPos pos) {
    sound_request(kImpactSound);
    shot.touch_w = shot.touch_h = 0;
    obj_script_after(shot, pos);
}

void boss0_hit(GameObject& body) {
    Boss0Work& w = boss0_work(body);
    if (body.head.state == kObjDestroyed) {
        game_state.flow.collisions_off = kGameTrue;
        boss_destroyed_start(body, 64, 32);
        // Table entry i holds picture i + 1, so the count of steps passed is also the number of
        // the picture on screen.
        stage_gauge_erase(w.gauge_step);
        body.touch_w = body.touch_h = 0;
        // Later calls of this handler would start the destroyed task again, so it is swapped for
        // the plain animation step.
        body.handler_other = kHandlerAnimStep;
        obj_script_exec(body, twin_arms_scripts.death);
        return;
    }
    body.head.state = kObjActive;
    // Undoes damage taken during the entrance. It comes before the gauge test, and 400 lies above
    // the first threshold, so the gauge cannot step yet.
    if (w.vulnerable == 0) body.hp = static_cast<uint16_t>(w.base_hp);
    // After the fourth step the index stays on the closing entry, whose threshold of 0 stops
    // further steps. One hit moves the gauge by one picture at most, even when it crosses two
    // thresholds.
    const Boss0GaugeStep& step = boss0_gauge_steps[w.gauge_step < kBoss0GaugeSteps ? w.gauge_step : kBoss0GaugeSteps];
    if (step.threshold != 0 && body.hp <= step.threshold) {
        stage_gauge_print(step.picture);
        ++w.gauge_step;
    }
    sound_request(kHitSound);
    // The body's active handler still runs on a hit frame, so hits do not stall the entrance
    // script or the rush counter.
    run_handler(body);
}

}  // namespace mira2
