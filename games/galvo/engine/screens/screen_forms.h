// The screens' routines each edition's program gives (GALVO's in
// games/galvo/program/screens/): the title data copied into its two work
// areas, the objects the title sequence starts with, the end of the
// sequence's wait when the title comes to stand, and the versus screen's
// set-up.
#pragma once
#include <cstdint>

namespace galvo {

// The title load's copy of the module's title data into `title_data_a` and
// `title_data_b`.
void title_data_copy();
// Phase 0 of the title sequence: the lights (state 0) and their two type-113
// objects, the three type-18 lights of one random colour, the title's spawn
// list.
void title_sequence_spawn();
// The end of phase 3: the step flag 255, the lights stand (state 1), their
// palette row cleared, the three type-18 lights on sub-type 255 with their y
// cut to its low byte.
void title_stand_step();
// The title screen's edition values: whether its two type-113 lights are
// spawned, the sub-type of the three type-18 lights, the type-41 start
// texts spawned unless kind 1 (sub-type 1, or numbered 0 on when
// `numbered_texts`), whether a fast fade-in follows the set-up, and the
// backdrop colours the title sequence copies.
struct TitleScreenForm {
    bool type113_lights;
    uint8_t light_sub_type;
    int start_texts;
    bool numbered_texts;
    bool fast_fade_in;
    int backdrop_colours;
    // The title sequence's set-up starts the ticker, whose last piece ends
    // the sequence's entry; without it the entry is over at once.
    bool ticker;
};
extern const TitleScreenForm title_screen_form;
// The title's object runners (on `title_types_run`, title_screens.h): the
// sequence's, every frame of the title sequence, and the title screen's
// shorter one.
void title_effects_run();
void title_effects_run_short();
// Sub-step 0 of the versus screen of screen style 0: its timer, the
// screen words, the versus list and the six portraits with the sides'
// portrait colours, layer 2's place, the music, the layer order and text
// slot, the fade-in.
void versus_screen_init();
// The set-up's shared body with the edition's two blend words (entries 6
// and 7 of palette set 6).
void versus_screen_init_with(uint16_t blend_word);
// Per character and colour the 64 colours of a versus portrait (our own).
uint16_t versus_portrait_colour(int32_t character, int32_t colour, int32_t i);

}  // namespace galvo
