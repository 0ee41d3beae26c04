// The play sequence (game mode 2, phase 1; also the demonstration game):
// the start of a game, the loading of a section, the play frames, game over
// and the end of a loop through all sections with its bonus. A checkpoint
// held by the save content is resumed at its section's resume position.
#pragma once
#include <cstdint>

namespace pellam {

// High byte of camera_x at which a resumed section starts.
extern const uint8_t section_resume_scroll[26];

// True when the game starting now resumes a stored checkpoint: the save
// content holds one, a player (not the demonstration) plays, and the game is
// not a wireless one, whose consoles must all start from the same state.
bool checkpoint_resumes();

// By game_state (flow table of the play phase).
void tr_play_start();        // 0, by game_step
void tr_play_stage_setup();  // 1, by game_substate
void tr_play_stage();        // 2, by game_substate
void tr_play_game_over();    // 3
void tr_play_loop_end();     // 4, by game_substate

void tr_play_start_texts();
void tr_play_start_setup();
void tr_game_setup();

void tr_stage_load_step();
void tr_stage_load();
void tr_stage_clear_a();
void tr_stage_clear_b();
void tr_stage_clear_c();
void tr_stage_clear_d();
void tr_stage_go();

void tr_play_frame();
void tr_game_over_music();
void tr_game_over_wait();

void tr_loop_end_first();
void tr_loop_end_frame();
void tr_loop_end_clear();
void tr_loop_end_bonus();
void tr_loop_bonus_animate();
void tr_loop_bonus_award();
void tr_loop_bonus_done();

// The cells of the stage, the sections, the play sequence, the stage script,
// the music and the score commands to 0, as the arcade program's clear of its
// work RAM leaves them: at the start of a wireless game, where both consoles
// must begin from the same state.
void play_cells_clear();

// Both crafts placed for the start of a section (also the demonstration).
void tr_crafts_setup();
// The current section's terrain block (terrain_start) into terrain_ring.
void tr_terrain_copy();
// The first byte of count2 records of 52 (56) bytes from x set to 0.
void tr_records_clear();
void tr_records_clear_56();

}  // namespace pellam
