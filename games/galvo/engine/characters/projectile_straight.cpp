// The straight types (0, 1, 3, 4, 5, 6): they fly by their motion table until
// they hit, clash or leave the screen.
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/characters/projectile_data.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/vitality/projectile_runner.h"

namespace galvo {

namespace {

constexpr uint8_t kSparkType = 32;
constexpr int16_t kClashMark = -1;

// A clash shows the type's spark when the effect pool has a record; the owner
// may throw again either way.
void clash_end(EffectObject* p, uint8_t type) {
    if (EffectObject* spark = obj_alloc()) {
        spark->in_use = 1;
        spark->type = kSparkType;
        spark->set_x_px(p->x_px());
        spark->set_y_px(p->y_px());
        spark->facing = p->facing;
        spark->sub_type = uint8_t(projectile_kind(type).spark);
    }
    projectile_owner_release(p);
    p->state = kProjectileRelease;
}

template <uint8_t Type>
void straight_flight(EffectObject* p) {
    projectile_hit_check();
    if (p->vitality >= 0 && p->visible != 0) {
        obj_move_table(p);
        if (p->anim) obj_anim_step_table(p);  // none without the owner's animations
        obj_draw_register(p);
    } else if (p->vitality == kClashMark) {
        clash_end(p, Type);
    } else {
        p->state = kProjectileEnd;
    }
}

}  // namespace

void projectile0_routine() { projectile_states(0, straight_flight<0>); }
void projectile1_routine() { projectile_states(1, straight_flight<1>); }
void projectile3_routine() { projectile_states(3, straight_flight<3>); }
void projectile4_routine() { projectile_states(4, straight_flight<4>); }
void projectile5_routine() { projectile_states(5, straight_flight<5>); }
void projectile6_routine() { projectile_states(6, straight_flight<6>); }

}  // namespace galvo
