// Wave tables a test puts in force in place of the game's (null puts the
// game's back); returns the ones replaced (null for the game's). The test
// programs are linked with wave_tables wrapped (games/mira2/CMakeLists.txt):
// the lookups read the test's tables while they are in force.
#pragma once

#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

const WaveTables* wave_tables_use(const WaveTables* tables);

}  // namespace mira2
