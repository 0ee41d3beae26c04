// The first edition's forms of the title-object step's spawn (six start
// text objects, sub-types 0 to 5, when a logo piece's turn or shrink ends),
// of the piece's own picture then (by its parameter + 7: picture
// parameter + 7 of the piece's sixteen) and of their screen-object start:
// draw layer 1 at (192, 80), the index taken from the sub-type (which is
// cleared), the sprite frame index + 1; index 0 puts the start text and
// starts the palette flash (sub-state 1), the others are quiet (sub-state
// 0), so one object alone flashes; the frame timer 0, the long 0xB00000 and
// the short 192 in its work.
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {
constexpr uint8_t kStartTexts = 6;
constexpr int32_t kStartLong = 0xB00000;
constexpr int16_t kStartShort = 192;
constexpr int kStepPictureShift = 7;
}  // namespace

void title_object_step_spawn(EffectObject*) {
    for (uint8_t i = 0; i < kStartTexts; ++i)
        if (!start_text_spawn(i)) return;
}

uint16_t title_object_step_image(int parameter) { return title_piece_image(18, parameter, parameter + kStepPictureShift); }

void screen_object_start(EffectObject* o) {
    const uint8_t index = o->sub_type;
    o->sub_type = 0;
    start_text_begin(o, 1, index + 1);
    o->timer = 0;
    TitleFlashWork& w = effect_work<TitleFlashWork>(o);
    w.start_long = kStartLong;
    w.start_short = kStartShort;
    w.quiet = index != 0;
    // The flashing text's flag is up: sub-state 1; the quiet ones 0.
    o->sub_state = index == 0 ? 1 : 0;
    if (index == 0) {
        text_layer_put(title_start_text, 1);
        w.countdown = 3;
    }
}

}  // namespace galvo
