// The battle's music requests: game music codes to stream tracks, each
// stage's music, stop and fade. They ask the engine core's music service
// (music_request) and, for the track a sound replaces, the game sounds.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kMusicCodes = 144;
constexpr int kStages = 15;
constexpr uint16_t kSoundBankTrackSwap = 2;  // bit of sound_bank_mode
constexpr uint16_t kSwappedTrack = 20;
constexpr int32_t kSwapSound = 143;

// The music code of each stage 0-14.
extern const uint8_t kStageMusic[kStages];

// The stream track (1-45) of a music code, 0 for codes without one; codes
// past the table count as code 0's.
uint16_t music_track_of(int32_t code);

// Code 0 stops the music; otherwise the code's track starts (its index, the
// track less one, as a 16-bit number), unless the sound bank replaces it by a
// sound.
void music_play(int32_t code);
void music_play_forward(int32_t code);  // the second entry point
// The current stage's music (nothing for a stage past the table).
void stage_music_play();
void music_stop();
// The music fades out a step every second frame and stops below volume 4.
void music_fade_out();

}  // namespace galvo
