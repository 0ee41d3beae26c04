// The field gun: a turret on a ground plate, aiming like the carrier's
// turret with a wider fire band; the boardable variant leaves a burnt gun
// that the players can board once its board marker is placed.
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/emplacements/emplacements.h"
#include "games/mira2/objects/emplacements/gun_scripts.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"

namespace mira2 {

namespace {


// Reads the shared spawn point in whole pixels, so a caller that wants another place must write
// spawn_x and spawn_y first, as field_gun_blast_call does.
void at_spawn_point(GameObject& o) {
    o.head.x = fixed_pixels(game_state.world.spawn_x);
    o.head.y = fixed_pixels(game_state.world.spawn_y);
}

// Halving the 32 directions picks one of 16 scripts: direction 16 gives script 8, and 17 would
// give the same.
ScriptPos field_gun_script(const GameObject& gun) { return gun_scripts.field_gun[(gun.direction & 31) / 2]; }

}  // namespace

// A tag of 0 means no spawn record, so nothing is marked.
void spawn_record_finish(const GameObject& o) {
    if (o.spawn_tag != 0) game_state.objects.spawn_table[o.spawn_tag][1] = 1;
}

// The two slots have to be neighbours, because field_gun_hit finds the plate at gun + 1. On
// failure nothing is made and the spawn record stays unmarked.
GameObject* field_gun_init(uint8_t variant) {
    GameObject* slots = obj_alloc_pair();
    if (!slots) return nullptr;
    GameObject& gun = slots[0];
    GameObject& plate = slots[1];
    obj_init(gun, field_gun_kind, kParamFieldGun);
    at_spawn_point(gun);
    gun.direction = 16;
    gun.script = field_gun_script(gun);
    // The aim fields at work + 4 become 0 here, so the first turret_aim finds no shots left and no
    // countdown, and starts a burst at once. The variant is in work[0] and must be written after
    // this.
    std::memset(gun.work, 0, sizeof gun.work);
    rideable_work(gun) = RideableWork{};
    field_gun_variant(gun) = variant;
    obj_init(plate, field_gun_plate_kind, kParamFieldGunPlate);
    plate.head.x = gun.head.x + fixed_pixels(kFieldGunPlateDx);
    plate.head.y = gun.head.y;
    plate.direction = 0;
    part_owner_set(plate, &gun);
    spawn_record_finish(gun);
    return &gun;
}

void field_gun_spawn(const uint8_t*) { field_gun_init(kFieldGunPlain); }
void field_gun_spawn_boardable(const uint8_t*) { field_gun_init(kFieldGunBoardable); }

// The direction scripts are one frame and this call, with no jump back. Playing the script of the
// current direction again is what repeats the aim, so the passed position is not needed.
void field_gun_aim(GameObject& gun, ScriptPos) {
    turret_aim(gun, turret_aim_bytes(gun), field_gun_rule);
    obj_script_exec(gun, field_gun_script(gun));
}

int field_gun_hit(GameObject& gun) {
    if (gun.head.state != kObjDestroyed) {
        sound_request(kSoundHit);
        gun.head.state = kObjActive;
        return 1;
    }
    // Both handlers now only step the script, so field_gun_hit is not entered again for the wreck.
    gun.handler_active = gun.handler_other = kHandlerAnimStep;
    if (field_gun_variant(gun) == kFieldGunBoardable) {
        obj_script_exec(gun, gun_scripts.field_gun_burning);
        return 1;
    }
    // The plate is the slot after the gun (they are placed as a pair).
    GameObject* plate = &gun + 1;
    // The range test comes first, as a gun in the last slot has no slot after it to read. The
    // param and owner tests keep an unrelated object in that slot from being freed.
    if (&gun - game_state.objects.pool_a < kPoolASlots - 1 && plate->head.param == kParamFieldGunPlate &&
        part_owner(*plate) == &gun)
        obj_free(*plate);
    gun.touch_w = gun.touch_h = 0;
    obj_script_exec(gun, bullet_scripts.explosion);
    return 1;
}

int field_gun_plate_step(GameObject& plate) {
    obj_anim_step(plate);
    return 1;
}

// The blast takes its place from the spawn point, so that is set before the spawn. The script then
// goes on just past the call command.
void field_gun_blast_call(GameObject& gun, ScriptPos pos) {
    game_state.world.spawn_x = whole_pixels(gun.head.x);
    game_state.world.spawn_y = whole_pixels(gun.head.y);
    blast_472_spawn();
    obj_script_exec(gun, pos + kScriptCommandBytes);
}

// The marker is tried before the gun is changed. A failed try therefore leaves the gun as it was,
// and repeated tries shrink its block box only once, on success.
void field_gun_boardable_call(GameObject& gun, ScriptPos) {
    if (!board_marker_spawn(gun)) {
        obj_script_exec(gun, gun_scripts.field_gun_boardable_retry);
        return;
    }
    gun.attack = 0;
    gun.flags |= kObjNoShotTest | kObjNoCrashTest;
    gun.head.state = kObjActive;
    gun.is_item = kItemFieldGun;
    gun.block_w = static_cast<int16_t>(gun.block_w - 4);
    gun.block_h = static_cast<int16_t>(gun.block_h - 4);
    obj_script_exec(gun, gun_scripts.field_gun_ready);
}

void blast_472_spawn() {
    GameObject* b = obj_alloc();
    if (!b) return;
    obj_init(*b, gun_blast_kind, kParamFieldGunBlast);
    at_spawn_point(*b);
}

int board_marker_spawn(GameObject& gun) {
    GameObject* m = obj_alloc();
    if (!m) return 0;
    obj_init(*m, board_marker_kind, kParamBoardMarker);
    m->head.x = gun.head.x;
    m->head.y = gun.head.y;
    m->direction = gun.direction;
    part_owner_set(*m, &gun);
    rideable_work(gun).marker[0] = m;
    return 1;
}

// The marker circles the gun: at direction 16 it takes entry 8 of the ring, 12 pixels to the left.
int board_marker_follow(GameObject& m) {
    GameObject* owner = part_owner(m);
    if (!owner || owner->head.state == kObjFree) {
        obj_free(m);
        return 1;
    }
    const OffsetPair& at = offset_by_direction(field_gun_marker_offset, owner->direction);
    m.head.x = owner->head.x + fixed_pixels(at.x);
    m.head.y = owner->head.y + fixed_pixels(at.y);
    m.flash_timer = owner->flash_timer;
    obj_anim_step(m);
    return 1;
}

}  // namespace mira2
