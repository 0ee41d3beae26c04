// The game's request to save its settings: a pending flag that the per-frame
// save step turns into the shell's system-data save scene (when the shell's
// auto-save switch is on) on a later frame, and clears.
#pragma once
#include <cstdint>

namespace morevant {

// The pending flag (1 from the request until the step takes it).
extern int32_t settings_save_pending;

void request_settings_save();
// Run once per frame; queues the save scene for a pending request.
void settings_save_step();

}  // namespace morevant
