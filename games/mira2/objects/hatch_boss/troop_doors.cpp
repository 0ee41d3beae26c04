/*
 * Runs two doors that share one step handler and differ in script, hit handler and wreck height.
 * Each door's script loops through a timed picture and a release command, which spawns a soldier
 * at the door's current position and then resumes the script. The step handler makes the door
 * shootable once it is far enough left and ends it when it has left the picture. A destroyed door
 * gives a blast, stamps its wreck into the map and ends its own record, so the wreck needs no
 * object.
 */
#include "games/mira2/objects/hatch_boss/troop_doors.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/hatch_boss/hatch_boss.h"
#include "games/mira2/objects/hatch_boss/hatch_scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/shelters/popup_soldiers.h"

namespace mira2 {

namespace {

constexpr uint8_t kDirUp = 24, kDirDown = 8;

constexpr ObjectDescriptor door_kind(uint32_t other, ScriptPos script) {
    return ObjectKind(2, 0x1F, shelters_id(kTroopDoorStep), other, script).score(7).hp(100).boxes(32, 16).class_b(1);
}

// Our wreck cells: 2 x 4.
constexpr uint16_t kWreck[] = {0x0791, 0x0000, 0x0792, 0x0000, 0x0793, 0x0000, 0x0794, 0x0000,
                               0x0795, 0x0000, 0x0796, 0x0000, 0x0797, 0x0000, 0x0798, 0x0000};

void spawn_point_at(const GameObject& o) {
    game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(o.head.x));
    game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(o.head.y));
}

int door_hit(GameObject& door, int16_t wreck_y) {
    if (door.head.state != kObjDestroyed) {
        sound_request(kTroopDoorHitSound);
        door.head.state = kObjActive;
        obj_anim_step(door);
        return 1;
    }
    door.handler_active = door.handler_other = kHandlerAnimStep;
    // An empty touch box keeps the dying door from being touched.
    door.touch_w = door.touch_h = 0;
    spawn_point_at(door);
    blast_pair_here3(door);
    // The stamp is placed by the door's home, so the home is set to the wreck's fixed map position
    // first; the blast above uses the screen position instead.
    obj_home_set(door, kTroopDoorWreckX, wreck_y);
    // Of a first halfword 0x0791 the mask passes 0x0391.
    map_stamp_masked_at_home(kTroopDoorWreckMask, 0, door, troop_door_wreck);
    obj_script_exec(door, hatch_scripts.door_end);
    return 1;
}

void release(GameObject& door, ScriptPos pos, uint8_t direction) {
    spawn_point_at(door);
    popup_soldier_spawn(direction);
    // Resuming past the command's own bytes is what moves the script on; resuming at pos would
    // release another soldier straight away.
    obj_script_exec(door, pos + kScriptCommandBytes);
}

}  // namespace

const ObjectDescriptor troop_door_lower_kind = door_kind(shelters_id(kTroopDoorHitA), hatch_scripts.door[0]);
const ObjectDescriptor troop_door_upper_kind = door_kind(shelters_id(kTroopDoorHitB), hatch_scripts.door[1]);
const MapStampBlock troop_door_wreck{4, 2, kWreck};

GameObject* troop_door_init(GameObject& o, const ObjectDescriptor& kind) {
    obj_init(o, kind, kParamTroopDoor);
    scenery_place(o);
    return &o;
}

void troop_door_spawn_a(const uint8_t*) {
    // With no free slot the door is simply not made.
    if (GameObject* o = obj_alloc()) troop_door_init(*o, troop_door_lower_kind);
}

void troop_door_spawn_b(const uint8_t*) {
    if (GameObject* o = obj_alloc()) troop_door_init(*o, troop_door_upper_kind);
}

int troop_door_step(GameObject& door) {
    const int x = whole_pixels(door.head.x);
    // A door at x -64 is kept and one at -65 is ended, which leaves room for its picture to slide
    // out fully.
    if (static_cast<int16_t>(x + 64) < 0) {
        obj_script_exec(door, hatch_scripts.door_end);
        return 1;
    }
    // Repeated on each step, which is harmless since it only clears bits. At x 352 the door is
    // still protected, at 351 it can be hit.
    if (x < kTroopDoorShootableX) door.flags &= static_cast<uint8_t>(~kHatchShotFlags);
    obj_anim_step(door);
    return 1;
}

int troop_door_hit_a(GameObject& door) { return door_hit(door, kTroopDoorLowerWreckY); }
int troop_door_hit_b(GameObject& door) { return door_hit(door, kTroopDoorUpperWreckY); }

void troop_door_release_up(GameObject& door, ScriptPos pos) { release(door, pos, kDirUp); }
void troop_door_release_down(GameObject& door, ScriptPos pos) { release(door, pos, kDirDown); }

}  // namespace mira2
