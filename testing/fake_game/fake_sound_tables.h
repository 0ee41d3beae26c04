// The fake module's sound tables: title 7's music file of 22 tracks and its
// effect bank of 14 effects, laid out as the test disc holds them under the
// title's folder "PELLAM" (tools/testdisc/disc_sound.cpp writes the files), and
// the sample offsets of its sound banks. A test may hand in tables of its own
// (an effect that loops, one with a next entry, a short music file).
#pragma once
#include "shell/platform/sound/game_sound_tables.h"

namespace fake_game {

// The module's own tables: what game_sound_tables() answers unless a test
// handed in others.
const GameSoundTables& sound_tables();
// Null goes back to the module's own tables. The tables must outlive their use.
void use_sound_tables(const GameSoundTables* tables);

}  // namespace fake_game
