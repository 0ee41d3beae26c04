// The title screen's objects (effect types 18, 41, 47, 48, 85, 86 and 112):
// the title's own runner calls their routines on `current_effect()`; the
// effect type table leaves them empty, so that a battle runs none of them.
#pragma once
#include <cstdint>

#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Signals of the title flow: 0 ends the type 48 pieces; 1 the skit's step
// signal; 2 the ticker's leave signal; 3 the ticker's phase (0 wait, 1
// scroll, 2 leave).
extern uint8_t title_flags[4];
// The title marks the title sequence raises: the first at its start, the two
// others when layer 2 has risen 144 lines.
extern uint8_t title_mark;
extern uint8_t title_marks[2];

// The ticker's start (the title sequence's set-up): its 64 colours into the
// title rows of palette set 8 (rows 8 to 11), the 17 pieces of type 112
// (sub-types 0-16) at y 0 across the screen, its phase 0. The sequence sets
// the phase to 1 once it runs; the last piece (sub-type 16) ends the
// sequence's entry when it has scrolled off (it raises the screen's step
// flag).
void title_letters_spawn();
constexpr int kTickerPieces = 17;
constexpr int kTickerFirstColour = 8 * 256 + 128;

// The skit's shared state.
struct TitleSkitState {
    int16_t timer;
    int8_t phase;    // 0, then 1, then -1
    uint8_t follow;  // 0 none, 1 follow, 2 end
    int16_t follow_x, follow_y;
};
extern TitleSkitState title_skit_state;

void effect_type18();
void effect_type41();
void effect_type47();
void effect_type48();
void effect_type85();
void effect_type86();
void effect_type112();
// The routine of a title type, or null for another type.
EffectRoutine title_object_routine(uint8_t type);

// Each edition's program gives these (GALVO's in
// games/galvo/program/screens/title_object_forms.cpp):
// - the title-object step's spawn, when a logo piece's turn or shrink ends:
//   the start text object(s);
// - the screen-object start of the start text: its layer, place, text, sprite
//   and the flash's first countdown.
void title_object_step_spawn(EffectObject* piece);
// - the picture a logo piece takes once its turn or shrink ends, by the
//   piece's parameter (0 to 7);
uint16_t title_object_step_image(int parameter);
void screen_object_start(EffectObject* text);
// The start text's work area: the flash's countdown (3 frames); a quiet
// start text leaves the flash to another.
struct TitleFlashWork {
    int16_t countdown;
    uint8_t quiet;
    // The first edition's start sets a long (0xB00000) and a short (192)
    // here; no routine of the title reads them.
    int32_t start_long;
    int16_t start_short;
};
// The forms' shared pieces: a start text object (type 41) of the sub-type,
// null when the pool is full; a start text's start on its layer with the
// start text's sprite frame, fixed to the screen at (192, 80), state 1.
EffectObject* start_text_spawn(uint8_t sub_type);
void start_text_begin(EffectObject* text, uint8_t layer, int frame);
// The start text's script and the image of a title piece (sixteen frames a
// piece, eight pieces a type), for the forms.
extern const uint8_t* const title_start_text;
uint16_t title_piece_image(int type, int piece, int frame);

}  // namespace galvo
