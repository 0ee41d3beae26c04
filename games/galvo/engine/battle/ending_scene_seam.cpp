#include "games/galvo/engine/battle/ending_scene_seam.h"

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace pending {
int closing_pictures = 0, staff_roll_frames = 0;
}  // namespace pending

void ending_scene_step() {
    ++pending::closing_pictures;
    ++game_flow.sub_step;
    scene_reset();
}

void staff_roll_step() { ++pending::staff_roll_frames; }

void ending_text_reset() {
    for (int i = 31; i < kTextEntries; ++i) text_entries[i].page = 0;
}

void ending_credits_colours() {}
void effect_type13() {}
void effect_type23() {}
void effect_type24() {}
void ending_effect87() {}
void ending_effect88() {}
void ending_effect114() {}

}  // namespace galvo
