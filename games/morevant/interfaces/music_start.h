// MOREVANT's music start: while the remap flag (the option record's
// music-set flag) is 1, tracks 0, 3 and 4 play tracks 20, 21 and 22; a null
// path is the module's music file. The rest is the shell's music start
// (bgm_request). The module's version of the shell's bgm_play
// (shell/platform/sound/bgm.h).
#pragma once
#include <cstdint>

namespace morevant {

constexpr const char* kMusicFilePath = "disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/BGM.DAT";

// Stores the flag's low byte as the remap flag and returns it.
int32_t bgm_remap_set(int32_t flag);
int32_t bgm_remap_flag();
// The track a start asks for after the remap.
int32_t bgm_remapped_track(int32_t track);

}  // namespace morevant
