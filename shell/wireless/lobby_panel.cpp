/*
 * Turns pad 0's input into one action per call: decide before back, back before cursor movement.
 */
#include "shell/wireless/lobby_panel.h"

#include "shell/platform/controller.h"

int32_t lobby_pad_pressed() { return key_states[0].pressed; }
int32_t lobby_pad_moved() { return key_states[0].pressed | key_states[0].repeat; }

void CLobbyPanel::BaseInput() {
    if (result != item_count) return;
    const int32_t pressed = lobby_pad_pressed();
    const int32_t moved = lobby_pad_moved();
    if (pressed & decide_mask) {
        result = cursor;
    } else if (pressed & back_mask) {
        result = kLobbyResultBack;
    } else if (item_count > 0 && (moved & previous_mask)) {
        // Adding item_count first keeps the step up from row 0 positive: (3 + 0 - 1) % 3 = 2.
        cursor = (item_count + cursor - 1) % item_count;
    } else if (item_count > 0 && (moved & next_mask)) {
        cursor = (cursor + 1) % item_count;
    }
}
