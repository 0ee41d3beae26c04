// GALVO's title: its data (2410 words and 7104 words of our own), the
// objects its sequence starts with (two lights and three type-18 lights of
// one random colour, then the title's spawn list) and the title's stand.
#include "games/galvo/engine/screens/screen_forms.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/title_screens.h"

namespace galvo {

namespace {

constexpr uint8_t kLightColours[16] = {1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1};

}  // namespace

// Two type-113 lights, the type-18 lights on sub-type 255, one start text,
// no fast fade-in, 32 backdrop colours.
const TitleScreenForm title_screen_form{true, 255, 1, false, false, 32, true};

void title_data_copy() { title_data_fill(kTitleDataWordsA); }

void title_sequence_spawn() {
    title_lights_state = 0;
    title_object_spawn(kTitleLightType, 0, 0, 0, 3);
    title_object_spawn(kTitleLightType, 1, 0, 0, 3);
    title_type18_spawn(kLightColours);
    title_backdrop_spawn();
}

void title_stand_step() {
    title_type18_stand();
    title_lights_state = 1;
}

// The sequence runs every title object (types 18, 41, 47, 48, 85, 86, 112
// and the lights of 113), the title screen the lights, the emblem, the
// start texts and the logo pieces.
void title_effects_run() {
    static constexpr uint8_t kTypes[] = {18, 41, 47, 48, 85, 86, 112, kTitleLightType};
    title_types_run(kTypes, sizeof kTypes);
}

void title_effects_run_short() {
    static constexpr uint8_t kTypes[] = {kTitleLightType, 86, 41, 18};
    title_types_run(kTypes, sizeof kTypes);
}

}  // namespace galvo
