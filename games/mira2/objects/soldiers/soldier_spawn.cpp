// The soldiers' making: from the spawn list at the spawn point, or released
// on a slot another object owns; the shadow that counts a soldier in; the
// released soldier's wait.
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/soldiers/soldier_scripts.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"

namespace mira2 {

namespace {

// The three soldier kinds are built from the same values and differ only in the score argument, 1
// to 3. The run handler named here is what a placed soldier starts with; soldier_setup swaps it
// for the waiting one.
constexpr ObjectDescriptor soldier_descriptor(uint8_t score_kind) {
    return ObjectKind(4, kObjFollowsMap | kObjCountedEnemy, enemy_handler(kHandlerSoldierRun),
                      enemy_handler(kHandlerSoldierHit)).attack(5).score(score_kind).speed(8).hp(1).touch(10, 10)
        .shot(16, 10).touch_at(-16, 0).class_b(1);
}

constexpr ObjectDescriptor make_grenade_kind() {
    return ObjectKind(2, 0x3d, kHandlerAnimStep, kHandlerAnimStep, grenade_scripts.held).attack(15).speed(12)
        .touch(16, 16).class_b(kClassBBullet);
}

// The work bytes set-up starts from 0, and a velocity that is not a
// standing soldier's for the first decision.
void clear_work(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    // A caller that named no script set gets its type's.
    if (!w.script_set) w.script_set = &soldier_script_set(w.type_letter);
    w.mode = 0;
    // Clears the 28 bytes at offsets 4 to 31. The type letter and entry_delay lie before that
    // range and the script set after it, so what the caller stored there survives; mode also lies
    // before it and so is zeroed by itself above.
    std::memset(reinterpret_cast<uint8_t*>(&w) + kSoldierClearFirst, 0, kSoldierClearEnd - kSoldierClearFirst);
    o.vx = 1;
}

// The letter and script set go in before soldier_place, because clear_work keeps them and falls
// back on the letter when no set is named.
void enter(uint8_t letter) {
    GameObject* o = obj_alloc();
    if (!o) return;
    SoldierWork& w = soldier_work(*o);
    w.type_letter = letter;
    w.script_set = &soldier_script_set(letter);
    soldier_place(*o, soldier_kind(letter));
}

int spawn(GameObject& o, uint8_t letter) {
    SoldierWork& w = soldier_work(o);
    w.type_letter = letter;
    w.script_set = &soldier_script_set(letter);
    return soldier_setup(o, soldier_kind(letter));
}

// Leaves the offsets stored in the object and drops the second result of map_block_at; callers
// need only zero or non-zero.
uint8_t probe_at(GameObject& o, int dx, int dy) {
    o.probe_dx = static_cast<int16_t>(dx);
    o.probe_dy = static_cast<int16_t>(dy);
    uint8_t out;
    return map_block_at(o, out);
}

}  // namespace

const ObjectDescriptor soldier_kinds[3] = {soldier_descriptor(1), soldier_descriptor(2), soldier_descriptor(3)};
const ObjectDescriptor grenade_kind = make_grenade_kind();

const SoldierScriptSet& soldier_script_set(uint8_t type_letter) {
    switch (type_letter) {
    case 'B': return soldier_scripts_b.set;
    case 'C': return soldier_scripts_c.set;
    default: return soldier_scripts_a.set;  // A, and D with A's pictures
    }
}

const ObjectDescriptor& soldier_kind(uint8_t type_letter) {
    switch (type_letter) {
    case 'B': return soldier_kinds[1];
    case 'C': return soldier_kinds[2];
    default: return soldier_kinds[0];
    }
}

SoldierWork& soldier_work(GameObject& o) { return family_work<SoldierWork>(o); }

void soldier_enter_a(const uint8_t*) { enter('A'); }
void soldier_enter_b(const uint8_t*) { enter('B'); }
void soldier_enter_c(const uint8_t*) { enter('C'); }
void soldier_enter_d(const uint8_t*) { enter('D'); }

// Takes the same steps as enter('A') but reports the outcome: null stands both for no slot and for
// a failed placement.
GameObject* soldier_enter_a_checked(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    SoldierWork& w = soldier_work(*o);
    w.type_letter = 'A';
    w.script_set = &soldier_script_set('A');
    return soldier_place(*o, soldier_kind('A')) ? o : nullptr;
}

int soldier_place(GameObject& o, const ObjectDescriptor& d) {
    const WorldWords& world = game_state.world;
    // The whole pixel goes into the upper 16 bits. Going through unsigned types keeps the sign
    // bits without shifting a negative number: -16 becomes 0xFFF0, then 0xFFF00000, which is -16 *
    // 65536.
    o.head.x = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(world.spawn_x)) << 16);
    o.head.y = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(world.spawn_y)) << 16);
    // These tests come before obj_init and the spawn table mark, so a blocked spawn point leaves
    // the list entry unmarked.
    if (probe_at(o, -8, 0) != 0) return 0;
    if (probe_at(o, -24, 0) != 0 || probe_hits_body(o) != 0) return 0;
    obj_init(o, d, kParamSoldierPlaced);
    // Marked before the think and count steps, so the entry stays finished even if one of those
    // gives up.
    if (o.spawn_tag != 0) game_state.objects.spawn_table[o.spawn_tag][1] = 1;  // finished: never again
    clear_work(o);
    if (!soldier_think(o)) {
        o.head.state = kObjFree;
        return 0;
    }
    SoldierWork& w = soldier_work(o);
    // Whatever offset or far-flight soldier_think chose is dropped, so the first steps head
    // straight for the target it picked.
    w.mode &= static_cast<uint8_t>(~kSoldierFleeWhenFar);
    w.aim_offset = 0;
    const int dir = direction_to(&o.head, w.target.get());
    o.direction = static_cast<uint8_t>(dir & 0x1f);
    // The picture heading is the direction rounded down to even, as the scripts are indexed by
    // heading / 2: direction 13 gives heading 12, script 6. It must be set before
    // soldier_pose_script.
    w.heading = static_cast<uint8_t>(dir & 0x1e);
    obj_dir_velocity(o);
    soldier_pose_script(o);
    return soldier_count_in(o);
}

int soldier_spawn_a(GameObject& o) { return spawn(o, 'A'); }
int soldier_spawn_b(GameObject& o) { return spawn(o, 'B'); }
int soldier_spawn_c(GameObject& o) { return spawn(o, 'C'); }
int soldier_spawn_d(GameObject& o) { return spawn(o, 'D'); }

// Unlike soldier_place, this tests no terrain and marks no spawn entry; position and direction are
// the ones the object already holds.
int soldier_setup(GameObject& o, const ObjectDescriptor& d) {
    obj_init(o, d, kParamSoldierReleased);
    // Comes after obj_init, which sets the object up from a descriptor naming the run handler.
    o.handler_active = enemy_handler(kHandlerSoldierWait);
    o.flags |= kObjNoContact | kObjNoShotTest;
    clear_work(o);
    if (!soldier_think(o)) {
        o.head.state = kObjFree;
        return 0;
    }
    SoldierWork& w = soldier_work(o);
    // Keeps the terrain bit alone, so a released soldier starts out walking, with no throw, burst
    // or flight under way.
    w.mode &= kSoldierWading;
    w.aim_offset = 0;
    w.heading = o.direction & 0x1e;
    obj_dir_velocity(o);
    soldier_pose_script(o);
    return soldier_count_in(o);
}

// The last step of both ways in: enemy_count rises only once the marker is attached, so the
// earlier failures can free the slot without touching the count.
int soldier_count_in(GameObject& o) {
    if (obj_attach_marker(o)) {
        ++game_state.objects.enemy_count;
        return 1;
    }
    o.head.state = kObjFree;  // not counted yet: nothing to take off
    return 0;
}

// A released soldier waits entry_delay frames (0 and 1 both let it act on
// the next frame).
void soldier_wait(GameObject& o) {
    // Testing for 0 first keeps the byte from wrapping to 255. A delay of 3 goes to 2, then 1, and
    // the third call hands over to the run handler.
    uint8_t& delay = soldier_work(o).entry_delay;
    if (delay == 0 || --delay == 0) {
        o.handler_active = enemy_handler(kHandlerSoldierRun);
        // Clears bits 0x04, 0x08 and 0x10 and keeps the other five.
        o.flags &= 0xe3;
    }
    obj_anim_step(o);
}

}  // namespace mira2
