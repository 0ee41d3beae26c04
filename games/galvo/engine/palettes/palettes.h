// The engine's palettes: the source palettes that loaders and screens write,
// the working palettes that the frame end uploads, the dirty count that asks
// for the upload, the two fade channels stepped by the palette-fade task in
// game-task slot 3, the one-shot brightness level, the blanking between
// scenes and a few fixed palette runs.
//
// Colours are 16-bit: red bits 0-4, green 5-9, blue 10-14, bit 15 set on every
// visible colour; 0 is transparent. Both stores hold 10 sets of 256 colours
// back to back: colour n of set s is index 256 s + n (16-colour rows: row
// 16 s + n / 16).
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kPaletteSets = 10;
constexpr int kPaletteSetColours = 256;
constexpr int kPaletteColours = kPaletteSets * kPaletteSetColours;
constexpr uint16_t kPaletteSetsShown = 0x1FF;  // sets 0-8, which the fades cover
constexpr int kPaletteFadeSlot = 3;

extern uint16_t source_palettes[kPaletteColours];
extern uint16_t working_palettes[kPaletteColours];
// Raised by one for every change of the working palettes; the frame end
// uploads them and clears it.
extern uint8_t palette_dirty_count;

// Directions of a fade channel.
enum : uint8_t { kFadeFromBlack = 0, kFadeToBlack = 1, kFadeFromWhite = 2, kFadeToWhite = 3 };

struct PaletteFadeChannel {
    uint16_t mask;      // bit n = set n (0-9); 0 = idle
    uint8_t direction;  // kFade...
    int8_t speed;       // frames per step
    int8_t timer;
    int8_t level;
};
extern PaletteFadeChannel palette_fade_channels[2];
// 1 from the start of a fade until the fade task ends.
extern uint8_t palette_fade_running;
// Set by the edition set-up and the game flow: while it is 1 a finished fade
// to black leaves frame swapping on.
extern uint8_t display_hold;

// Fades.
void palette_channel_start(int32_t channel, uint16_t mask, uint8_t direction, int32_t speed);
void palette_fade_in(int32_t speed);
void palette_fade_in_fast();
void palette_fade_in_masked(uint16_t mask, int32_t speed);
void palette_fade_out(int32_t speed);
void palette_fade_out_fast();
void palette_fade_start(uint16_t mask, int32_t speed);
// The body of the palette-fade task.
void palette_fade_task();
// One immediate step of the sets of `mask` at the signed 8-bit `level`
// (negative darkens, 0 restores the source colours, positive brightens);
// returns the level the step used (its size).
int32_t palette_apply_level(uint16_t mask, int32_t level);

// Waits (called by a game task).
void palette_fade_in_blocking(int32_t frames_per_step);
void palette_fade_out_wait(int32_t frames);
void screen_reset_wait();
void screen_blank();

// Set-up.
void palette_copy(uint16_t* destination, const uint16_t* source, int32_t count);
void palette_fixed_runs_set();
void stage_colour_set();

}  // namespace galvo
