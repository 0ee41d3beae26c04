// The game flow and the attract cycle: the START watcher in slot 6 and the
// state task of the moment in slot 0 (attract, game start and set-up, the
// stage start, the player's miss, game over, continue and the ending; the
// play itself is the player task). A state ends by task_replace into the next
// one; the miss kills slot 0 and starts it again at its own entry.
#pragma once
#include <cstdint>

namespace vantrel {

// play_flags (core/main.h) bit 7: a real game is played.
constexpr uint8_t kInPlay = 0x80;

// Bit 0 player 1 still has a game, bit 1 player 2; bit 7 while the state task
// runs a game or the attract cycle.
extern uint8_t players_in_game;
// 1 (player 2 is never reached).
extern uint8_t current_player;
// Bit 0 the score is player 2's; 1 the first extra ship given; 4 continuing;
// 5 the next stage starts airborne; 7 the score reached the top score.
extern uint8_t player_flags;
extern uint8_t player2_flags;
// Ships left, the one in play included.
extern uint8_t lives;
// 0-31; 32 when the game is complete.
extern uint8_t stage_index;
extern uint8_t start_stage;
// 1 once the attract cycle has drawn its first screen; 0 at every pass.
extern uint8_t title_ready;
extern uint32_t start_held;
extern uint8_t ending_seen;
// Stages flown in this game, shown by the HUD.
extern uint8_t stage_counter;
extern const uint8_t* demo_script;
extern const uint8_t* demo_start;
extern uint8_t demo_count;
extern uint8_t demo_input;
// Attract cycles run (bit 0 picks the title or the high-score table); 0 at
// every pass.
extern uint8_t attract_count;
extern uint8_t title_animation_count;
// The game flow's frame counter, raised every frame.
extern uint8_t frame_counter;
// Bit 0 the tally is done; 1 the escorts have landed; 7 the stage advanced.
extern uint8_t stage_end_flags;
// The two 8-byte per-game counters.
extern uint8_t game_counters[2][8];
// The game level 0-3, bits 6-5 of the second option byte, taken at every
// stage start.
extern uint8_t game_level;
// 1 while the stage intro message task runs.
extern uint8_t intro_running;

constexpr uint8_t kTallyDone = 0x01, kEscortsLanded = 0x02, kStageAdvanced = 0x80;

// Lives by the lives setting (options_byte bits 7-6).
uint8_t lives_from_table();

[[noreturn]] void game_flow_task();
[[noreturn]] void attract_reset();
[[noreturn]] void attract_cycle();
[[noreturn]] void game_start();
[[noreturn]] void game_setup();
[[noreturn]] void game_resume();
[[noreturn]] void stage_start();
[[noreturn]] void stage_start_after_clear();
[[noreturn]] void player_miss();
[[noreturn]] void game_over();
[[noreturn]] void continue_screen();
[[noreturn]] void ending();
// Run inside the player task after the landing.
[[noreturn]] void stage_clear();
[[noreturn]] void title_blink_task();
[[noreturn]] void stage_intro_task();

// sound_request only while a game is played: the demo is silent.
void play_sound(int32_t n);
uint8_t demo_next_input();
// The demo script of this cycle, its first pair taken (and used twice).
void demo_begin(const uint8_t* script);
void player_reset(int which);
// The powered shot a reset gives: 0x80 with cheat 1 on during a game, else 0.
uint8_t powered_shot_from_cheat();
void reset_stage_state();
// A game's screens start afresh: the scroll stopped, the random pool's task
// (slot 12) started again, the stage state, the sprites, the fixed frame,
// the play tasks killed, the text layer cleared.
void play_screen_reset();

}  // namespace vantrel
