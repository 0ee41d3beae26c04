/*
 * Turns one frame of pad input into an answer or a cursor move, an answer taking precedence.
 */
#include "shell/save/scenes/choice_cursor.h"

#include "shell/platform/controller.h"

void CChoiceCursor::Update() {
    if (result != count || count <= 0) return;
    const KeyState& k = key_states[0];
    const int32_t moved = k.pressed | k.repeat;
    if ((k.pressed & decideMask) != 0) {
        result = cursor;
    } else if ((k.pressed & backMask) != 0) {
        result = kChoiceBack;
    } else if ((moved & previousMask) != 0) {
        // Adding count first avoids a negative remainder: cursor 0 of 2 gives 1.
        cursor = (cursor + count - 1) % count;
    } else if ((moved & nextMask) != 0) {
        cursor = (cursor + 1) % count;
    }
}
