/*
 * Runs a gun mounted on a wall, its missiles and a plain wall decoration. A gun keeps its pivot,
 * target and timers in a WallGunWork laid over the object's own area. Control goes round in a
 * loop: wall_gun_turn_call turns the gun towards its target and marks it ready, wall_gun_step
 * fires on a random roll and starts the reload, and the turn call then waits for that reload to
 * end. Hits go to wall_gun_hit, which either resumes the step or turns the gun into an explosion.
 */
#include "games/mira2/objects/wall_gun/wall_gun.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/wall_gun/wall_gun_scripts.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"

namespace mira2 {

namespace {

constexpr int kSoundHit = 47;
constexpr uint8_t kStageWithArmour = 5;
constexpr uint16_t kArmourHp = 100;

// Directions outside the gun's arc are clamped, so the index always fits the tables. Two
// neighbouring directions share an entry: kWallGunFirst and the one after it both give 0.
int table_index(uint8_t direction) {
    const int d = direction < kWallGunFirst ? kWallGunFirst : direction > kWallGunLast ? kWallGunLast : direction;
    return (d - kWallGunFirst) / 2;
}

// The low four bits of the random word's high byte (the word is not
// advanced: the world frame advances it once a frame).
int random_nibble() { return game_state.random >> 8 & 15; }

// The head is derived from the pivot and the direction, so this must run again after either
// changes.
void place_from_pivot(GameObject& gun) {
    const WallGunWork& w = wall_gun_work(gun);
    const OffsetPair& at = wall_gun_offset[table_index(gun.direction)];
    gun.head.x = fixed_pixels(w.pivot_x + at.x);
    gun.head.y = fixed_pixels(w.pivot_y + at.y);
}

void missile_fire(GameObject& gun) {
    GameObject* m = obj_alloc();
    if (!m) return;
    const int i = table_index(gun.direction);
    obj_init(*m, wall_missile_kind, kParamWallMissile);
    m->head.x = gun.head.x + fixed_pixels(wall_missile_offset[i].x);
    m->head.y = gun.head.y + fixed_pixels(wall_missile_offset[i].y);
    // Rebuilt from the index, so the missile's direction matches the offset and script picked for
    // it even when the gun stands between two entries.
    m->direction = static_cast<uint8_t>(kWallGunFirst + 2 * i);
    wall_missile_age(*m) = 0;
    m->script = wall_gun_scripts.missile[i];
}

}  // namespace

WallGunWork& wall_gun_work(GameObject& gun) { return *reinterpret_cast<WallGunWork*>(gun.area); }

void wall_gun_spawn(const uint8_t*) { wall_gun_init(kWallGunPlain); }
void wall_gun_spawn_breach(const uint8_t*) { wall_gun_init(kWallGunBreach); }

void decoration_440_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, wall_decoration_kind, kParamWallDecoration);
    o->head.x = fixed_pixels(game_state.world.spawn_x);
    o->head.y = fixed_pixels(game_state.world.spawn_y);
}

GameObject* wall_gun_init(uint8_t variant) {
    GameObject* gun = obj_alloc();
    if (!gun) return nullptr;
    obj_init(*gun, wall_gun_kind, kParamWallGun);
    WallGunWork& w = wall_gun_work(*gun);
    // Wipes the target and timers, so wall_gun_retarget has to come later.
    w = WallGunWork{};
    w.pivot_x = game_state.world.spawn_x;
    w.pivot_y = game_state.world.spawn_y;
    w.variant = variant;
    gun->head.x = fixed_pixels(w.pivot_x);
    gun->head.y = fixed_pixels(w.pivot_y);
    gun->direction = 16;
    gun->script = wall_gun_scripts.gun[table_index(16)];
    // Added to the hit points already there, so it must follow obj_init.
    if (game_state.flow.stage_number == kStageWithArmour) gun->hp = static_cast<uint16_t>(gun->hp + kArmourHp);
    wall_gun_retarget(*gun);
    return gun;
}

void wall_gun_retarget(GameObject& gun) {
    WallGunWork& w = wall_gun_work(gun);
    // Values 12-15, four of the sixteen, choose the player farthest to the left of the gun.
    // Players level with it or to its right count as distance 0, and a tie goes to the later one.
    // If no player has a state of 64 or more, the usual pick below is used.
    if (random_nibble() > 11) {
        const ObjectHead* best = nullptr;
        int best_distance = -1;
        for (const PlayerState& p : game_state.players) {
            if (p.head.state < 64) continue;
            int d = whole_pixels(gun.head.x) - whole_pixels(p.head.x);
            if (d < 0) d = 0;
            if (d >= best_distance) {
                best_distance = d;
                best = &p.head;
            }
        }
        if (best) {
            w.target = best;
            return;
        }
    }
    w.target = pick_target_player();
}

int wall_gun_step(GameObject& gun) {
    WallGunWork& w = wall_gun_work(gun);
    const PlanePosition& a = game_state.world.plane_a;
    // Moves the pivot against the scroll: when plane A goes from 100 to 102, the pivot moves 2
    // pixels left and the gun stays on its wall.
    w.pivot_x = static_cast<int16_t>(w.pivot_x + whole_pixels(a.prev_x) - whole_pixels(a.x));
    w.pivot_y = static_cast<int16_t>(w.pivot_y + whole_pixels(a.prev_y) - whole_pixels(a.y));
    place_from_pivot(gun);
    // The unsigned cast covers both edges in one test, as -1 becomes 65535. Off screen the reload
    // and firing pause, but the animation goes on.
    if (static_cast<uint16_t>(whole_pixels(gun.head.x)) < 384 && static_cast<uint16_t>(whole_pixels(gun.head.y)) < 256) {
        if (w.reload != 0) --w.reload;
        if (w.ready != 0) {
            // Four calls only count; the fifth resets the count and rolls, firing on one value in
            // sixteen.
            if (w.shot_count < 4) {
                ++w.shot_count;
            } else {
                w.shot_count = 0;
                if (random_nibble() == 0) {
                    missile_fire(gun);
                    // Done even if no object was free for the missile, so a full pool costs the
                    // gun its shot.
                    w.ready = 0;
                    w.reload = kWallGunReload;
                    wall_gun_retarget(gun);
                }
            }
        }
    }
    obj_anim_step(gun);
    return 1;
}

void wall_gun_turn_call(GameObject& gun, ScriptPos) {
    WallGunWork& w = wall_gun_work(gun);
    if (w.reload == 0) {
        const int d = direction_to(&gun.head, w.target.get());
        if (d != gun.direction) {
            // Bit 4 of the difference tells the shorter way round: from 16 to 10 it is 250, bit
            // set, so turn down; from 16 to 20 it is 4, so turn up.
            const uint8_t diff = static_cast<uint8_t>(d - gun.direction);
            int next = diff & 0x10 ? gun.direction - 1 : gun.direction + 1;
            next = next < kWallGunFirst ? kWallGunFirst : next > kWallGunLast ? kWallGunLast : next;
            gun.direction = static_cast<uint8_t>(next);
        }
        // Within one direction either way, 0, 1 or 31 after the mask, counts as aimed.
        const int left = (d - gun.direction) & 31;
        if (left < 2 || left > 30) w.ready = kWallGunReady;
    }
    place_from_pivot(gun);
    obj_script_exec(gun, wall_gun_scripts.gun[table_index(gun.direction)]);
}

int wall_gun_hit(GameObject& gun) {
    if (gun.head.state != kObjDestroyed) {
        sound_request(kSoundHit);
        // A gun that survives goes back to active and takes its normal step, so a hit does not
        // cost it a frame.
        gun.head.state = kObjActive;
        return wall_gun_step(gun);
    }
    gun.handler_active = gun.handler_other = kHandlerAnimStep;
    // wall_gun_step no longer runs to move the pivot, so the flag has to keep the explosion on the
    // map.
    gun.flags |= kObjFollowsMap;
    if (wall_gun_work(gun).variant == kWallGunBreach) {
        game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(gun.head.x) - 64);
        game_state.world.spawn_y = whole_pixels(gun.head.y);
        blast_pair_small3(gun);
        obj_home_set(gun, kBreachMapX, kBreachMapY);
        map_stamp_at_home(0, gun, wall_breach_stamp);
    }
    obj_script_exec(gun, bullet_scripts.explosion);
    return 1;
}

int wall_missile_step(GameObject& m) {
    if (++wall_missile_age(m) >= kWallMissileAge) {
        // The state is set first because wall_missile_burst only explodes a destroyed missile.
        m.head.state = kObjDestroyed;
        return wall_missile_burst(m);
    }
    obj_anim_step(m);
    return 1;
}

int wall_missile_burst(GameObject& m) {
    if (m.head.state != kObjDestroyed) {
        m.head.state = kObjActive;
        return 1;
    }
    m.head.state = kObjActive;
    m.touch_w = m.touch_h = 24;
    m.handler_active = m.handler_other = kHandlerAnimStep;
    obj_script_exec(m, bullet_scripts.explosion);
    return 1;
}

}  // namespace mira2
