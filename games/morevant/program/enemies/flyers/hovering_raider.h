// The hovering raider (type 0x8A): it waits perched for the player, takes
// off, hovers for random times and then fires (one 0x89 shot or a spread of
// three 0x9B), swoops in an arc, or dives to the player's height and rises
// again; after a long hover it descends, lands, patrols, stands, fires from
// the ground or rushes past the player, and takes off again over an edge. It
// dodges the player's shots, follows the player off screen, and leaves once
// the screen has scrolled past its parameter's limit. One routine serves its
// start (A = 0), dying (A = 1) and per-frame (A = 2) entries.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kRaiderType = 0x8A;
// ROM bank 00 tables.
constexpr uint32_t kRaiderRunFlags = 0xCF04, kRaiderLimits = 0xCF08, kRaiderEventRows = 0xCF0E;
constexpr uint32_t kRaiderHoverPicks = 0xCF17, kRaiderHovers = 0xCF27, kRaiderHoverByLevel = 0xCF2F;
constexpr uint32_t kRaiderShotMasks = 0xCF33, kRaiderArcMasks = 0xCF37, kRaiderRisePicks = 0xCF39, kRaiderRiseSpeeds = 0xCF49;
constexpr uint32_t kRaiderPatrols = 0xCF51, kRaiderStands = 0xCF61, kRaiderGroundByLevel = 0xCF71, kRaiderGroundActions = 0xCF75;
constexpr uint32_t kRaiderDodges = 0xCFB5, kRaiderScripts = 0xCFD9, kRaiderGraphics = 0xED12;
constexpr uint32_t kRaidersAllowed = 0x1B24;

void xr_obj_raider_entry();
// The shot: one 0x89, or a spread of three 0x9B toward the player.
void xr_obj_raider_shoot();

}  // namespace morevant
