// The ending (game mode 24): music and the story text typed line by line as
// the text layer scrolls up, a pause, the closing text between fades, the
// scripted epilogue scene with its own objects, and last the players handed
// to the name entry. `ending_dispatch` runs once a frame from the game-mode
// task; the epilogue runs a frame loop of its own inside it.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Cells of the game-flow block (A5+).
namespace ending {
constexpr uint16_t kStep = 0x8F27;         // 0, 2, 4, 6, 8: start, text, close, epilogue, finish
constexpr uint16_t kSubStep = 0x8F28;      // text: 0 typing, 2 pause
constexpr uint16_t kStage = 0x8F29;        // epilogue: 0 set-up, 2 running, 4 end
constexpr uint16_t kScriptMode = 0x8F2C;   // signed: 0 run, positive hold, negative closing
constexpr uint16_t kTextRow = 0x8F3E;      // long: the next text row in layer 1's map
constexpr uint16_t kTextPointer = 0x8F42;  // long: the next story byte; the pause's word
constexpr uint16_t kWait = 0x8F46;         // word: the epilogue's wait
constexpr uint16_t kScriptIndex = 0x8F48;  // word
}  // namespace ending

constexpr uint32_t kTextScrollStep = 0x4000;  // a quarter pixel
constexpr uint32_t kTextLineMask = 0x7FFFF;   // a line every 8 pixels
constexpr int kTextRowCells = 30;
constexpr int16_t kTextPauseFrames = 160;
constexpr uint8_t kNameEntryState = 8;  // +96: the player goes on to the name entry

void ending_dispatch();
void ending_start();
void ending_text_step();
void ending_text_close();
void ending_epilogue();
void ending_finish();
void ending_players_place();
void ending_player_release();   // A1 = player record
void epilogue_player_place();   // A1 = player record

// Whether the story's row has moved on to the next 8 KB page (once).
extern int32_t ending_text_page_flag;

}  // namespace tallowmere
