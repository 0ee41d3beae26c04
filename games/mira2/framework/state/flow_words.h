// The game flow's words of the work block: the stage, the state of the game
// and of each player's game, the cut-scene and collision switches, the
// attract sequence's choices, the stage clock and the bonuses being tallied.
// All 0 at the start of a cycle of play.
#pragma once
#include <cstdint>

namespace mira2 {

// Values of play_state.
constexpr uint8_t kPlayNone = 0;       // attract and demonstrations
constexpr uint8_t kPlayRunning = 128;  // a game is running
constexpr uint8_t kPlayAllOut = 16;    // every player is out

// Values of a player's continue_state.
constexpr uint8_t kContinueNever = 0;     // never joined
constexpr uint8_t kContinueJoining = 64;  // the entry task runs
constexpr uint8_t kContinueInPlay = 128;  // placed
constexpr uint8_t kContinueWaiting = 32;  // out of energy, waiting for the continue offer
constexpr uint8_t kContinueOut = 16;      // out for good

constexpr uint8_t kGameTrue = 0x88;  // the game's "true" in flag bytes

struct GameFlowWords {
    uint8_t play_state;  // non-zero: a game runs (the variant tracks, autofire, the game's presses)
    uint8_t hiscore_changed;  // kGameTrue once a score entered the table
    uint8_t stage_number;    // the stage being played, 0-6
    uint8_t after_stage_number;  // the byte after stage_number: the player entry clears it
    uint8_t continue_state[3];
    uint8_t players_in_game;
    uint8_t stage_phase;     // 128 from game_start, 64 during stage_clear, 0 after stage_start
    uint8_t clear_pending;   // 136 while the stage-end trigger waits for the tally
    uint8_t chain_stop;      // 136 in cut scenes
    uint8_t collisions_off;  // non-zero: no hit tests (136 a boss dying, 'D' the last stage failed)
    uint8_t final_cleared;
    uint8_t interlude_busy;
    uint8_t demo_index;      // 0-2
    uint8_t skip_opening;
    uint8_t language;        // 'A'
    uint8_t two_player_only;
    uint8_t stage_time[4];   // decimal digits, thousands first
    uint8_t stage_bonus[8];
    uint8_t player_bonus[3][8];
    uint8_t best_score[3][8];

    // The attract loop's place in its sequence (what follows a demonstration).
    uint8_t attract_step;
    uint8_t interlude_mark;  // non-zero while the sixth stage's interlude texts show
    uint8_t attract_flag;    // a further flag the attract loop clears
    uint8_t start_fade;      // set while game_start fades out (the life tasks leave the panels alone)
    uint8_t game_flags3[3];  // three further flags game_start clears
    uint8_t stage_running;   // set at a stage's start; the continue count clears it
    uint8_t start_block;     // non-zero: START is not taken outside a game
    uint16_t flow_word[2];   // two flow words game_start clears
    uint16_t stage_counter;  // the stage counters: a word and 12 bytes
    uint8_t stage_counters[12];
    uint8_t stage_bytes[8];  // further bytes of a stage, cleared at its start
    uint8_t continue_digit[3];  // each player's continue count digit
    uint8_t demo_runs[3];       // the demonstration's run counters, one a player
    const uint8_t* demo_input[3];  // the players' recorded input being replayed
    uint16_t saved_heads[6];    // the interlude keeps the players' and companions' first words

    // The score task's and the initials entry's words.
    uint8_t high_score[8];      // the top score shown during play
    char name_buffers[3][4];    // three initials a player
    const uint8_t* entry_prompts[3];  // each player's prompt item while it enters initials
    uint8_t name_entry_hold;    // set while the entry must wait (the ending)
    int16_t player_stage_limits[2];  // the players' two stage limits, set at each stage start
};

}  // namespace mira2
