// Stage 13's two displays as each edition's form runs them: a label's start
// (its layer, and with the label palette 28 unless sub-type 4 or the
// edition's label keeps its own colours) and a kill digit's frame (palette
// 29, or 7 on the flash's frames; drawn every frame when the edition's
// digits always show or once the round is settled, else on its side's frame
// parity).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

constexpr int16_t kDigitX[4] = {304, 336, 568, 600};
constexpr int16_t kDigitY = 164;

const AnimFrameLinked* label_anim(uint8_t sub_type) {
    return prop_anim(uint16_t(kImgLabel + (sub_type == 4 ? 2 : sub_type & 1)));
}
const AnimFrameLinked* digit_anim(int digit) { return prop_anim(uint16_t(kImgDigit + digit)); }

}  // namespace

void stage13_label_start_with(EffectObject* o, uint8_t layer, bool label_palette) {
    o->state = 1;
    o->layer = layer;
    o->bank = kStageSpriteBank;
    if (label_palette && o->sub_type != 4) {
        o->own_palette = 1;
        o->palette = 28;
    }
    obj_anim_set(label_anim(o->sub_type), o);
}

void stage13_digit_step_with(EffectObject* o, bool always_drawn) {
    const int v = prop_variant(o) & 3, side = v >> 1;
    if (o->state == 0) {
        o->layer = 3;
        o->state = 1;
        kill_count[0] = kill_count[1] = kill_flash[0] = kill_flash[1] = 0;
        o->own_palette = 1;
        o->set_x_px(kDigitX[v]);
        o->set_y_px(kDigitY);
        o->palette = 29;
        o->bank = kStageSpriteBank;
    } else {
        o->palette = 29;
        o->own_palette = 1;
        // The side's two digits flash together; only the units digit counts
        // the flash down, so that it lasts its 60 frames.
        if (kill_flash[side] != 0) {
            if (v & 1) --kill_flash[side];
            if ((frame_counter & 2) == 0) o->palette = 7;
        }
    }
    const int count = kill_count[side];
    obj_anim_set(digit_anim((v & 1) ? count % 10 : count / 10 % 10), o);
    if (always_drawn || round_work.round_settled || (frame_counter & 1) == uint32_t(side)) obj_draw_register(o);
}

}  // namespace galvo
