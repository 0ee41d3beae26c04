/*
 * Runs a tank made of five adjacent object slots: an undrawn hull that drives a scripted route, a
 * second hit box, and a picture, turret and top part that follow the hull. Each slot keeps a
 * pointer to the hull in its work, and position, flash and destroyed state are read through it.
 * The two boxes share one set of hit points, and a kill on either is written to the hull for the
 * rest to see. The turret differs from the other followers in that script calls, not its step
 * handler, place and aim it.
 */
#include "games/mira2/objects/tanks/path_tanks.h"

#include <algorithm>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/launchers/projectiles.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/tanks/path_tank_scripts.h"

namespace mira2 {

namespace {

constexpr uint8_t kPartFlags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;  // 0x1e
constexpr uint8_t kHidden = 255;

// Shared by the hull and the second box, so both have the same hit handler and can be struck
// alike.
constexpr ObjectDescriptor box_kind(uint8_t attack, uint32_t active, ScriptPos script) {
    return ObjectKind(kHidden, kObjFollowsMap | kObjKeptOffscreen, active, missiles_tanks_id(kMtPathTankHullHit),
                      script).attack(attack).score(8).speed(16).class_b(2);
}

constexpr ObjectDescriptor part_kind(uint8_t layer, uint32_t active, ScriptPos script) {
    return follower_kind(layer, kPartFlags, active, script, 0);
}

// Routes 0 and 2 have attack 8, the others 10; apart from that the hulls differ only in their
// route script.
constexpr ObjectDescriptor hull_kind(int route) {
    return box_kind(route == 0 || route == 2 ? 8 : 10, missiles_tanks_id(kMtPathTankHullRun),
                    path_tank_scripts.route[route]);
}

// Folds the 32 directions onto 16 pictures or table rows: 13 gives 6, and the mask wraps 35 to 3,
// which gives 1.
int index16(int direction) { return (direction & 31) / 2; }

GameObject* hull_of(GameObject& o) { return path_tank_work(o).hull.get(); }

// Ours: the turret sits 4 pixels behind the hull's centre, the top part 10.
void turret_offset(int direction, int& dx, int& dy) {
    direction_offset(direction, 4, dx, dy);
    dx = -dx, dy = -dy;
}
void top_offset(int direction, int& dx, int& dy) {
    direction_offset(direction, 10, dx, dy);
    dx = -dx, dy = -dy;
}

// False for null as well, so a follower whose hull pointer is empty is handled like one whose hull
// has died.
bool alive(const GameObject* hull) {
    return hull && hull->head.state != kObjFree && hull->head.state != kObjDestroyed;
}

// Without five adjacent free slots no tank appears, and the sound is not requested either, since
// tank_init does that.
void route(int r) {
    if (GameObject* slots = five_free_slots()) tank_init(slots, path_hull_kinds[r]);
}

}  // namespace

const ObjectDescriptor path_hull_kinds[5] = {hull_kind(0), hull_kind(1), hull_kind(2), hull_kind(3), hull_kind(4)};
const ObjectDescriptor path_box_kind = box_kind(10, missiles_tanks_id(kMtPathTankBoxFollow), path_tank_scripts.top);
const ObjectDescriptor path_picture_kind =
    part_kind(4, missiles_tanks_id(kMtPathTankPictureFollow), path_tank_scripts.moving[0]);
const ObjectDescriptor path_turret_kind = part_kind(3, kHandlerAnimStep, path_tank_scripts.turret[0]);
const ObjectDescriptor path_top_kind = part_kind(2, missiles_tanks_id(kMtPathTankTopFollow), path_tank_scripts.top);

// Indexed by direction / 2. These are the hull's own offsets; the second box uses the same entry
// with both signs turned.
const BoxPair path_hull_box_offsets[16] = {{22, 0},   {18, 6},    {10, 18},  {2, 14},  {0, 16},  {-2, 14},
                                           {-10, 18}, {-18, 6},   {-22, 0},  {-18, -6}, {-10, -18}, {-2, -14},
                                           {0, -16},  {2, -14},   {10, -18}, {18, -6}};
// Eight sizes serve sixteen headings because opposite headings share a box: rows 2 and 10 both
// read 22 by 20.
const BoxPair path_box_sizes[8] = {{24, 20}, {20, 24}, {22, 20}, {24, 16}, {26, 18}, {24, 16}, {22, 20}, {20, 24}};
const BoxPair path_muzzle_offsets[16] = {{32, 0},   {32, 8},   {24, 16},   {16, 18},  {8, 21},  {-2, 18},
                                         {-9, 16},  {-16, 9},  {-16, 0},   {-16, -9}, {-9, -16}, {-2, -18},
                                         {8, -21},  {16, -18}, {24, -16},  {32, -8}};
const uint16_t path_tank_hp[3][6] = {{40, 40, 40, 40, 40, 40}, {40, 40, 40, 40, 40, 40}, {40, 40, 40, 40, 40, 40}};

uint16_t path_tank_hit_points() {
    // The players held to 1-3 (none reads as one), the stage index to 0-5
    // (index 6 reads column 5).
    const int players = std::clamp<int>(game_state.flow.players_in_game, 1, 3);
    const int stage = std::min<int>(game_state.flow.stage_number, 5);
    return path_tank_hp[players - 1][stage];
}

PathTankWork& path_tank_work(GameObject& o) { return family_work<PathTankWork>(o); }

// The slots must be adjacent, since the tank builders reach the parts by index from the first one.
// The heavy tank takes its slots through this function too.
GameObject* five_free_slots() { return pool_free_run_find(game_state.objects.pool_a, kPoolASlots, 5, kPoolASlots); }

void tank_route_1(const uint8_t*) { route(0); }
void tank_route_2(const uint8_t*) { route(1); }
void tank_route_3(const uint8_t*) { route(2); }
void tank_route_4(const uint8_t*) { route(3); }
void tank_route_5(const uint8_t*) { route(4); }

// Sets up the slots in the order hull, second box, picture, turret, top, with params counting up
// from kParamPathHull.
void tank_init(GameObject* slots, const ObjectDescriptor& hull_kind) {
    sound_request(kSoundPathTank);
    GameObject& hull = slots[0];
    obj_init(hull, hull_kind, kParamPathHull);
    place_at_spawn_point(hull);
    if (hull.spawn_tag != 0) game_state.objects.spawn_table[hull.spawn_tag][1] = 1;
    const uint16_t hp = path_tank_hit_points();
    hull.hp = hp;
    const ObjectDescriptor* kinds[5] = {nullptr, &path_box_kind, &path_picture_kind, &path_turret_kind, &path_top_kind};
    // Cleared after the hull has marked its spawn table entry and before the other slots are
    // initialised, so the parts are not made under the same tag.
    game_state.objects.spawn_tag = 0;
    for (int k = 0; k < 5; ++k) {
        GameObject& p = slots[k];
        if (k > 0) {
            obj_init(p, *kinds[k], static_cast<int16_t>(kParamPathHull + k));
            place_at_spawn_point(p);
        }
        p.direction = 0;
        // The work is cleared first and the hull pointer set after it, or the clearing would wipe
        // the pointer. The hull points to itself, so the box and hit code needs no special case
        // for it.
        path_tank_work(p) = PathTankWork{};
        path_tank_work(p).hull = &hull;
    }
    // The second box starts level with the hull and copies its hit points on each step after that.
    slots[1].hp = hp;
}

void tank_hull_run(GameObject& o) { tank_boxes(o, false); }

// Direction has to be copied before tank_boxes, which picks offset and size by it.
void tank_box_follow(GameObject& o) {
    if (GameObject* hull = hull_of(o)) {
        o.head.x = hull->head.x;
        o.head.y = hull->head.y;
        o.direction = hull->direction;
    }
    tank_boxes(o, true);
}

// Puts the two boxes on opposite sides of the hull's position. At direction 4 the index is 2: the
// hull's box sits at (10, 18), the second at (-10, -18), and both are 22 by 20.
void tank_boxes(GameObject& o, bool second) {
    const int i = index16(o.direction);
    const BoxPair& at = path_hull_box_offsets[i];
    o.touch_dx = static_cast<int16_t>(second ? -at.x : at.x);
    o.touch_dy = static_cast<int16_t>(second ? -at.y : at.y);
    const BoxPair& size = path_box_sizes[i % 8];
    o.touch_w = o.shot_w = o.block_w = size.x;
    o.touch_h = o.shot_h = o.block_h = size.y;
    if (GameObject* hull = hull_of(o)) {
        // This carries a kill or a flash from the hull to the second box; for the hull itself the
        // copies have no effect.
        o.head.state = hull->head.state;
        o.flash_timer = hull->flash_timer;
        o.hp = hull->hp;
    }
    // The unsigned compare covers both edges at once: x from -64 to 463 stays in, and -65 wraps to
    // 65535 and is out. Outside, the object goes straight to the script's end.
    if (static_cast<uint16_t>(whole_pixels(o.head.x) + 64) < 528) {
        obj_anim_step(o);
        return;
    }
    sound_cmd_245();
    obj_script_exec(o, path_tank_scripts.wreck_end);
}

void tank_hull_hit(GameObject& o) {
    GameObject* hull = hull_of(o);
    if (o.head.state == kObjDestroyed) {
        sound_cmd_245();
        // The second box may be the one destroyed, so the state is written to the hull, where the
        // followers look for it.
        if (hull) hull->head.state = kObjDestroyed;
        // Replacing both handlers stops tank_boxes from running, which would give the wreck its
        // touch size back after the next line zeroes it.
        o.handler_active = o.handler_other = kHandlerAnimStep;
        o.touch_w = o.touch_h = 0;
        blast_pair_small3(o);
        obj_script_exec(o, path_tank_scripts.wreck);
        return;
    }
    shared_box_hit(o, hull);
}

// Stays while the hull is merely destroyed and ends only when the hull's slot is free.
void tank_picture_follow(GameObject& o) {
    GameObject* hull = hull_of(o);
    if (!hull || hull->head.state == kObjFree) {
        obj_script_exec(o, path_tank_scripts.wreck_end);
        return;
    }
    o.head.x = hull->head.x;
    o.head.y = hull->head.y;
    o.flash_timer = hull->flash_timer;
    if (hull->vx != 0 || hull->vy != 0) {
        // A moving picture is started only on a change of direction. Starting it every frame would
        // hold the animation at its first picture.
        if (hull->direction != o.direction) {
            o.direction = hull->direction;
            obj_script_exec(o, path_tank_scripts.moving[index16(o.direction)]);
            return;
        }
        obj_anim_step(o);
        return;
    }
    // While the hull stands, the picture keeps the last direction it drove in, since the direction
    // is not copied here.
    obj_script_exec(o, path_tank_scripts.standing[index16(o.direction)]);
}

// Ends as soon as the hull is destroyed, earlier than the hull picture. It has a single picture,
// so only its offset depends on the direction.
void tank_top_follow(GameObject& o) {
    GameObject* hull = hull_of(o);
    if (!alive(hull)) {
        obj_script_exec(o, path_tank_scripts.wreck_end);
        return;
    }
    int dx, dy;
    top_offset(hull->direction, dx, dy);
    place_at_offset(o, hull->head, dx, dy);
    o.flash_timer = hull->flash_timer;
    obj_anim_step(o);
}

void tank_turret_follow(GameObject& t, ScriptPos pos) {
    GameObject* hull = hull_of(t);
    if (hull && hull->head.state == kObjDestroyed) {
        // The crew: one thrown out below the turret, and the turret's slot
        // becomes the second; both die thrown up.
        spawn_point_at(t.head, 0, 16);
        // The tag is cleared so that the crew is not spawned under one left over from another
        // object.
        game_state.objects.spawn_tag = 0;
        // This soldier may find no place; the turret's own slot is still tried after it.
        if (GameObject* s = soldier_enter_a_checked(nullptr)) {
            s->head.state = kObjDestroyed;
            s->killer = 1;
        }
        if (soldier_spawn_a(t)) {
            t.head.state = kObjDestroyed;
            t.killer = 1;
            obj_anim_step(t);
        }
        return;
    }
    // A hull that went away without being destroyed, such as by driving off, ends the turret with
    // no crew.
    if (!hull || hull->head.state == kObjFree) {
        obj_script_exec(t, path_tank_scripts.wreck_end);
        return;
    }
    // The turret takes the hull's position and flash, its offset by the
    // hull's direction, but keeps its own direction: copying the hull's every
    // frame would undo every turn of its aim.
    int dx, dy;
    turret_offset(hull->direction, dx, dy);
    place_at_offset(t, hull->head, dx, dy);
    t.flash_timer = hull->flash_timer;
    // Continues the script after the call. Six one-frame pictures each end in this call, and then
    // the aim call follows.
    obj_script_exec(t, pos + kScriptCommandBytes);
}

// Called once in six frames, so aim_wait counts aims, not frames, and only while the volley is
// spent. The cleared work starts with both counters at zero, so the first aim picks a target and
// loads a volley at once, before the target is used below.
void tank_turret_aim(GameObject& t, ScriptPos) {
    PathTankWork& w = path_tank_work(t);
    if (alive(hull_of(t))) {
        if (w.volley_left == 0) {
            if (w.aim_wait != 0) {
                --w.aim_wait;
            } else {
                w.aim_wait = kPathTankAimWait;
                w.volley_left = kPathTankVolley;
                w.gun_target = pick_target_player();
            }
        }
        // The direction is taken afresh on each aim, so it follows a moving player during a
        // volley, while the target itself changes only when a new volley is loaded.
        const int a = direction_to(&t.head, w.gun_target.get());
        w.aim_dir = static_cast<uint8_t>(a);
        turret_volley_step(t, a, w.volley_left, path_muzzle_offsets);
    }
    // Done even when the hull is gone: the script has no jump after the aim call, and this leads
    // back to tank_turret_follow, which handles the hull's end.
    obj_script_exec(t, path_tank_scripts.turret[index16(t.direction)]);
}

}  // namespace mira2
