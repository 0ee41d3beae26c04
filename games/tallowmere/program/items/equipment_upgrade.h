// The equipment upgrade, list G type 8: one player's weapon level (+73) or
// armour level (+74) raised to a fixed level. An opened crate makes one for
// every active player who can still use it, or a score item when nobody can;
// only its owner takes it, and it vanishes once the owner has passed that
// level or left. Translated routines on `M68kRegs`.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// Fields of the upgrade.
namespace upgrade {
constexpr uint32_t slot = 54;      // byte: 0 weapon, 1 armour
constexpr uint32_t level = 96;     // byte: the level offered minus one
constexpr uint32_t owner_class = 97;
constexpr uint32_t owner = 98;     // byte: the owner's player number
constexpr uint32_t made = 99;      // byte: upgrades made together, 1-3
constexpr uint32_t place = 100;    // byte: 2, 1, 0 for the records at 0x9400, 0x9500, 0x9600
constexpr uint32_t highlight = 101;
}  // namespace upgrade

// A0 = the crate, D0-D2 = X, Y, Z, D3 = slot (bit 0), D4 = the level offered
// minus one: an upgrade for each qualifying player, or a kind-1 item one unit
// nearer when nobody qualifies. A crate dropped from above (list-D type 32,
// kind 9) keeps the new objects in its longs from +98.
void spawn_g_type8_for_players();
// The list-G type-8 handler (A0 = the slot).
void upgrade_update();

// The start X velocity by (upgrades made - 1, place).
extern const std::array<std::array<int16_t, 3>, 3> kUpgradeSpread;

}  // namespace tallowmere
