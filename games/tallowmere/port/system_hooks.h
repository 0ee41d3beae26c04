// Where this module's build of the shell differs from the shell's own: the
// five system modules (the deflate module among them), the music start with
// the music option's replacement tracks (`music_track_for_option`), the exit screen drawn with the module's frame
// and the loading screen's first step, which sets the graphics engine up; the
// pause menu's end of play raises the kernel's restart-pending word.
// Also the colour adjuster of the debug colour screen, a function of its own
// (the shell has no such screen).
#pragma once
#include <cstdint>

#include "shell/platform/startup/system_modules.h"

namespace tallowmere {

constexpr int kModuleSystemModules = 5;
extern SystemModuleRecord g_module_system_modules[kModuleSystemModules];
// The path of the system module whose load failed last ("" when none).
const char* system_module_failed();

// The debug colour screen's state as the adjuster reads it.
struct DebugColourState {
    uint32_t flags;     // 0x1000 on; 0x2000 all gains, 0x100 first, 0x400 second, 0x200 third
    uint32_t pads[2];   // bit 0 increase, bit 1 decrease
    float gains[3];
};
void colour_adjuster(DebugColourState* state);

}  // namespace tallowmere
