/*
 * Runs a carrier made of four neighbouring slots: body, hull, crew and turret. The body leads, and
 * the other three take their place from it on their own steps while the turret lives. Destroying
 * the turret is the turning point: the other parts each look for that state themselves, so body
 * and hull become wrecks and the crew is thrown out, while the turret's script calls bring debris,
 * seat markers and a wreck that can be boarded. Destroying the hull instead frees the body, and
 * crew and turret free themselves when they find its slot empty.
 */
#include "games/mira2/objects/armoured_carrier/armoured_carrier.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/armoured_carrier/carrier_scripts.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/emplacements/seat_markers.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"

namespace mira2 {

namespace {

constexpr int kHullShownByte = 8;  // the hull's picture: 1 + direction / 2, + 16 while moving

// Folds 32 directions into 16 table entries, two to each: 12 and 13 both give 6.
int index_of(uint8_t direction) { return (direction & 31) / 2; }

bool turret_destroyed(const GameObject& part) {
    const GameObject* turret = part_gun(part);
    // The param is compared too, so another object destroyed in a reused slot is not taken for the
    // turret.
    return turret && turret->head.state == kObjDestroyed && turret->head.param == kParamCarrierTurret;
}

bool slot_free(const GameObject* o) { return !o || o->head.state == kObjFree; }

void place_on(GameObject& o, const GameObject& body, const OffsetPair* table) {
    const OffsetPair& at = offset_by_direction(table, body.direction);
    o.head.x = body.head.x + fixed_pixels(at.x);
    o.head.y = body.head.y + fixed_pixels(at.y);
}

void boxes_from_tables(GameObject& o, bool rear) {
    const int i = index_of(o.direction);
    const OffsetPair& at = carrier_front_offset[i];
    // Body and hull share one table: the body takes the front offset and the hull its mirror image
    // through the centre, with equal box sizes.
    o.touch_dx = static_cast<int16_t>(rear ? -at.x : at.x);
    o.touch_dy = static_cast<int16_t>(rear ? -at.y : at.y);
    o.touch_w = o.block_w = carrier_box_size[i].x;
    o.touch_h = o.block_h = carrier_box_size[i].y;
}

void part_init(GameObject& o, const ObjectDescriptor& d, int16_t param, GameObject& body, GameObject& turret) {
    obj_init(o, d, param);
    o.head.x = fixed_pixels(game_state.world.spawn_x);
    o.head.y = fixed_pixels(game_state.world.spawn_y);
    o.direction = 0;
    // The body is given itself as owner, so the helpers that go through part_owner and part_gun
    // work on any of the four parts.
    part_owner_set(o, &body);
    part_gun_set(o, &turret);
}

// The hull: the slot after the body.
GameObject* hull_of(GameObject& body) {
    // The last slot of the pool has no successor, so the bound is tested before stepping past the
    // body.
    if (&body - game_state.objects.pool_a >= kPoolASlots - 1) return nullptr;
    GameObject* hull = &body + 1;
    return hull->head.param == kParamCarrierHull && part_owner(*hull) == &body ? hull : nullptr;
}

void boardable(GameObject& o) {
    // Call once per part: every call takes another 2 pixels off the blocking box in each
    // direction.
    o.is_item = kItemCarrierWreck;
    o.block_w = static_cast<int16_t>(o.block_w - 2);
    o.block_h = static_cast<int16_t>(o.block_h - 2);
}

}  // namespace

GameObject* carrier_init(int route) {
    // The order of the slots matters: hull_of expects the hull directly after the body. Without
    // four slots nothing is made.
    GameObject* slots = vehicle_place_free4();
    if (!slots) return nullptr;
    GameObject& body = slots[0];
    GameObject& turret = slots[3];
    part_init(body, carrier_body_kinds[route], kParamCarrierBody, body, turret);
    part_init(slots[1], carrier_hull_kind, kParamCarrierHull, body, turret);
    // Zero matches no picture, since the shown values start at 1, so the hull's first following
    // step always starts a script.
    slots[1].work[kHullShownByte] = 0;
    part_init(slots[2], carrier_crew_kind, kParamCarrierCrew, body, turret);
    part_init(turret, carrier_turret_kind, kParamCarrierTurret, body, turret);
    turret_aim_area(turret) = TurretAimWork{};
    rideable_work(body) = RideableWork{};
    sound_request(kSoundCarrierArrives);
    spawn_record_finish(body);
    return &body;
}

void carrier_spawn_1(const uint8_t*) { carrier_init(0); }
void carrier_spawn_2(const uint8_t*) { carrier_init(1); }
void carrier_spawn_3(const uint8_t*) { carrier_init(2); }

int carrier_body_step(GameObject& body) {
    boxes_from_tables(body, false);
    if (turret_destroyed(body)) {
        // The handler change makes this switch happen once; from then on carrier_wreck_step runs
        // directly, without refreshing the boxes.
        body.handler_active = emplacements_id(kAcWreckStep);
        body.flags |= kObjFollowsMap;
        obj_script_exec(body, carrier_scripts.wreck[index_of(body.direction)]);
        return 1;
    }
    return carrier_wreck_step(body);
}

int carrier_wreck_step(GameObject& body) {
    sound_cmd_245();
    if (whole_pixels(body.head.x) < 0) body.is_item = 0;
    // One unsigned comparison tests both ends: x from -64 to 463 stays, while -65 wraps to 65535
    // and 464 gives 528, and both end the body.
    if (static_cast<uint16_t>(whole_pixels(body.head.x) + 64) < 528) {
        obj_anim_step(body);
        return 1;
    }
    sound_cmd_245();
    obj_script_exec(body, carrier_scripts.body_end);
    return 1;
}

int carrier_hull_step(GameObject& hull) {
    GameObject* body = part_owner(hull);
    // Must come before the body is read below; a missing or freed body takes the hull with it.
    if (slot_free(body)) {
        obj_free(hull);
        return 1;
    }
    if (turret_destroyed(hull)) {
        hull.handler_active = emplacements_id(kAcHullWreckStep);
        hull.flags |= kObjFollowsMap;
        hull.layer = 255;
        obj_anim_step(hull);
        return 1;
    }
    hull.head.x = body->head.x;
    hull.head.y = body->head.y;
    const bool moving = body->vx != 0 || body->vy != 0;
    hull.direction = body->direction;
    boxes_from_tables(hull, true);
    const uint8_t shown = static_cast<uint8_t>(1 + index_of(hull.direction) + (moving ? 16 : 0));
    // The script restarts only when the picture changes, as restarting on every step would hold
    // the animation at its beginning. Direction 12 while moving gives 1 + 6 + 16 = 23.
    if (hull.work[kHullShownByte] != shown) {
        hull.work[kHullShownByte] = shown;
        const int i = index_of(hull.direction);
        obj_script_exec(hull, moving ? carrier_scripts.hull_moving[i] : carrier_scripts.hull_standing[i]);
        return 1;
    }
    obj_anim_step(hull);
    return 1;
}

int carrier_hull_wreck_step(GameObject& hull) {
    // Past the left edge the wreck can no longer be boarded or do harm, but it keeps its slot
    // until x is below -64.
    if (whole_pixels(hull.head.x) < 0) {
        hull.is_item = 0;
        hull.class_b = 1;
        hull.attack = 0;
    }
    if (whole_pixels(hull.head.x) < -64)
        obj_free(hull);
    else
        obj_anim_step(hull);
    return 1;
}

int carrier_hull_hit(GameObject& hull) {
    if (hull.head.state != kObjDestroyed) {
        sound_request(kSoundCarrierHit);
        hull.head.state = kObjActive;
        return 1;
    }
    // Freeing the body is the signal to crew and turret, which release themselves on their next
    // follow. The hull keeps its slot to play its own end.
    if (GameObject* body = part_owner(hull)) body->head.state = kObjFree;
    hull.touch_w = hull.touch_h = 0;
    obj_script_exec(hull, carrier_scripts.hull_end);
    return 1;
}

void carrier_crew_call(GameObject& crew, ScriptPos) {
    if (turret_destroyed(crew)) {
        // The world's spawn point serves as the argument for soldier_enter_a_checked, and is
        // filled in before the crew's own slot is converted.
        game_state.world.spawn_x = whole_pixels(crew.head.x);
        game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(crew.head.y) + 16);
        // Up to two soldiers result: this one needs a new slot and is skipped without one, while
        // the other takes over the crew's slot. Both are marked destroyed as soon as they are
        // made.
        if (GameObject* thrown = soldier_enter_a_checked(nullptr)) {
            thrown->head.state = kObjDestroyed;
            thrown->killer = 1;
        }
        if (soldier_spawn_a(crew)) {
            crew.head.state = kObjDestroyed;
            crew.killer = 1;
        }
        return;
    }
    const GameObject* body = part_owner(crew);
    if (slot_free(body)) {
        obj_free(crew);
        return;
    }
    crew.direction = body->direction;
    crew.flash_timer = body->flash_timer;
    place_on(crew, *body, carrier_crew_offset);
    obj_script_exec(crew, carrier_scripts.crew[index_of(crew.direction)]);
}

int carrier_gun_follow(GameObject& turret) {
    const GameObject* body = part_owner(turret);
    if (slot_free(body)) {
        obj_free(turret);
        return 1;
    }
    turret.flash_timer = body->flash_timer;
    // The mounting point follows the body's direction, not the turret's own aim.
    place_on(turret, *body, carrier_turret_offset);
    obj_anim_step(turret);
    return 1;
}

int carrier_gun_hit(GameObject& turret) {
    if (turret.head.state != kObjDestroyed) {
        sound_request(kSoundCarrierHit);
        turret.head.state = kObjActive;
        return 1;
    }
    turret.flags |= kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
    // Neither following nor hits reach the turret after this. Its state stays kObjDestroyed, which
    // the other parts still have to see in turret_destroyed.
    turret.handler_active = turret.handler_other = kHandlerAnimStep;
    turret.touch_w = turret.touch_h = 0;
    obj_script_exec(turret, carrier_scripts.turret_wreck);
    return 1;
}

void carrier_gun_aim(GameObject& turret, ScriptPos) {
    // The aim comes first because the script below is chosen by the direction it leaves.
    turret_aim(turret, turret_aim_area(turret), carrier_gun_rule);
    obj_script_exec(turret, carrier_scripts.turret[index_of(turret.direction)]);
}

void carrier_gun_blast_call(GameObject& turret, ScriptPos pos) {
    // debris_spawn takes no position and reads the world's spawn point, so it has to be set
    // beforehand.
    game_state.world.spawn_x = whole_pixels(turret.head.x);
    game_state.world.spawn_y = whole_pixels(turret.head.y);
    debris_spawn();
    obj_script_exec(turret, pos + kScriptCommandBytes);
}

void carrier_wreck_rideable_call(GameObject& turret, ScriptPos pos) {
    // Without seat markers the wreck is not made boardable. Success also shows that the body
    // exists, which the dereference below depends on.
    if (!seat_markers_spawn(turret)) {
        obj_free(turret);
        return;
    }
    GameObject& body = *part_owner(turret);
    boardable(body);
    if (GameObject* hull = hull_of(body)) boardable(*hull);
    obj_script_exec(turret, pos + kScriptCommandBytes);
}

void carrier_gun_wreck_follow_call(GameObject& turret, ScriptPos) {
    const GameObject* body = part_owner(turret);
    // A destroyed body counts as gone here, unlike in the follow step of the living turret, which
    // tests only for a free slot.
    if (slot_free(body) || body->head.state == kObjDestroyed) {
        obj_free(turret);
        return;
    }
    place_on(turret, *body, carrier_turret_offset);
    obj_script_exec(turret, carrier_scripts.turret_wreck_follow);
}

void debris_spawn() {
    GameObject* d = obj_alloc();
    if (!d) return;
    sound_request(kSoundCarrierDebris);
    obj_init(*d, carrier_debris_kind, kParamCarrierDebris);
    d->head.x = fixed_pixels(game_state.world.spawn_x);
    d->head.y = fixed_pixels(game_state.world.spawn_y);
}

int seat_markers_spawn(GameObject& turret) {
    GameObject* body = part_owner(turret);
    if (slot_free(body)) return 0;
    return seat_markers_place(*body, carrier_seat_kinds, kParamCarrierSeat1);
}

// A marker's handler receives no seat number, so each seat has its own entry that supplies its
// index into the shared offsets.
int seat_marker_step_1(GameObject& m) {
    seat_marker_follow(m, 0, carrier_seat_offsets);
    return 1;
}
int seat_marker_step_2(GameObject& m) {
    seat_marker_follow(m, 1, carrier_seat_offsets);
    return 1;
}
int seat_marker_step_3(GameObject& m) {
    seat_marker_follow(m, 2, carrier_seat_offsets);
    return 1;
}

}  // namespace mira2
