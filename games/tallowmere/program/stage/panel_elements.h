// The elements of a player's status panel, each written at the panel's base
// (A1, a text-layer cell) from its value (D0) and, for the tables kept by
// class, the class (D1): class name, portraits, equipment and lives icons,
// level number, vitality number and gauge, and the scores by display slot.
#pragma once
#include <cstdint>

namespace tallowmere {

// Offsets inside a panel (bytes from its base; +128 one column right, +4 one row down).
namespace panel_at {
constexpr uint32_t class_name = 100, portrait = 236, vitality = 232, gauge = 488, level = 1764;
constexpr uint32_t weapon = 748, armour = 1260, lives = 1772, banner = 604, level_up = 484, level_up_number = 1380;
}  // namespace panel_at

constexpr int kGaugeCells = 12;
constexpr uint16_t kGaugeClearCode = 0xC090, kGaugeEndCap = 0x421;

// Class names (byte texts ending in 64) of classes 0-4.
extern const char* const kPanelClassNames[5];
// First tiles of the 3x4 portraits by class and their attributes.
extern const uint16_t kPortraitTiles[5], kHurtPortraitTiles[5], kSpecialPortraitTiles[5];
extern const uint16_t kPortraitAttributes[5];

void score_draw();  // D0 = score (BCD), D1 = display slot 0-2; A0 = the panel object (+76)
void class_name_put();
void portrait_put();
void portrait_hurt_put();
void portrait_special_put();
void weapon_icon_put();  // D0 = level, D1 = class
void armour_icon_put();  // D0 = level, D1 = class
void lives_icon_put();
void level_number_put();   // D0 = the number shown
void vitality_gauge_put();  // D2 = value, D3 = maximum, A1 = panel + 232

// A byte text (small font, ending in 64) at a cell with one attribute.
void small_text_put(uint32_t cell, const char* text, uint16_t attribute);

}  // namespace tallowmere
