// Sound requests: the game's request codes turned into effects and music
// tracks of the shell's sound API.
#pragma once

namespace vantrel {

// The sound system and the module's volumes, at every pass.
void sound_start();
// Every effect and the music stopped (the end of a pass).
void sound_stop_all();
// Silences the output (a soft reset).
void sound_mute();
// Drops the requests not yet carried out (a soft reset).
void sound_stop_requests();

}  // namespace vantrel
