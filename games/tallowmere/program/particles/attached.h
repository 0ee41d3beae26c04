// The attached effects of list F: effects tied to a parent object whose
// address they keep: the level mark (type 88), the overlay (132), the drip
// (136), the afterimages (156, 220, 224), a player's level-up effect (184)
// and the fixed overlay (188). None is hit-tested; routine 0 sets up, 2
// runs, and the routine after that frees the slot.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

namespace attach {
constexpr uint32_t parent_88 = 88;    // long: type 188's parent
constexpr uint32_t parent_92 = 92;    // long: types 220 and 224's parent
constexpr uint32_t parent = 96;       // long: types 88, 132, 136's parent; 184's player (A5 offset)
constexpr uint32_t parent_124 = 124;  // long: type 156's parent
constexpr uint32_t level = 104;       // parent's byte: the level type 88 shows
constexpr uint32_t timer_96 = 96;     // byte: types 220, 224 frames left
constexpr uint32_t timer_98 = 98;     // byte: type 156 frames left
constexpr uint32_t timer_100 = 100;   // word: type 136 fall or blink frames
constexpr uint32_t drip_sequence = 113;
constexpr int kLevelUpVitality = 8;
}  // namespace attach

// Type handlers (A0 = the slot).
void mark_update_88();
void overlay_update_132();
void drip_update_136();
void afterimage_update_156();
void levelup_update_184();
void fixed_overlay_update_188();
void afterimage_update_220();
void afterimage_update_224();

}  // namespace tallowmere
