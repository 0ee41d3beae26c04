/*
 * Launches a missile from the shared spawn point, steers it toward one player and bursts it. The
 * spawn fills the timers and the target in the work record, and homing_missile_step spends them
 * frame by frame. The end of its life and a destroying hit both lead to homing_missile_burst,
 * which takes the missile out of the steering step for good. The caller must set spawn_x and
 * spawn_y in game_state.world before the spawn.
 */
#include "games/mira2/objects/launchers/homing_missile.h"

#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/launchers/launcher_pit.h"
#include "games/mira2/objects/launchers/launcher_scripts.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor missile_kind() {
    // Speed 16: our speed, 2 pixels a frame.
    return ObjectKind(1, kObjUncountedBullet, missiles_tanks_id(kMtHomingMissileStep),
                      missiles_tanks_id(kMtHomingMissileHit), launcher_scripts.missile_flight[16]).attack(10).score(1)
        .speed(16).hp(1).touch(6, 6).shot(10, 10).class_b(2);
}

}  // namespace

const ObjectDescriptor homing_missile_kind = missile_kind();

HomingMissileWork& homing_missile_work(GameObject& o) { return family_work<HomingMissileWork>(o); }

GameObject* homing_missile_spawn() {
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    sound_request(kSoundRocket);
    obj_init(*o, homing_missile_kind, kParamHomingMissile);
    place_at_spawn_point(*o);
    o->block_w = o->block_h = 0;
    // Direction 16 is left and matches the flight script named in the descriptor, so the two must
    // be changed together.
    o->direction = 16;
    HomingMissileWork& w = homing_missile_work(*o);
    w.life = kHomingMissileLife;
    w.turn_delay = kHomingMissileStraight;
    w.turns_left = kHomingMissileTurns;
    // The target is picked once, and later turns keep to this player.
    w.target = pick_target_player();
    return o;
}

void homing_missile_spawn_record(const uint8_t*) { homing_missile_spawn(); }

void homing_missile_step(GameObject& o) {
    HomingMissileWork& w = homing_missile_work(o);
    if (w.life == 0) {
        homing_missile_burst(o);
        return;
    }
    --w.life;
    // The delay of 16 uses up 16 steps and the first turn comes on the next. A reload of 4 gives
    // four waiting steps and one turning step, hence a turn every 5 frames.
    if (w.turn_delay > 0) {
        --w.turn_delay;
    } else if (w.turns_left > 0) {
        --w.turns_left;
        w.turn_delay = kHomingMissileTurnGap;
        const int d = direction_to(&o.head, w.target.get());
        // Bit 4 of the difference tells the shorter way round the 32 directions. From 16 toward 20
        // it is 4, the bit is clear and the result is 17; toward 10 it is -6, the bit is set and
        // the result is 15. A target exactly behind gives 16 and turns down.
        const int diff = d - o.direction;
        // Aligned, the correction is spent without a turn.
        if ((diff & 31) != 0) o.direction = static_cast<uint8_t>((o.direction + ((diff & 16) ? -1 : 1)) & 31);
        obj_script_exec(o, launcher_scripts.missile_flight[o.direction]);
        return;
    }
    obj_anim_step(o);
}

void homing_missile_hit(GameObject& o) {
    if (o.head.state == kObjDestroyed) {
        homing_missile_burst(o);
        return;
    }
    o.head.state = kObjActive;
}

void homing_missile_burst(GameObject& o) {
    o.handler_active = o.handler_other = kHandlerAnimStep;
    // The burst's touch and shot boxes are larger than the missile's own, so it reaches further
    // than the missile did.
    o.touch_w = o.shot_w = 20;
    o.touch_h = o.shot_h = 16;
    obj_script_exec(o, bullet_scripts.small_burst);
}

}  // namespace mira2
