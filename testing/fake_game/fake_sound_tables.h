// The fake module's sound tables: PELLAM's (it stands for title 7), unless a
// test hands in tables of its own (an effect that loops, one with a next
// entry, a short music file).
#pragma once
#include "shell/platform/sound/game_sound_tables.h"

namespace fake_game {

// Null goes back to PELLAM's tables. The tables must outlive their use.
void use_sound_tables(const GameSoundTables* tables);

}  // namespace fake_game
