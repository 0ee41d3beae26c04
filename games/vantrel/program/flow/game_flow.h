// The game flow and the attract cycle: the START watcher in slot 6 and the
// state task of the moment in slot 0.
#pragma once
#include <cstdint>

namespace vantrel {

// play_flags (core/main.h) bit 7: a real game is played.
constexpr uint8_t kInPlay = 0x80;

// Attract cycles run (bit 0 picks the title or the high-score table); 0 at
// every pass.
extern uint8_t attract_count;
// 1 once the attract cycle has drawn its first screen; 0 at every pass.
extern uint8_t title_ready;
// Bit 0 player 1 still has a game, bit 1 player 2; bit 7 while the state task
// runs a game or the attract cycle.
extern uint8_t players_in_game;
// 1 (player 2 is never reached).
extern uint8_t current_player;
// Bit 0 the score is player 2's; 1 the first extra ship given; 4 continuing;
// 5 the next stage starts airborne; 7 the score reached the top score.
extern uint8_t player_flags;
// Ships left, the one in play included.
extern uint8_t lives;
// 0-31; 32 when the game is complete.
extern uint8_t stage_index;
// Stages flown in this game, shown by the HUD.
extern uint8_t stage_counter;
// The game flow's frame counter, raised every frame.
extern uint8_t frame_counter;
// The game level 0-3, bits 6-5 of the second option byte, taken at every
// stage start.
extern uint8_t game_level;

// Task entry, slot 6 (started by main); never returns.
void game_flow_task();
// The state entry of slot 0 after the last stage (or the score's stop).
[[noreturn]] void ending();
// sound_request only while a game is played: the demo is silent.
void play_sound(int32_t n);
// The demo's input for this frame.
uint8_t demo_next_input();
// The state entry of slot 0 after the player's ship was hit; never returns.
[[noreturn]] void player_miss();

}  // namespace vantrel
