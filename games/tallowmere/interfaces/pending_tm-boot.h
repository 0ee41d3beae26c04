// What this tree needs of the module's start-up and data branch until it is
// merged: the module's sound tables for the shell (the music file and the
// effect bank its data writer puts on the test disc).
#pragma once

#include "shell/platform/sound/game_sound_tables.h"
