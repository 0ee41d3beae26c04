// Craft loss and re-entry: the down sequence that tr_craft_update runs while a
// craft's down flag (+3) is set. The loss display and the fall out of the
// screen, the lives count and a player's game over, and the re-entry of a new
// craft along a scripted path from the left edge until the player takes over.
// Entered at action 6 it brings in the craft of a player who joins.
#pragma once
#include <cstdint>

namespace pellam {

// The loss scripts: 0 and 1 the loss display of player 1 and 2, 2 and 3 their
// normal heading-1 script.
extern const uint8_t* const craft_loss_scripts[4];
// The re-entry scripts (one single-frame script per player).
extern const uint8_t* const craft_reentry_scripts[2];
// The re-entry path: (heading, frames) pairs ended by 0xFF.
constexpr int kReentryPathBytes = 7;
extern const uint8_t craft_reentry_path[kReentryPathBytes];
// The path's motion table: 9 rows of 5 bytes (X high-byte addend, 16-bit X
// addend, 16-bit Y addend; 1/256 pixel; Y larger = higher).
constexpr int kPathMotionRows = 9;
extern const uint8_t craft_path_motion[kPathMotionRows * 5];

// The down action +1 of the craft in x, then its drift while the screen scrolls.
void tr_craft_down();
// The player has no lives left: the continue countdown, the player out.
void tr_craft_game_over();
// Hands the craft back to the control actions.
void tr_craft_reentry_done();
// One motion step along the path heading (+10), no animation.
void tr_craft_path_move();
// The warning blink before control returns.
void tr_craft_blink();

}  // namespace pellam
