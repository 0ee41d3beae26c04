// What tests use to look at and steer the audio channels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::test {

struct AudioWrite {
    int channel;
    int frames;
    int left, right;
    uint64_t start_frame;   // console time (in 1/44100 s) at which the block starts playing
};

// Starts capturing every channel's PCM after volume (also on when the run
// has a WAV path). Captures are frame-exact on the console clock: frame f of
// a capture plays at console time f / 44100 s.
void audio_capture(bool on);
// Interleaved stereo frames of one channel after volume, from console time 0.
std::vector<int16_t> audio_channel_pcm(int channel);
// The mix of all channels, clamped to 16 bits.
std::vector<int16_t> audio_mix_pcm();
std::vector<AudioWrite> audio_write_log();
// Makes the next WaveInit fail (the reservation is refused).
void audio_fail_reservation(bool on);

}  // namespace console::test
