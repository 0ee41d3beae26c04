// Sound requests: the game's one-byte request codes turned into effects of
// the module's effect bank and tracks of its music file through the shell's
// sound API, with the volume options of the card record; and the stop, pause
// and resume operations of the pause task, the reset and the menus.
//
// Codes: 0 stop all effects; 1 effect 0 (kept sounding); 2-10 effects 1-9;
// 11 stop code 1; 12 effect 10 (kept sounding); 13, 14 effects 11, 12; 15 no
// effect kept sounding any more; 16 stop the music codes; 17-26, 28-31 and
// 35-255 music track code - 17 (code 17 track 10 with the music variant 1);
// 27 effect 13; 32-34 effects 14-16.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kSoundCodes = 35;  // codes with a playing flag

// Per code 0-34: set when the code was last started, cleared when stopped.
extern uint8_t sound_playing[kSoundCodes];
// Bit 0: request 1 (effect 0) should keep sounding; bit 4: request 12
// (effect 10).
extern uint8_t loop_flags;

// The sound system, at every pass.
void sound_start();
// One request code.
void sound_request(int32_t code);
// A started code stopped (an effect's voices released); music codes only lose
// their flag, the track goes on until another replaces it.
void sound_stop_code(int32_t code);
// Every effect code and music code stopped (a soft reset).
void sound_stop_requests();
// sound_stop_requests at the end of a pass.
void sound_stop_all();
// Silences the output (a soft reset).
void sound_mute();
// The pause: effects halted and the music paused; and back.
void sound_pause_all();
void sound_resume_all();
// The frame task's keep-alive of the two looping effects.
void sound_keep_alive();

}  // namespace vantrel
