// Type 2 (character 7): it stays on its owner, placed by the event code of the
// owner's frame, and lives while the owner fights on un-hit and out of any
// throw, and while its animation runs.
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/characters/projectile_data.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/vitality/projectile_runner.h"

namespace galvo {

namespace {

constexpr uint8_t kRoundOverPhase = 2, kHitReactionAction = 7;
constexpr uint8_t kStruckAnim = 3;

bool owner_keeps(const FighterRecord* owner) {
    return owner->vitality >= 0 && owner->phase() != kRoundOverPhase && owner->action() != kHitReactionAction &&
           owner->thrower == 0;
}

void attached_flight(EffectObject* p) {
    projectile_hit_check();
    const FighterRecord* owner = p->owner.get();
    if (owner == nullptr) {
        p->state = kProjectileEnd;
        return;
    }
    const AttachPoint& at = projectile2_attach_point(uint8_t(owner->frame_flags() & 0xFF));
    p->set_x_px(p->facing == 1 ? owner->x_px() - at.dx : owner->x_px() + at.dx);
    p->set_y_px(owner->y_px() + at.dy);
    if (owner_keeps(owner)) {
        if (p->vitality < 0) {
            if (const AnimFrame8* anim = projectile_anim(p, 1, kStruckAnim)) obj_anim_set_table(p, anim);
            p->vitality = 0;
        }
        if (p->attr >= 0) {
            if (p->anim) obj_anim_step_table(p);
            obj_draw_register(p);
            return;
        }
    }
    if (p->vitality == -1) {
        projectile_owner_release(p);
        p->state = kProjectileRelease;
    } else {
        p->state = kProjectileEnd;
    }
}

}  // namespace

void projectile2_routine() { projectile_states(2, attached_flight); }

}  // namespace galvo
