// The scene manager's step at the end of every frame of the drawing: the
// manager lies below the drawing and cannot call its scene frame itself, so
// the frame hands it in before each step.
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"

void scene_manager_update() {
    scene_manager_set_frame_present(psx_scene_frame_present);
    scene_update();
}
