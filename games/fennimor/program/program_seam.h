// What the program's top level, its ROM services and its text helpers call of
// the routines not written yet: the other game routines, the port layer's
// hooks and words, and the shell. Each placeholder (program_seam.cpp) does
// nothing, or the least that keeps the flow going, and goes when its routine
// is written; the shell's calls keep the shell's own names and signatures so
// that their callers stay as they are once the module links the shell.
#pragma once
#include <cstdint>

namespace fennimor {

// ---------------------------------------------------------------------------
// Port words the program reads and writes.

extern uint16_t lives_setting;  // 0-3: index into the lives table (1, 2, 3, 4)
extern uint8_t remix;           // non-zero: the remixed music set
extern uint8_t score_flag;      // 1 once the top score's middle byte reaches 0x70
extern uint8_t furthest_stage;  // the settings area's furthest-stage byte
extern int vib_timer_b[2];      // the throw vibration of pads 1 and 2
extern uint8_t vib_hold;        // raised by the throw sound or a flying barrel
extern int remix_wait;          // frames left before the remix opening ends

// ---------------------------------------------------------------------------
// The port's hooks.

void music_frame_step();     // the music and jingle step of every frame
void music_pending_clear();  // forget the pending music step (a life was lost)
void music_hook_c();         // the remix opening track
void music_hook_k();         // the jingle that returns to the stage music
void music_hook_l();         // stage clear
void music_hook_n();         // game over
void fire_bits_update();     // the autofire step: rewrites input_sys in play

// ---------------------------------------------------------------------------
// Game routines.

void z80_coin_step();      // Z80 0x0D2C: coins and credits
void z80_mode_power_on();  // Z80 0x0DFC: game_mode 0
void z80_mode_attract();   // Z80 0x0EAD: game_mode 1
void z80_mode_start();     // the port's start routine: game_mode 2
// The play steps 2-4 and 6-19.
void z80_play_sequence_step(uint8_t step);
void lives_draw();         // Z80 0x5581, display command 9
void stage_number_draw();  // Z80 0x5614

// The play routines of one play frame, in their order.
void play_timers();
void hazards_step();
void pirate_release();
void sweep_step();
void special_barrels_flash();
void z80_action_trigger();
void hero_step();
void item_step();
void roamer_step();
void pirate_loop();
void contents_step();
void hit_tests();
void breaking_barrels_step();
void pirates_left_draw();

// ---------------------------------------------------------------------------
// The shell.

int32_t cheat_is_on(int32_t cheatId);
int32_t save_content_is_dirty();
int32_t save_content_restore_block();
void recorder_note_game_end();
void recorder_note_score(int32_t player);

// What the placeholders were asked, and what the shell's placeholders answer,
// so that the program's own behaviour around them can be seen.
struct ProgramSeamLog {
    int music_hook_k = 0;
    int music_hook_l = 0;
    int music_hook_n = 0;
    int music_hook_c = 0;
    int music_pending_clear = 0;
    int lives_draw = 0;
    int stage_number_draw = 0;
    int game_end_notes = 0;
    int score_notes = 0;
    int restore_blocks = 0;
    int hero_steps = 0;
    int mode_handler[3] = {0, 0, 0};
    int play_sequence_steps = 0;
    // Answers of the shell's placeholders.
    int32_t cheat_9_on = 0;
    int32_t checkpoint_dirty = 0;
};
extern ProgramSeamLog program_seam_log;

}  // namespace fennimor
