// What the scene manager asks of the window manager: load and release the
// shared window resources, begin and end a modal run (an offset group for the
// windows, the rotated flag; then the group released and every window
// forgotten) and draw the registered windows each frame.
#pragma once

void scene_windows_load();
void scene_windows_release();
void scene_windows_begin();
void scene_windows_end();
void scene_windows_draw_all();
