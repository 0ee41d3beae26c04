// Our music and effect files (BGM.DAT, SE.DAT in PSX_DATA), laid out by the
// module's sound tables (framework/sound/sound_tables.h).
#pragma once
#include <cstdint>
#include <vector>

namespace mira2::writer {

// Each track: "TMU1", 44100, its frames, loop start 0 and loop end at its
// last frame (the whole track loops), 2 channels; then its tone.
std::vector<uint8_t> music_file();
// Each effect: 48 bytes of zeros, then its square wave.
std::vector<uint8_t> effect_file();

}  // namespace mira2::writer
