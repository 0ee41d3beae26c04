// What the program's top level, its ROM services and its text helpers call of
// the routines not written yet: the other game routines, the port layer's
// hooks and words, and the shell. Each placeholder (program_seam.cpp) does
// nothing, or the least that keeps the flow going, and goes when its routine
// is written; the shell's calls keep the shell's own names and signatures so
// that their callers stay as they are once the module links the shell.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
extern int restart_request;     // 255: the play has ended, the next pass restarts
extern int restart_mark;        // 255 after every restart sequence
extern int start_enabled;       // 255 lets START pulse the system input port
extern int fade_level;          // brightness of what the port draws, 0..128
extern uint16_t pad1_pressed;   // buttons newly pressed this frame (START 0x0800,
extern uint16_t pad2_pressed;   // CROSS 0x0040, CIRCLE 0x0020)
extern int game_over_wait;      // frames the game-over music holds the game-over step
extern int track_ended;         // the music stream has played its track to the end
// The vibration timers of pads 1 and 2 besides vib_timer_b, and the fifth
// pair that only the vibration entries clear.
extern int vib_timer_a[2];
extern int vib_timer_c[2];
extern int vib_timer_d[2];
extern int vib_timer_e[2];
extern uint16_t music_cue;      // 0 or 4096, set by the music hooks

// ---------------------------------------------------------------------------
// The port's hooks.

void music_frame_step();     // the music and jingle step of every frame
void music_pending_clear();  // forget the pending music step (a life was lost)
void music_hook_c();         // the remix opening track
void music_hook_k();         // the jingle that returns to the stage music
void music_hook_l();         // stage clear
void music_hook_n();         // game over
void fire_bits_update();     // the autofire step: rewrites input_sys in play
void music_hook_a();         // high-score entry made (not first)
void music_hook_b();         // the lesson's music
void music_hook_d();         // the stage intro
void music_hook_e();         // stage transition
void music_hook_f();         // stage start
void music_hook_g();         // bonus-stage transition
void music_hook_h();         // the lesson's caption
void music_hook_i();         // stage start, second request
void music_hook_j();         // bonus-stage start
void music_hook_o();         // name entry
void music_hook_p();         // a new first place
void music_state_clear();    // forget the music state words of the sound hooks
void sound_stop_all();       // stop every sequence and voice
void fade_in_step();         // fade_level + 16, at most 128 (not while restarting)
void apply_brightness();     // fade_level into the records the port draws
void save_tile_layer();      // tile cells 0xD000-0xD7FF kept at 0x8000-0x87FF
void restore_tile_layer();   // put back, scores redrawn, the tile layer rebuilt
void tile_layer_clear_alt(); // blank the converted tile layer
void input_frame_step();     // decode the pads and write the input ports
void build_display();        // build and present one picture
// Adds one 8 x 8 text record per drawn character of a text-table entry
// ("xxxyyy" position, the text, '@').
void draw_text_entry(int colour, const char* entry);
void music_hook_m();         // the hero is caught
void music_hook_q();         // the hazards come out
void music_tempo_step();     // the music's tempo step at a speed ramp
// The effect hooks: 0 pick-up, 1 throw, 2 break, 3 knock-out, 4 smash, 5 lift
// and jump, 7 extra life, 9 content, 10 collect.
void effect_hook_0();
void effect_hook_1();
void effect_hook_2();
void effect_hook_3();
void effect_hook_4();
void effect_hook_5();
void effect_hook_7();
void effect_hook_9();
void effect_hook_10();

// ---------------------------------------------------------------------------
// The shell.

int32_t cheat_is_on(int32_t cheatId);
int32_t save_content_is_dirty();
int32_t save_content_restore_block();
void recorder_note_game_end();
void recorder_note_score(int32_t player);
void recorder_note_rankscore(int32_t player);
void recorder_note_miss();
void save_content_clear();

// What the placeholders were asked, and what the shell's placeholders answer,
// so that the program's own behaviour around them can be seen.
struct ProgramSeamLog {
    int music_hook_k = 0;
    int music_hook_l = 0;
    int music_hook_n = 0;
    int music_hook_c = 0;
    int music_pending_clear = 0;
    int game_end_notes = 0;
    int score_notes = 0;
    int restore_blocks = 0;
    int music_hook_m = 0;
    int music_hook_q = 0;
    int tempo_steps = 0;
    int effect_hooks[11] = {};  // calls of effect_hook_n by n
    // The placeholders of the routines the flow calls, in the order called.
    std::vector<std::string> trace;
    // Answers of the shell's placeholders.
    int32_t cheat_0_on = 0;  // double points
    int32_t cheat_9_on = 0;
    int32_t checkpoint_dirty = 0;
};
extern ProgramSeamLog program_seam_log;

}  // namespace fennimor
