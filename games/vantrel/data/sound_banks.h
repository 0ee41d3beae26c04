// The module's sound tables (ours): the 15 tracks of its music file BGM.DAT
// and the 17 effects of its effect bank SE.DAT, both in the PSX_DATA folder.
// The test disc's writer (data/writer/) lays the two files out by these
// tables: effects of plain tones after a 48-byte header each, tracks in the
// console's own music format (a 24-byte header, then stereo 16-bit frames).
#pragma once
#include <array>
#include <cstdint>

#include "shell/platform/sound/game_sound_tables.h"

namespace vantrel {

constexpr int kBgmTracks = 15;
constexpr int kSeEffects = 17;
constexpr int32_t kSeHeaderBytes = 48;
constexpr int32_t kTrackHeaderBytes = 24;
constexpr int32_t kTrackRate = 44100;

extern const char kBgmPath[];
extern const char kSePath[];
extern const std::array<BgmTrack, kBgmTracks> kBgmTable;
extern const std::array<SeBankEntry, kSeEffects> kSeTable;

}  // namespace vantrel
