// Game modes 1, 5 and 6: the start of a game (the per-game cells cleared,
// the lives from the options, the action masks from the key configuration, a
// pending checkpoint restored once), a life lost (to the clock in mode 6),
// the game over with its continue offer, and the continue's outcome. The
// recorder hears every miss, the final score and a continue; the shell is
// asked to save when a game ends.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kGameCellsFirst = 0x0293, kGameCellsLast = 0x02B4;
constexpr uint32_t kLives = 0x02A4, kWeaponCode = 0x02AD, kCarriedFormCell = 0x02AE;
constexpr uint32_t kLivesOption = 0x1FDB;
constexpr int32_t kGameOverDataPart = 11;

void xr_new_game_init();      // mode 1
void xr_mode_miss();          // mode 5
void xr_mode_miss_time_up();  // mode 6
void xr_game_over();
void xr_continue_decision();

}  // namespace morevant
