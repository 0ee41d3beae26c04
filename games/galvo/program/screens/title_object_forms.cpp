// GALVO's forms of the title-object step's spawn (one start text when a logo
// piece's turn or shrink ends) and of the start text's screen-object start
// (draw layer 2 at (192, 80), the start text's script, its sprite, and the
// palette flash's first countdown of 3 frames).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {
constexpr uint8_t kTitleBank = 1, kFixed = 255, kStartTextType = 41;
}  // namespace

void title_object_step_spawn(EffectObject*) {
    EffectObject* n = obj_alloc();
    if (!n) return;
    n->in_use = 1, n->type = kStartTextType, n->sub_type = 0, n->param = 0;
    n->state = n->sub_state = n->step = n->step2 = 0;
    n->scroll_layer = kFixed;
}

void screen_object_start(EffectObject* o) {
    o->bank = kTitleBank;
    o->scroll_layer = kFixed;
    o->layer = 2;
    o->set_x_px(192);
    o->set_y_px(80);
    text_layer_put(title_start_text, 1);
    obj_anim_set(screen_anim(title_piece_image(kStartTextType, 0, 0), 1, 1, true), o);
    effect_work<TitleFlashWork>(o).countdown = 3;
    o->state = 1;
}

}  // namespace galvo
