// The tanks' homing missiles: launched in pairs, they fly straight for 24
// frames, then correct their course by two direction steps six times, 11
// frames apart; they burst when shot or over ground the tanks cannot drive
// on, and never end by themselves.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/tanks/tank_scripts.h"
#include "games/mira2/objects/tanks/tanks.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor missile_kind() {
    return ObjectKind(5, kObjFollowsMap | kObjKeptOffscreen | kObjUncountedBullet, missiles_tanks_id(kMtMissileStep),
                      missiles_tanks_id(kMtTankMissileHit), tank_scripts.missile_flight[0]).attack(20).score(1)
        .speed(20).hp(1).touch(6, 6).shot(10, 10).class_b(2);
}

// With the contact, shot and crash tests off and the plain animation step in both handlers, a puff
// only plays its two pictures, 4 frames each, and ends.
constexpr ObjectDescriptor trail_kind() {
    return ObjectKind(5, kObjFollowsMap | kObjNoContact | kObjNoShotTest | kObjNoCrashTest, kHandlerAnimStep,
                      kHandlerAnimStep, tank_scripts.trail).speed(24).class_b(1);
}

// There are 16 flights for 32 directions, so the low bit is dropped: direction 10 and direction 11
// both give flight 5.
ScriptPos flight(const GameObject& o) { return tank_scripts.missile_flight[(o.direction & 0x1e) / 2]; }

}  // namespace

const ObjectDescriptor tank_missile_kind = missile_kind();
const ObjectDescriptor tank_trail_kind = trail_kind();

GameObject* missile_launch(int direction) {
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    // Raised only once a slot is held, so a failed launch leaves no count behind. missile_explode
    // lowers it again and hull_fire reads it as its limit.
    ++game_state.tanks.missile_count;
    sound_request(kSoundTankMissile);
    game_state.objects.spawn_tag = 0;
    obj_init(*o, tank_missile_kind, kParamTankMissile);
    o->block_w = o->block_h = 0;
    // The caller sets the spawn point before each launch, as hull_fire does with spawn_point_at.
    place_at_spawn_point(*o);
    o->direction = static_cast<uint8_t>(direction & 0x1e);
    TankMissileWork& w = tank_missile_work(*o);
    w.delay = kMissileDelay;
    w.corrections = kMissileCorrections;
    w.target = pick_target_player();
    o->script = flight(*o);
    return o;
}

void missile_step(GameObject& o) {
    // With no probe offset the map is tested at the missile's own position.
    o.probe_dx = o.probe_dy = 0;
    uint8_t out = 0;
    map_block_at(o, out);
    if (out == 0) {
        missile_explode(o);
        return;
    }
    if (whole_pixels(o.head.x) + 64 < 0) {
        obj_script_exec(o, flight(o));
        return;
    }
    TankMissileWork& w = tank_missile_work(o);
    // After a correction the delay is n, the next n frames count it down and the one after
    // corrects again, so corrections are n + 1 frames apart.
    if (w.delay != 0) {
        --w.delay;
        obj_anim_step(o);
        return;
    }
    if (w.corrections == 0) {
        obj_anim_step(o);
        return;
    }
    --w.corrections;
    w.delay = kMissileCorrectionGap;
    // The difference is taken round the ring, so the shorter way wins: from 28 toward 2 it is 6,
    // below 16, and the missile turns up to 30. Exactly opposite, 16, turns down.
    const int diff = (direction_to(&o.head, w.target.get()) - o.direction) & 0x1e;
    // Lined up, the correction is spent without a turn.
    if (diff != 0) o.direction = static_cast<uint8_t>((o.direction + (diff < 16 ? 2 : -2)) & 0x1e);
    obj_script_exec(o, flight(o));
}

void tank_missile_hit(GameObject& o) {
    if (o.head.state == kObjDestroyed) {
        missile_explode(o);
        return;
    }
    o.head.state = kObjActive;
}

void missile_explode(GameObject& o) {
    uint8_t& count = game_state.tanks.missile_count;
    if (count != 0) --count;
    o.head.state = kObjDestroyed;
    // Neither missile_step nor tank_missile_hit runs after this, so one missile lowers the count
    // only once.
    o.handler_active = o.handler_other = kHandlerAnimStep;
    o.touch_w = o.touch_h = o.shot_w = o.shot_h = 12;
    obj_script_exec(o, bullet_scripts.explosion);
}

void missile_trail(GameObject& o, ScriptPos pos) {
    trail_spawn(o);
    // `pos` is the call command itself; going on behind it reaches the jump that repeats the
    // flight.
    obj_script_exec(o, pos + kScriptCommandBytes);
}

GameObject* trail_spawn(const GameObject& missile) {
    // Pool B comes first and pool A is the fallback; with both full the result is null and the
    // missile flies on without a puff.
    GameObject* p = pool_b_alloc();
    if (!p) return trail_spawn_pool_a(missile);
    trail_init(*p, missile);
    return p;
}

GameObject* trail_spawn_pool_a(const GameObject& missile) {
    GameObject* p = obj_alloc();
    if (p) trail_init(*p, missile);
    return p;
}

void trail_init(GameObject& puff, const GameObject& missile) {
    game_state.objects.spawn_tag = 0;
    obj_init(puff, tank_trail_kind, kParamTankTrail);
    puff.head.x = missile.head.x;
    puff.head.y = missile.head.y;
    // The puff drifts backward, 4 becoming 20. Its script keeps the velocity it finds, so it has
    // to be set here.
    puff.direction = static_cast<uint8_t>((missile.direction + 16) & 0x1e);
    obj_dir_velocity(puff);
}

}  // namespace mira2
