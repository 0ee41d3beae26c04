// The state of a match that the judgement keeps: the rounds played, the
// final-round rule, the winner and loser of the last round and the sides'
// match counts. The round's clock, result and flags are in the round work
// block (engine/run/run_state.h).
#pragma once
#include <cstdint>

#include "games/galvo/engine/run/round_start.h"  // kFullVitality
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

constexpr uint8_t kClockUnitFrames = 40;
constexpr int kKnockOutHitType = 253;
constexpr uint16_t kRecordCap = 999;
constexpr uint8_t kCountCap = 99;

struct MatchState {
    int16_t round_index;  // rounds played
    uint8_t final_round;
    uint8_t winner_character, loser_character;
    uint8_t winner_is_player, loser_is_player;
    uint8_t winner_side, loser_side;
    uint8_t round_lost;    // a computer opponent won a round in this game
    uint8_t ending;        // the last opponent was beaten: the ending follows
    uint8_t draw_timeout;  // four drawn rounds sent the player to the continue screen
    uint8_t beaten8_mark;  // character 8 was beaten once in a two-player game
    uint8_t loser_colour;
    // The side that goes to the continue screen, with its character and colour.
    uint8_t continue_side, continue_character, continue_colour;
    // Per side: matches won and the winning streak (99 at most).
    uint8_t matches_won[2];
    uint8_t win_streak[2];
};
extern MatchState match_state;

// The 16-bit clock word: the unit counter and the clock together.
inline uint16_t round_clock_word() {
    return static_cast<uint16_t>(round_work.clock_ticks | round_work.round_clock << 8);
}

// Raised when the run's stage order is done (no vibration from then on).
extern uint8_t ending_flag;

}  // namespace galvo
