// The high-score table's place and insertion, the name entry a player runs
// when the game ends with a score for one of the first five places, and the
// attract sequence's table display. Translated routines; A0 = the player
// record unless a comment says otherwise.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Name-entry fields of the player record.
namespace ne {
constexpr uint16_t kPressed = 6;      // a button was pressed during the entry
constexpr uint16_t kRepeat = 7;       // auto-repeat of left and right
constexpr uint16_t kIndicator = 80;   // blink of the entry indicator, 0-31
constexpr uint16_t kBlink = 97;
constexpr uint16_t kFrames = 98;      // frames of the second; 64-frame periods while finishing
constexpr uint16_t kState = 99;       // 0 begin, 2 enter, 4 finish, 6 done
constexpr uint16_t kSeconds = 100;
constexpr uint16_t kCharacter = 101;  // 0-33 under the cursor
constexpr uint16_t kCursor = 102;     // 0-2, 3 all entered
constexpr uint16_t kEntered = 112;    // 4 bytes
}  // namespace ne

constexpr uint8_t kEndCode = 32;
constexpr uint8_t kBackCode = 33;
constexpr int kNamedPlaces = 5;

// D0 = the place 0-6 the best score (+108) takes, 7 when below the table.
void hiscore_place();
// The player's entry into the table, then the end of the entry.
void hiscore_insert();
// One frame of the entry (by +99: begin, input, finish, end). A1 = the
// 16-byte layout record (its byte 13 set: three players on screen).
void name_entry_step();
void name_entry_begin();
void name_entry_input();
void name_entry_finish();
void name_entry_end();
// The first five entries on the screen.
void hiscore_display();

}  // namespace tallowmere
