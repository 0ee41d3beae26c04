// Placeholders for what the top level calls and is not written yet. Each does
// nothing but note the call, except where noted; each goes when its routine,
// the port or the shell's link comes.
#include "games/fennimor/program/program_seam.h"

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

void music_frame_step() {}
void music_pending_clear() { ++program_seam_log.music_pending_clear; }
void music_hook_c() { ++program_seam_log.music_hook_c; }
void music_hook_k() { ++program_seam_log.music_hook_k; }
void music_hook_l() { ++program_seam_log.music_hook_l; }
void music_hook_n() { ++program_seam_log.music_hook_n; }
void fire_bits_update() {}

void z80_coin_step() {}
void z80_mode_power_on() { ++program_seam_log.mode_handler[0]; }
void z80_mode_attract() { ++program_seam_log.mode_handler[1]; }
void z80_mode_start() { ++program_seam_log.mode_handler[2]; }

// The stage intro, the saved stage's return and the stage set-up go straight
// on, so that a started game reaches its play frames; the other steps wait.
void z80_play_sequence_step(uint8_t step) {
    ++program_seam_log.play_sequence_steps;
    if (step == 2 || step == 3 || step == 4 || step == 18) {
        Z80Memory[kGameSubstate] = static_cast<uint8_t>(step + 1);
    } else if (step == 19) {
        Z80Memory[kGameSubstate] = 5;
    }
}
void lives_draw() { ++program_seam_log.lives_draw; }
void stage_number_draw() { ++program_seam_log.stage_number_draw; }

void play_timers() {}
void hazards_step() {}
void pirate_release() {}
void sweep_step() {}
void special_barrels_flash() {}
void z80_action_trigger() {}
void hero_step() { ++program_seam_log.hero_steps; }
void item_step() {}
void roamer_step() {}
void pirate_loop() {}
void contents_step() {}
void hit_tests() {}
void breaking_barrels_step() {}
void pirates_left_draw() {}

int32_t cheat_is_on(int32_t cheatId) { return cheatId == 9 ? program_seam_log.cheat_9_on : 0; }
int32_t save_content_is_dirty() { return program_seam_log.checkpoint_dirty; }
int32_t save_content_restore_block() {
    ++program_seam_log.restore_blocks;
    return 0;
}
void recorder_note_game_end() { ++program_seam_log.game_end_notes; }
void recorder_note_score(int32_t) { ++program_seam_log.score_notes; }

}  // namespace fennimor
