// PELLAM's sound tables: its 22 music tracks in BGM.DAT, the 14 effects of its
// SE.DAT and the sample offsets of its sound banks.
#pragma once
#include "shell/platform/sound/game_sound_tables.h"

namespace pellam {

const GameSoundTables& sound_tables();

}  // namespace pellam
