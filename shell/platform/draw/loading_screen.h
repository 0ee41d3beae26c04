// The loading screen the shell shows while a module starts: a caption and a
// progress bar from the loading image, one frame per step. The asynchronous
// disc reader calls the step on every file open, and the games between their
// start-up stages; after the end, steps do nothing.
#pragma once

void loading_screen_step();
// The progress added per step (the games pass 0.065).
void loading_screen_set_step(float step);
void loading_screen_end();
// The bar's progress, 0.0 to 1.0.
float loading_screen_progress();

// The step's pieces, for a module's own step: `loading_screen_begin` answers
// -1 once the screen has ended, 1 on the first step, else 0; the picture goes
// into its image slot; a frame adds the step to the progress and shows the
// caption and the bar.
int loading_screen_begin();
void loading_screen_load_picture();
void loading_screen_frame();
