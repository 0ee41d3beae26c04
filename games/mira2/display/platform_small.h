// The module's small members of the platform layer: the voice start, which
// plays an effect on a voice (the module's form of the shell's
// psx_voice_key_on, shell/platform/psx/sound.h), the stored master volume of
// the sound API, and the absolute value the sound code takes.
#pragma once
#include <cstdint>

namespace mira2 {

// The sound API's stored master volume for effects (1.0 at start).
float sound_master_volume_get();
// The absolute value of a 32-bit integer; the most negative value, which has
// none, stays as it is (two's complement).
int32_t int_abs(int32_t value);

}  // namespace mira2
