/*
 * Builds and runs the tank that hunts a player: four consecutive pool-A slots holding hull, crew,
 * rear section and hatch. The entry script calls tank_aim and then tank_go, which hands the hull
 * to tank_hull_step for steering, firing and probing the ground. The parts reach the hull through
 * `owner` and read its heading and its marks each time they run, so the hull never moves them
 * itself. tank_hull_damage ends the drive: a plain hull vanishes, while a boardable one stays as a
 * wreck whose hatch opens. The counts in game_state.tanks limit later spawns and missiles, so each
 * way out has to lower them once.
 */
#include "games/mira2/objects/tanks/tanks.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/launchers/projectiles.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/grenadier/grenadier.h"
#include "games/mira2/objects/tanks/tank_parts.h"
#include "games/mira2/objects/tanks/tank_scripts.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor part_kind(uint8_t layer, uint8_t flags, uint32_t active, ScriptPos script) {
    return follower_kind(layer, flags, active, script, 1);
}

// Until tank_go installs the hull's step, the active handler only plays the entry script, and the
// hit points are the entry's own.
constexpr ObjectDescriptor hull_kind(ScriptPos entry) {
    return ObjectKind(4, kObjFollowsMap | kObjKeptOffscreen, kHandlerAnimStep, missiles_tanks_id(kMtTankHullDamage),
                      entry).attack(15).score(7).speed(8).hp(kTankEntryHp).boxes(kTankBox, kTankBox).class_b(2);
}

constexpr uint8_t kPartFlags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;  // 0x1e
constexpr uint8_t kLayerNone = 255;

uint8_t& tank_count() { return game_state.tanks.tank_count; }
// Stops at 0, where a plain decrement would wrap the byte to 255 and block the guarded spawners.
void count_down(uint8_t& count) {
    if (count != 0) --count;
}
// Tag 0 means the object has no record in the spawn table, so nothing is written. tank_build
// writes 1 and hull_leave writes 0.
void spawn_entry_set(const GameObject& o, uint8_t value) {
    if (o.spawn_tag != 0) game_state.objects.spawn_table[o.spawn_tag][1] = value;
}

int heading_index(int heading) { return (heading & 0x1e) / 2; }

// Reads `heading` and `boardable` from the work, so both must be set before the call.
ScriptPos hull_script(GameObject& o) {
    const TankWork& w = tank_work(o);
    const int h = heading_index(w.heading);
    return w.boardable ? tank_scripts.hull_boardable[h] : tank_scripts.hull[h];
}

// A script to start at once, in this frame's animation step.
void script_start(GameObject& o, ScriptPos script) {
    o.script = script;
    o.anim_timer = 1;
}

// tank_hull_step sets these again every frame; a changed box lasts only once another handler has
// taken over, as in tank_hull_damage.
void hull_boxes(GameObject& o) {
    o.touch_dx = o.touch_dy = 0;
    o.touch_w = o.touch_h = o.shot_w = o.shot_h = o.block_w = o.block_h = kTankBox;
}

// One step of `value` toward `target` in a ring of `mask` + 1 values, by
// `step`, the way the tanks turn: up while the difference is below half the
// ring, else down.
uint8_t turn_toward(int value, int target, int step, int mask) {
    // With mask 0x1e, value 30 and target 2 the difference is 4, below 15, so a step of 2 goes up
    // to 0. An exact opposite, 16, goes down.
    const int diff = (target - value) & mask;
    return static_cast<uint8_t>((value + (diff < (mask + 1) / 2 ? step : -step)) & mask);
}

void hull_fire(GameObject& o, TankWork& w) {
    if (!countdown(w.fire_timer)) return;
    w.fire_timer = kTankFireGap;
    // Tested before the pair, so a pair launched right at the limit takes the count two above it.
    if (game_state.tanks.missile_count > kTankMissileLimit) return;
    const ObjectHead* t = w.target.get();
    if (!t) return;
    // Nearness on one axis is enough to hold fire: a player level with the hull is spared however
    // far away on the other axis.
    if (abs_diff16(whole_pixels(t->x), whole_pixels(o.head.x)) < kTankHoldFireRange ||
        abs_diff16(whole_pixels(t->y), whole_pixels(o.head.y)) < kTankHoldFireRange)
        return;
    // Replaces the short gap set above, which stays in force when the try was called off.
    w.fire_timer = kTankFireReload;
    TankOffset at[2];
    tank_launch_offsets(w.heading, at);
    for (const TankOffset& a : at) {
        // missile_launch places the missile at the spawn point, so this has to come before each
        // launch.
        spawn_point_at(o.head, a.dx, a.dy);
        missile_launch(w.heading);
    }
}

void hull_probe(GameObject& o, TankWork& w) {
    if (!countdown(w.probe_timer)) return;
    w.probe_timer = kTankProbeGap;
    // The probe looks ahead along the driving direction, which can differ from the heading the
    // picture shows.
    const TankOffset& p = tank_probe_offsets[heading_index(o.direction)];
    o.probe_dx = p.dx;
    o.probe_dy = p.dy;
    // Other bodies do not turn back a hull flagged kObjCountedEnemy; the map test below still
    // does.
    const bool clear = probe_hits_body(o) == 0 || (o.flags & kObjCountedEnemy);
    uint8_t out = 0;
    map_block_at(o, out);
    if (clear && out != 0) return;
    // Turns right about and drops the low bit, 5 becoming 20. The velocity follows only at the
    // next drive tick of tank_hull_step.
    o.direction = static_cast<uint8_t>((o.direction + 16) & 0x1e);
    w.probe_timer = kTankProbeAfterTurn;
}

// The hull's way out: its record may spawn again and the count goes down.
void hull_leave(GameObject& o) {
    // Reached when the hull drives off the screen, when a boardable one is wrecked, and from the
    // vanish script of a plain one.
    spawn_entry_set(o, 0);
    count_down(tank_count());
}

void tank_spawn(const ObjectDescriptor& boardable_kind, const ObjectDescriptor& plain_kind, bool turned) {
    GameObject* slots = tank_spawn_free4();
    if (!slots) return;
    GameObject& hull = slots[0];
    TankWork& w = tank_work(hull);
    // The slot may still hold an earlier object's bytes. `boardable` and `heading` are filled in
    // before tank_build, which carries them over its own clearing.
    w = TankWork{};
    if (turned) {
        hull.direction = 10;
        w.heading = 10;
    }
    uint8_t& crews = game_state.tanks.crew_tank_count;
    // With 2 players and 1 boardable tank counted the next is boardable too; the one after that is
    // plain. The slots are found first, so a failed spawn counts nothing.
    if (crews < game_state.flow.players_in_game) {
        ++crews;
        w.boardable = kTankBoardable;
        tank_build(slots, boardable_kind);
    } else {
        tank_build(slots, plain_kind);
    }
}

// Relies on the four slots being neighbours. A part may have ended and its slot been taken by
// something else, so both the parameter and the owner must match, else null.
GameObject* hull_part(GameObject& hull, int k, int16_t param) {
    GameObject& p = (&hull)[k];
    return p.head.param == param && tank_owner(p) == &hull ? &p : nullptr;
}

}  // namespace

// Entries 0 and 1 are the boardable and the plain hull A, equal here; hull B uses entry 2 for
// both.
const ObjectDescriptor tank_hull_kinds[3] = {hull_kind(tank_scripts.entry_a), hull_kind(tank_scripts.entry_a),
                                             hull_kind(tank_scripts.entry_b)};
const ObjectDescriptor tank_crew_kind = part_kind(3, kPartFlags, kHandlerAnimStep, tank_scripts.crew_riding[0]);
const ObjectDescriptor tank_rear_kind =
    part_kind(4, kPartFlags, missiles_tanks_id(kMtTankRearStep), tank_scripts.rear[0]);
// Starts on kLayerNone; the change to layer 2 in tank_hull_damage is also the signal
// tank_hatch_step waits for.
const ObjectDescriptor tank_hatch_kind =
    part_kind(kLayerNone, kPartFlags, missiles_tanks_id(kMtTankHatchStep), tank_scripts.hatch);
const ObjectDescriptor tank_smoke_kind = part_kind(3, kPartFlags | kObjFollowsMap, kHandlerAnimStep, tank_scripts.smoke);

// Indexed by direction / 2, about 21 to 24 pixels from the centre: direction 8 is entry 4, {0,
// 24}.
const TankOffset tank_probe_offsets[16] = {{24, 0},   {20, 8},   {16, 16},   {8, 20},  {0, 24},  {-8, 20},
                                           {-16, 16}, {-20, 8},  {-24, 0},   {-20, -8}, {-16, -16}, {-8, -20},
                                           {0, -24},  {8, -20},  {16, -16},  {20, -8}};
// Ours: the crew sits a little behind the hull's centre.
const TankOffset tank_crew_offsets[16] = {{-8, 0},  {-8, 0},  {-8, -8}, {0, -8}, {0, -8}, {0, -8}, {8, -8}, {8, 0},
                                          {8, 0},   {8, 0},   {8, 8},   {0, 8},  {0, 8},  {0, 8},  {-8, 8}, {-8, 0}};

// Hull and parts share this layout, so the same call serves a part's `owner` and a hull's marks.
TankWork& tank_work(GameObject& o) { return family_work<TankWork>(o); }
TankMissileWork& tank_missile_work(GameObject& o) { return family_work<TankMissileWork>(o); }
GameObject* tank_owner(GameObject& o) { return tank_work(o).owner.get(); }

// Gives two points 14 pixels to either side of the hull. The sum is not masked, heading 28 passing
// 36, so direction_offset has to wrap it.
void tank_launch_offsets(int heading, TankOffset out[2]) {
    int dx, dy;
    direction_offset((heading & 0x1e) + 8, 14, dx, dy);  // a right angle to the heading
    out[0] = {static_cast<int16_t>(dx), static_cast<int16_t>(dy)};
    out[1] = {static_cast<int16_t>(-dx), static_cast<int16_t>(-dy)};
}

// Half a turn from the heading and 32 pixels out, the width of one tank picture, so the rear joins
// the hull's back edge.
TankOffset tank_rear_offset(int heading) {
    int dx, dy;
    direction_offset((heading & 0x1e) + 16, 32, dx, dy);
    return {static_cast<int16_t>(dx), static_cast<int16_t>(dy)};
}

void tank_spawn_a(const uint8_t*) { tank_spawn(tank_hull_kinds[0], tank_hull_kinds[1], true); }
void tank_spawn_b(const uint8_t*) { tank_spawn(tank_hull_kinds[2], tank_hull_kinds[2], false); }
void tank_spawn_a_guarded(const uint8_t* record) {
    if (tank_count() < 2) tank_spawn_a(record);
}
void tank_spawn_b_guarded(const uint8_t* record) {
    if (tank_count() < 2) tank_spawn_b(record);
}

// The run must be unbroken, since tank_build and hull_part reach the parts by index from the hull.
GameObject* tank_spawn_free4() { return pool_free_run_find(game_state.objects.pool_a, kPoolASlots, 4, kPoolASlots); }

void tank_build(GameObject* slots, const ObjectDescriptor& hull_kind) {
    ++tank_count();
    GameObject& hull = slots[0];
    obj_init(hull, hull_kind, kParamTankHull);
    hull_boxes(hull);
    place_at_spawn_point(hull);
    // Needs the hull's own tag, so it follows obj_init; the global tag is cleared further down,
    // before the parts are initialised.
    spawn_entry_set(hull, 1);
    TankWork& w = tank_work(hull);
    // Saved across the clearing below, as tank_spawn has already chosen them.
    const uint8_t boardable = w.boardable, heading = w.heading;
    w = TankWork{};
    w.boardable = boardable;
    w.heading = heading;
    w.owner = &hull;
    game_state.objects.spawn_tag = 0;
    const ObjectDescriptor* kinds[3] = {&tank_crew_kind, &tank_rear_kind, &tank_hatch_kind};
    // Slots 1 to 3 become crew, rear and hatch, with parameters counting up from the hull's;
    // hull_part checks them.
    for (int k = 1; k <= 3; ++k) {
        GameObject& p = slots[k];
        obj_init(p, *kinds[k - 1], static_cast<int16_t>(kParamTankHull + k));
        tank_work(p) = TankWork{};
        tank_work(p).owner = &hull;
        place_at_spawn_point(p);
    }
    // Matches the rear's first script, rear[0]. With a hull heading of 10 tank_rear_step sees the
    // difference and starts rear[5].
    slots[2].direction = 0;
}

void tank_aim(GameObject& o, ScriptPos pos) {
    o.direction = static_cast<uint8_t>(direction_to(&o.head, pick_target_player()));
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void tank_go(GameObject& o, ScriptPos) {
    // The heading is set before hull_script picks the picture from it. The drive script replaces
    // the entry, so the entry's remaining frames are not played.
    tank_work(o).heading = o.direction & 0x1e;
    o.handler_active = missiles_tanks_id(kMtTankHullStep);
    // Overwrites the entry's hit points, so damage taken while entering does not carry over.
    o.hp = kTankHp;
    obj_script_exec(o, hull_script(o));
}

void tank_leave(GameObject& o, ScriptPos pos) {
    hull_leave(o);
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void tank_hull_step(GameObject& o) {
    TankWork& w = tank_work(o);
    // A new target is chosen before the turning and firing below use it.
    if (countdown(w.retarget_timer)) {
        w.retarget_timer = kTankRetarget;
        w.target = pick_target_player();
    }
    if (countdown(w.heading_timer)) {
        w.heading_timer = kTankHeadingGap;
        // The heading, which turns the picture and the missiles, stays even and moves by 2: from 2
        // toward 29 the target becomes 28, the difference 26, and it goes down to 0.
        const int d = direction_to(&o.head, w.target.get()) & 0x1e;
        if (d != w.heading) {
            w.heading = turn_toward(w.heading, d, 2, 0x1e);
            script_start(o, hull_script(o));
        }
    }
    if (countdown(w.drive_timer)) {
        w.drive_timer = kTankDriveGap;
        const int t = direction_to(&o.head, w.target.get());
        // The driving direction moves by single units: from 30 toward 2, bit 16 of the difference
        // is clear, so it goes up to 31.
        if (t != o.direction) o.direction = static_cast<uint8_t>((o.direction + (((t - o.direction) & 16) ? -1 : 1)) & 31);
        // Done even without a turn, because hull_probe may have reversed the direction since the
        // last tick.
        obj_dir_velocity(o);
    }
    hull_fire(o, w);
    hull_probe(o, w);
    hull_boxes(o);
    const int x = whole_pixels(o.head.x);
    if (x >= -64 && x <= 463) {
        obj_anim_step(o);
        return;
    }
    hull_leave(o);
    obj_script_exec(o, tank_scripts.leave);
}

void tank_hull_damage(GameObject& o) {
    // A hit the hull survives only sounds and puts the state back to active.
    if (o.head.state != kObjDestroyed) {
        sound_request(kSoundTankHit);
        o.head.state = kObjActive;
        return;
    }
    TankWork& w = tank_work(o);
    // The damage handler is taken out first, so the destruction below runs once.
    o.handler_active = o.handler_other = kHandlerAnimStep;
    if (GameObject* crew = hull_part(o, 1, kParamTankCrew)) {
        // tank_crew_step compares this hit position with the crew's own to choose the side it
        // jumps to.
        crew->hit_x = o.hit_x;
        crew->hit_y = o.hit_y;
    }
    w.wrecked_mark = kTankWrecked;
    // tank_smoke places its object at the spawn point, so the hull's centre is set here.
    spawn_point_at(o.head, 0, 0);
    if (w.boardable) {
        // The tank stops counting at once although its wreck stays; crew_tank_count is held until
        // the rear section ends.
        hull_leave(o);
        o.handler_active = missiles_tanks_id(kMtTankWreckStep);
        o.flags |= kObjNoShotTest | kObjNoCrashTest;
        o.head.state = kObjActive;
        // The wreck's state is active again, so the crew needs this mark to know it must jump off.
        w.crew_mark = kTankCrewOut;
        o.block_w = static_cast<int16_t>(o.block_w - 2);
        o.block_h = static_cast<int16_t>(o.block_h - 2);
        // Layer 2 makes tank_hatch_step switch to tank_hatch_open.
        if (GameObject* hatch = hull_part(o, 3, kParamTankHatch)) hatch->layer = 2;
        o.direction = w.heading;
        o.vx = o.vy = 0;
        o.attack = 0;
        tank_smoke();
        obj_script_exec(o, tank_scripts.wreck[heading_index(w.heading)]);
        return;
    }
    // The state stays destroyed, which sends the crew off, and the vanish script's first command
    // calls tank_leave for the counts.
    o.touch_w = o.touch_h = 0;
    tank_smoke();
    obj_script_exec(o, tank_scripts.vanish);
}

// The counts were settled when the hull was wrecked, so the wreck ends without hull_leave.
void tank_wreck_step(GameObject& o) {
    if (whole_pixels(o.head.x) + 64 < 0) {
        obj_script_exec(o, tank_scripts.leave);
        return;
    }
    obj_anim_step(o);
}

// The caller must set the spawn point first. Without a free slot there is simply no smoke.
void tank_smoke() {
    GameObject* s = obj_alloc();
    if (!s) return;
    game_state.objects.spawn_tag = 0;
    obj_init(*s, tank_smoke_kind, kParamTankSmoke);
    place_at_spawn_point(*s);
}

void tank_crew_step(GameObject& o, ScriptPos) {
    GameObject* hull = tank_owner(o);
    // The crew rides while the hull is neither destroyed nor marked; its one-frame script calls
    // back here to place it again.
    if (slot_used(hull) && hull->head.state != kObjDestroyed && tank_work(*hull).crew_mark == 0) {
        const int h = heading_index(tank_work(*hull).heading);
        place_at_offset(o, hull->head, tank_crew_offsets[h].dx, tank_crew_offsets[h].dy);
        o.direction = tank_work(*hull).heading;
        o.flash_timer = hull->flash_timer;
        script_start(o, tank_scripts.crew_riding[h]);
        obj_anim_step(o);
        return;
    }
    if (whole_pixels(o.head.x) + 24 < 0) {
        obj_script_exec(o, tank_scripts.leave);
        return;
    }
    o.handler_active = kHandlerAnimStep;
    o.layer = 2;
    // From here the hull no longer places the crew, so it has to move with the map by itself.
    o.flags |= kObjFollowsMap;
    // Now an index, not a heading: a hit at y 90 with the crew at 100 gives 1, the jump toward
    // larger y, away from the hit.
    o.direction = o.hit_y < whole_pixels(o.head.y) ? 1 : 0;
    obj_script_exec(o, tank_scripts.crew_jump[o.direction]);
}

void crew_ground_check(GameObject& o, ScriptPos) {
    o.layer = 4;
    // Tests the map where the crew landed; `direction` still holds the jump's index and picks the
    // matching run.
    o.probe_dx = o.probe_dy = 0;
    uint8_t out = 0;
    map_block_at(o, out);
    obj_script_exec(o, out != 0 ? tank_scripts.crew_wading : tank_scripts.crew_run[o.direction & 1]);
}

void tank_rear_step(GameObject& o) {
    GameObject* hull = tank_owner(o);
    TankWork& w = tank_work(o);
    // 96 is the hull's own limit of 64 plus the rear's 32 pixel offset, so a rear trailing to the
    // left does not end before its hull.
    if (whole_pixels(o.head.x) + 96 < 0 || !slot_used(hull)) {
        if (w.boardable) count_down(game_state.tanks.crew_tank_count);
        obj_script_exec(o, tank_scripts.leave);
        return;
    }
    const TankWork& hw = tank_work(*hull);
    // Copied each frame because the hull's slot may be free when the rear ends, and the rear is
    // what lowers crew_tank_count.
    w.boardable = hw.boardable;
    o.layer = hw.wrecked_mark ? kLayerNone : 4;
    // The script is restarted only on a change of heading; the position below is renewed every
    // frame.
    if (hw.heading != o.direction) {
        o.direction = hw.heading;
        script_start(o, tank_scripts.rear[heading_index(hw.heading)]);
    }
    const TankOffset r = tank_rear_offset(hw.heading);
    place_at_offset(o, hull->head, r.dx, r.dy);
    obj_anim_step(o);
}

void tank_hatch_step(GameObject& o) {
    GameObject* hull = tank_owner(o);
    if (!slot_used(hull)) {
        obj_script_exec(o, tank_scripts.leave);
        return;
    }
    place_at_offset(o, hull->head, 0, 0);
    // The handler is switched for the next frame; this one still finishes as a plain follower.
    if (o.layer == 2) o.handler_active = missiles_tanks_id(kMtTankHatchOpen);
    obj_anim_step(o);
}

void tank_hatch_open(GameObject& o) {
    GameObject* hull = tank_owner(o);
    if (!slot_used(hull)) {
        obj_script_exec(o, tank_scripts.leave);
        return;
    }
    // Written to the hull every frame while the hatch lives, so the wreck keeps this value even if
    // something else changes it.
    hull->is_item = kTankBoardKind;
    place_at_offset(o, hull->head, 0, 0);
    obj_anim_step(o);
}

namespace {
// Writes into the grenadier's work layout, so only scripts of objects using that layout may make
// these calls; the script then goes on behind the command.
void exhaust_rate(GameObject& o, ScriptPos pos, uint8_t mask) {
    grenadier_work(o).smoke_on = mask;
    obj_script_exec(o, pos + kScriptCommandBytes);
}
}  // namespace

void exhaust_rate_off(GameObject& o, ScriptPos pos) { exhaust_rate(o, pos, 0); }
void exhaust_rate_4(GameObject& o, ScriptPos pos) { exhaust_rate(o, pos, 3); }
void exhaust_rate_8(GameObject& o, ScriptPos pos) { exhaust_rate(o, pos, 7); }

}  // namespace mira2
