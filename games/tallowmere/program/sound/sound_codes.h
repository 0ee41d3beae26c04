// The program's sound-code table: for each code 0-127 a kind (effect, music
// or nothing) and the number of the effect in the module's effect bank or of
// the track in its music file; and the music option's track replacements.
#pragma once
#include <cstdint>

namespace tallowmere {

enum SoundKind : uint8_t { kSoundEffect = 0, kSoundMusic = 1, kSoundNothing = 0xFF };

struct SoundCodeEntry {
    uint8_t kind;
    uint8_t number;
};

constexpr int kSoundCodes = 128;
extern const SoundCodeEntry kSoundCodeTable[kSoundCodes];

// The track the music start plays for `track` under the music option: with
// option 1, 2 plays as 47, 11 as 48 and 25 as 49; every other track, and
// every track under option 0, as itself.
int music_track_for_option(int track, uint8_t music_option);

}  // namespace tallowmere
