// The game flow's words of the work block that the start-up and the end of
// play read. The game flow itself is a later part of the module; the test
// card (test_card.h) stands in for it until then.
#pragma once
#include <cstdint>

namespace mira2 {

// Values of play_state.
constexpr uint8_t kPlayNone = 0;       // attract and demonstrations
constexpr uint8_t kPlayRunning = 128;  // a game is running
constexpr uint8_t kPlayAllOut = 16;    // every player is out

constexpr uint8_t kGameTrue = 0x88;  // the game's "true" in flag bytes

struct GameFlowWords {
    uint8_t play_state;
    uint8_t new_high_score;  // kGameTrue once a score entered the table
    uint8_t stage_number;    // the stage being played, 0-6
};

}  // namespace mira2
