/*
 * Fires a chain of four bullets from an owner's muzzle and blows puffs out behind objects.
 * gun_turret4_spawn makes the four parts together, and projectile_part_follow pins each one to the
 * owner until its script reaches projectile_release_call, which switches it to plain animated
 * flight. Both ways of making a puff end in backblast_init. The script calls must resume the
 * script after their own command themselves.
 */
#include "games/mira2/objects/launchers/projectiles.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_area.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/launchers/launcher_scripts.h"

namespace mira2 {

namespace {

constexpr int kUnitClass = 8;  // 4 pixels a frame: the unit step of the offsets

constexpr ObjectDescriptor part_kind(int k) {
    // The first part hits with 10, the others with 8. Each has its own script, because the wait at
    // the muzzle differs from part to part.
    return ObjectKind(2, kObjUncountedBullet | kObjNoCrashTest | kObjNoShotTest,
                      missiles_tanks_id(kMtProjectilePartFollow), kHandlerAnimStep, launcher_scripts.projectile_part[k])
        .attack(k == 0 ? 10 : 8).speed(8).touch(8, 8).class_b(2);
}

constexpr ObjectDescriptor puff_kind() {
    return ObjectKind(1, kObjNoContact | kObjNoShotTest | kObjNoCrashTest, kHandlerAnimStep, kHandlerAnimStep,
                      launcher_scripts.backblast).speed(4);
}

ProjectilePartWork& part_work(GameObject& o) { return family_work<ProjectilePartWork>(o); }

void at_muzzle(GameObject& part, const GameObject& owner) {
    int dx, dy;
    direction_offset(part.direction, kProjectileMuzzleReach, dx, dy);
    place_at_offset(part, owner.head, dx, dy);
}

}  // namespace

const ObjectDescriptor projectile_part_kinds[4] = {part_kind(0), part_kind(1), part_kind(2), part_kind(3)};
const ObjectDescriptor backblast_kind = puff_kind();

void direction_offset(int direction, int reach, int& dx, int& dy) {
    // Velocities count 256 to the pixel, so 4 pixels a frame is 1024 and the division leaves
    // pixels: a component of 724 with reach 16 gives 11. It truncates towards zero, so -724 gives
    // -11.
    const Velocity& v = speed_tables[kUnitClass][direction & 31];
    dx = v.vx * reach / 1024;
    dy = v.vy * reach / 1024;
}

GameObject* pool_b_free4() { return pool_free_run_find(pool_b(game_state.objects), kPoolBSlots, 4, kPoolBSlots); }

void gun_turret4_spawn(int direction, GameObject& owner) {
    GameObject* first = pool_b_free4();
    if (!first) return;
    game_state.objects.spawn_tag = 0;
    for (int k = 0; k < 4; ++k) {
        GameObject& p = first[k];
        obj_init(p, projectile_part_kinds[k], static_cast<int16_t>(kParamProjectilePart + k));
        // Must be set before at_muzzle, which reads the part's direction.
        p.direction = static_cast<uint8_t>(direction & 31);
        part_work(p).owner = &owner;
        at_muzzle(p, owner);
    }
}

void projectile_part_follow(GameObject& o) {
    if (GameObject* owner = part_work(o).owner.get()) at_muzzle(o, *owner);
    obj_anim_step(o);
}

// Part k gets here after 2 + 3k frames: 2, 5, 8 and 11. Its flight frames keep the velocity they
// find, so it has to be set here.
void projectile_release_call(GameObject& o, ScriptPos pos) {
    o.handler_active = kHandlerAnimStep;
    obj_dir_velocity(o);
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void backblast_call(GameObject& o, ScriptPos pos) {
    backblast_spawn(o.direction, o);
    obj_script_exec(o, pos + kScriptCommandBytes);
}

GameObject* backblast_spawn(int direction, const GameObject& object) {
    GameObject* p = pool_b_alloc();
    if (!p) return backblast_spawn_a(direction, object);
    backblast_init(*p, direction, object);
    return p;
}

GameObject* backblast_spawn_a(int direction, const GameObject& object) {
    GameObject* p = obj_alloc();
    if (p) backblast_init(*p, direction, object);
    return p;
}

void backblast_init(GameObject& puff, int direction, const GameObject& object) {
    game_state.objects.spawn_tag = 0;
    obj_init(puff, backblast_kind, kParamBackblast);
    int dx, dy;
    direction_offset(direction, kBackblastReach, dx, dy);
    place_at_offset(puff, object.head, -dx, -dy);
    // Half a turn, wrapped to 0-31: 20 becomes 36 & 31 = 4. obj_dir_velocity comes after it, and
    // the puff's script keeps that velocity.
    puff.direction = static_cast<uint8_t>((direction + 16) & 31);
    obj_dir_velocity(puff);
}

}  // namespace mira2
