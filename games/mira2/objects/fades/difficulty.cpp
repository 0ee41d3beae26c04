#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/objects/fades/fades.h"

namespace mira2 {

const DifficultyRow difficulty_table[8] = {
    {2, 2, 3, 0}, {3, 3, 3, 0}, {4, 4, 4, 0}, {5, 4, 4, 0}, {6, 5, 5, 1}, {7, 6, 6, 2}, {9, 6, 6, 3}, {10, 7, 7, 5},
};

void difficulty_apply() {
    if (save_image == nullptr) return;
    // The level is a signed byte of the saved options: a damaged one is held to
    // the table's rows instead of reading past them.
    int level = static_cast<int8_t>(save_image->game_level);
    if (level < 0) level = 0;
    if (level > 7) level = 7;
    const DifficultyRow& row = difficulty_table[level];
    PlayerWords& w = game_state.player_words;
    w.class_a_base = row.class_a_base;
    w.class_b_base = row.class_b_base;
    w.enemy_base = row.enemy_base;
    w.contact_bonus = row.contact_bonus;
}

uint8_t join_switch_on() { return save_image != nullptr ? save_image->join_switch : 0; }

}  // namespace mira2
