// The state of a round and of a match that the judgement keeps: the round
// clock, the result and its kind, the round-over and time-over flags; the
// rounds played, the final-round rule, the winner and loser of the last round
// and the sides' match counts.
#pragma once
#include <cstdint>

namespace galvo {

// Cleared at each round start.
struct RoundState {
    uint8_t clock_ticks;    // frames left of the current clock unit (40)
    uint8_t round_clock;    // 0-99; with clock_ticks 0 too there is no clock
    uint8_t round_settled;  // both sides have finished their end-of-round actions
    int8_t round_winner;    // 0 undecided, 1 side 0, 2 side 1, -1 draw
    int8_t draw_kind;       // 1 time-over draw, -1 double knock-out or both below 0
    uint8_t time_over;      // the clock ran out, or a special stage ended
    uint8_t stage_cleared;  // a special stage's target was met
    uint8_t blink_state;    // 0 steady, 1 and 2 the two attributes of the blink
    uint8_t blink_timer;
};
extern RoundState round_state;

constexpr uint8_t kClockUnitFrames = 40;
constexpr int kKnockOutHitType = 253;
constexpr int16_t kFullVitality = 144;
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
    return static_cast<uint16_t>(round_state.clock_ticks | round_state.round_clock << 8);
}

}  // namespace galvo
