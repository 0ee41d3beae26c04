// The class select (game mode 8): the screen slides in, shows each class's
// level so far, lets every player move a cursor over the classes no other
// player holds and confirm one, and ends when all have confirmed or its
// ten-second count runs out; then play (mode 12) starts with the stage's
// music. Translated routines; A0 = a player record where named.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/stage_timer.h"

namespace tallowmere {

namespace cs {
constexpr uint16_t kScreenState = 0x8F27;  // 0, 2, 4, 6
constexpr uint16_t kConfirmWait = 0x8F28;  // frames before the all-confirmed test (48)
constexpr uint16_t kSecondFrames = 0x8F29;
constexpr uint16_t kSeconds = 0x8F2A;      // the countdown (10)
constexpr uint16_t kSeen = 0x8F2B;         // + n: player n + 1 seen on the screen
constexpr uint16_t kButtonWait = 0x8F3E;   // frames before buttons confirm (16)
using ::tallowmere::kTimerOff;  // the stage timer's stop cell
constexpr uint8_t kDecided = 0xF0;
constexpr uint8_t kSelectMusic = 12, kMoveSound = 27, kConfirmSound = 28;
constexpr uint8_t kStartWait = 48, kStartSeconds = 10, kStartButtonWait = 16, kSlideEnd = 176;
constexpr uint32_t kCountdownCell = 0x2360C;  // A5+
constexpr uint32_t kClassPalettes = 0x2C800;  // A5+
constexpr uint32_t kTextPalette = 0x2CC00;    // A5+
constexpr uint32_t kSpriteTable = 0x18000;    // A5+
}  // namespace cs

constexpr int kPlayModeMode = 12;

void class_select_step();
void class_select_setup();
void class_select_slide();
void class_select_run();
void class_select_end();
// One player's frame (A0 = the record).
void class_select_player();
void class_levels_show();
void class_palettes_load();
void class_cursor_put();

// The stage music codes of stages 0-15.
constexpr uint8_t kStageMusic[16] = {11, 2, 3, 4, 9, 3, 0, 1, 2, 0, 9, 1, 3, 4, 0, 11};

}  // namespace tallowmere
