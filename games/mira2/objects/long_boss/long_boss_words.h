// The long armoured boss's words of the work block (game_state.long_boss):
// the countdown of its death sequence and its place in the caption list.
#pragma once
#include <cstdint>

namespace mira2 {

struct LongBossWords {
    int16_t boss_death_countdown;
    uint8_t boss_caption_cursor;  // the next caption record, 0-4 (4: all shown)
};

}  // namespace mira2
