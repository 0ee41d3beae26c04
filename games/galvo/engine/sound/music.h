// Music requests: music numbers to the shell's music tracks through the
// two-set table, pause and resume, fades, and the earlier console's per-frame
// disc-audio phases.
#pragma once
#include <cstdint>

namespace galvo {

struct MusicState {
    uint8_t state;   // 2: a track was started
    uint8_t fade;    // fade-out running
    uint8_t mono;
    uint8_t volume;
    uint8_t paused;
    uint8_t started;
    uint8_t end;
    uint8_t read_phase;
    uint8_t fade_rate;
    uint8_t disc_entry;
    uint8_t phase;    // 0-7
    uint8_t playing;
    uint8_t wait;     // frames left in phase 6
    int32_t remainder;
    int32_t fade_value;
    int32_t track;    // the track last asked of the music player, -1 none
};
extern MusicState music_state;

int32_t music_request(int32_t kind, int32_t value);
void music_track_start(int32_t number);
void music_state_reset();
void music_phase_step();
void music_fade_step();
void music_volume_apply(int32_t volume);
void music_stereo_apply();
int32_t sequence_stop();

}  // namespace galvo
