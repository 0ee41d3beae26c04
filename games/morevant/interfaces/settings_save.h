// The game's request to save its settings: a pending flag that the per-frame
// save step turns into the shell's system-data save scene (when the shell's
// auto-save switch is on) on a later frame, and clears.
#pragma once
#include <cstdint>

namespace morevant {

void request_settings_save();
int32_t settings_save_pending();
// Run once per frame; queues the save scene for a pending request.
void settings_save_step();

}  // namespace morevant
