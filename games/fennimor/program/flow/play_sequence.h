// The play mode's sequence steps besides the new game (0), the player start
// (1) and the play frame (5), which the top level runs itself:
//
//    2, 18     the stage intro (18 first waits out the remix opening)
//    3         the saved stage back into deck_map
//    4, 19     the stage set-up
//    6         the stage end: the next stage's index, number and bonus
//    7, 12-15  the stage transition with the checkpoint save
//    8-11      game over, the high-score placing and name entry
//   16, 17     the first turn's lesson
//   20         the remix opening's wait
//
// and the pieces they share:
//
//   z80_scene_tick        Z80 0x13A5  scene_timer - 1; at 0: scene_timer = C,
//                                     scene_step + 1, and the calling step
//                                     ends for this frame (scene_tick_ended)
//   z80_scene_next        Z80 0x13AC  scene_step + 1 (also Z80 0x2114)
//   z80_scene_end         Z80 0x210E  scene_step = 0xFF: the scene is over
//   z80_clear_objects     Z80 0x13B1  frees the 22 object slots
//   z80_draw_stage_blocks Z80 0x13DA  a block (command 17) on every deck cell
//                                     holding 0x10-0xBF
//   z80_find_score_place  Z80 0x17C0  score_place of the current score
//   z80_insert_high_score Z80 0x1721  the score and entered name at that place
//   z80_end_turn          Z80 0x1787  the game is over: back to the attract
#pragma once
#include <cstdint>

namespace fennimor {

void z80_play_sequence_step(uint8_t step);

void z80_scene_tick();
void z80_scene_next();
void z80_scene_end();
void z80_clear_objects();
void z80_draw_stage_blocks();
void z80_find_score_place();
void z80_insert_high_score();
void z80_end_turn();

// 255 when the last z80_scene_tick ended its caller's step for the frame.
extern uint8_t scene_tick_ended;

// The frames the port holds the intro's picture after the arcade program's
// last intro step (set to 50 by that step; 0 at load).
extern int32_t intro_pause;

// The steps (stage_steps.cpp, game_over.cpp).
void z80_stage_intro();         // steps 2 and 18
void z80_stage_back();          // step 3
void z80_stage_setup();         // step 4
void z80_stage_end();           // step 6
void z80_stage_transition();    // steps 7 and 12-15
void z80_game_over();           // step 8
void z80_ranking_setup();       // step 9
void z80_ranking_entry();       // step 10
void z80_ranking_shown();       // step 11
void z80_lesson_step();         // step 16
void z80_lesson_done();         // step 17
void z80_first_intro();         // step 18
void z80_first_setup();         // step 19
void z80_remix_opening_wait();  // step 20

}  // namespace fennimor
