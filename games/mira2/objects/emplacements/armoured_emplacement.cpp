// The armoured emplacement: a blocking bunker body with a turret on its
// roof; a destroyed turret leaves the body as a vehicle with three seats.
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/emplacements/emplacements.h"
#include "games/mira2/objects/emplacements/gun_scripts.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/emplacements/seat_markers.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/motion/object_motion.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"

namespace mira2 {

namespace {

constexpr int16_t kBodyBlockW = 56, kBodyBlockH = 32;

// The seats of the emplacement's body, the same for every direction (it
// never turns).
constexpr OffsetPair kSeat[3][16] = {
    {{-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8},
     {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}, {-24, -8}},
    {{0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8},
     {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8}},
    {{24, -8}, {24, -8}, {24, -8}, {24, -8}, {24, -8}, {24, -8}, {24, -8}, {24, -8},
     {24, -8}, {24, -8}, {24, -8}, {24, -8}, {24, -8}, {24, -8}, {24, -8}, {24, -8}},
};
// One row for each seat, indexed by direction: the seats sit 24 pixels left of the body's centre,
// on it, and 24 pixels right.
constexpr const OffsetPair* kSeats[3] = {kSeat[0], kSeat[1], kSeat[2]};

// The turret's position is always derived afresh from the body's, so no error can build up between
// the two.
void turret_place(GameObject& turret, const GameObject& body) {
    turret.head.x = body.head.x + fixed_pixels(kEmplacementTurretDx);
    turret.head.y = body.head.y + fixed_pixels(kEmplacementTurretDy);
}

int marker_step(GameObject& m, int seat) {
    seat_marker_follow(m, seat, kSeats);
    return 1;
}

}  // namespace

void emplacement_spawn(const uint8_t*) {
    // Both slots come from one call, so there is never a body without its turret; when no pair is
    // to be had, nothing is spawned.
    GameObject* slots = obj_alloc_pair();
    if (!slots) return;
    GameObject& body = slots[0];
    GameObject& turret = slots[1];
    obj_init(body, emplacement_body_kind, kParamEmplacementBody);
    body.head.x = fixed_pixels(game_state.world.spawn_x);
    body.head.y = fixed_pixels(game_state.world.spawn_y);
    body.block_w = kBodyBlockW;
    body.block_h = kBodyBlockH;
    body.direction = 0;
    rideable_work(body) = RideableWork{};
    // The links let either part find the other: the body owns itself and names the turret as its
    // gun, while the turret names the body as owner and itself as gun.
    part_owner_set(body, &body);
    part_gun_set(body, &turret);
    obj_init(turret, emplacement_turret_kind, kParamEmplacementTurret);
    turret.direction = 16;
    // Entry 8 is the script for direction 16, by the same halving that emplacement_turret_aim
    // uses.
    turret.script = gun_scripts.turret[8];
    turret_aim_area(turret) = TurretAimWork{};
    part_owner_set(turret, &body);
    part_gun_set(turret, &turret);
    // The body's position must already be set, as the turret's is computed from it.
    turret_place(turret, body);
    spawn_record_finish(body);
}

int emplacement_body_step(GameObject& body) {
    // Past the left edge the body stops being rideable and stops blocking before it disappears: at
    // x -1 it is still there without either, and at -57 it is freed. Clearing is_item is also what
    // makes the first seat marker free itself.
    if (whole_pixels(body.head.x) < 0) {
        body.is_item = 0;
        body.block_w = body.block_h = 0;
    }
    if (whole_pixels(body.head.x) + 56 < 0) {
        obj_free(body);
        return 1;
    }
    const GameObject* turret = part_gun(body);
    // The param is checked as well as the state, so that another kind of object found in the
    // linked slot is not taken for the destroyed turret.
    if (turret && turret->head.state == kObjDestroyed && turret->head.param == kParamEmplacementTurret) {
        // The picture holds; the body keeps its map spot.
        obj_move(body);
    } else {
        obj_anim_step(body);
    }
    return 1;
}

int emplacement_turret_follow(GameObject& turret) {
    const GameObject* body = part_owner(turret);
    // The body can be freed on its own when it leaves the screen, so the turret checks its state
    // each time and goes with it.
    if (!body || body->head.state == kObjFree) {
        obj_free(turret);
        return 1;
    }
    turret_place(turret, *body);
    obj_anim_step(turret);
    return 1;
}

void emplacement_turret_aim(GameObject& turret, ScriptPos) {
    turret_aim(turret, turret_aim_area(turret), emplacement_turret_rule);
    // There are 32 directions but 16 scripts, so neighbours share one: 16 and 17 both give entry
    // 8, and 31 gives 15.
    obj_script_exec(turret, gun_scripts.turret[(turret.direction & 31) / 2]);
    if (const GameObject* body = part_owner(turret)) turret_place(turret, *body);
}

int emplacement_turret_hit(GameObject& turret) {
    if (turret.head.state != kObjDestroyed) {
        sound_request(kSoundHit);
        // A hit that did not destroy the turret puts it back to active after the sound. A
        // destroyed one keeps its state, which emplacement_body_step looks for.
        turret.head.state = kObjActive;
        return 1;
    }
    turret.touch_w = turret.touch_h = 0;
    // With both handlers replaced, the turret no longer aims or follows through them, and the
    // destroyed script takes over its course.
    turret.handler_active = turret.handler_other = kHandlerAnimStep;
    obj_script_exec(turret, gun_scripts.turret_destroyed);
    return 1;
}

void emplacement_blast_call(GameObject& turret, ScriptPos pos) {
    // blast_462_spawn takes its place from the shared spawn point, so this overwrites it for
    // whoever reads it next.
    game_state.world.spawn_x = whole_pixels(turret.head.x);
    game_state.world.spawn_y = whole_pixels(turret.head.y);
    blast_462_spawn();
    // Execution resumes just past this command, whether or not a slot was found for the blast.
    obj_script_exec(turret, pos + kScriptCommandBytes);
}

void emplacement_rideable_call(GameObject& turret, ScriptPos pos) {
    // The body is changed only once the markers are placed. On failure it is left as it was and
    // the turret goes to the retry script, so the shrinking below happens once for each success.
    if (!emplacement_markers_spawn(turret)) {
        obj_script_exec(turret, gun_scripts.turret_rideable_retry);
        return;
    }
    // The owner cannot be null here, because emplacement_markers_spawn returns 0 for a missing or
    // freed body.
    GameObject& body = *part_owner(turret);
    body.is_item = kItemEmplacement;
    // The blocking box shrinks from 56 x 32 to 54 x 30.
    body.block_w = static_cast<int16_t>(body.block_w - 2);
    body.block_h = static_cast<int16_t>(body.block_h - 2);
    obj_script_exec(turret, pos + kScriptCommandBytes);
}

int emplacement_markers_spawn(GameObject& turret) {
    GameObject* body = part_owner(turret);
    if (!body || body->head.state == kObjFree) return 0;
    return seat_markers_place(*body, emplacement_seat_kinds, kParamEmplacementSeat1);
}

void blast_462_spawn() {
    GameObject* b = obj_alloc();
    // The sound is requested only after a slot is found, so a full pool gives neither picture nor
    // sound.
    if (!b) return;
    sound_request(kSoundBlast);
    obj_init(*b, gun_blast_kind, kParamEmplacementBlast);
    b->head.x = fixed_pixels(game_state.world.spawn_x);
    b->head.y = fixed_pixels(game_state.world.spawn_y);
}

int emplacement_marker_step_1(GameObject& m) {
    const GameObject* body = part_owner(m);
    // This covers a body that is still in play but no longer rideable, as after crossing the left
    // edge. A missing or freed body is left to seat_marker_follow.
    if (body && body->is_item == 0 && body->head.state != kObjFree) {
        obj_free(m);
        return 1;
    }
    return marker_step(m, 0);
}
int emplacement_marker_step_2(GameObject& m) { return marker_step(m, 1); }
int emplacement_marker_step_3(GameObject& m) { return marker_step(m, 2); }

}  // namespace mira2
