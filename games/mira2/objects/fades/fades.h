// Small framework services that live among the object families: the palette
// fades every screen change uses, the ten-second continue count offered to a
// player out of energy, the flashing prompt tasks of the title and of play,
// the game level's set-up of the enemy limits, and the frame counter's step.
//
// The fades add and take 0x1000 (one brightness level, the colour's top four
// bits) on every colour of their palettes, 15 steps with a wait after each,
// with no clamp: a caller fades in only from level 0 and out only from 15.
#pragma once
#include <cstdint>

#include "games/mira2/framework/text/text_planes.h"

namespace mira2 {

constexpr int kFadeSteps = 15;
constexpr uint16_t kBrightnessStep = 0x1000;

// Brightness 0 on all 512 colours of a palette block (colour bits kept).
void palette_black(uint16_t* palette);
// All four banks, their changed flags set each step.
void palette_fade_in(int32_t frames);
// All four banks, the flags set, the second tint word stepped toward 0 into
// the backdrop word; one more wait at the end.
void palette_fade_out(int32_t frames);
void palette_fade_in_one(int32_t frames, uint16_t* palette);
void palette_fade_out_one(int32_t frames, uint16_t* palette);
// The changed flags of banks 0 and 1 set each step.
void palette_fade_in_pair(int32_t frames, uint16_t* a, uint16_t* b);
void palette_fade_out_pair(int32_t frames, uint16_t* a, uint16_t* b);
void palette_fade_in_three(int32_t frames, uint16_t* a, uint16_t* b, uint16_t* c);
void palette_fade_out_three(int32_t frames, uint16_t* a, uint16_t* b, uint16_t* c);

// The tall glyphs of the continue count's digits 0-9.
extern const uint16_t continue_digit_glyphs[10];
constexpr uint16_t kContinueDigitAttribute = 3;
constexpr int kContinueDigitFrames = 100;

// The continue offer to the player of `player_bit` (128, 64, 32): 0 when the
// player pressed START (bit 7 of *start) in time, 1 when not. The digit byte
// shows the digit being counted; the text is the continue box, the cells
// where the digit is drawn in the three text planes.
int32_t continue_countdown(int32_t player_bit, uint8_t* digit, const uint8_t* start, const uint8_t* text,
                           const TextCursor cells[3]);

[[noreturn]] void press_start_blink_task();
[[noreturn]] void join_prompt_blink_task();
// The prompts the tasks blink (our own items).
extern const uint16_t* const press_start_prompt;
extern const uint8_t* const join_prompts[3];

// The game level's row (a level past the table's 0-7 taken as its nearest end)
// into the work block: the stage bases of bullet classes A and B and of the
// counted enemies, and the contact bonus.
struct DifficultyRow {
    int8_t class_a_base, class_b_base, enemy_base, contact_bonus;
};
extern const DifficultyRow difficulty_table[8];
void difficulty_apply();

// The frame routine's step: the frame counter + 1, wrapping at 8 bits.
void frame_tick();

// The game-wide join switch (the saved options' on/off byte; 0 without them).
uint8_t join_switch_on();

}  // namespace mira2
