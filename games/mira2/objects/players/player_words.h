// The players' words of the work block (GameState::player_words): the attract
// demo's replayed input, the entry credits and entry point, the game level's
// four values, and the three player shadows' fixed records. All 0 at the start
// of a cycle of play.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

struct PlayerWords {
    // Each player's replayed buttons, held while the entry's count runs (the
    // streams' positions and counts are the game flow's demo_input and
    // demo_runs).
    uint8_t demo_buttons[3];
    // Entries each player has left (the join switch lets a player join without).
    uint8_t entry_credits[3];
    // Where a player enters when nobody else is in the game (whole pixels).
    int16_t entry_x, entry_y;
    // The game level's values: the stage bases of bullet classes A and B and of
    // the counted enemies, and the contact damage bonus.
    int8_t class_a_base, class_b_base, enemy_base;
    int8_t contact_bonus;
    // The shadow records of players 1-3 (not in the pools).
    GameObject shadows[3];
};

}  // namespace mira2
