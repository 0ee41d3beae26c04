/*
 * Places a base with a separate turret object and takes the pair apart when the base is destroyed.
 * The base holds the only link between them; the turret works alone, turning and firing from the
 * aim call in its script. The enemy count is shared with the rest of the game, so placing adds one
 * and destruction must take off exactly one.
 */
#include "games/mira2/objects/gun_post/gun_post.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/gun_post/gun_post_scripts.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"

namespace mira2 {

GameObject* gun_post_turret(const GameObject& base) { return part_gun(base); }

void gun_post_spawn(const uint8_t*) { gun_post_place(); }

GameObject* gun_post_place() {
    ObjectArea& a = game_state.objects;
    // Both slots are found before anything is made, so that a full pool C
    // leaves the spawn record free to spawn the post again.
    GameObject* base = obj_alloc();
    if (!base || !pool_free_run_find(pool_c(a), kPoolCSlots, 1, kPoolCSlots)) return nullptr;
    obj_init(*base, gun_post_base_kind, kParamGunPostBase);
    base->head.x = fixed_pixels(game_state.world.spawn_x);
    base->head.y = fixed_pixels(game_state.world.spawn_y);
    // The link is emptied first and filled only once the turret is set up.
    part_gun_set(*base, nullptr);
    ++a.enemy_count;  // a counted enemy: its free takes it off
    // Used without a null check, relying on the free-slot test above.
    GameObject* turret = pool_c_alloc();
    obj_init(*turret, gun_post_turret_kind, kParamGunPostTurret);
    turret->head.x = base->head.x + fixed_pixels(kGunPostTurretDx);
    turret->head.y = base->head.y;
    turret->direction = 16;
    turret->script = gun_post_scripts.turret[8];
    turret_aim_area(*turret) = TurretAimWork{};
    part_gun_set(*base, turret);
    // Reached only when both objects exist; the early return leaves the record unfinished.
    spawn_record_finish(*base);
    return turret;
}

int gun_post_base_step(GameObject& base) {
    obj_anim_step(base);
    return 1;
}

// Once the base is destroyed the steps run in order: stop further handling and touching, release
// the turret, settle the count, then bring out the soldier.
int gun_post_base_hit(GameObject& base) {
    if (base.head.state != kObjDestroyed) {
        base.head.state = kObjActive;
        obj_anim_step(base);
        return 1;
    }
    base.handler_active = base.handler_other = kHandlerAnimStep;
    base.touch_w = base.touch_h = 0;
    if (GameObject* turret = gun_post_turret(base)) {
        // The param is compared so that a slot since taken by another kind of object is not freed
        // by mistake.
        if (turret->head.param == kParamGunPostTurret) turret->head.state = kObjFree;
        part_gun_set(base, nullptr);
    }
    // The base leaves the enemy count; the soldier climbing out counts
    // itself in.
    if (base.flags & kObjCountedEnemy && game_state.objects.enemy_count != 0) --game_state.objects.enemy_count;
    // With the flag cleared, freeing the base later does not lower the count a second time.
    base.flags = static_cast<uint8_t>(base.flags & ~kObjCountedEnemy);
    soldier_spawn_a(base);
    return 1;
}

// The turret's scripts have no loop of their own, so the one for the current direction is started
// again on every call, turned or not.
void gun_post_aim(GameObject& turret, ScriptPos) {
    turret_aim(turret, turret_aim_area(turret), gun_post_rule);
    obj_script_exec(turret, gun_post_scripts.turret[(turret.direction & 31) / 2]);
}

}  // namespace mira2
