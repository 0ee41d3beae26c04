// The loading screen's step: one loading frame. The asynchronous disc reader
// calls it on every file open, and the games between their start-up stages.
#pragma once

void loading_screen_step();
