// The ring boss: an invisible list-F controller (type 104) that holds the
// boss's one vitality and its gauge, and the eight orbiting satellites of
// list A (type 108) it makes. The satellites come out one after another,
// circle at the controller's height, descend together to just above the
// floor and then circle the wandering controller, hurting the players they
// touch and now and then launching a hazard (list-C type 48) along a
// player's depth line; a blow on a satellite hands the attack's power to the
// controller. The controller hops when the gauge loses a cell (the
// satellites gather meanwhile), turns the ring's palette at the last cell,
// and at no vitality shows the stage-clear panel and drops the reward crate
// while the satellites hop, fall and burst into items.
#pragma once
#include <cstdint>

namespace tallowmere {

// The type handlers (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept): list F type 104, list A type 108.
void boss_controller_update_104();
void orbiting_satellite108_update();

namespace ring {
constexpr uint16_t kControllerType = 104, kSatelliteType = 108, kMissileType = 48;
constexpr int kSatellites = 8;

// The controller's fields.
constexpr uint32_t hitter = 68;      // word: the hit result of the last satellite struck
constexpr uint32_t start = 96;       // byte: 1 once the satellites are all out (they descend)
constexpr uint32_t hop_frames = 97;  // byte: the first hop phase's frames
constexpr uint32_t made = 98;        // byte: satellites made so far (0-8)
constexpr uint32_t parts = 100;      // word: the gauge's cell count last seen
constexpr uint32_t hopping = 104;    // byte: 1 while a hop runs (the satellites gather)
constexpr uint32_t destroyed = 105;  // byte: 1 once the vitality has run out
constexpr uint32_t since = 106;      // word: frames since the set-up (for a satellite made late)
constexpr uint32_t target = 116;     // long: the player the hazards travel toward
constexpr uint32_t timer = 120;      // word: the satellites' entry, then the end's 90 frames
constexpr uint32_t damage = 122;     // word: damage handed on by a struck satellite

// The satellite's fields.
constexpr uint32_t step2 = 6;          // byte: the last phase's second sub-state (0 or 2)
constexpr uint32_t place = 54;         // byte: 7 for the first made down to 0 for the last
constexpr uint32_t turn = 97;          // byte: frames to the next turn
constexpr uint32_t struck = 100;       // byte: the struck countdown
constexpr uint32_t sway_step = 101;    // byte 0-3
constexpr uint32_t sway_phase = 102;   // byte 0-15
constexpr uint32_t sway_delay = 106;   // word: while negative it counts up and no sway is made
constexpr uint32_t turn_period = 108;  // byte: 9, 4 in the last phase
constexpr uint32_t motion_entry = 109; // byte: set B table 32, 24 in the last phase
constexpr uint32_t boss = 112;         // long: the controller
constexpr uint32_t countdown = 120;    // word: the appearance delay, the descent, the burst

constexpr uint16_t kEntryFrames = 253, kEntrySpacing = 36;
constexpr uint16_t kControllerVitality = 21, kSatelliteAttack = 79;
constexpr uint16_t kRewardContent = 5;
// The palette words the last cell turns the ring to (palette entries 224-238,
// image offset 0x34000 + 2 x entry).
constexpr uint32_t kRingPaletteEntry = 224;
constexpr int kRingPaletteWords = 15;
}  // namespace ring

}  // namespace tallowmere
