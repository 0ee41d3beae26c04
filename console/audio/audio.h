// Audio output channels (the wave-output library). The console plays 16-bit
// stereo at 44100 Hz. Starting the library reserves channel 0 (sound effects)
// and channel 1 (music). Each channel holds one block playing and one queued;
// a write blocks the calling thread until the queued place is free, so the
// writers are paced by the console clock. The rest length is the number of
// sample frames still to play and reaches 0 as the clock runs.
#pragma once
#include <cstdint>

#include "console/errors.h"

namespace console::audio {

constexpr int kSampleRate = 44100;
constexpr int kChannelCount = 2;         // 0 effects, 1 music
constexpr int kMaxVolume = 32768;        // unity
constexpr int kBlockGranule = 64;        // block lengths are multiples of this
constexpr int kMaxBlockFrames = 65472;

// Codes of our own.
constexpr int32_t kErrorNotInitialised = code(0x80268001);  // library not started
constexpr int32_t kErrorBadChannel = code(0x80268002);      // not a reserved channel
constexpr int32_t kErrorBadBlockLength = code(0x80268003);  // not a multiple of 64 in 64..65472
constexpr int32_t kErrorBadVolume = code(0x80268004);       // outside 0..32768
constexpr int32_t kErrorAlreadyInitialised = code(0x80268005);

// Starts the library and reserves channels 0 and 1; 0 or a negative code.
int WaveInit();
// Releases the channels (what is still queued is dropped); 0 or a code.
int WaveExit();

// Sets a channel's block length in sample frames (default 2048).
int SetBlockLength(int channel, int frames);
int GetBlockLength(int channel);

// Writes one block of `block length` interleaved stereo 16-bit frames from
// `pcm` with the given left and right volumes (0..32768). Blocks until the
// channel has room for it; returns 0 or a negative code. Must be called
// from a console thread.
int OutputPannedBlocking(int channel, int left, int right, const void* pcm);

// Sample frames the channel still has to play (the playing block's rest
// and the queued block); 0 when the channel is silent or the library has
// stopped.
int GetRestLength(int channel);

}  // namespace console::audio
