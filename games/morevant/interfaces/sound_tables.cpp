// The module's sound tables for the shell's music streamer and effect mixer
// (../data/sound_data.h).
#include "games/morevant/data/sound_data.h"
#include "shell/platform/sound/game_sound_tables.h"

const GameSoundTables& game_sound_tables() { return morevant::sound_tables(); }
