// The arcade run's state (stage order, special stages, forced stage, the
// computer's difficulty counter) and the two work blocks of a run and of a
// round. Each is one fixed instance.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"

namespace galvo {

constexpr int kOrderEntries = 16;
constexpr int16_t kOrderEnd = 16;  // marks the end of an order; a stage of 16 ends the run

// The stage-order work area: the working order first (a negative entry is
// skipped; the select marks beaten opponents -1), then the untouched copy.
struct StageOrderArea {
    int16_t work[kOrderEntries];
    int16_t kept[kOrderEntries];
    uint8_t rest[64];
};
static_assert(sizeof(StageOrderArea) == 128);

struct RunStateFields {
    uint16_t stage;          // current stage: 0-11 the characters', 12-14 special
    int16_t order_position;  // position in the stage order
    uint8_t special_stage;   // the current stage is a special stage
    uint8_t wins;            // opponents beaten in the run
    uint8_t special_index;   // special stages entered so far
    uint8_t stage8_reached;  // the run has reached the final stage
    int16_t previous_stage;  // the stage the final (or a special) stage came from
    uint8_t stage_fixed;     // the next stage is the forced one
    uint8_t order_index;     // the chosen order, 0-7
    int16_t forced_stage;
    console::Ref32<const uint8_t> order;  // the chosen order in the program's data
    StageOrderArea order_area;
    uint8_t beaten[12];      // one byte per character 0-11: beaten in this run
    int8_t matches_won;
    int8_t further_a;        // kept by the checkpoint only
    int8_t further_b;        // kept by the checkpoint only
    uint8_t fight_byte;
    int16_t defeat_count;    // 0-15, wraps
    int16_t skip_latch;
    uint8_t carry;           // the sides' level choices outlive the game start
    uint8_t player_side;     // the side the player plays, 0 or 1
    uint8_t loss_toggle;     // halving toggle of the continue penalty
    uint8_t max_difficulty;  // the computer fights at its strongest
    // The computer's difficulty: a points counter and the band it is held in.
    int16_t points;
    int16_t band_low, band_high;
    int16_t cpu_level_global;  // the computer level: points / 8, 0-31
    uint16_t band_row;         // the run's progress: rows 0-3, 4 for all later values
    uint16_t fast_play_timer;
    uint16_t loss_count;       // continues after lost matches
};

struct RunState : RunStateFields {
    uint8_t rest[388 - sizeof(RunStateFields)];
};
static_assert(sizeof(RunState) == 388);

// Cleared at every round start.
struct RoundWorkFields {
    int8_t round_winner;     // 0 undecided, 1 side 0 won, 2 side 1 won, -1 draw
    uint8_t round_clock;     // the round's remaining time, 0-99; with clock_ticks 0 too there is no clock
    uint16_t attack_presses; // the human side's new attack presses
    uint16_t chain_count;    // raised by the battle engine
    uint16_t attack_counter; // attack starts of pad-driven fighters (the difficulty's attack tally)
    uint16_t hit_tally;      // raised when a hit lands
    // The round judgement's bytes.
    uint8_t clock_ticks;    // frames left of the current clock unit (40)
    uint8_t round_settled;  // both sides have finished their end-of-round actions
    int8_t draw_kind;       // 1 time-over draw, -1 double knock-out or both below 0
    uint8_t time_over;      // the clock ran out, or a special stage ended
    uint8_t stage_cleared;  // a special stage's target was met
    uint8_t blink_state;    // 0 steady, 1 and 2 the two attributes of the clock's blink
    uint8_t blink_timer;
};
struct RoundWork : RoundWorkFields {
    uint8_t rest[128 - sizeof(RoundWorkFields)];
};
static_assert(sizeof(RoundWork) == 128);

// Cleared at the start of a run and of a game.
struct RunWorkFields {
    uint8_t lost;        // the player lost the round
    uint8_t draw_count;  // rounds without a winner, 0-9
};
struct RunWork : RunWorkFields {
    uint8_t rest[212 - sizeof(RunWorkFields)];
};
static_assert(sizeof(RunWork) == 212);

// What each side keeps of the run beside its fighter record.
struct SideRunBytes {
    uint8_t carry_over;
    uint8_t level_choice;      // two-player rounds: the sides' choices differ -> a spread
    uint8_t other_character;   // the opponent's character at the game start
    uint8_t reserved;
    int32_t start_x, start_y;  // 16.16 position at the round start
};

extern RunState run_state;
extern RoundWork round_work;
extern RunWork run_work;
extern SideRunBytes side_run[2];

// Bytes of the engine's global block.
extern uint8_t players_byte;     // bit 0 side 0 plays, bit 1 side 1 plays; 3 two players
extern uint8_t run_last_stage;   // the run is at its last stage
// The no-damage byte of exhibition fights. Set, the fighters' activation
// gives both vitality 1, and the first blow that lands knocks a fighter out
// (no hit spares an exhibition): the demonstration would end at its first
// blow and training would leave its player knocked out by the dummy's
// playback. Nothing sets it: the demonstration, the credits' fights and
// training fight at full vitality.
extern uint8_t no_damage;
extern uint8_t run_counter;      // runs started, counting 0-15
extern uint8_t round_bytes[3];   // the three bytes every round start clears
extern uint8_t game_start_byte;  // the byte every game start clears
extern uint8_t no_cpu_throw;     // computer sides may not throw
extern uint8_t alt_stun_set;     // the alternate stun set of the GALVO rules is in force
extern uint8_t stage_work_flag;  // the stage-work clear sets it to 1
extern uint8_t game_task_latch;  // the game task's latch, cleared by its restart
extern uint8_t fighter_order;    // the frame draw's fighter order (1: side 1 drawn first)
// No score is counted in the last possible round of a match (round index + 1
// = twice the rounds to win; rules editions 1 and 2 only): set by every round
// start.
extern uint8_t score_off;

}  // namespace galvo
