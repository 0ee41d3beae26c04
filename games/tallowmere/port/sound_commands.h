// The vertical-blank sound step: at most one code of the program's sound ring
// every second frame, through the sound-code table, to the shell's sound
// API. Code 0xF0 stops every sound.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Where the sound step's requests go. The module's output is the shell's
// sound API and its session queries; a test puts a recorder in its place and
// puts the module's back afterwards.
struct SoundOutput {
    void (*se_volume)(int volume);
    int (*se_play)(int effect);
    void (*se_stop_all)();
    void (*bgm_volume)(int volume);
    int (*bgm_play)(int track);
    int (*bgm_stop)();
    int32_t (*session_mode)();      // the shell's play-mode word (1: the music held back)
    int32_t (*net_session_mode)();  // the wireless game's mode word, 0 without one
};
extern const SoundOutput kShellSoundOutput;
// The output in use (kShellSoundOutput unless a test has set another).
extern SoundOutput sound_output;

// Called by vblank_irq once a frame; uses D0, A0, the result word and C.
void sound_command_process();

}  // namespace tallowmere
