/*
 * Runs a three-part enemy made of a base, a cannon and a machine gun in consecutive slots.
 * Ownership forms a chain, machine gun to cannon to base, and position, flash timer and removal
 * all pass down it: each weapon copies from its owner every frame and frees itself when the
 * owner's slot is free. Frame handlers do the following and the timing, while turning and firing
 * happen in aim routines called from the animation scripts. A destroyed base stays in its slot
 * while its death script runs, and in that time the weapons keep their places but stop aiming.
 */
#include "games/mira2/objects/gun_emplacement/gun_emplacement.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/gun_emplacement/gun_emplacement_scripts.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/engine/fixed_pixels.h"

namespace mira2 {

namespace {

constexpr int kSoundHit = 47;
// Rows are players and columns are stages: each further player adds 50 and each further stage 40.
// Two players at stage index 3 give 210.
constexpr uint16_t kHitPoints[3][6] = {
    {40, 80, 120, 160, 200, 240},
    {90, 130, 170, 210, 250, 290},
    {140, 180, 220, 260, 300, 340},
};

void place_at(GameObject& o, const GameObject& from, const OffsetPair& at) {
    o.head.x = from.head.x + fixed_pixels(at.x);
    o.head.y = from.head.y + fixed_pixels(at.y);
}

// Direction 16 goes with script index 8 (16 / 2), which the cannon and the machine gun are given
// at spawn; change them together.
void part_init(GameObject& o, const ObjectDescriptor& d, int16_t param, GameObject* owner) {
    obj_init(o, d, param);
    o.direction = 16;
    part_owner_set(o, owner);
}

bool base_destroyed(const GameObject* base) { return !base || base->head.state == kObjDestroyed; }

}  // namespace

EmplacementCannonWork& cannon_work(GameObject& cannon) { return *reinterpret_cast<EmplacementCannonWork*>(cannon.area); }

uint16_t gun_emplacement_hp(int players, int stage) {
    players = players < 1 ? 1 : players > 3 ? 3 : players;
    stage = stage < 0 ? 0 : stage > 5 ? 5 : stage;
    return kHitPoints[players - 1][stage];
}

GameObject* emplacement_find_slots() {
    return pool_free_run_find(game_state.objects.pool_a, kPoolASlots, 3, kGunEmplacementSlotLimit);
}

void emplacement_spawn_a(const uint8_t* record) { emplacement_init(record, 0); }
void emplacement_spawn_b(const uint8_t* record) { emplacement_init(record, 1); }

// Builds owner before part, because each place_at reads a position that must already be set. With
// no run of three free slots it returns null and has changed nothing.
GameObject* emplacement_init(const uint8_t* record, uint8_t variant) {
    GameObject* slots = emplacement_find_slots();
    if (!slots) return nullptr;
    GameObject& base = slots[0];
    GameObject& cannon = slots[1];
    GameObject& mg = slots[2];
    const WorldWords& w = game_state.world;
    // The base is its own owner, which makes it the top of the chain.
    part_init(base, gun_emplacement_base_kind, kParamGunEmplacementBase, &base);
    base.head.x = fixed_pixels(w.spawn_x);
    base.head.y = fixed_pixels(w.spawn_y);
    base.hp = gun_emplacement_hp(game_state.flow.players_in_game, game_state.flow.stage_number);
    gun_emplacement_variant(base) = variant;
    // The home is a map position, needed later to stamp the ruin. It comes from the record's two
    // words, or without a record from the screen position plus the scroll of plane A.
    if (record)
        obj_home_set(base, static_cast<int16_t>(list_u16(record)), static_cast<int16_t>(list_u16(record + 2)));
    else
        obj_home_set(base, static_cast<int16_t>(w.spawn_x + whole_pixels(w.plane_a.x)),
                     static_cast<int16_t>(w.spawn_y + whole_pixels(w.plane_a.y)));
    part_init(cannon, gun_emplacement_cannon_kind, kParamGunEmplacementCannon, &base);
    // The cleared countdown makes the first run load a shot and pick a target at once, so the
    // target is set before direction_to reads it.
    cannon_work(cannon) = EmplacementCannonWork{};
    cannon.script = gun_emplacement_scripts.cannon[8];
    place_at(cannon, base, offset_by_direction(cannon_offset, cannon.direction));
    part_init(mg, gun_emplacement_mg_kind, kParamGunEmplacementMg, &cannon);
    turret_aim_area(mg) = TurretAimWork{};
    mg.script = gun_emplacement_scripts.mg[8];
    place_at(mg, cannon, offset_by_direction(mg_offset, cannon.direction));
    return &base;
}

int emplacement_base_run(GameObject& base) {
    // One unsigned compare tests both sides: x from -64 to 463 stays. At -65 the sum is -1, which
    // reads as 65535, and at 464 it is 528, so both are freed.
    if (static_cast<uint16_t>(whole_pixels(base.head.x) + 64) >= 528) {
        obj_free(base);
        return 1;
    }
    obj_anim_step(base);
    return 1;
}

// A hit that leaves the base alive only plays the sound and makes it active again. On destruction
// both handlers become the plain animation step, so neither the screen-edge test nor this routine
// runs during the death script. The state is left at kObjDestroyed, which is what base_destroyed
// looks for.
int emplacement_base_hit(GameObject& base) {
    if (base.head.state != kObjDestroyed) {
        sound_request(kSoundHit);
        base.head.state = kObjActive;
        return 1;
    }
    base.handler_active = base.handler_other = kHandlerAnimStep;
    base.touch_w = base.touch_h = 0;
    blast_pair_here3(base);
    obj_script_exec(base, gun_emplacement_scripts.base_death);
    return 1;
}

// Called from the death script with the position of its own call command; stepping past that
// command lets the script go on to its waiting frame.
void emplacement_ruin_stamp(GameObject& base, ScriptPos pos) {
    map_stamp_masked_at_home(0xFFFFFFFFu, 0, base, gun_emplacement_ruins[gun_emplacement_variant(base) & 1]);
    obj_script_exec(base, pos + kScriptCommandBytes);
}

int emplacement_cannon_run(GameObject& cannon) {
    const GameObject* base = part_owner(cannon);
    if (!base || base->head.state == kObjFree) {
        obj_free(cannon);
        return 1;
    }
    cannon.flash_timer = base->flash_timer;
    EmplacementCannonWork& w = cannon_work(cannon);
    // The countdown stands still while a shot is pending, so the time between shots is 120 frames
    // plus whatever the cannon needs to line up and reach its next aim call.
    if (w.pending == 0) {
        if (w.countdown != 0) --w.countdown;
        if (w.countdown == 0) {
            w.countdown = kCannonPeriod;
            w.pending = kShotPending;
            w.target = pick_target_player();
        }
    }
    w.wanted = static_cast<uint8_t>(direction_to(&cannon.head, w.target.get()));
    place_at(cannon, *base, offset_by_direction(cannon_offset, cannon.direction));
    obj_anim_step(cannon);
    return 1;
}

// Turns one step of two directions per call, or fires if already lined up, but never both in one
// call.
void emplacement_cannon_aim(GameObject& cannon, ScriptPos) {
    EmplacementCannonWork& w = cannon_work(cannon);
    if (!base_destroyed(part_owner(cannon))) {
        const uint8_t wanted = w.wanted & 0x1E;
        if (cannon.direction != wanted) {
            // Bit 4 of the difference tells which way round is shorter. From 16 to 4 it is 20, so
            // the cannon steps down to 14; from 0 to 30 it is also set, and -2 masked with 0x1E
            // wraps to 30. Exactly half a turn goes downward.
            const uint8_t diff = static_cast<uint8_t>((wanted - cannon.direction) & 31);
            cannon.direction = static_cast<uint8_t>((diff & 0x10 ? cannon.direction - 2 : cannon.direction + 2) & 0x1E);
        } else if (w.pending != 0) {
            const OffsetPair& m = offset_by_direction(cannon_muzzle, cannon.direction);
            game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(cannon.head.x) + m.x);
            game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(cannon.head.y) + m.y);
            // The shell takes the unmasked direction, which may be odd, although the barrel only
            // stands at even ones. The muzzle has to be in the world spawn point before this call.
            enemy_shell_fire(w.wanted, cannon, w.target.get());
            w.pending = 0;
        }
    }
    // Each cannon script is one frame followed by the aim call, with no jump back, so it must be
    // started again here even when nothing turned.
    obj_script_exec(cannon, gun_emplacement_scripts.cannon[(cannon.direction & 31) / 2]);
}

int emplacement_mg_follow(GameObject& mg) {
    const GameObject* cannon = part_owner(mg);
    if (!cannon || cannon->head.state == kObjFree) {
        obj_free(mg);
        return 1;
    }
    place_at(mg, *cannon, offset_by_direction(mg_offset, cannon->direction));
    mg.flash_timer = cannon->flash_timer;
    obj_anim_step(mg);
    return 1;
}

void emplacement_mg_aim(GameObject& mg, ScriptPos) {
    const GameObject* cannon = part_owner(mg);
    // The order matters: the cannon must be known to exist and be in use before its owner is
    // looked up.
    if (cannon && cannon->head.state != kObjFree && !base_destroyed(part_owner(*cannon)))
        turret_aim(mg, turret_aim_area(mg), gun_emplacement_mg_rule);
    obj_script_exec(mg, gun_emplacement_scripts.mg[(mg.direction & 31) / 2]);
}

}  // namespace mira2
