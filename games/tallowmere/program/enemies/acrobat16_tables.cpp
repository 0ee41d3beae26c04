// The acrobat's tables (acrobat16.h).
#include "games/tallowmere/program/enemies/acrobat16.h"

namespace tallowmere {

// Holds the acrobat's constant data: wait times, near decisions, offsets for a held player and
// launch speeds. The wait and decision rows each have 16 entries.
const uint8_t kAcrobatWaitTables[2][16] = {
    {8, 8, 8, 8, 8, 8, 8, 8, 30, 30, 30, 30, 30, 60, 60, 100},
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 30, 30, 30, 30},
};

// The entries are even numbers from 0 to 22. How often a value is repeated in a row is its weight,
// so changing one entry shifts the odds.
const uint8_t kAcrobatNear[2][3][16] = {
    {
        {0, 0, 2, 2, 8, 8, 10, 10, 10, 10, 10, 10, 10, 10, 12, 12},
        {0, 0, 0, 0, 0, 0, 2, 2, 4, 4, 8, 10, 12, 18, 22, 22},
        {0, 4, 4, 4, 4, 4, 6, 14, 16, 16, 18, 18, 20, 20, 22, 22},
    },
    {
        {0, 0, 0, 2, 2, 8, 8, 10, 10, 10, 10, 10, 10, 10, 12, 12},
        {0, 0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 8, 12, 18, 22, 22},
        {4, 4, 4, 4, 4, 4, 6, 14, 16, 16, 18, 18, 20, 20, 22, 22},
    },
};

const AcrobatOffset kAcrobatHolding[5] = {{64, 4}, {72, 4}, {72, 4}, {64, 4}, {68, 12}};
const AcrobatOffset kAcrobatThrowing[5] = {{47, 25}, {72, 32}, {72, 32}, {52, 24}, {56, 36}};
const int16_t kAcrobatLaunchX[4] = {512, 640, 384, 128};
const int16_t kAcrobatLaunchY[4] = {896, 1024, 1152, 640};

}  // namespace tallowmere
