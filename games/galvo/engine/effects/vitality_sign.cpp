// Type 33, the low-vitality sign: once a fighter's vitality is low it starts
// the stage's danger music and blinks; at a knock-out it goes back to its
// first image and stays until the pools are reset.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_anims.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/effects/untimed_training.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

const uint8_t kDangerMusic[kDangerStages] = {121, 122, 123, 124, 125, 126, 127, 128, 132, 131, 129, 130};

namespace {

constexpr int16_t kSignX = 192, kSignY = 199;

void sign_start(EffectObject* o) {
    text_cleared = 0;
    effect_work<SignWork>(o).flag = 0;
    o->scroll_layer = 0xFF;
    o->layer = 1;
    o->set_x_px(kSignX);
    o->set_y_px(kSignY);
    obj_anim_set(vitality_sign_anim(), o);
    ++o->state;
}

// Phase 0: waits for low vitality (side 0 below 48, side 1 at 48 or below).
void sign_wait(EffectObject* o) {
    if (untimed_training()) return;
    if (fighters[0].vitality >= kLowVitality && fighters[1].vitality > kLowVitality) return;
    o->sub_state = 1;
    // Stages past the twelve have no danger music of their own.
    if (run_state.stage < kDangerStages) music_play(kDangerMusic[run_state.stage]);
}

// Phase 1: blinks until a fighter is knocked out.
void sign_blink(EffectObject* o) {
    obj_anim_step(o);
    if (fighters[0].vitality < 0 || fighters[1].vitality < 0) {
        o->sub_state = 2;
        obj_anim_set(vitality_sign_anim(), o);
    }
}

void sign_run(EffectObject* o) {
    switch (o->sub_state) {
    case 0: sign_wait(o); break;
    case 1: sign_blink(o); break;
    default: break;
    }
    if (!text_cleared) obj_draw_register(o);
}

}  // namespace

void effect_type33() { effect_state_table(current_effect(), sign_start, sign_run); }

}  // namespace galvo
