// The configuration's hooks into the shell's scenes: the scene manager's
// status-display calls and the pause menu's open and end of play.
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "shell/graphics/menus/pause_menu_scene.h"
#include "shell/graphics/scenes/scene_manager.h"

void scene_status_display_hook(int32_t value) { vantrel::status_display_request(value); }

void pause_menu_open_hook() { vantrel::menu_reset_request = 0; }

// Back to the title: the frame task soft-resets at its next frame, and the
// reset goes to the title whatever the play flags say.
void pause_menu_end_play_hook() {
    vantrel::shell_reset_request = 1;
    vantrel::menu_reset_request = 1;
}
