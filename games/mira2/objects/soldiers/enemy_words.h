// The enemies' words of the work block (GameState::enemies): the count of
// stuck soldiers still to be killed outright, and the turn of the explosion
// sounds. 0 at the start of a cycle of play.
#pragma once
#include <cstdint>

namespace mira2 {

struct EnemyWords {
    // While non-zero, a soldier that finds itself stuck dies at once and
    // takes one off (the stage event of the players' vehicle departure sets
    // 50; the game start and the stage flow reset it).
    int32_t stuck_kill_count;
    // Advanced by every explosion sound: even 84, odd 56.
    uint8_t explosion_sound_turn;
};

}  // namespace mira2
