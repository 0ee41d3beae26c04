// GALVO's forms of the title-object step's spawn (one start text when a logo
// piece's turn or shrink ends), of the piece's picture then (its final, the
// sixteenth), and of the start text's screen-object start
// (draw layer 2 at (192, 80), the start text's script, its sprite, and the
// palette flash's first countdown of 3 frames).
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

void title_object_step_spawn(EffectObject*) { start_text_spawn(0); }

uint16_t title_object_step_image(int parameter) { return title_piece_image(18, parameter, 15); }

void screen_object_start(EffectObject* o) {
    start_text_begin(o, 2, 0);
    text_layer_put(title_start_text, 1);
    effect_work<TitleFlashWork>(o).countdown = 3;
}

}  // namespace galvo
