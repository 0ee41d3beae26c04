// The module's sound tables for the shell (../data/sound_tables.h).
#include "games/fennimor/data/sound_tables.h"

const GameSoundTables& game_sound_tables() { return fennimor::sound_tables(); }
