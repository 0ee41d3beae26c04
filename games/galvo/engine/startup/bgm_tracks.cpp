/*
 * Builds one record per track with equal sizes, so track 2 starts at 2 * 65536 = 131072, and takes
 * the loop flag from plays_once; track 77 plays once and names 78, which loops, as its next.
 */
#include "games/galvo/engine/startup/bgm_tracks.h"

#include <array>

namespace galvo {

namespace {

// Tracks 12, 14-20, 45, 47-63, 76 and 77 play once; every other loops.
constexpr bool plays_once(int t) {
    return t == 12 || (t >= 14 && t <= 20) || t == 45 || (t >= 47 && t <= 63) || t == 76 || t == 77;
}

constexpr std::array<BgmTrack, kBgmTrackCount> track_table() {
    std::array<BgmTrack, kBgmTrackCount> t{};
    for (int i = 0; i < kBgmTrackCount; ++i) {
        t[i].offset = i * kBgmTrackBytes;
        t[i].size = kBgmTrackBytes;
        t[i].loop = plays_once(i) ? 0 : 1;
        t[i].volume = 1.0f;
        t[i].next = i == 77 ? 78 : -1;  // the only chain
    }
    return t;
}

}  // namespace

const std::array<BgmTrack, kBgmTrackCount> kBgmTracks = track_table();

}  // namespace galvo
