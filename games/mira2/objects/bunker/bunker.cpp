/*
 * Runs the bunker with its two guns, the bursts of its destruction and the two decorations. The
 * bunker is placed first, since each gun takes its position from its owner. From then on a gun's
 * step counts the retarget timer and follows the owner's state, while the gun's script calls
 * gun_aim every few frames to turn, fire or idle and to choose the next script. The two halves
 * share the gun's work bytes: the timer refills the shots that aiming spends. Places for bullets
 * and bursts pass through the world's spawn words, written just before the call that uses them.
 */
#include "games/mira2/objects/bunker/bunker.h"

#include <cstdlib>
#include <cstring>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bunker/bunker_data.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "games/mira2/objects/world/outside_calls.h"

namespace mira2 {

namespace {

// Byte offsets of two 32-bit references in the work area: the owner fills bytes 4 to 7 and the
// target bytes 8 to 11, behind the four single bytes of GunWorkByte.
constexpr int kOwnerByte = 4, kTargetByte = 8;
constexpr uint8_t kRetargetFrames = 60;
constexpr uint8_t kRetargetAfterBurst = 50;
constexpr uint8_t kBurstShots = 3;

// A gun's own numbers: its sector of directions, its script block and where
// it stands.
struct Gun {
    int first, last;  // the sector, inclusive
    uint32_t block;
};
// Directions count 32 to the circle, with 0 right, 8 down, 16 left and 24 up, so gun 1 covers left
// to straight up and gun 2 lower left to a little above left. Both sectors contain 16, the
// direction gun_init starts from.
constexpr Gun kGuns[2] = {{16, 24, kWorldGun1Scripts}, {10, 18, kWorldGun2Scripts}};


template <typename T>
T* ref_get(const GameObject& o, int at) {
    uint32_t raw;
    std::memcpy(&raw, o.work + at, 4);
    return console::Ref32<T>::from_raw(raw).get();
}
template <typename T>
void ref_set(GameObject& o, int at, T* p) {
    const uint32_t raw = console::Ref32<T>(p).raw();
    std::memcpy(o.work + at, &raw, 4);
}

// Reads the spawn words at the moment of the call, so they must already hold the object's place.
void at_spawn_point(GameObject& o) {
    o.head.x = fixed_pixels(game_state.world.spawn_x);
    o.head.y = fixed_pixels(game_state.world.spawn_y);
}

// Gun 1 stands by its direction on the bunker's roof, gun 2 at (-8, +8).
void gun_place(GameObject& gun, int which) {
    const GameObject* b = gun_owner(gun);
    int dx = -8, dy = 8;
    if (which == 0) {
        int ux, uy;
        // The roof gun shifts by a quarter of its unit step: facing left (16) gives (-16, 0) and
        // so the offset (0, -10), facing up (24) gives (0, -16) and so (4, -14).
        direction_step16(gun.direction, ux, uy);
        dx = 4 + ux / 4;
        dy = -10 + uy / 4;
    }
    gun.head.x = b->head.x + fixed_pixels(dx);
    gun.head.y = b->head.y + fixed_pixels(dy);
}

void gun_init(GameObject& gun, int which, GameObject& bunker) {
    obj_init(gun, gun_kinds[which], which == 0 ? kGun1Param : kGun2Param);
    gun.direction = 16;
    // A zero timer makes the first gun_step look for a target and load the shots at once.
    gun.work[kGunRetarget] = 0;
    gun_target_set(gun, pick_target_player());
    gun_owner_set(gun, &bunker);
    // Comes last because it reads the owner and, for gun 1, the direction set above.
    gun_place(gun, which);
}

bool in_sector(int d, const Gun& g) { return d >= g.first && d <= g.last; }

// An entry of 0 selects the idle half and kGunSectorScripts the firing half. Gun 2 at direction 16
// has i = 6, so it idles at byte 96 and fires at byte 256. The clamp keeps a direction outside the
// table from reaching into the other half.
ScriptPos gun_script(const GameObject& gun, const Gun& g, int entry) {
    int i = gun.direction - g.first;
    i = i < 0 ? 0 : i >= kGunSectorScripts ? kGunSectorScripts - 1 : i;
    return script_pos(world_id(g.block), static_cast<uint32_t>(entry + i) * kGunScriptBytes);
}

// Acts when the timer reaches 0 or already stands there. A player outside the sector leaves the
// old target in place, yet the shots are refilled either way.
void gun_retarget(GameObject& gun, const Gun& g) {
    uint8_t& retarget = gun.work[kGunRetarget];
    if (retarget != 0) --retarget;
    if (retarget != 0) return;
    retarget = kRetargetFrames;
    const ObjectHead* t = pick_target_player();
    if (in_sector(direction_to(&gun.head, t), g)) gun_target_set(gun, t);
    gun.work[kGunShotsLeft] = kBurstShots;
}

int gun_step(GameObject& gun, int which) {
    gun_retarget(gun, kGuns[which]);
    GameObject* b = gun_owner(gun);
    if (b->head.state == kObjDestroyed) {
        // The burnt gun stays on its map spot; it leaves once it is out of
        // view instead of keeping its slot for the rest of the stage.
        gun.flags = static_cast<uint8_t>((gun.flags | kObjFollowsMap) & ~kObjKeptOffscreen);
        // With the plain animation handler in place gun_step no longer runs for this gun, so the
        // burnt script is started once and the owner's slot is not read again.
        gun.handler_active = kHandlerAnimStep;
        obj_script_exec(gun, script_pos(world_id(kGuns[which].block), kGunBurntScript));
    } else if (b->head.state == kObjFree) {
        obj_free(gun);
    } else {
        gun.flash_timer = b->flash_timer;
        gun_place(gun, which);
        obj_anim_step(gun);
    }
    return 1;
}

// Called from the gun's script. Each way out starts a sector script, and those end with a call
// back to here, which keeps the gun aiming.
void gun_aim(GameObject& gun, int which) {
    const Gun& g = kGuns[which];
    const ObjectHead* target = gun_target(gun);
    const int d = direction_to(&gun.head, target);
    if (!in_sector(d, g)) {
        obj_script_exec(gun, gun_script(gun, g, 0));
        return;
    }
    gun.work[kGunAim] = static_cast<uint8_t>(d);
    const int diff = d - gun.direction;
    // Turns by 2 directions a call. A difference of 1 counts as aimed: with the gun at 20 and the
    // target at 21 the picture stays at 20 while the bullet is given 21.
    if (std::abs(diff) >= 2) {
        gun.direction = static_cast<uint8_t>(gun.direction + (diff > 0 ? 2 : -2));
        obj_script_exec(gun, gun_script(gun, g, 0));
        return;
    }
    uint8_t& shots = gun.work[kGunShotsLeft];
    // The first test holds for x from 1 to 383.
    if (std::abs(whole_pixels(gun.head.x) - 192) < 192 && shots > 0) {
        // The shot is spent before the bullet is tried, so one that fails counts too. The last
        // shot sets the timer to 50, and the next burst waits until gun_retarget has counted that
        // down.
        if (shots-- == 1) gun.work[kGunRetarget] = kRetargetAfterBurst;
        int ux, uy;
        direction_step16(gun.direction, ux, uy);
        // The bullet starts three quarters of a unit step along the gun's own facing, 12 pixels
        // ahead when it points straight left.
        game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(gun.head.x) + ux * 3 / 4);
        game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(gun.head.y) + uy * 3 / 4);
        const int range = bunker_class_ranges[range_class16(gun.head, target ? *target : gun.head, bunker_class_table)];
        // Cleared first, so that a nonzero byte afterwards comes from this call; without a bullet
        // the gun shows its idle picture.
        gun.work[kGunFired] = 0;
        world_outside().bullet_fire(gun.work[kGunAim], range, gun);
        if (gun.work[kGunFired] != 0) {
            obj_script_exec(gun, gun_script(gun, g, kGunSectorScripts));
            return;
        }
    }
    obj_script_exec(gun, gun_script(gun, g, 0));
}

void bunker_spawn(int picture) {
    GameObject* slots = vehicle_place_free3();
    if (slots) bunker_init(slots, bunker_kinds[picture]);
}

void decoration_spawn(int which) {
    if (GameObject* o = obj_alloc()) decoration_init(*o, decoration_kinds[which]);
}

// The class table: the class grows with the distance, a class a 48 pixels
// across or 32 down.
struct ClassTable {
    uint8_t c[24 * 16];
};
constexpr ClassTable class_table() {
    ClassTable t{};
    for (int row = 0; row < 24; ++row)
        for (int col = 0; col < 16; ++col) {
            // The larger class wins: 100 pixels across and 40 down are row 6 and column 2, so
            // max(2, 1) = 2 and a range of 68.
            const int c = row / 3 > col / 2 ? row / 3 : col / 2;
            t.c[row * 16 + col] = static_cast<uint8_t>(c > 7 ? 7 : c);
        }
    return t;
}
constexpr ClassTable kClassTable = class_table();

}  // namespace

const uint8_t* const bunker_class_table = kClassTable.c;
const uint8_t bunker_class_ranges[8] = {55, 61, 68, 74, 80, 87, 93, 100};

GameObject* gun_owner(const GameObject& o) { return ref_get<GameObject>(o, kOwnerByte); }
void gun_owner_set(GameObject& o, GameObject* owner) { ref_set(o, kOwnerByte, owner); }
const ObjectHead* gun_target(const GameObject& o) { return ref_get<const ObjectHead>(o, kTargetByte); }
void gun_target_set(GameObject& o, const ObjectHead* target) { ref_set(o, kTargetByte, target); }

void bunker_spawn_1(const uint8_t*) { bunker_spawn(0); }
void bunker_spawn_2(const uint8_t*) { bunker_spawn(1); }
void decoration_spawn_1(const uint8_t*) { decoration_spawn(0); }
void decoration_spawn_2(const uint8_t*) { decoration_spawn(1); }

// The slots must be consecutive, and the bunker must stand at its place before the guns are set
// up, because gun_place reads its position.
const ObjectHead* bunker_init(GameObject* slots, const ObjectDescriptor& d) {
    GameObject& b = slots[0];
    obj_init(b, d, kBunkerParam);
    at_spawn_point(b);
    gun_owner_set(b, &b);
    gun_init(slots[1], 0, b);
    gun_init(slots[2], 1, b);
    return gun_target(slots[2]);
}

void decoration_init(GameObject& o, const ObjectDescriptor& d) {
    obj_init(o, d, kDecorationParam);
    at_spawn_point(o);
}

int bunker_step(GameObject& o) {
    if (whole_pixels(o.head.x) < -64)
        obj_script_exec(o, script_pos(world_id(kWorldBunkerScripts), kBunkerEndScript));
    else
        obj_anim_step(o);
    return 1;
}

int bunker_hit(GameObject& o) {
    if (o.head.state == kObjDestroyed) {
        // Both handlers are replaced so that neither the step nor this routine cuts into the
        // destruction script. The state stays kObjDestroyed, which is what gun_step looks for.
        o.handler_active = o.handler_other = kHandlerAnimStep;
        o.touch_w = o.touch_h = 0;
        obj_script_exec(o, script_pos(world_id(kWorldBunkerScripts), kBunkerDestructionScript));
    } else {
        sound_request(47);
        o.head.state = kObjActive;
    }
    return 1;
}

// The position given is that of the call command itself, so the script resumes kScriptCommandBytes
// further. The spawn words are left at the burst's place.
void bunker_burst_at(GameObject& o, ScriptPos pos, int16_t dx, int16_t dy) {
    game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(o.head.x) + dx);
    game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(o.head.y) + dy);
    burst_273_spawn();
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void bunker_burst_call_1(GameObject& o, ScriptPos pos) { bunker_burst_at(o, pos, 32, 0); }
void bunker_burst_call_2(GameObject& o, ScriptPos pos) { bunker_burst_at(o, pos, -40, -8); }
void bunker_burst_call_3(GameObject& o, ScriptPos pos) { bunker_burst_at(o, pos, -8, -24); }
void bunker_burst_call_4(GameObject& o, ScriptPos pos) { bunker_burst_at(o, pos, -8, 24); }

void burst_273_spawn() {
    GameObject* o = pool_b_alloc();
    // With no slot free the burst is dropped together with its sound.
    if (!o) return;
    sound_request(56);
    obj_init(*o, burst_kind, kBurstParam);
    at_spawn_point(*o);
}

int bunker_gun1_step(GameObject& o) { return gun_step(o, 0); }
int bunker_gun2_step(GameObject& o) { return gun_step(o, 1); }
void bunker_gun1_retarget(GameObject& o) { gun_retarget(o, kGuns[0]); }
void bunker_gun2_retarget(GameObject& o) { gun_retarget(o, kGuns[1]); }
void bunker_gun1_aim(GameObject& o, ScriptPos) { gun_aim(o, 0); }
void bunker_gun2_aim(GameObject& o, ScriptPos) { gun_aim(o, 1); }

void bunker_gun1_raise_call(GameObject& o, ScriptPos pos) {
    o.layer = 4;
    obj_script_exec(o, pos + kScriptCommandBytes);
}
void bunker_gun2_raise_call(GameObject& o, ScriptPos pos) { bunker_gun1_raise_call(o, pos); }

int range_class16(const ObjectHead& a, const ObjectHead& b, const uint8_t* table) {
    const int dx = std::abs(whole_pixels(b.x) - whole_pixels(a.x));
    const int dy = std::abs(whole_pixels(b.y) - whole_pixels(a.y));
    // This return also bounds the index. Masking dx gives row * 16 directly: 100 and 40 read entry
    // 96 + 2 = 98, and the largest case, 383 and 255, reads 368 + 15 = 383, the last one.
    if (dx >= 384 || dy >= 256) return 7;
    return table[(dx & 0xFFF0) + dy / 16];
}

}  // namespace mira2
