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
