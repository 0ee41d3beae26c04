/*
 * Passes a requested track number through a three-row table while the remap flag is exactly 1,
 * then hands the start to bgm_request.
 */
#include "games/morevant/interfaces/music_start.h"

#include "shell/platform/sound/bgm.h"

namespace morevant {
namespace {

// Searched in this order; the first match replaces the track.
constexpr int32_t kRemap[3][2] = {{0, 20}, {3, 21}, {4, 22}};

uint8_t g_remap_flag = 0;

}  // namespace

int32_t bgm_remap_set(int32_t flag) {
    // Only the low byte is kept: 257 stores 1 and turns the remap on, 256 stores 0.
    g_remap_flag = static_cast<uint8_t>(flag);
    return g_remap_flag;
}

int32_t bgm_remap_flag() { return g_remap_flag; }

int32_t bgm_remapped_track(int32_t track) {
    if (g_remap_flag != 1) return track;
    for (const auto& pair : kRemap)
        if (pair[0] == track) return pair[1];
    return track;
}

}  // namespace morevant

int bgm_play(int track, const char* path, int repeat, int) {
    return bgm_request(morevant::bgm_remapped_track(track), path != nullptr ? path : morevant::kMusicFilePath, repeat);
}
