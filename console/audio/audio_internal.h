// Between the audio services: per-run resets of the mixer and the decoder,
// called by audio_reset(), and what the services keep for their test hooks
// (the *_testhooks.cpp files of this folder). This folder only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::internal {

void sas_reset();
void music_reset();

// A block written to an output channel.
struct AudioWriteRecord {
    int channel;
    int frames;
    int left, right;
    uint64_t start_frame;  // console time in 1/44100 s
};
// A voice call or a voice's end in the mixer.
struct SasVoiceRecord {
    const char* call;
    int voice;
    uint32_t address;
    int value;
    uint64_t block;
};
// A call of the music decoder.
struct MusicCallRecord {
    const char* call;
    int id;
    int64_t value;
    uint32_t position;
};

// Kept while the logs are on (services.h, TestLog).
std::vector<AudioWriteRecord> audio_writes_kept();
std::vector<SasVoiceRecord> sas_voices_kept();
std::vector<MusicCallRecord> music_calls_kept();

// The channels' PCM after volume, captured while asked for; channel -1 is
// their mix.
void audio_capture_on(bool on);
std::vector<int16_t> audio_captured(int channel);

// Failures asked for by tests.
void audio_refuse_next_reservation(bool on);
void music_fail_next_decode_once();
void music_starve_on(bool on);
// The last refusal or decode error the music decoder told the host.
std::string music_last_message();

}  // namespace console::internal
