// Type 53, the puff path: one object shows a small cloud of puffs by jumping
// every frame to the next point of a stored path (dx, dy, image code: 0 draws
// nothing that frame, negative ends the path).
#include <iterator>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_anims.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/effects/puff_paths.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

constexpr uint16_t kStage1 = 1;

const PathPoint* path_of(const EffectObject* o, int32_t& length) {
    if (o->sub_type == 0) {
        length = int32_t(std::size(kRisingPath));
        return kRisingPath;
    }
    length = int32_t(std::size(kFootPath));
    return kFootPath;
}

void path_start(EffectObject* o) {
    PathWork& w = effect_work<PathWork>(o);
    if (o->sub_type == 0) {
        w.anchor_x = o->x_px();
        w.anchor_y = o->y_px();
    } else if (o->sub_type != 2) {
        // Waits until the timer's low byte has counted down to 1.
        EffectFields& e = effect_fields(o);
        uint8_t lo = uint8_t(e.timer & 0xFF);
        if (lo > 1) --lo;
        e.timer = int16_t((e.timer & 0xFF00) | lo);
        if (lo > 1) return;
    }
    w.position = 0;
    ++o->state;
}

void path_run(EffectObject* o) {
    PathWork& w = effect_work<PathWork>(o);
    const FighterRecord* f = o->owner.get();
    if (o->sub_type != 0 && f != nullptr) {
        w.anchor_x = f->x_px();
        w.anchor_y = f->y_px();
    }
    int32_t length = 0;
    const PathPoint* path = path_of(o, length);
    // A path read to its last point ends as at its end code.
    if (w.position < 0 || w.position >= length || path[w.position].code < 0) {
        obj_free(o);
        return;
    }
    const PathPoint& p = path[w.position++];
    o->set_x_px(w.anchor_x + (o->param == 0 ? -p.dx : p.dx));
    o->set_y_px(w.anchor_y + p.dy);
    if (p.code == 0) return;
    obj_anim_set(puff_image_anim(uint8_t(p.code), run_state.stage == kStage1), o);
    obj_draw_register(o);
}

}  // namespace

void effect_type53() { effect_state_table(current_effect(), path_start, path_run); }

}  // namespace galvo
