// Placeholders for what the program calls and is not written yet. Each does
// nothing but note the call, except where noted; each goes when its routine,
// the port or the shell's link comes.
#include "games/fennimor/program/program_seam.h"

#include <cstring>

#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

// Defines the shared words of the seam and its placeholder routines, most of which leave a mark in
// program_seam_log. Some raise a counter there, while others append their name to trace, which
// keeps the order of the calls. A few do more: fade_in_step moves fade_level, and the two tile
// layer routines copy video cells to 0x8000 and back. The shell's questions are answered from
// fields of the same log, so an answer has to be set there before the program asks. Nothing here
// empties the log, so counts and trace grow across restarts.
ProgramSeamLog program_seam_log;

// Index 2 is the third entry of the lives table, so the start value means 3 lives.
uint16_t lives_setting = 2;
uint8_t remix = 0;
uint8_t score_flag = 0;
uint8_t furthest_stage = 0;
int vib_timer_b[2] = {0, 0};
uint8_t vib_hold = 0;
int remix_wait = 0;
int restart_request = 0;
int restart_mark = 0;
int start_enabled = 0;
int fade_level = 0;
uint16_t pad1_pressed = 0;
uint16_t pad2_pressed = 0;
int game_over_wait = 0;
int track_ended = 0;
int vib_timer_a[2] = {0, 0};
int vib_timer_c[2] = {0, 0};
int vib_timer_d[2] = {0, 0};
int vib_timer_e[2] = {0, 0};
uint16_t music_cue = 0;

namespace {

void note(const char* name) { program_seam_log.trace.emplace_back(name); }

}  // namespace

void music_frame_step() {}
void music_pending_clear() { ++program_seam_log.music_pending_clear; }
void music_hook_c() { ++program_seam_log.music_hook_c; }
void music_hook_k() { ++program_seam_log.music_hook_k; }
void music_hook_l() { ++program_seam_log.music_hook_l; }
void music_hook_n() { ++program_seam_log.music_hook_n; }
// z80_vblank_work calls this between taking the direction histories and the button histories;
// while it is empty, kInputSys keeps the value just read from the port.
void fire_bits_update() {}
void music_hook_a() { note("music_hook_a"); }
void music_hook_b() { note("music_hook_b"); }
void music_hook_d() { note("music_hook_d"); }
void music_hook_e() { note("music_hook_e"); }
void music_hook_f() { note("music_hook_f"); }
void music_hook_g() { note("music_hook_g"); }
void music_hook_h() { note("music_hook_h"); }
void music_hook_i() { note("music_hook_i"); }
void music_hook_j() { note("music_hook_j"); }
void music_hook_o() { note("music_hook_o"); }
void music_hook_p() { note("music_hook_p"); }
void music_state_clear() { note("music_state_clear"); }
void sound_stop_all() { note("sound_stop_all"); }
// The fade-in's steps, so that the attract's credit check can pass.
void fade_in_step() {
    // A pending restart freezes the level where it stands, and 128 is the end of the fade.
    if (restart_request != 0 || fade_level == 128) return;
    // From 0 the level reaches 128 in eight calls; a level of 120 would give 136 and is held at
    // 128.
    fade_level = fade_level + 16 > 128 ? 128 : fade_level + 16;
}
void apply_brightness() { note("apply_brightness"); }
// The tile cells' side of the pair; the port's tile layer is its own.
void save_tile_layer() {
    note("save_tile_layer");
    // 0x800 bytes take in both the codes at 0xD000-0xD3FF and their colours at 0xD400-0xD7FF.
    // There is one save area, so a second save replaces the first.
    std::memcpy(&Z80Memory.bytes[0x8000], &Z80Memory.bytes[kZ80TileCodes], 0x800);
}
void restore_tile_layer() {
    note("restore_tile_layer");
    // Copies back whatever lies at 0x8000, so save_tile_layer must have run before.
    std::memcpy(&Z80Memory.bytes[kZ80TileCodes], &Z80Memory.bytes[0x8000], 0x800);
}
void tile_layer_clear_alt() { note("tile_layer_clear_alt"); }
void input_frame_step() { note("input_frame_step"); }
void build_display() { note("build_display"); }
void draw_text_entry(int colour, const char* entry) {
    // The entry is logged whole, with its position digits and its '@': colour 3 and "010020HI@"
    // give "draw_text_entry 3 010020HI@". It must end in a null character, as the string append
    // reads up to one.
    program_seam_log.trace.push_back("draw_text_entry " + std::to_string(colour) + " " + entry);
}

void music_hook_m() { ++program_seam_log.music_hook_m; }
void music_hook_q() { ++program_seam_log.music_hook_q; }
void music_tempo_step() { ++program_seam_log.tempo_steps; }
// The array is indexed by hook number, so slots 6 and 8, which have no hook, stay 0.
void effect_hook_0() { ++program_seam_log.effect_hooks[0]; }
void effect_hook_1() { ++program_seam_log.effect_hooks[1]; }
void effect_hook_2() { ++program_seam_log.effect_hooks[2]; }
void effect_hook_3() { ++program_seam_log.effect_hooks[3]; }
void effect_hook_4() { ++program_seam_log.effect_hooks[4]; }
void effect_hook_5() { ++program_seam_log.effect_hooks[5]; }
void effect_hook_7() { ++program_seam_log.effect_hooks[7]; }
void effect_hook_9() { ++program_seam_log.effect_hooks[9]; }
void effect_hook_10() { ++program_seam_log.effect_hooks[10]; }

int32_t cheat_is_on(int32_t cheatId) {
    if (cheatId == 0) return program_seam_log.cheat_0_on;
    // Ids other than 0 and 9 are answered as off.
    return cheatId == 9 ? program_seam_log.cheat_9_on : 0;
}
int32_t save_content_is_dirty() { return program_seam_log.checkpoint_dirty; }
int32_t save_content_restore_block() {
    ++program_seam_log.restore_blocks;
    return 0;
}
void recorder_note_game_end() { ++program_seam_log.game_end_notes; }
void recorder_note_score(int32_t) { ++program_seam_log.score_notes; }
// Any player number other than 0 is noted as 1.
void recorder_note_rankscore(int32_t player) { note(player == 0 ? "recorder_note_rankscore 0" : "recorder_note_rankscore 1"); }
void recorder_note_miss() { note("recorder_note_miss"); }
void save_content_clear() {
    note("save_content_clear");
    // From here save_content_is_dirty answers 0 until the field is set again.
    program_seam_log.checkpoint_dirty = 0;
}

}  // namespace fennimor
