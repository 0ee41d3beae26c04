#include "games/galvo/engine/vitality/effect_spawners.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/vitality/vitality_update.h"

namespace galvo {

uint8_t shake_active;

void effect54_spawn_once() {
    if (scripted_scene || shake_active) return;
    FighterRecord* f = hot_state().current_fighter.get();
    if (effect_spawn_at(54, 0, 0, 0, f) == nullptr) return;
    shake_active = 1;
    if (fighters[0].vitality >= 0 && fighters[1].vitality >= 0) hit_feedback(f, 254, 0);
}

// An effect record's work area begins after its timer, count, variant and
// step words (the first eight bytes of its battle-engine area).
constexpr int kWorkAreaStart = 8;

void effect77_spawn(FighterRecord* f, ObjectHead* target) {
    EffectObject* puff = effect_spawn_at(77, target->draw_class == 0 ? 2 : 0, target->x_px(), target->y_px(), f);
    if (puff == nullptr) return;
    puff->facing = target->facing;
    puff->battle[kWorkAreaStart] = uint8_t(f->connected);  // the direction the puff reads at its start
}

void effect35_spawn(FighterRecord* f) { effect_spawn_at(35, 3, f->x_px(), f->y_px(), f); }

}  // namespace galvo
