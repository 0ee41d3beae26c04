// The first edition's forms of the title-object step's spawn (six start
// text objects, sub-types 0 to 5, when a logo piece's turn or shrink ends)
// and of their screen-object start: draw layer 1 at (192, 80), the index
// taken from the sub-type (which is cleared), the sprite frame index + 1;
// index 0 puts the start text and starts the palette flash, the others are
// quiet, so one object alone flashes.
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {
constexpr uint8_t kStartTexts = 6;
}  // namespace

void title_object_step_spawn(EffectObject*) {
    for (uint8_t i = 0; i < kStartTexts; ++i)
        if (!start_text_spawn(i)) return;
}

void screen_object_start(EffectObject* o) {
    const uint8_t index = o->sub_type;
    o->sub_type = 0;
    start_text_begin(o, 1, index + 1);
    TitleFlashWork& w = effect_work<TitleFlashWork>(o);
    w.quiet = index != 0;
    if (index == 0) {
        text_layer_put(title_start_text, 1);
        w.countdown = 3;
    }
}

}  // namespace galvo
