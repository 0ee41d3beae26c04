// The rotation switch block (type 0x3E) and the rotation scenery controller
// (type 0x1D) of the stage that turns as a whole.
//
// The switch is solid (box 9). The one whose order number +0x07 equals the
// switch counter $1F93 triggers when the player stands on it (in view, the
// player up, not in the air, on a block, within range entry 0x18): it holds
// the player (the player's task sent to its rotation hold), waits 31 frames,
// starts the turn ($1F91 eighth turns in direction $1F92 by its entry of the
// table, $1F94 = 2, $19E9, sound 0x5B, a vibration) and rides 0x18 pixels
// under the player while $1F91 runs; when it is 0 the counter steps on,
// sound 0x5C, 31 frames later the player's task goes back to its state's
// routine. Each switch works once. An order number beyond the table's four
// never triggers.
//
// The controller plays four scenery sequences at four points of the stage
// (the player's x and the angle $1F2B): eight flashes of the tile graphics
// 0x8D/0x8A 7 frames apart, a colour block, the special map-cell range
// narrowed, 0x8B/0x8C animated until a rotation has been seen to start and
// end, then the stage's colours and range back; after the fourth it ends.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kTurnSwitchType = 0x3E, kTurnSceneryType = 0x1D;
constexpr uint32_t kTurnsLeft = 0x1F91, kTurnDirection = 0x1F92, kSwitchCounter = 0x1F93, kTurnDivider = 0x1F94;
constexpr uint32_t kTurnKind = 0x19E9, kSwitchHolds = 0x14F5, kStageAngle = 0x1F2B, kSceneryRunning = 0x1F97;
constexpr uint32_t kSwitchGraphics = 0xED38;  // ROM bank 00
constexpr uint32_t kSceneryColoursA = 0x84EC, kSceneryColoursB = 0x850A;  // ROM bank 03
constexpr uint8_t kSwitchRange = 0x18, kSwitchBox = 9;
// Fields.
constexpr uint32_t kSwitchUsed = 0x2D, kSceneryFlashes = 0x2D, kScenerySeen = 0x31;

[[noreturn]] void xr_obj_turn_switch_start();
void xr_obj_turn_switch_hook();

[[noreturn]] void xr_obj_turn_scenery_first();
[[noreturn]] void xr_obj_turn_scenery_second();
[[noreturn]] void xr_obj_turn_scenery_third();
[[noreturn]] void xr_obj_turn_scenery_fourth();
void xr_load_turn_scenery_colours();

}  // namespace morevant
