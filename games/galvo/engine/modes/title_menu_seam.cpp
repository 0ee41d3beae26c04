// The title menu's start of a one-player game (title_menu_seam.h).
#include "games/galvo/engine/modes/title_menu_seam.h"

#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/pending_f-score.h"
#include "games/galvo/engine/pending_g-sound.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

// Starts as 0, which would leave both sides to the computer.
uint8_t title_start_mask;

namespace {
constexpr int8_t kFrontModeGame = 2;
constexpr uint8_t kArcade = 0;
constexpr int32_t kPlayerTaskSlot = 2;
}  // namespace

void title_menu_task() { title_menu_start(title_start_mask); }

void title_menu_start(uint8_t mask) {
    front_mode = kFrontModeGame;
    play_kind = kArcade;
    // Keeps only the two side bits: 7 becomes 3, and 4 becomes 0.
    active_sides = uint8_t(mask & 3);
    new_game_reset();
    // Fills slot 2 first, since starting the fight replaces this task and does not return.
    game_thread_set(kPlayerTaskSlot, player_task);
    game_thread_start(fight_task);
}

}  // namespace galvo
