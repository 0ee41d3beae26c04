// The game's own in-game menus: the pause menu that the pause task runs for
// the player who asked for it, the key configuration of both players and the
// quit confirmation; and the conversions between the key tables and action
// numbers.
#pragma once
#include <cstdint>

namespace vantrel {

// The pause screen for the requester (pause_state before the pause: 1 or 2);
// returns when the player goes back to the game.
void pause_menu(int requester);
void key_config_menu();
void quit_menu(int requester);
int confirm_pressed(uint32_t pad_word);
int new_press(uint32_t current, uint32_t* remembered);
void key_table_to_actions(const uint8_t* row, uint8_t* actions);
void actions_to_key_table(const uint8_t* actions, uint8_t* row);
void actions_to_key_table4(const uint8_t* actions, uint8_t* row);
// One frame of the key-configuration screen (cursors 255: none).
void key_config_draw(const uint8_t* actions1, const uint8_t* actions2, int cursor1, int cursor2);

}  // namespace vantrel
