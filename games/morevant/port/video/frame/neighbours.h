// What the video layer uses of the port layer's other parts: main's run
// requests and progress cells and the unwind of a run, the loaders of scene
// data, the sound commands and banks, the title sequence and the in-game menu.
#pragma once
#include <cstdint>

#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/menu_overlay.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/video_state.h"
#include "shell/platform/psx/prim.h"

namespace morevant {

// Main's run control (the requests and the ending's cells) and progress,
// the unwind of a run, the loaders of scene data and the music pause, the
// rotated grid, the sound commands and banks (the release of every sound of
// play when a run is left among them), the title sequence's flag and the
// in-game menu's overlay: their own parts' headers.

}  // namespace morevant
