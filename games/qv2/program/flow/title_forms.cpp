// The first edition's title: its data (1425 words of the first area, the
// 7104 of the second), the objects its sequence starts with (the three
// type-18 lights of one random colour, no lights of type 113, then the
// title's spawn list) and the title's stand (the three on sub-type 255).
#include "games/galvo/engine/screens/screen_forms.h"
#include "games/galvo/engine/screens/title_screens.h"

namespace galvo {

namespace {

constexpr int kQz3TitleWordsA = 1425;
constexpr uint8_t kLightColours[16] = {2, 1, 1, 2, 1, 2, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2};

}  // namespace

// No type-113 lights, the type-18 lights on sub-type 0, six start texts
// numbered 0 to 5 (the first puts the text and flashes), a fast fade-in
// after the set-up, 16 backdrop colours.
const TitleScreenForm title_screen_form{false, 0, 6, true, true, 16, false};

void title_data_copy() { title_data_fill(kQz3TitleWordsA); }

void title_sequence_spawn() {
    title_type18_spawn(kLightColours);
    title_backdrop_spawn();
}

void title_stand_step() { title_type18_stand(); }

// The sequence runs the lights (18), the start texts (41) and the pieces of
// types 47 and 48; the title screen the lights and the start texts.
void title_effects_run() {
    static constexpr uint8_t kTypes[] = {18, 41, 47, 48};
    title_types_run(kTypes, sizeof kTypes);
}

void title_effects_run_short() {
    static constexpr uint8_t kTypes[] = {18, 41};
    title_types_run(kTypes, sizeof kTypes);
}

}  // namespace galvo
