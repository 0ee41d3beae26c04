// Object type 101: by its variant +0x07 either the choice cursor of a screen
// with two choices (variant 0) or the scroll driver (any other variant).
//
// The choice cursor works in the mode of $14D2 (its low seven bits): mode 0
// shows the cursor on one of two rows of the text map buffer ($7F:9394 the
// upper row, $7F:9414 the lower) while $1FB5 is non-zero, moves it on a
// direction press (sound 0x37) and on a confirm reports the row in $1FB3 (4
// upper, 0 lower; sound 0x63 for the upper) and counts $1FB4 up; with $1FB5 =
// 0 it makes sixteen objects of type 149 instead. Modes 1 and 2 show a step
// script for ever. A mode of 3 or more makes the start routine return, which
// ends the object pass for the frame (the runtime's rule for returning start
// routines). The scroll driver stands at the stage's place from ROM
// 00:$C921 and moves the camera right a pixel a frame for ever.
#pragma once
#include <cstdint>

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

constexpr int kChoiceType = 101;
constexpr int kChoiceDisplayType = 149;
constexpr uint32_t kChoiceMode = 0x14D2;
constexpr uint32_t kChoiceEnable = 0x1FB5;
constexpr uint32_t kChoiceResult = 0x1FB3;
constexpr uint32_t kChoiceDone = 0x1FB4;
constexpr uint32_t kChoicePressed = 0x02BC;
constexpr uint32_t kCollectFlag = 0x0290;
constexpr uint32_t kChoiceField = 0x2D;          // 4 upper row, 0 lower row
constexpr uint32_t kChoiceUpperRow = 0x394, kChoiceLowerRow = 0x414;  // map buffer offsets
constexpr uint16_t kChoiceCursorTile = 0x244E, kChoiceEmptyTile = 0x2045;
constexpr uint8_t kChoiceMoveSound = 0x37, kChoiceUpperSound = 0x63;
constexpr uint32_t kScrollDriverPlaces = 0xC921;  // ROM bank 00: 4-byte records
constexpr uint16_t kChoiceScriptHold1 = 0x2002, kChoiceScriptHold2 = 0x2004, kScrollDriverScript = 0x2006;

// The port layer's pad word of this frame (buttons active high, pad 1).
uint16_t port_pad_word();

// Type 101's start routine (D = its slot).
void xr_choice_entry();
[[noreturn]] void xr_choice_cursor();
[[noreturn]] void xr_choice_hold_1();
[[noreturn]] void xr_choice_hold_2();
[[noreturn]] void xr_scroll_driver();
// A = tile word, X = byte offset: A at $7F:9000 + X and, at X + 2, A + 1
// (A again for the empty tile 0x2045).
void xr_map_put_tile_pair();

// The game screens' own type routines (type 101's start), else null.
TranslatedRoutine screen_type_routine(int type, TypeRole role);

}  // namespace morevant
