// The versus mode's game speed: eleven patterns of ten frames, each 1 a
// frame that runs a second engine step.
#include "games/galvo/engine/battle/versus/versus.h"

namespace galvo {

// Row n holds n ones, spread out so the extra steps do not bunch: row 3 gives 13 engine steps in
// ten frames, row 10 gives 20.
const uint8_t kVersusSpeedPattern[kVersusSpeedRows][kVersusSpeedSteps] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
    {0, 0, 1, 0, 0, 1, 0, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 0}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 1, 0, 1, 0, 1, 1}, {0, 1, 1, 1, 0, 1, 1, 1, 0, 1}, {0, 1, 1, 1, 1, 0, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 0, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

int versus_speed_row(uint8_t stored) { return stored < kVersusSpeedRows ? stored : kVersusSpeedRows - 1; }

uint8_t versus_speed_shown(uint8_t stored) {
    // Finds the highest threshold the stored value reaches; entry 0 is not tested, so anything
    // lower shows as 0.
    for (int i = 7; i > 0; --i)
        if (stored >= kVersusSpeedStored[i]) return uint8_t(i);
    return 0;
}

void versus_speed_step() {
    VersusFlow& v = versus_flow;
    // The frame's second pass lands here and leaves speed_pos alone, so the pattern counts frames,
    // not engine steps.
    if (v.second_step) {
        v.second_step = 0;
        return;
    }
    if (v.speed_pos >= kVersusSpeedSteps) v.speed_pos = 0;
    v.second_step = kVersusSpeedPattern[versus_speed_row(versus_settings.speed)][v.speed_pos];
    if (++v.speed_pos >= kVersusSpeedSteps) v.speed_pos = 0;
}

}  // namespace galvo
