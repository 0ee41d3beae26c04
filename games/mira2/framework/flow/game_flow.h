// The game flow: slot 0's routines from the start of a cycle of play to its
// end (the boot step, the attract sequence with its demonstrations, a game
// from its first stage, each stage's set-up and frame chain, the stage
// clear with its tally and interlude, the players' continues and game
// overs), and the START watcher of slot 15. Every routine is a task body or
// runs inside one and waits with the wait_frames family.
#pragma once
#include <cstdint>

#include "games/mira2/objects/frame_chain.h"
#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/framework/text/text_planes.h"

namespace mira2 {

struct InterludeRecord;

// 1 while the title screen runs: START then starts a game, and a cycle that
// ends on the shell's leave request with no game running leaves the module.
extern int32_t title_active;
// The players' START marks: the life task takes a set mark as its player's
// START and clears it. They are the entry tasks' join request words (one
// word a player), which those tasks wait on.
extern int32_t start_marks[3];
// Marks the START of players 1 to n + 1 (three at most; n below 0 marks
// player 1): every player of a wireless game whose last player number is n.
void start_marks_set_players(int32_t n);
// Set by the wireless code for a new cycle of play (the module is not left).
extern uint8_t net_cycle_restart;
// The wireless session's state word while a session is active, else 0.
int32_t net_session_state();

// Slot 0's task at the start of every cycle: the boot step, then the attract
// loop.
[[noreturn]] void game_root_task();
// The root task's boot step: the flow's words, the game level, the fixed
// palettes, the score task (slot 14) and the START watcher (slot 15).
void game_boot_step();
[[noreturn]] void attract_loop();
void opening_prepare();
// One demonstration on stage demo_index; returns when demo_next goes back.
void demo_play();
// The next demonstration: the attract loop goes on after the one that ended.
[[noreturn]] void demo_next();
// The frame chain's demo end (the players' input step returns it when a
// recording ends or a player goes out): the end of play takes slot 0 and
// hands over to demo_next; the chain ends.
ChainStep demo_end();
// Slot 0's task of a real game.
void game_start();
ChainStep stage_start();
ChainStep stage_clear();
void player_start_positions(int32_t stage);
void player_stage_reset(int32_t player);
// The stage bonus in big digits at the cell of each plane.
void bonus_digits_draw(const TextCursor* cells);
void player_bonus_draw(uint16_t attribute, const TextCursor* cells, const uint8_t* digits);
// Called from the players' life tasks once their continue_state is 32:
// 1 when the player continued, 0 when its game ended while others play on.
int32_t player1_join();
int32_t player2_join();
int32_t player3_join();
void player_name_entry(int32_t player, const uint8_t* entry_text, const uint8_t* panel_text, uint8_t* best_score,
                       TextCursor* cells);
void interlude_text_refresh();
[[noreturn]] void start_button_watcher();

// The interlude pictures' spawner (the flow's routine tables): a still
// picture object at the spawn point.
void interlude_picture_spawn(const uint8_t* record);

// Places an interlude picture's pieces: each record's spawner (by its id) at
// the record's point, up to 16 records or the end mark; a record whose id
// names no spawner places nothing.
void interlude_scene_run(const InterludeRecord* list);

}  // namespace mira2
