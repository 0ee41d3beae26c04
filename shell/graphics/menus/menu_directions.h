// The four logical-button masks a menu scene moves with: previous and next
// item, increase and decrease a value. On the rotated display the player
// holds the console turned, so the directions turn with it.
#pragma once
#include <cstdint>

#include "shell/platform/controller.h"

struct MenuDirectionMasks {
    int32_t previous;
    int32_t next;
    int32_t increase;
    int32_t decrease;
};

// The masks for the display: normal (rotated 0) up, down, right, left;
// rotated right, left, down, up.
inline MenuDirectionMasks menu_direction_masks(int32_t rotated) {
    if (rotated != 0) return {kKeyRight, kKeyLeft, kKeyDown, kKeyUp};
    return {kKeyUp, kKeyDown, kKeyRight, kKeyLeft};
}
