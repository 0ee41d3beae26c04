// The players' status panels: one task (slot 0xE0) keeps a panel per player
// in step with the player records once a frame (class, portrait, vitality
// gauge, equipment, lives, score, the extra-life banner and "LEVEL UP"), pays
// the queued score awards, and then steps the stage timer and the GO prompt.
// `StatusPanels` is the panel object at A5+0x90F0.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Fields of the panel object; per-player fields for players 1-3 at +f, +f + w, +f + 2w.
namespace panels {
constexpr uint32_t state = 0;
constexpr uint32_t settled = 8;     // words
constexpr uint32_t moving = 14;     // bytes
constexpr uint32_t banner = 18;     // words
constexpr uint32_t cls = 32;        // bytes
constexpr uint32_t level = 35;      // bytes
constexpr uint32_t vitality = 38;   // words
constexpr uint32_t maximum = 44;    // words
constexpr uint32_t weapon = 50;     // bytes
constexpr uint32_t armour = 53;     // bytes
constexpr uint32_t lives = 56;      // bytes
constexpr uint32_t was_active = 59; // bytes
constexpr uint32_t base = 64;       // longs
constexpr uint32_t digit_flag = 76;
constexpr uint32_t score_redraw = 77;
constexpr uint32_t rebuild = 78;
constexpr uint32_t lasting = 80;    // bytes
constexpr uint32_t hurt = 83;       // bytes
constexpr uint32_t special = 86;    // bytes
constexpr uint32_t level_up = 89;   // bytes
constexpr uint32_t level_up_timer = 92;  // bytes
}  // namespace panels

constexpr uint8_t kHurtFrames = 8, kLevelUpFrames = 60;
constexpr uint16_t kSpecialWord = 92;  // the player record's word that shows the special portrait

void panels_init();
[[noreturn]] void panels_task();
void panels_setup();   // state 0
void panels_run();     // state 2
void panels_redraw();
// One frame of player n's "LEVEL UP" sequence (n = 0-2).
void panels_level_up_step(int n);

}  // namespace tallowmere
