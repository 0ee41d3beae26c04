// The module's music file and its 79 tracks (BgmTrack records, back to back
// from offset 0), as the shell's music thread plays them.
#pragma once
#include <array>
#include <cstdint>

#include "shell/platform/sound/game_sound_tables.h"

namespace galvo {

constexpr int kBgmTrackCount = 79;
constexpr const char* kBgmPath = "disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/BGM.DAT";
constexpr const char* kSePath = "disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/SE.DAT";
// Bytes of each track in our music file (the writer of the test disc lays
// the file out by this table).
constexpr int32_t kBgmTrackBytes = 65536;

extern const std::array<BgmTrack, kBgmTrackCount> kBgmTracks;

}  // namespace galvo
