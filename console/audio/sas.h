// The sound mixer core: voices that play 4-bit ADPCM samples in place from
// caller memory (console addresses), each with a pitch, a simple envelope
// and volumes, mixed into 16-bit stereo blocks of `grain` frames at 44100 Hz.
// The calls are refused until the mixer's system module has started and
// Init has run.
#pragma once
#include <cstdint>

#include "console/errors.h"

namespace console::sas {

constexpr int kVoiceCount = 32;       // Init accepts 1..32 voices
constexpr int kMaxGrain = 2048;
constexpr int kNativePitch = 4096;    // the sample's recorded rate
constexpr int kMaxPitch = 16384;
constexpr int kMaxVolume = 4096;
constexpr int kOutputStereo = 0;
constexpr int kOutputMono = 1;

// SetADSR's flag bits: which of the four rates the call sets.
constexpr int kAdsrAttack = 1;
constexpr int kAdsrDecay = 2;
constexpr int kAdsrSustain = 4;
constexpr int kAdsrRelease = 8;
constexpr int32_t kEnvelopeMax = 0x40000000;  // full envelope level

// Codes of our own.
constexpr int32_t kErrorNotInitialised = code(0x80420001);  // module not started or no Init
constexpr int32_t kErrorBadVoice = code(0x80420002);
constexpr int32_t kErrorBadArgument = code(0x80420003);    // grain, rate, pitch, volume, size
constexpr int32_t kErrorBadAddress = code(0x80420004);     // sample not in console memory
constexpr int32_t kErrorAlreadyInitialised = code(0x80420005);

// grain: frames per Mix (a multiple of 32 up to 2048; the shell uses 256);
// voices: 1..32; output: kOutputStereo; sample_rate: 44100.
int Init(int grain, int voices, int output, int sample_rate);
int Exit();

// Points a voice at `size` bytes of ADPCM blocks at `address`. loop != 0:
// at the end the voice goes on from the loop start (the block flagged
// kFlagLoopStart, else the first block) instead of ending.
int SetVoice(int voice, const void* address, int size, int loop);
// 4096 plays at the recorded rate; any other value 1..16384 is resampled.
int SetPitch(int voice, int pitch);
// Envelope rates per sample frame on a 0..kEnvelopeMax scale: attack rises,
// decay falls to the sustain level (half of full), sustain falls slowly
// while the key is held, release falls after KeyOff.
int SetADSR(int voice, int flags, int32_t attack, int32_t decay, int32_t sustain, int32_t release);
// Dry left/right and effect-send left/right, each 0..4096 (4096 = unity).
int SetVolume(int voice, int left, int right, int effect_left, int effect_right);
// KeyOn (re)starts the voice from its first block at the next Mix and clears
// its end flag at once. KeyOff starts the release; KeyOff then KeyOn restarts.
int KeyOn(int voice);
int KeyOff(int voice);
// Bit n set: voice n is idle or its sample ended. A voice's bit is set at the
// end of the Mix block in which its sample (or its release) ended.
int GetEndFlag();

// The effect unit: the type (0..6; the shell uses 4) and, per voice, the dry
// path and the wet path. The reverb itself is silent: only the dry path sounds.
int SetEffectType(int type);
int SetVoiceEffect(int voice, int dry_on, int wet_on);

// Mixes one block of `grain` interleaved stereo 16-bit frames into `out`.
int Mix(int16_t* out);

}  // namespace console::sas
