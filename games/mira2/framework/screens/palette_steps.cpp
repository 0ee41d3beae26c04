/*
 * Works directly on palette_memory, where a colour's top four bits are its brightness level and
 * the low twelve its colour.
 */
#include "games/mira2/framework/screens/palette_steps.h"

#include "games/mira2/framework/palettes/palettes.h"

namespace mira2 {

uint16_t* bank_palette(int32_t bank, int32_t palette) { return &palette_memory[bank & 3][(palette & 31) * 16]; }

void colours_step(uint16_t* colours, int32_t count, int32_t by) {
    // Nothing clamps the level: 0x3ABC stepped by -1 gives 0x2ABC, but 0x0ABC wraps to 0xFABC, so
    // callers count their steps.
    for (int32_t i = 0; i < count; ++i) colours[i] = static_cast<uint16_t>(colours[i] + by * 0x1000);
}

void colours_level(uint16_t* colours, int32_t count, int32_t level) {
    for (int32_t i = 0; i < count; ++i) colours[i] = static_cast<uint16_t>((colours[i] & 0x0FFF) | (level & 15) << 12);
}

void banks_step_down(uint32_t banks) {
    for (int32_t bank = 0; bank < 4; ++bank) {
        if ((banks >> bank & 1) == 0) continue;
        colours_step(palette_memory[bank], kBankColours, -1);
        palette_changed[bank] = 1;
    }
}

}  // namespace mira2
