// The missile battery: its making, the approach and the wake, the attack
// list and the volleys, the hits and the death, the missiles.
#include "games/mira2/objects/bosses/missile_battery.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/missile_battery_scripts.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/props/props_scripts.h"

namespace mira2 {

namespace {

// Carries the battery from its spawn to its death, and its missiles from launch to burst. The
// approach waits for the scroll and starts the entrance; once armed, the scheduler counts through
// the attack list and starts volleys. Script calls launch the missiles and report the volley's
// end, and the attack field holds the countdown still in between. A missile flies out, changes to
// its re-entry at a set x, takes a velocity and a fuse from tables, and bursts when the fuse ends
// or it is destroyed.
constexpr int kHintSlot = 9;
constexpr int kBossMusic = 8, kHitSound = 47, kLaunchSound = 35;
constexpr uint8_t kBarrierDx = 8;
constexpr int kPaletteColours = 16, kPaletteBank = 0, kPaletteSlot = 27;
constexpr uint16_t kPaletteTop = 0xF000, kPaletteStep = 0x1000;
constexpr uint32_t kParkedMask = 0x0000FC00;  // only the top six bits of each cell's second halfword
constexpr int16_t kAwakeBox_w = 56, kAwakeBox_h = 40;
constexpr uint8_t kAwakeFlags = 0x05, kReentryFlags = 45, kBurstFlags = 41;
constexpr uint8_t kMissileTrails = 10;
constexpr int16_t kTrailDx = -39, kTrailDy = 9;
constexpr int16_t kBurstBox = 16;
// Seven columns of 32 pixels; a target at 224 or beyond, or left of 0, uses the table's last
// column.
constexpr int16_t kColumnsBelowX = 224;


uint16_t* boss_palette() { return &palette_memory[kPaletteBank][kPaletteSlot * kPaletteColours]; }

// The barrier of a body: the slot after it, while it is this boss's.
GameObject* barrier_of(GameObject& body) {
    // The pair is allocated together, so the barrier is found by its place. The bounds are tested
    // before the next slot is read, and the param tells whether that slot still holds the barrier.
    GameObject* pool = game_state.objects.pool_a;
    const ptrdiff_t at = &body - pool;
    if (at < 0 || at + 1 >= kPoolASlots) return nullptr;
    GameObject& b = pool[at + 1];
    return b.head.state != kObjFree && b.head.param == kParamBoss5Barrier ? &b : nullptr;
}

void death(GameObject& body) {
    game_state.flow.collisions_off = kGameTrue;
    boss_destroyed_start(body, 64, 64);
    // With no touch or shot box the wreck neither hurts nor takes hits while the death script
    // plays.
    body.touch_w = body.touch_h = body.shot_w = body.shot_h = 0;
    if (GameObject* b = barrier_of(body)) b->block_w = b->block_h = 0;  // the wall opens
    // Both handlers become the plain step, so neither the scheduler nor the hit routine can
    // interrupt the death script.
    body.handler_active = body.handler_other = kHandlerAnimStep;
    boss_gauge_erase(body);
    obj_script_exec(body, boss5_scripts.death);
}

}  // namespace

Boss5Work& boss5_work(GameObject& body) { return family_work<Boss5Work>(body); }
Boss5MissileWork& boss5_missile_work(GameObject& missile) { return family_work<Boss5MissileWork>(missile); }

void spawn_boss5(const uint8_t*) {
    const uint8_t tag = game_state.objects.spawn_tag;
    GameObject* body = obj_alloc_pair();
    if (!body) {
        game_state.objects.spawn_table[tag][1] = 0;  // the record may spawn the boss again
        return;
    }
    obj_init(body[0], boss5_body_kind, kParamBoss5);
    // Cleared between the two obj_init calls, so the tag is set for the body's and zero for the
    // barrier's.
    game_state.objects.spawn_tag = 0;
    obj_init(body[1], boss5_barrier_kind, kParamBoss5Barrier);
    place_at_spawn_point(body[0]);
    place_at_offset(body[1], body[0].head, -kBarrierDx, 0);
    // Cleared before the countdown and the gauge are set below, so that it cannot wipe them.
    std::memset(body[0].area, 0, sizeof body[0].area);
    Boss5Work& w = boss5_work(body[0]);
    w.cursor = 0;
    // The scheduler acts on an entry after its frames have run out, so the first entry's wait is
    // loaded here.
    w.countdown = boss5_attack_list[0].frames;
    boss_gauge_init(body[0], kGaugeSetBattery, game_state.flow.players_in_game);
    // The top four bits of each colour become 1 and the rest stay: 0xF7A3 turns into 0x17A3.
    // boss5_palette_step raises them from there.
    uint16_t* colours = boss_palette();
    for (int i = 0; i < kPaletteColours; ++i)
        colours[i] = static_cast<uint16_t>((colours[i] & ~kPaletteTop) | kPaletteStep);
    palette_changed[kPaletteBank] = 1;
}

void boss5_approach(GameObject& body) {
    // The unsigned cast makes a negative x very large, -1 becoming 65535, so a body left of 0 does
    // not pass this test.
    if (static_cast<uint16_t>(whole_pixels(body.head.x)) < kBoss5ParkFromX) {
        obj_home_set(body, kBoss5ParkedX, kBoss5ParkedY);
        map_stamp_masked_at_home(kParkedMask, 0, body, boss5_parked_block);
    }
    // Until the scroll gets this far, the body only steps its script.
    if (static_cast<uint16_t>(whole_pixels(game_state.world.plane_a.x)) < kBoss5WakeScroll) {
        obj_anim_step(body);
        return;
    }
    sound_request(kBossMusic);
    boss_gauge_step(body);  // the full gauge
    task_kill(kHintSlot);
    // The approach test must not run again, or it would restart the entrance on every frame.
    // boss5_arm later puts the scheduler in this place.
    body.handler_active = kHandlerAnimStep;
    obj_script_exec(body, boss5_scripts.entrance);
}

void boss5_hit(GameObject& body) {
    // A destroyed body goes straight to its death, with no hit sound or gauge step.
    if (body.head.state == kObjDestroyed) {
        death(body);
        return;
    }
    sound_request(kHitSound);
    body.head.state = kObjActive;
    Boss5Work& w = boss5_work(body);
    // The index stops at 4, so it stays on that entry however many steps were counted. A threshold
    // of 0 turns the step off.
    const Boss5GaugeStep& step = boss5_gauge_steps[w.gauge_step < 4 ? w.gauge_step : 4];
    // One step at most for each hit: if the hit points fall past two thresholds at once, the
    // second is taken on the next hit.
    if (step.threshold != 0 && body.hp <= step.threshold) {
        BossGaugeWork& g = boss_gauge_work(body);
        // Only the low halfword, the picture, is replaced; the high one is kept.
        g.gauge_texts = (g.gauge_texts & 0xFFFF0000u) | step.picture;
        boss_gauge_step(body);
        ++w.gauge_step;
    }
    obj_anim_step(body);
}

void boss5_attack_scheduler(GameObject& body) {
    Boss5Work& w = boss5_work(body);
    // While a volley runs, the first test fails and the countdown is not touched. A countdown of 1
    // reaches 0 and acts in this frame.
    if (w.attack != kBoss5Attack && --w.countdown <= 0) {
        // Read before the cursor moves on, since it is the finished entry that decides the action.
        const int kind = boss5_attack_list[w.cursor % boss5_attack_list.size()].kind;
        w.cursor = static_cast<uint16_t>((w.cursor + 1) % boss5_attack_list.size());
        // An entry with frames of -1 is a jump and its kind is the index to go on from: kind 2
        // sends the cursor to entry 2. One jump is followed, so it must lead to an ordinary entry.
        if (boss5_attack_list[w.cursor].frames == -1)
            w.cursor = static_cast<uint16_t>(boss5_attack_list[w.cursor].kind % boss5_attack_list.size());
        // Loaded before the volley starts, but counted only after boss5_volley_done clears the
        // attack.
        w.countdown = boss5_attack_list[w.cursor].frames;
        if (kind == 0) {
            // Picked once for the volley; each missile takes its target from here at launch.
            w.target = pick_target_player();
            w.attack = kBoss5Attack;
            obj_script_exec(body, boss5_scripts.volley);  // its first frame is this frame's step
            return;
        }
    }
    obj_anim_step(body);
}

void boss5_palette_step(GameObject& body, ScriptPos pos) {
    uint16_t* colours = boss_palette();
    // Adds one to the top four bits, 0x17A3 becoming 0x27A3, and leaves the other twelve alone.
    // From 1, fourteen steps reach 15; another would wrap to 0.
    for (int i = 0; i < kPaletteColours; ++i) colours[i] = static_cast<uint16_t>(colours[i] + kPaletteStep);
    palette_changed[kPaletteBank] = 1;
    obj_script_after(body, pos);
}

void boss5_wake(GameObject& body, ScriptPos pos) {
    // The touch and shot boxes are the same size, so the body can be hit wherever it touches.
    body.touch_w = body.shot_w = kAwakeBox_w;
    body.touch_h = body.shot_h = kAwakeBox_h;
    body.flags = kAwakeFlags;
    obj_script_after(body, pos);
}

void boss5_arm(GameObject& body, ScriptPos pos) {
    // The attack countdown starts running only from here, as the scheduler is what counts it.
    body.handler_active = stage_bosses_id(kSbBoss5AttackScheduler);
    obj_script_after(body, pos);
}

void boss5_launch(GameObject& body, ScriptPos pos) {
    Boss5Work& w = boss5_work(body);
    const uint8_t index = static_cast<uint8_t>(w.launch_index & 7);
    if (GameObject* m = pool_b_alloc()) {
        obj_init(*m, boss5_missile_kind, kParamBoss5Missile);
        // A counted bullet of class B leaves the count when it is freed: it
        // joins it here, though made whatever the count.
        uint8_t& count = game_state.objects.bullet_count_b;
        // The count stops at 255 instead of wrapping to 0.
        if (count != 0xFF) ++count;
        const OffsetPair& at = boss5_launch_offsets[index];
        place_at_offset(*m, body.head, at.x, at.y);
        m->block_w = m->block_h = 0;
        Boss5MissileWork& mw = boss5_missile_work(*m);
        // Clears the tick and the fuse as well; a fuse of 0 means it is not running yet.
        mw = {};
        mw.launch_index = index;
        mw.trails = kMissileTrails;
        mw.target = w.target;
        sound_request(kLaunchSound);
    }
    // Moves on even when no missile could be made, so the later launches keep their own offsets.
    // After 7 comes 0.
    w.launch_index = static_cast<uint8_t>((index + 1) & 7);
    obj_script_after(body, pos);
}

void boss5_volley_done(GameObject& body, ScriptPos pos) {
    // Lets the scheduler count again, from the wait it loaded when the volley began.
    boss5_work(body).attack = 0;
    obj_script_after(body, pos);
}

void missile_run(GameObject& m) {
    Boss5MissileWork& w = boss5_missile_work(m);
    // Puts out a trail on every second frame, at ticks 0, 2 and so on to 18, until the ten are
    // used up. One that finds pool C full is still counted.
    if (w.trails != 0 && (w.tick++ & 1) == 0) {
        --w.trails;
        if (GameObject* t = pool_c_alloc()) {
            obj_init(*t, boss5_trail_kind, kParamBoss5Trail);
            place_at_offset(*t, m.head, kTrailDx, kTrailDy);
        }
    }
    if (whole_pixels(m.head.x) >= kBoss5MissileTurnX) {
        // The low two bits choose the re-entry row, so launches 1 and 5 share row 1.
        const int r = w.launch_index & 3;
        m.flags = kReentryFlags;
        m.handler_active = stage_bosses_id(kSbMissileFuse);
        const ObjectHead* target = w.target.get();
        const int16_t ty = target ? whole_pixels(target->y) : 128;
        // Only y is set here, from the target's present height plus the row's offset; without a
        // target the height is 128.
        m.head.y = fixed_pixels(ty + boss5_reentry_dy[r]);
        obj_script_exec(m, boss5_scripts.reentry[r]);
        return;
    }
    obj_anim_step(m);
}

void missile_aim(GameObject& m, ScriptPos pos) {
    Boss5MissileWork& w = boss5_missile_work(m);
    const int r = w.launch_index & 3;
    const ObjectHead* target = w.target.get();
    const int16_t tx = target ? whole_pixels(target->x) : 192;
    // A target at x 100 gives column 3. Without one, x is taken as 192, which gives column 6.
    const int column = tx >= 0 && tx < kColumnsBelowX ? (tx / 32) & 7 : kBoss5Columns - 1;
    m.vx = boss5_reentry_velocity[r][column].x;
    m.vy = boss5_reentry_velocity[r][column].y;
    // Starts the fuse; the velocity comes from the same row and column, so the two tables must be
    // kept in step.
    w.fuse = boss5_fuses[r][column];
    obj_script_after(m, pos);
}

void missile_fuse(GameObject& m) {
    Boss5MissileWork& w = boss5_missile_work(m);
    // A fuse of 0 is idle, so the missile only steps its script until missile_aim has set one.
    if (w.fuse != 0 && --w.fuse == 0) {
        m.flags = kBurstFlags;
        // The burst gets 16 by 16 touch and shot boxes, unlike a missile that is shot down, which
        // loses its boxes.
        m.touch_w = m.touch_h = m.shot_w = m.shot_h = kBurstBox;
        m.vx = m.vy = 0;
        // Neither the fuse nor a further hit can now start another burst.
        m.handler_active = m.handler_other = kHandlerAnimStep;
        obj_script_exec(m, troop_prop_scripts.shell_blast);
        return;
    }
    obj_anim_step(m);
}

void missile_hit(GameObject& m) {
    if (m.head.state == kObjDestroyed) {
        m.touch_w = m.touch_h = m.shot_w = m.shot_h = 0;
        m.vx = m.vy = 0;
        m.handler_active = m.handler_other = kHandlerAnimStep;
        obj_script_exec(m, bullet_scripts.small_burst);
        return;
    }
    sound_request(kHitSound);
    m.head.state = kObjActive;
    // A hit that does not destroy the missile must not cost it a frame of flight, so the current
    // active handler, missile_run or missile_fuse, is run from here.
    const HandlerEntry* run = handler_lookup(m.handler_active);
    if (run) run->run(m);
}

}  // namespace mira2
