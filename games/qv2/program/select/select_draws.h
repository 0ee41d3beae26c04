// The first edition's drawing on the selects: the row of character icons
// under each side's caption and both fighters' names. The engine declares
// select_icons_draw (games/galvo/engine/select/select_forms.h).
#pragma once
#include <cstdint>

namespace galvo {

// select_icons_draw (this edition's form): the side's caption as the
// engine's, then its row of icons from x 144, 16 pixels apart, on line 56
// (side 0) or 72 (side 1): the eight playable characters for a pad-driven
// side, the twelve for a side the computer holds. Icons have palette 13; the
// icon of the side's character is the cursor, palette 30 on even frames and
// 31 on odd ones until the side has confirmed, 30 after. The names follow
// (select_names_draw).
constexpr int32_t kIconEntry = 264;  // 12 entries a side
constexpr int32_t kIconEntries = 12;
constexpr int16_t kIconX = 144, kIconStep = 16;
constexpr int16_t kIconLine[2] = {56, 72};
constexpr uint8_t kIconPalette = 13, kCursorEven = 30, kCursorOdd = 31;

// Both fighters' names on line 208 (attribute 46): side 0 at x 48, side 1 ending 16 pixels
// short of the screen's right edge (x 368 - 8 x the name's length). On the
// wireless screens (the versus play kind) only the sides that play.
void select_names_draw();
constexpr int32_t kNameEntry = 288;  // 6 entries a side
constexpr int32_t kNameEntries = 6;
constexpr int16_t kNameLine = 208;
constexpr int16_t kNameLeftX = 48;
int16_t select_name_x(int side, uint8_t character);

}  // namespace galvo
