// Placeholders for what the program calls and is not written yet. Each does
// nothing but note the call, except where noted; each goes when its routine,
// the port or the shell's link comes.
#include "games/fennimor/program/program_seam.h"

#include <cstring>

#include "games/fennimor/program/flow/demo_play.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

ProgramSeamLog program_seam_log;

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

namespace {

void note(const char* name) { program_seam_log.trace.emplace_back(name); }

}  // namespace

void music_frame_step() {}
void music_pending_clear() { ++program_seam_log.music_pending_clear; }
void music_hook_c() { ++program_seam_log.music_hook_c; }
void music_hook_k() { ++program_seam_log.music_hook_k; }
void music_hook_l() { ++program_seam_log.music_hook_l; }
void music_hook_n() { ++program_seam_log.music_hook_n; }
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
    if (restart_request != 0 || fade_level == 128) return;
    fade_level = fade_level + 16 > 128 ? 128 : fade_level + 16;
}
void apply_brightness() { note("apply_brightness"); }
// The tile cells' side of the pair; the port's tile layer is its own.
void save_tile_layer() {
    note("save_tile_layer");
    std::memcpy(&Z80Memory.bytes[0x8000], &Z80Memory.bytes[kZ80TileCodes], 0x800);
}
void restore_tile_layer() {
    note("restore_tile_layer");
    std::memcpy(&Z80Memory.bytes[kZ80TileCodes], &Z80Memory.bytes[0x8000], 0x800);
}
void tile_layer_clear_alt() { note("tile_layer_clear_alt"); }
void input_frame_step() { note("input_frame_step"); }
void build_display() { note("build_display"); }
void draw_text_entry(int colour, const char* entry) {
    program_seam_log.trace.push_back("draw_text_entry " + std::to_string(colour) + " " + entry);
}

void play_timers() { note("play_timers"); }
void hazards_step() { note("hazards_step"); }
void sweep_step() { note("sweep_step"); }
void hero_step() {
    ++program_seam_log.hero_steps;
    note("hero_step");
}
void item_step() { note("item_step"); }
void roamer_step() { note("roamer_step"); }
void pirate_loop() { note("pirate_loop"); }
void contents_step() { note("contents_step"); }
void hit_tests() { note("hit_tests"); }

void hero_pose() { note("hero_pose"); }
void z80_thrown_barrels_step() { note("z80_thrown_barrels_step"); }
void barrel_launch() { note("barrel_launch"); }
void barrel_pickup() { note("barrel_pickup"); }
void pirate_walk_pose() { note("pirate_walk_pose"); }
void pirate_other_state() { note("pirate_other_state"); }
void roamer_pose() { note("roamer_pose"); }
void roamer_carried_pose() { note("roamer_carried_pose"); }
void roamer_pose_pairs() { note("roamer_pose_pairs"); }
void stage_params_load() { note("stage_params_load"); }
void item_setup() { note("item_setup"); }
void deck_build() { note("deck_build"); }
void deck_build_attract() { note("deck_build_attract"); }
void special_barrels_setup() { note("special_barrels_setup"); }
void hide_pirates() { note("hide_pirates"); }
void deck_draw_all() { note("deck_draw_all"); }
void deck_draw_floor() { note("deck_draw_floor"); }
void deck_draw_cells() { note("deck_draw_cells"); }
void deck_draw_frame() { note("deck_draw_frame"); }
void sweep_setup() { note("sweep_setup"); }
void hatches_close() { note("hatches_close"); }
// The player in play at its start place; in the attract the demo's inputs
// start (the least the demonstration needs).
void z80_player_setup() {
    note("z80_player_setup");
    if (Z80Memory[kGameMode] == 1) z80_demo_input_setup();
    Z80Memory[kSpriteTable + 8 + 3] = 0x78;
    Z80Memory[kSpriteTable + 8 + 2] = 0x88;
    Z80Memory[kPlayerObject] = 0xFF;
}
// The record's cell from D = Y, E = X.
void sprite_to_cell() {
    note("sprite_to_cell");
    Z80Memory[static_cast<uint16_t>(Z80Regs.IX + 6)] =
        static_cast<uint8_t>(((Z80Regs.E - 0x28) & 0xF0) + (static_cast<uint8_t>(Z80Regs.D - 8) >> 4));
}
// The sprite on the record's cell.
void cell_to_sprite() {
    note("cell_to_sprite");
    const uint8_t cell = Z80Memory[static_cast<uint16_t>(Z80Regs.IX + 6)];
    Z80Memory[static_cast<uint16_t>(Z80Regs.IY + 3)] = static_cast<uint8_t>((cell & 0x0F) * 16 + 8);
    Z80Memory[static_cast<uint16_t>(Z80Regs.IY + 2)] = static_cast<uint8_t>((cell & 0xF0) + 0x28);
}
// Draws from a queue the tests fill; 0 once it is empty.
void random() {
    note("random");
    auto& q = program_seam_log.random_values;
    Z80Regs.A = 0;
    if (!q.empty()) {
        Z80Regs.A = q.front();
        q.erase(q.begin());
    }
}
void random_seed() {
    note("random_seed");
    std::memcpy(&Z80Memory.bytes[kResetCopyTarget], &Z80Memory.bytes[kRomResetCopy], kResetCopyBytes);
}
void special_flash_restart() {
    note("special_flash_restart");
    Z80Memory[0xE0B3] = 0x20;
    Z80Memory[0xE0B2] = 0x80;
}

int32_t cheat_is_on(int32_t cheatId) { return cheatId == 9 ? program_seam_log.cheat_9_on : 0; }
int32_t save_content_is_dirty() { return program_seam_log.checkpoint_dirty; }
int32_t save_content_restore_block() {
    ++program_seam_log.restore_blocks;
    return 0;
}
void recorder_note_game_end() { ++program_seam_log.game_end_notes; }
void recorder_note_score(int32_t) { ++program_seam_log.score_notes; }
void recorder_note_rankscore(int32_t player) { note(player == 0 ? "recorder_note_rankscore 0" : "recorder_note_rankscore 1"); }
void recorder_note_miss() { note("recorder_note_miss"); }
void save_content_clear() {
    note("save_content_clear");
    program_seam_log.checkpoint_dirty = 0;
}

}  // namespace fennimor
