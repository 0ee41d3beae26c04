// The time-up, game-over and continue screens the game flow shows between
// lives, and their helpers: the restart stage of a continued game, the
// screens' three colours, the credits and lives digits in the text map
// buffer, the palette animators' clear, and one frame of object tasks.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kCreditsCell = 0x0290;       // two decimal digits as nibbles
constexpr uint32_t kLivesShownCell = 0x027A;
constexpr uint32_t kContinueChosen = 0x1FB3, kChoiceFinished = 0x1FB4, kContinuesCounter = 0x1FB5;
constexpr uint32_t kCreditsDigits = 1786, kLivesDigits = 1674;  // map buffer byte offsets
constexpr uint32_t kLivesLabel = 0x9688;                          // $7F word, 70 before the digits
constexpr uint32_t kScreenColours = 0xA0C5;                       // ROM bank 04: three words
constexpr uint32_t kScreenColoursAt = 0xF582;                     // colours 193-195
constexpr int kScreenTextFrames = 240;
constexpr uint8_t kScreensStage = 10;

// The stage a continued or restarted game begins with, by 2 x stage + section.
extern const uint8_t kRestartStages[20];

void xr_time_up_screen();
void xr_game_over_screen();
void xr_continue_screen();
void xr_restart_stage_select();
void xr_load_screen_colours();
void xr_credits_decrement();
void xr_draw_credits();
void xr_draw_lives();
// A = value (two nibbles), X = byte offset: the high nibble when non-zero,
// then the low one; $0323 += 1.
void xr_draw_two_digits();
// A = digit, X = offset (advanced by 2): the digit's byte and attribute 4.
void xr_draw_digit();
void xr_clear_palette_anims();
// A = n: WRAM bytes $1500 + n down to $1501 = 0.
void xr_clear_bytes_1500();
// The game-over screen's record of how far the game got: the progress
// index and the best one (never lower).
void record_game_over_progress();
// The end of a screen's pause-menu lock: pad 1's button free again, pad 0's
// kept for the game's own in-game menu (as the title locked it).
void screens_menu_unlock();
// One frame of object tasks: the object pass, then the frame wait.
void xr_objects_frame();

}  // namespace morevant
