// The module's forms of the shell's display steps: the display-switch button
// (display_mode_switch, shell/graphics/scenes/scene_manager.h) and the
// display-settings scene's update (display_scene_update,
// shell/graphics/menus/display_scene.h). They differ from the shell's in what
// follows a change of display mode: the sprite tiles' pages are reloaded when
// the display enters or leaves mode 1, and the rotated display (mode 2) takes
// the local player's stick directions.
#pragma once
#include <cstdint>

namespace mira2 {

// What follows a change from display mode `before` to `after`: the texture
// pages' reload request (0 leaving mode 1, 1 entering it), the key
// configuration's directions for the display, the key configuration applied.
void display_change_epilogue(int32_t before, int32_t after);

// The display-switch button's next (mode, sub-mode) from (d, s).
struct DisplayPair {
    int32_t mode;
    int32_t sub_mode;
};
DisplayPair display_switch_next(int32_t mode, int32_t sub_mode);

}  // namespace mira2
