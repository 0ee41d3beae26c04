/*
 * Builds a tank from five adjacent object slots and runs it through per-frame step handlers and
 * script calls. The front hull holds the shared state: its position, flash timer, hit points and
 * destroyed state pass to the other slots through the owner pointer in their work bytes. The rear
 * hull, drive section and turret are owned by the front, while the barrel is owned by the turret,
 * so placement runs front, turret, barrel. Scripts decide when the hull moves and when the guns
 * aim, and the step handlers keep the parts in place between those calls.
 */
#include "games/mira2/objects/tanks/heavy_tank.h"

#include <algorithm>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/launchers/projectiles.h"
#include "games/mira2/objects/tanks/heavy_tank_scripts.h"
#include "games/mira2/objects/tanks/path_tanks.h"

namespace mira2 {

namespace {

// The drawn parts stay out of the contact, shot and crash tests, so hits are taken by the two hull
// boxes alone.
constexpr uint8_t kPartFlags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;  // 0x1e
constexpr uint8_t kHidden = 255;
constexpr int kTurretReach = 20;  // ours: the shells leave 20 pixels along the turret's direction

constexpr ObjectDescriptor hull_kind(uint8_t speed, uint8_t flags, uint32_t active, ScriptPos script) {
    return ObjectKind(kHidden, flags, active, missiles_tanks_id(kMtHeavyTankHit), script).attack(10).score(12)
        .speed(speed).class_b(2);
}

// Variants 0-2 get a step handler that also stamps a wall; the others share the plain step. The
// handler index is v itself, so v must stay below 3 on that path.
constexpr ObjectDescriptor front_kind(int v) {
    constexpr uint32_t handlers[3] = {kMtHeavyTankStepBreakerA, kMtHeavyTankStepBreakerB, kMtHeavyTankStepBreakerC};
    return hull_kind(v < 4 ? 8 : 0, kObjFollowsMap | kObjKeptOffscreen,
                     missiles_tanks_id(v < 3 ? handlers[v] : kMtHeavyTankStep), heavy_tank_scripts.variant[v]);
}

constexpr ObjectDescriptor part_kind(uint8_t layer, uint32_t active, ScriptPos script) {
    return follower_kind(layer, kPartFlags, active, script, 1);
}

// Our offsets: the drive section on the hull, the turret behind its centre,
// the barrel ahead of the turret.
void turret_offset(int direction, int& dx, int& dy) {
    direction_offset(direction, 8, dx, dy);
    dx = -dx, dy = -dy;
}

// A null pointer counts as gone, so callers can pass an owner without testing it first.
bool destroyed_or_free(const GameObject* o) {
    return !o || o->head.state == kObjFree || o->head.state == kObjDestroyed;
}

// Reaches a sibling slot by its distance from the front, which works because the five slots are
// adjacent. The param and owner tests reject a slot that has since been given to another object.
GameObject* part(GameObject& front, int k, int16_t param) {
    GameObject& p = (&front)[k];
    return p.head.param == param && heavy_owner(p) == &front ? &p : nullptr;
}

// With no run of five free slots nothing is spawned. The armed byte of variants 0-2 is cleared
// before the build because heavy_tank_build carries the slot's old byte over; a stale value would
// start the wall stamping before the script arms the tank.
void spawn(int variant) {
    GameObject* slots = heavy_tank_free5();
    if (!slots) return;
    if (variant < 3) heavy_work(slots[0]).b2 = 0;
    heavy_tank_build(slots, heavy_front_kinds[variant]);
}

// A fixed home of a broken wall: the stamp's anchor on the map.
void break_wall(int16_t home_x, int16_t home_y, int16_t dx, int16_t dy, const MapStampBlock& stamp) {
    // A temporary object serves only to carry the home position to the stamp call; it never enters
    // a pool.
    GameObject at{};
    obj_home_set(at, home_x, home_y);
    // Packs dx into the high half and dy into the low half. Both go through uint16_t first, since
    // a negative dy would otherwise sign-extend over dx: 104 and -40 give 0x0068FFD8.
    const uint32_t offsets = static_cast<uint32_t>(static_cast<uint16_t>(dx)) << 16 | static_cast<uint16_t>(dy);
    map_stamp_masked_at_home(kHeavyWallMask, offsets, at, stamp);
}

// The armed byte is not cleared here, so the wall is stamped again on each step while the
// condition holds. With needs_x the stamping also waits until the hull is at x 128 or more.
void breaker(GameObject& o, bool needs_x, void (*wall)()) {
    if (heavy_work(o).b2 != 0 && (!needs_x || whole_pixels(o.head.x) >= 128)) wall();
    heavy_tank_step(o);
}

// Step position 4 is the middle of the 0-8 range that heavy_tank_track keeps, leaving four steps
// of 16 pixels each way from where the tank turned.
void face(GameObject& o, ScriptPos pos, uint8_t direction) {
    o.direction = direction;
    heavy_work(o).b1 = 4;
    heavy_tank_track(o, pos);
}

// At x 448 or beyond, the script goes on after the call, where a one-frame wait and a jump bring
// it back to ask again. Below 448 it switches to the approach and does not return.
void wait_for(GameObject& o, ScriptPos pos, ScriptPos approach) {
    obj_script_exec(o, whole_pixels(o.head.x) < 448 ? approach : pos + kScriptCommandBytes);
}

// The spawn point is moved to dy pixels from the object before the blast is made, then the script
// resumes after the call.
void blast_at(GameObject& o, ScriptPos pos, int dy, void (*blast)(GameObject&)) {
    spawn_point_at(o.head, 0, dy);
    blast(o);
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void parts_layers(GameObject& o, ScriptPos pos, const uint8_t (&layers)[3]) {
    for (int k = 0; k < 3; ++k)
        if (GameObject* p = part(o, 2 + k, static_cast<int16_t>(kParamHeavyFront + 2 + k))) p->layer = layers[k];
    obj_script_exec(o, pos + kScriptCommandBytes);
}

// Turns one even step the shorter way round the 32 directions. From 30 to 2 the masked difference
// is 4, so it adds 2 and wraps to 0; from 16 to 4 it is 20, so it subtracts 2 and gives 14. An
// exact opposite turns downward. Equal values would still move by 2, so the caller must test for
// equality first.
uint8_t turn2(int value, int target) {
    const int diff = (target - value) & 0x1e;
    return static_cast<uint8_t>((value + (diff < 16 ? 2 : -2)) & 0x1e);
}

// A picture to start at once, in this frame's animation step.
void script_start(GameObject& o, ScriptPos script) {
    o.script = script;
    o.anim_timer = 1;
}

// Two words for each cell: twelve words fill the 3 by 2 stamp, and the eight of the next table
// fill the 2 by 2 one. The sizes in the stamp blocks must change together with these tables.
constexpr uint16_t kWallCells[] = {0x0000, 0x0301, 0x0000, 0x0302, 0x0000, 0x0303,
                                   0x0000, 0x0304, 0x0000, 0x0305, 0x0000, 0x0306};
constexpr uint16_t kWallCellsC[] = {0x0000, 0x0311, 0x0000, 0x0312, 0x0000, 0x0313, 0x0000, 0x0314};

}  // namespace

const ObjectDescriptor heavy_front_kinds[8] = {front_kind(0), front_kind(1), front_kind(2), front_kind(3),
                                               front_kind(4), front_kind(5), front_kind(6), front_kind(7)};
const ObjectDescriptor heavy_rear_kind =
    hull_kind(0, kObjKeptOffscreen, missiles_tanks_id(kMtHeavyTankRearStep), heavy_tank_scripts.rear);
const ObjectDescriptor heavy_drive_kind =
    part_kind(4, missiles_tanks_id(kMtHeavyTankDriveStep), heavy_tank_scripts.standing[0]);
const ObjectDescriptor heavy_turret_kind =
    part_kind(3, missiles_tanks_id(kMtHeavyTankTurretStep), heavy_tank_scripts.turret[8]);
const ObjectDescriptor heavy_barrel_kind =
    part_kind(2, missiles_tanks_id(kMtHeavyTankBarrelStep), heavy_tank_scripts.barrel[8]);

// The box tables are indexed by direction / 4. Direction 8 is down and 24 is up, so a tracking
// tank uses entries 2 and 6.
const HeavyBox heavy_front_offsets[8] = {{30, 0},  {16, 16},  {-16, 10}, {-16, 16},
                                         {-30, 0}, {-16, -16}, {-16, -10}, {16, -16}};
const HeavyBox heavy_rear_offsets[8] = {{-30, 0}, {-16, -16}, {-16, -30}, {16, -16},
                                        {30, 0},  {16, 16},   {-16, 30},  {-16, 16}};
const HeavyBox heavy_box_sizes[8] = {{34, 42}, {42, 42}, {42, 50}, {42, 42}, {34, 42}, {42, 42}, {42, 50}, {42, 42}};
// Sixteen entries, one for each even direction, in the same order as the barrel's pictures.
const HeavyBox heavy_barrel_muzzles[16] = {{15, 3},   {16, 9},    {10, 14},   {5, 23},   {-2, 24},  {-11, 21},
                                           {-19, 17}, {-23, 12},  {-24, -4},  {-23, -12}, {-19, -17}, {-11, -21},
                                           {-2, -24}, {5, -23},   {10, -14},  {16, -9}};
const uint16_t heavy_tank_hp[3][6] = {
    {50, 100, 150, 200, 250, 300}, {100, 150, 200, 250, 300, 350}, {150, 200, 250, 300, 350, 400}};
const MapStampBlock heavy_wall_stamp_a = {3, 2, kWallCells};
const MapStampBlock heavy_wall_stamp_c = {2, 2, kWallCellsC};

uint16_t heavy_tank_hit_points() {
    // The players held to 1-3 (none reads as one), the stage index to 0-5
    // (index 6 reads column 5).
    const int players = std::clamp<int>(game_state.flow.players_in_game, 1, 3);
    // For two players at stage index 3 the lookup is row 1, column 3, which gives 250.
    const int stage = std::min<int>(game_state.flow.stage_number, 5);
    return heavy_tank_hp[players - 1][stage];
}

HeavyTankWork& heavy_work(GameObject& o) { return family_work<HeavyTankWork>(o); }
GameObject* heavy_owner(GameObject& o) { return heavy_work(o).owner.get(); }

GameObject* heavy_tank_free5() { return five_free_slots(); }

// Spawners count from 1 and variants from 0. The record argument is unused; the position comes
// from the global spawn point.
void heavy_tank_spawn_1(const uint8_t*) { spawn(0); }
void heavy_tank_spawn_2(const uint8_t*) { spawn(1); }
void heavy_tank_spawn_3(const uint8_t*) {
    // This breaker enters only if its spawn point is left of 448; otherwise no slots are taken.
    if (game_state.world.spawn_x < 448) spawn(2);
}
void heavy_tank_spawn_4(const uint8_t*) { spawn(3); }
void heavy_tank_spawn_5(const uint8_t*) { spawn(4); }
void heavy_tank_spawn_6(const uint8_t*) { spawn(5); }
void heavy_tank_spawn_7(const uint8_t*) { spawn(6); }
void heavy_tank_spawn_8(const uint8_t*) { spawn(7); }

// Expects five adjacent free slots, in the order front, rear, drive, turret, barrel. The param of
// each slot is kParamHeavyFront plus its index, which part() relies on.
void heavy_tank_build(GameObject* slots, const ObjectDescriptor& front_kind) {
    GameObject& front = slots[0];
    obj_init(front, front_kind, kParamHeavyFront);
    place_at_spawn_point(front);
    if (front.spawn_tag != 0) game_state.objects.spawn_table[front.spawn_tag][1] = 1;
    // The armed byte the slot held is kept here; only spawners 1-3 (the
    // breakers, which read it) clear it.
    const uint8_t armed = heavy_work(front).b2;
    heavy_work(front) = HeavyTankWork{};
    heavy_work(front).b2 = armed;
    const uint16_t hp = heavy_tank_hit_points();
    front.hp = hp;
    // The global tag is cleared once the front has been marked in the spawn table, and before the
    // other four slots are initialised, so the table entry is tied to the front alone.
    game_state.objects.spawn_tag = 0;
    const ObjectDescriptor* kinds[5] = {nullptr, &heavy_rear_kind, &heavy_drive_kind, &heavy_turret_kind,
                                        &heavy_barrel_kind};
    // The front passes through the loop only for its direction and owner. It becomes its own
    // owner, which lets heavy_tank_boxes and heavy_tank_hit treat both hulls alike.
    for (int k = 0; k < 5; ++k) {
        GameObject& p = slots[k];
        if (k > 0) {
            obj_init(p, *kinds[k], static_cast<int16_t>(kParamHeavyFront + k));
            place_at_spawn_point(p);
            heavy_work(p) = HeavyTankWork{};
        }
        p.direction = 0;
        heavy_work(p).owner = &front;
    }
    // Both hulls start with the same hit points; afterwards the rear copies the front's on each
    // step.
    slots[1].hp = hp;
    // These two settings must follow the loop, which gives every slot direction 0 and the front as
    // owner. The turret starts facing left, and the barrel is made to follow the turret.
    slots[3].direction = 16;
    heavy_work(slots[4]).owner = &slots[3];
}

void heavy_tank_step(GameObject& o) { heavy_tank_boxes(o, heavy_front_offsets); }
void heavy_tank_step_breaker_a(GameObject& o) { breaker(o, true, heavy_tank_break_wall_a); }
void heavy_tank_step_breaker_b(GameObject& o) { breaker(o, false, heavy_tank_break_wall_b); }
void heavy_tank_step_breaker_c(GameObject& o) { breaker(o, true, heavy_tank_break_wall_c); }

// Walls a and b share a stamp and offsets and differ only in their home x.
void heavy_tank_break_wall_a() { break_wall(1424, 432, 104, -40, heavy_wall_stamp_a); }
void heavy_tank_break_wall_b() { break_wall(2128, 432, 104, -40, heavy_wall_stamp_a); }
void heavy_tank_break_wall_c() { break_wall(3504, 504, 56, -80, heavy_wall_stamp_c); }

// Position and direction are copied before the boxes are set, because the box tables are read by
// direction and the band test uses x.
void heavy_tank_rear_step(GameObject& o) {
    if (GameObject* front = heavy_owner(o)) {
        o.head.x = front->head.x;
        o.head.y = front->head.y;
        o.direction = front->direction;
    }
    heavy_tank_boxes(o, heavy_rear_offsets);
}

// Runs for both hulls, which differ only in the offset table passed in. Direction 24 gives index
// 6, so each box is 42 by 50, the front one at (-16, -10) and the rear one at (-16, 30).
void heavy_tank_boxes(GameObject& o, const HeavyBox* offsets) {
    const int i = (o.direction & 31) / 4;
    o.touch_dx = offsets[i].x;
    o.touch_dy = offsets[i].y;
    o.touch_w = o.shot_w = o.block_w = heavy_box_sizes[i].x;
    o.touch_h = o.shot_h = o.block_h = heavy_box_sizes[i].y;
    // Copying the state is how a kill on one hull reaches the other. For the front, which owns
    // itself, these copies change nothing.
    if (GameObject* front = heavy_owner(o)) {
        o.head.state = front->head.state;
        o.flash_timer = front->flash_timer;
        o.hp = front->hp;
    }
    // One unsigned compare tests both edges: x from -64 to 463 passes, while -65 wraps to 65535
    // and fails. Outside the band the object runs the leaving script.
    if (static_cast<uint16_t>(whole_pixels(o.head.x) + 64) < 528) {
        obj_anim_step(o);
        return;
    }
    obj_script_exec(o, heavy_tank_scripts.leave);
}

void heavy_tank_hit(GameObject& o) {
    GameObject* front = heavy_owner(o);
    if (o.head.state == kObjDestroyed) {
        // Marks the front even when the rear was the hull destroyed, so the other hull picks the
        // state up in heavy_tank_boxes.
        if (front) front->head.state = kObjDestroyed;
        // With both handlers set to the plain animation step, neither the box update nor this hit
        // code runs again while the death script plays.
        o.handler_active = o.handler_other = kHandlerAnimStep;
        o.touch_w = o.touch_h;
        spawn_point_at(o.head, o.touch_dx, o.touch_dy);
        blast_pair_here3(o);
        obj_script_exec(o, heavy_tank_scripts.death);
        return;
    }
    // A hit that does not destroy goes on together with the front, whose hit points both hulls
    // share.
    shared_box_hit(o, front);
}

void heavy_tank_face_down(GameObject& o, ScriptPos pos) { face(o, pos, 8); }
void heavy_tank_face_up(GameObject& o, ScriptPos pos) { face(o, pos, 24); }

// Chooses one 16-pixel step toward the player, or a pause; each of those scripts calls back here
// when it ends. A difference of 7 pixels or less counts as level. Step position b1 runs from 0 to
// 8, and at either limit the tank idles instead of going further.
void heavy_tank_track(GameObject& o, ScriptPos) {
    HeavyTankWork& w = heavy_work(o);
    const ObjectHead* t = pick_target_player();
    const int y = whole_pixels(o.head.y), ty = whole_pixels(t->y);
    if (abs_diff16(ty, y) > 7) {
        // Above the top of the screen the tank steps down wherever the player is.
        if (y < 0 || ty >= y) {
            if (w.b1 < 8) {
                // The mark tells the drive section which way the tracks run: stepping down while
                // facing up (24) is backward. Facing down at y 100 with the player at 180, the
                // mark is forward and b1 goes from 4 to 5.
                w.b0 = o.direction == 24 ? kHeavyBackward : kHeavyForward;
                ++w.b1;
                obj_script_exec(o, heavy_tank_scripts.step_down);
                return;
            }
        } else if (w.b1 > 0) {
            w.b0 = o.direction == 8 ? kHeavyBackward : kHeavyForward;
            --w.b1;
            obj_script_exec(o, heavy_tank_scripts.step_up);
            return;
        }
    }
    obj_script_exec(o, heavy_tank_scripts.idle);
}

void heavy_tank_wait_a(GameObject& o, ScriptPos pos) { wait_for(o, pos, heavy_tank_scripts.approach_a); }
void heavy_tank_wait_b(GameObject& o, ScriptPos pos) { wait_for(o, pos, heavy_tank_scripts.approach_b); }

void heavy_tank_arm(GameObject& o, ScriptPos pos) {
    // From here on breaker() sees a non-zero byte and may stamp the wall.
    heavy_work(o).b2 = kHeavyArmed;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void heavy_tank_blast_high(GameObject& o, ScriptPos pos) { blast_at(o, pos, -64, blast_pair_here6); }
void heavy_tank_blast_high_b(GameObject& o, ScriptPos pos) { blast_at(o, pos, -64, blast_pair_here6); }
void heavy_tank_blast_huge(GameObject& o, ScriptPos pos) { blast_at(o, pos, 0, blast_pair_here_huge5); }

void heavy_tank_parts_hide(GameObject& o, ScriptPos pos) { parts_layers(o, pos, {kHidden, kHidden, kHidden}); }
void heavy_tank_parts_show(GameObject& o, ScriptPos pos) { parts_layers(o, pos, {4, 3, 2}); }

void heavy_tank_drive_step(GameObject& o) {
    GameObject* front = heavy_owner(o);
    if (!slot_used(front)) {
        obj_script_exec(o, heavy_tank_scripts.leave);
        return;
    }
    o.head.x = front->head.x;
    o.head.y = front->head.y;
    o.flash_timer = front->flash_timer;
    const int a = front->direction & 31;
    // The mark lives in the front's work: heavy_tank_track writes it and this step uses it up.
    uint8_t& mark = heavy_work(*front).b0;
    if (front->vx != 0 || front->vy != 0) {
        // A change of direction starts the forward picture whatever the mark says. With the
        // direction unchanged, only a fresh mark restarts a picture, and clearing it lets the
        // animation run on for the rest of the step.
        if (a != o.direction) script_start(o, heavy_tank_scripts.forward[a / 4]);
        else if (mark == kHeavyForward) script_start(o, heavy_tank_scripts.forward[a / 4]);
        else if (mark != 0) script_start(o, heavy_tank_scripts.backward[a / 4]);
        mark = 0;
    } else {
        script_start(o, heavy_tank_scripts.standing[a / 4]);
    }
    o.direction = static_cast<uint8_t>(a);
    obj_anim_step(o);
}

// The aim direction is refreshed only while no shell is ready. Once one is, b1 and the target stay
// fixed until heavy_tank_turret_aim has turned to that direction and fired.
void heavy_tank_turret_step(GameObject& o) {
    GameObject* front = heavy_owner(o);
    if (!slot_used(front)) {
        obj_script_exec(o, heavy_tank_scripts.leave);
        return;
    }
    o.flash_timer = front->flash_timer;
    HeavyTankWork& w = heavy_work(o);
    if (w.b2 == 0) {
        if (countdown(w.b0)) {
            w.b0 = kHeavyTurretRetarget;
            w.b2 = kHeavyShellReady;
            w.target = pick_target_player();
        }
        w.b1 = static_cast<uint8_t>(direction_to(&o.head, w.target.get()));
    }
    int dx, dy;
    // The offset follows the turret's own direction, not the hull's, so the turret shifts round
    // the hull's centre as it turns.
    turret_offset(o.direction & 0x1e, dx, dy);
    place_at_offset(o, front->head, dx, dy);
    obj_anim_step(o);
}

// Called by the script after each 6-frame picture, and does one thing at a time: turn by 2, or
// fire if already lined up. From 16 to an aim of 8 takes four calls, and the shell leaves on the
// fifth.
void heavy_tank_turret_aim(GameObject& o, ScriptPos) {
    GameObject* front = heavy_owner(o);
    HeavyTankWork& w = heavy_work(o);
    if (front && front->head.state != kObjDestroyed) {
        if ((w.b1 & 0x1e) != o.direction) {
            o.direction = turn2(o.direction, w.b1 & 0x1e);
        } else if (w.b2 != 0) {
            int dx, dy;
            direction_offset(o.direction, kTurretReach, dx, dy);
            spawn_point_at(o.head, dx, dy);
            // The shell gets the full 32-step direction, while the turret itself holds only even
            // ones. Clearing b2 afterwards lets the retarget timer run again.
            enemy_shell_fire(w.b1, o, w.target.get());
            w.b2 = 0;
        }
        int dx, dy;
        turret_offset(o.direction & 0x1e, dx, dy);
        place_at_offset(o, front->head, dx, dy);
    }
    // Runs even when the front is destroyed. The script has no jump after its aim call, so
    // starting a picture here is what keeps it looping.
    obj_script_exec(o, heavy_tank_scripts.turret[(o.direction & 31) / 2]);
}

// Follows the turret rather than the front, and leaves once the turret's slot is no longer in use.
void heavy_tank_barrel_step(GameObject& o) {
    GameObject* turret = heavy_owner(o);
    if (!slot_used(turret)) {
        obj_script_exec(o, heavy_tank_scripts.leave);
        return;
    }
    o.flash_timer = turret->flash_timer;
    int dx, dy;
    direction_offset(turret->direction & 0x1e, 12, dx, dy);  // ours: the barrel ahead of the turret
    place_at_offset(o, turret->head, dx, dy);
    obj_anim_step(o);
}

void heavy_tank_gun_aim(GameObject& o, ScriptPos) {
    GameObject* turret = heavy_owner(o);
    HeavyTankWork& w = heavy_work(o);
    if (!destroyed_or_free(turret)) {
        // The wait is counted only when the burst is spent, and in aim calls rather than frames; a
        // call comes after each 6-frame picture.
        if (w.b2 == 0 && countdown(w.b0)) {
            w.b0 = kHeavyBarrelWait;
            w.b2 = kHeavyBarrelShots;
            w.target = pick_target_player();
        }
        const int a = direction_to(&o.head, w.target.get());
        w.b1 = static_cast<uint8_t>(a);
        turret_volley_step(o, a, w.b2, heavy_barrel_muzzles);
    }
    // The new picture is started and stepped within the same call, also when the turret is gone.
    script_start(o, heavy_tank_scripts.barrel[(o.direction & 31) / 2]);
    obj_anim_step(o);
}

}  // namespace mira2
