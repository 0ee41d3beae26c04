// What the video layer uses of the port layer's other parts: main's run
// requests and progress cells and the unwind of a run, the loaders of scene
// data, the sound commands and banks, the title sequence and the in-game menu.
// Until those parts are in the tree, neighbours_seam.cpp stands in for them.
#pragma once
#include <cstdint>

#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/video_state.h"
#include "shell/platform/psx/prim.h"

namespace morevant {

// Main's run control (the requests and the ending's cells) and progress,
// the unwind of a run, the loaders of scene data and the music pause, the
// rotated grid, the sound commands and banks and the release of the sounds
// of play when a run is left: their own parts' headers.

// The title sequence's flag and the in-game menu's overlay.
extern uint8_t title_active;
void draw_menu_overlay(FrameBuffer& buffer, int32_t index);

}  // namespace morevant
