// The play sequence: start, section loading, play, game over, loop end.
#include "games/pellam/program/stage/play_sequence.h"

#include <algorithm>
#include <cstring>

#include "games/pellam/data/level_data.h"
#include "games/pellam/port/status_lines.h"
#include "games/pellam/program/attract/attract.h"
#include "games/pellam/program/core/collision.h"
#include "games/pellam/program/craft/craft.h"
#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/game_routines.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/stage/score_commands.h"
#include "games/pellam/program/stage/screen_commands.h"
#include "games/pellam/program/core/sound_commands.h"
#include "games/pellam/program/core/sprite_list.h"
#include "games/pellam/program/stage/stage_script.h"
#include "games/pellam/program/stage/stage_scroll.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_hooks.h"

namespace pellam {

// Runs a game from its start texts to game over or the end of a loop, as five states that each do
// one step per call. Starting leads to section loading, loading to play, and a lost game to game
// over; the loop end shows and awards a bonus, then goes back to loading at section 0. Routine
// tables are indexed by the flow levels state, substate and step, and a step moves on by raising
// its own level or calling flow_next. Screen work is queued as commands, with screen_busy set
// where a later step must wait for it through tr_screen_wait. A stored checkpoint changes setup
// and loading until tr_stage_go clears it.
const uint8_t section_resume_scroll[26] = {0x00, 0x05, 0x0A, 0x0F, 0x10, 0x13, 0x18, 0x1D, 0x22,
                                           0x23, 0x26, 0x2B, 0x30, 0x35, 0x36, 0x39, 0x3E, 0x43,
                                           0x48, 0x49, 0x4C, 0x4D, 0x50, 0x51, 0x54, 0x56};

// Asked four times on the way into a section: in tr_game_setup, tr_stage_load, tr_stage_clear_c
// and tr_stage_go. The answers have to agree, so the save content may be cleared only after the
// last of them.
bool checkpoint_resumes() {
    // A demonstration game must neither take nor clear the player's
    // checkpoint, and a wireless game resumes on no console: the other
    // console's save content need not hold the same one.
    return mem.in_play != 0 && net_session_active() == 0 && save_content_is_dirty() != 0;
}

namespace {

// Command and argument travel in a and b, so both are overwritten by each call.
void queue(uint8_t command, uint8_t argument) {
    cpu.a = command;
    cpu.b = argument;
    tr_queue_command();
}

const Routine kStartSteps[] = {tr_play_start_texts, tr_play_start_setup};
const Routine kSetupSubstates[] = {tr_stage_load_step, tr_stage_clear_a, tr_stage_clear_b,
                                   tr_stage_clear_c,   tr_stage_clear_d, tr_stage_go};
const Routine kStageSubstates[] = {tr_play_frame, tr_game_over_music, tr_game_over_wait};
const Routine kLoopEndSubstates[] = {tr_loop_end_first, tr_loop_end_clear, tr_loop_end_bonus};

// The record size is not passed: the clear routine sets the stride, so large enemies need
// tr_records_clear_56 and the ordinary object records tr_records_clear. The x and count2 of the
// caller are lost.
void clear_records(uint8_t* first, int count, Routine clear) {
    cpu.x = first;
    cpu.count2 = static_cast<uint16_t>(count);
    clear();
}

uint8_t* genrec(int n) { return generator_record(n); }

void set_camera(uint16_t x) { set_be16(mem.camera_x, x); }

// The three loop-end figures and the bonus figure: two frames, the second
// looping.
constexpr uint8_t kFigureScripts[3][7] = {
    {0x40, 0x00, 30, 0x41, 0x00, 0x80 | 30, 3},
    {0x42, 0x00, 30, 0x43, 0x00, 0x80 | 30, 3},
    {0x44, 0x00, 30, 0x45, 0x00, 0x80 | 30, 3},
};
constexpr uint8_t kBonusFigureScript[7] = {0x48, 0x00, 20, 0x49, 0x00, 0x80 | 20, 3};

uint8_t* bonus_figure() { return mem.items + 2 * kObjectRecordSize; }

void place(uint8_t* rec, uint16_t x, uint8_t y) {
    rec[obj::kState] = 1;
    set_be16(rec + obj::kX, x);
    rec[obj::kY] = y;
}

// tr_anim_step works on the record in x, so x is borrowed for the call and put back. The script
// and a zero delay must be in the record before that step.
void start_script(uint8_t* rec, const uint8_t* script) {
    set_ref_field(rec + obj::kAnim, script);
    rec[obj::kAnimDelay] = 0;
    uint8_t* const x = cpu.x;
    cpu.x = rec;
    tr_anim_step();
    cpu.x = x;
}

void print_loop_bonus(int cell) {
    cpu.x = tile_codes() + cell;
    cpu.y = mem.loop_bonus;
    cpu.b = mem.text_colour;
    tr_print_score8();
}

// The position is taken from camera_x, so the camera must be set first. The heading is written
// before tr_craft_heading_anim runs on the record, and x is restored for the caller.
void craft_in(uint8_t* craft, uint8_t* partner, uint8_t owner, uint8_t y, uint8_t* shots) {
    craft[obj::kState] = 1;
    craft[obj::kFlag3] = 0;
    craft[obj::kOwner] = owner;
    set_ref_field(craft + craft::kPartner, partner);
    set_be16(craft + obj::kAction, 0);
    set_be16(craft + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + 32));
    craft[obj::kY] = y;
    craft[obj::kHeading] = 1;
    craft[obj::kAnimDelay] = 0;
    set_ref_field(craft + craft::kShots, shots);
    craft[craft::kShotsFree] = 2;
    uint8_t* const x = cpu.x;
    cpu.x = craft;
    tr_craft_heading_anim();  // the player's heading-1 script
    cpu.x = x;
}

}  // namespace

// Puts the play variables back to their empty state. The layout and terrain references become null
// here, so tr_terrain_copy may run only after tr_stage_load has set terrain_start again.
void play_cells_clear() {
    mem.camera_x_frac = 0;
    mem.scroll_mode = mem.column_phase = mem.map_column = 0;
    mem.stage_layout = nullptr;
    mem.terrain_ptr = nullptr;
    mem.terrain_start = nullptr;
    std::memset(mem.terrain_ring, 0, sizeof mem.terrain_ring);
    mem.stage_number = mem.stage_flag = mem.stage_sections_left = 0;
    mem.hold_timer = mem.next_hold_timer = mem.stage_level = 0;
    std::memset(mem.stage_scroll_start, 0, sizeof mem.stage_scroll_start);
    mem.release_count = mem.kind10_level = 0;
    mem.tile_seq_on = mem.tile_seq_step = mem.tile_seq_left = mem.tile_seq_frame = 0;
    mem.ground_read = nullptr;
    mem.ground_write = nullptr;
    mem.stage_end_player = 0;
    mem.two_player_flag = 0;
    std::memset(mem.loop_bonus, 0, sizeof mem.loop_bonus);
    mem.loop_count = mem.lives_lock = 0;
    mem.script_delay = 0;
    mem.live_a = mem.live_b = mem.live_c = mem.live_d = mem.live_e = mem.live_f = mem.live_g = mem.live_h = mem.live_i = 0;
    mem.squad_left_b = mem.squad_left_c = mem.squad_left_e = mem.squad_left_f = mem.squad_left_g =
        mem.squad_left_h = 0;
    mem.music_state = 0;
    std::memset(mem.score_spare_a, 0, 4);
    std::memset(mem.score_spare_b, 0, 4);
    std::memset(mem.score_spare_c, 0, 4);
}

void tr_records_clear() {
    // Zeroes just the first byte of each record; the other fields keep their old values until a
    // record is filled anew.
    for (unsigned i = 0; i < cpu.count2; ++i) cpu.x[i * kObjectRecordSize] = 0;
}

void tr_records_clear_56() {
    for (unsigned i = 0; i < cpu.count2; ++i) cpu.x[i * kLargeEnemyRecordSize] = 0;
}

void tr_terrain_copy() { std::memcpy(mem.terrain_ring, mem.terrain_start.get(), kTerrainBlockBytes); }

// ---------------------------------------------------------------------------
// State 0: the start of a game.

void tr_play_start() { tr_dispatch_level(kStartSteps, kLevelStep); }

void tr_play_start_texts() {
    // True means the screen commands are still being worked off, so the step returns and is tried
    // again on the next call.
    if (tr_screen_wait()) return;
    queue(5, 0x3F);
    queue(3, 0x2C);
    if (mem.in_play) queue(0, 0);
    else queue(1, 0x1A);
    // Set after queueing, so that tr_play_start_setup waits for these texts before it sets up the
    // game.
    mem.screen_busy = 1;
    ++mem.game_step;
}

void tr_play_start_setup() {
    if (tr_screen_wait()) return;
    tr_game_setup();
    tr_sound_cmd_22();
    flow_next(kLevelState);
}

// Writes the values of a fresh game first and lets a checkpoint overwrite them afterwards;
// restoring any earlier would lose the stored values.
void tr_game_setup() {
    set_be16(mem.stage_scroll_start, 0);
    set_camera(0);
    mem.stage_number = 0;
    mem.loop_count = 0;
    mem.items_since_special = 0;
    mem.special_level = 255;
    mem.kind10_level = 0;
    const uint8_t* extend = mem.extend_table.get();
    if (extend != nullptr) {
        // The two score blocks are laid out differently: the same three bytes go to offset 4 for
        // player 1 and offset 6 for player 2.
        std::memcpy(mem.score_p1 + 4, extend, 3);  // player 1's next extra life
        std::memcpy(mem.score_p2 + 6, extend, 3);  // player 2's
    }
    mem.score_p2[0] = 0;  // extend steps
    mem.score_p2[9] = 0;
    // A demonstration runs at level 0 whatever the difficulty setting; a real game is capped at
    // kStageLevelMax.
    mem.stage_level = mem.in_play ? std::min(mem.difficulty_value, kStageLevelMax) : 0;
    mem.score_p1[8] = static_cast<uint8_t>(mem.lives_setting - 1);
    mem.score_p1[9] = static_cast<uint8_t>(mem.lives_setting - 1);
    if (checkpoint_resumes()) save_content_restore_block();
    queue(3, 0x2C);
    mem.two_player_flag = mem.two_players & 1;
    queue(12, mem.two_player_flag);
    mem.player_out[0] = 0;
    // In a one-player game player 2 counts as out from the start, which keeps the later bonus
    // steps from serving that side.
    mem.player_out[1] = mem.two_player_flag ? 0 : 1;
    if (!mem.two_player_flag) continue_state[1] = kStatusIdle;
    mem.script_delay = 4;
}

// ---------------------------------------------------------------------------
// State 1: loading a section.

void tr_play_stage_setup() { tr_dispatch_level(kSetupSubstates, kLevelSubstate); }

void tr_stage_load_step() {
    tr_stage_load();
    ++mem.game_substate;
}

// Sets up the map, camera, timers and generators for stage_number. The object records are emptied
// by the following substates, one batch per call.
void tr_stage_load() {
    tr_sound_cmd_15();
    mem.music_state = 0;
    const bool resume = checkpoint_resumes();
    // A stored section number is held to the table when restored; the
    // resume table is read within its 26 entries in any case.
    mem.stage_number = std::min(mem.stage_number, kLastSection);
    // The table gives the high byte of the camera position: section 3 resumes at 0x0F, which is
    // 0x0F00 = 3840 when the low byte is 0.
    if (resume) mem.stage_scroll_start[0] = section_resume_scroll[mem.stage_number];
    mem.camera_x[0] = mem.stage_scroll_start[0];
    mem.camera_x[1] = mem.stage_scroll_start[1];
    mem.camera_x_frac = 0;

    std::memset(mem.ground_objects, 0, sizeof mem.ground_objects);
    queue(11, mem.stage_number);
    mem.screen_busy = 1;
    queue(8, mem.stage_number);
    // Has to follow the camera setup above, since craft_in places the crafts 32 to the right of
    // camera_x.
    tr_crafts_setup();

    mem.column_phase = 8;
    mem.map_column = 0;
    mem.column_pending = 0;

    const SectionRow& row = section_row(mem.stage_number);
    mem.stage_layout = section_map_block(mem.stage_number);
    mem.terrain_ptr = section_terrain_block(mem.stage_number);
    mem.terrain_start = mem.terrain_ptr;
    tr_terrain_copy();
    // The order matters: the hold time read on an earlier load moves into hold_timer before this
    // section's value replaces it.
    mem.hold_timer = mem.next_hold_timer;
    mem.next_hold_timer = row.hold;
    mem.scroll_mode = 0;
    mem.stage_flag = row.kind;
    // The first block is already on screen, so a section of length 4 leaves 3 to come, and one of
    // length 1 leaves 0 and takes the branch below.
    mem.stage_sections_left = static_cast<uint8_t>(row.length - 1);

    if (mem.stage_sections_left == 0) {
        // A section one block long is on screen whole: the next one is
        // loaded at once, with the passed section's kind and hold time.
        mem.stage_number = mem.stage_number >= kLastSection ? 0 : static_cast<uint8_t>(mem.stage_number + 1);
        // With section 5 one block long, scroll_mode and hold_timer come from row 5, while
        // stage_flag, next_hold_timer and the layout already belong to section 6.
        mem.scroll_mode = row.kind;
        mem.hold_timer = row.hold;
        const SectionRow& next = section_row(mem.stage_number);
        // The full length this time, without the 1 taken off above, because no block of this
        // section is on screen yet.
        mem.stage_sections_left = next.length;
        mem.stage_flag = next.kind;
        mem.next_hold_timer = next.hold;
        mem.stage_layout = section_map_block(mem.stage_number);
        // terrain_ring is not copied again: it still holds the block of the section on screen,
        // while the reference already points to the next one.
        mem.terrain_ptr = section_terrain_block(mem.stage_number);
        mem.terrain_start = mem.terrain_ptr;
        if (mem.stage_number != kLastSection) {
            tr_sound_cmd_17();
            mem.music_state = 1;
        }
    }

    // Each load brings aggression back to the level of the game; formation_a reads its bits 4 and
    // 5 to pick the formation set.
    mem.aggression[0] = mem.stage_level;

    // Clears 16 bytes per record, so the references at offsets 16 and 20 stay. tr_gen_large_arm
    // and tr_gen_a_choose write them before they are read.
    for (int n = 0; n < kGenerators; ++n) std::memset(genrec(n), 0, 16);
    mem.live_a = mem.live_b = mem.live_c = mem.live_d = mem.live_e = mem.live_f = mem.live_g = mem.live_h = mem.live_i = 0;
    // On a resume these two keep their values, and tr_stage_clear_c makes the same exception for
    // ground_taken.
    if (!resume) {
        mem.ground_taken = 0;
        mem.ground_tally = 0;
    }
}

// The first of four clearing substates, which together empty the object records. Byte 0 of each
// matching generator is zeroed with its wave.
void tr_stage_clear_a() {
    clear_records(mem.wave_a, kWaveA, tr_records_clear);
    genrec(kGenA)[0] = 0;
    clear_records(mem.wave_b, kWaveB, tr_records_clear);
    genrec(kGenB)[0] = 0;
    clear_records(mem.wave_c, kWaveC, tr_records_clear);
    genrec(kGenC)[0] = 0;
    clear_records(mem.wave_d, kWaveD, tr_records_clear);
    genrec(kGenD)[0] = 0;
    clear_records(mem.wave_h, kWaveH, tr_records_clear);
    genrec(kGenH)[0] = 0;
    clear_records(mem.special_carrier, 1, tr_records_clear);
    ++mem.game_substate;
}

void tr_stage_clear_b() {
    clear_records(mem.wave_e, kWaveE, tr_records_clear);
    genrec(kGenE)[0] = 0;
    clear_records(mem.wave_g, kWaveG, tr_records_clear);
    genrec(kGenG)[0] = 0;
    clear_records(mem.wave_f, kWaveF, tr_records_clear);
    genrec(kGenF)[0] = 0;
    clear_records(mem.wave_i, kWaveI, tr_records_clear);
    genrec(kGenI)[0] = 0;
    ++mem.game_substate;
}

void tr_stage_clear_c() {
    clear_records(mem.shots_p1, kShotsPerPlayer, tr_records_clear);
    clear_records(mem.shots_p2, kShotsPerPlayer, tr_records_clear);
    clear_records(mem.large_enemies, kLargeEnemies, tr_records_clear_56);
    clear_records(mem.items, kItems, tr_records_clear);
    if (!checkpoint_resumes()) mem.ground_taken = 0;
    genrec(kGenItems)[0] = 0;
    mem.release_a[0] = 0;
    mem.release_b[0] = 0;
    ++mem.game_substate;
}

void tr_stage_clear_d() {
    clear_records(mem.large_shots, kLargeShots, tr_records_clear);
    ++mem.game_substate;
}

void tr_stage_go() {
    if (tr_screen_wait()) return;
    if (checkpoint_resumes()) {
        // The bonus is zeroed first so that the score command, called for its redraw, has nothing
        // to add.
        std::memset(mem.loop_bonus, 0, sizeof mem.loop_bonus);
        cpu.b = 0;
        tr_cmd_add_score();  // redraws the scores
        // Comes after the last use of the checkpoint, so the sections that follow load in the
        // ordinary way.
        save_content_clear();
    }
    flow_next(kLevelState);
}

void tr_crafts_setup() {
    // Player 2's record is emptied even in a one-player game, because craft_in gives player 1 a
    // reference to it as partner and its state has to show that nobody is there.
    mem.craft_p2[obj::kState] = 0;
    mem.craft_p2[obj::kFlag3] = 0;
    mem.craft_p2[obj::kOwner] = 1;
    if (mem.two_player_flag && mem.player_out[1] == 0) craft_in(mem.craft_p2, mem.craft_p1, 1, 136, mem.shots_p2);
    if (mem.player_out[0] == 0) craft_in(mem.craft_p1, mem.craft_p2, 0, 104, mem.shots_p1);
}

// ---------------------------------------------------------------------------
// State 2: play, and the music of a lost game.

void tr_play_stage() { tr_dispatch_level(kStageSubstates, kLevelSubstate); }

// Sprites are built last, so they show positions after this frame's moves and collisions. Objects
// sent by the generators are first updated and collided on the next frame. The substate is not
// advanced here.
void tr_play_frame() {
    tr_inputs_step();
    tr_objects_update();
    tr_collide_pass();
    tr_generators_frame();
    tr_sprites_build();
}

void tr_game_over_music() {
    tr_sound_cmd_16();
    tr_sound_cmd_20();
    mem.timers.game_over_timer = 4;
    ++mem.game_substate;
}

void tr_game_over_wait() {
    if (tr_tick_wait(mem.timers.game_over_timer)) flow_next(kLevelState);
}

// ---------------------------------------------------------------------------
// State 3: game over.

void tr_play_game_over() {
    mem.lives_lock = 0;
    mem.game_phase = 2;
    // Everything below the phase level starts again from zero, so the new phase begins at its
    // first state.
    flow_clear_below(kLevelPhase);
    shell_request_save();
}

// ---------------------------------------------------------------------------
// State 4: the end of a loop through all sections.

void tr_play_loop_end() { tr_dispatch_level(kLoopEndSubstates, kLevelSubstate); }

// The frame of play without tr_inputs_step: objects, collisions and generators go on, but the
// inputs are not read.
void tr_loop_end_frame() {
    tr_objects_update();
    tr_collide_pass();
    tr_generators_frame();
    tr_sprites_build();
}

void tr_loop_end_first() {
    switch (mem.game_step) {
        case 0:
            mem.game_step = 1;
            tr_loop_end_frame();
            // Step 0 runs once, so the event and the end of the game are reported a single time.
            game_event_hook(5, 1);
            recorder_note_game_end();
            break;
        case 1:
            tr_loop_end_frame();
            // Waits for the next frame count that is a multiple of 64, so the length varies: from
            // low byte 0x45 it lasts until 0x80.
            if ((mem.frame_count[1] & 0x3F) == 0) ++mem.game_step;
            break;
        default:
            flow_next(kLevelSubstate);
            break;
    }
}

void tr_loop_end_clear() {
    // Relies on flow_next having put game_step back to 0. The clearing is queued on the first
    // call, and the waiting starts with the next one.
    if (mem.game_step == 0) {
        tr_sprites_clear();
        queue(1, 0x1A);
        mem.screen_busy = 1;
        mem.game_step = 1;
        return;
    }
    if (!tr_screen_wait()) flow_next(kLevelSubstate);
}

// Steps 0 to 3 build the bonus screen one part per call and fall through to the increment at the
// end. Step 4 returns instead, because tr_loop_bonus_animate advances the step itself when its
// timer runs out.
void tr_loop_end_bonus() {
    switch (mem.game_step) {
        case 0: {
            status_busy = 1;
            mem.scroll_position = 0;
            set_camera(0);
            queue(2, 0x1A);
            // The bonus is held as two decimal digits per byte: after the first loop n is 1 and
            // the bytes 00 01 00 00 read 10,000. From the tenth loop on n is 0x10, the digits of
            // ten, which reads 100,000.
            const uint8_t n = mem.loop_count < 9 ? static_cast<uint8_t>(mem.loop_count + 1) : 0x10;
            const uint8_t bonus[4] = {0x00, n, 0x00, 0x00};
            std::memcpy(mem.loop_bonus, bonus, 4);
            // The bonus figure borrows the third item record, so an item left there is removed
            // before steps 1 and 2 decide whether the figure appears.
            bonus_figure()[obj::kState] = 0;
            break;
        }
        case 1:
            if (mem.player_out[0] == 0) {
                // The camera was set to 0 in step 0, so these world positions are also screen
                // positions.
                place(mem.craft_p1, 32, 160);
                queue(2, 32);
                print_loop_bonus(364);
                if (mem.stage_end_player == 1) {
                    place(bonus_figure(), 64, 128);
                    start_script(bonus_figure(), kBonusFigureScript);
                    queue(2, 33);
                }
            }
            break;
        case 2:
            if (mem.two_player_flag && mem.player_out[1] == 0) {
                place(mem.craft_p2, 32, 96);
                queue(2, 34);
                print_loop_bonus(620);
                if (mem.stage_end_player == 2) {
                    place(bonus_figure(), 64, 64);
                    start_script(bonus_figure(), kBonusFigureScript);
                    queue(2, 35);
                }
            }
            break;
        case 3: {
            // The three figures use the first records of wave A, which the next section load
            // clears again.
            static constexpr uint16_t kFigureX[3] = {144, 80, 112};
            for (int i = 0; i < 3; ++i) {
                uint8_t* rec = mem.wave_a + i * kObjectRecordSize;
                place(rec, kFigureX[i], 32);
                start_script(rec, kFigureScripts[i]);
            }
            mem.timers.result_timer = 5;
            break;
        }
        case 4:
            tr_loop_bonus_animate();
            return;
        case 5:
            tr_loop_bonus_award();
            break;
        default:
            tr_loop_bonus_done();
            return;
    }
    ++mem.game_step;
}

void tr_loop_bonus_animate() {
    uint8_t* const shown[] = {mem.craft_p1, mem.craft_p2, bonus_figure(), mem.wave_a,
                              mem.wave_a + kObjectRecordSize, mem.wave_a + 2 * kObjectRecordSize};
    tr_sprites_begin();
    // The loop below uses x for the records, so the value left by tr_sprites_begin is kept and
    // handed back before tr_sprites_end.
    uint8_t* const cursor_x = cpu.x;
    for (uint8_t* rec : shown) {
        if (rec[obj::kState] == 0) continue;
        // A player 2 who is out can still have a non-zero state in the record, so player_out is
        // checked as well.
        if (rec == mem.craft_p2 && mem.player_out[1] != 0) continue;
        cpu.x = rec;
        if (ref_field(rec + obj::kAnim) != nullptr) tr_anim_step();
        tr_sprite_one();
    }
    cpu.x = cursor_x;
    tr_sprites_end();
    if (tr_tick_wait(mem.timers.result_timer)) ++mem.game_step;
}

void tr_loop_bonus_award() {
    if (mem.player_out[0] == 0) queue(4, 0);
    // Bit 7 of the argument selects player 2: 0 and 0x80 are the same award for the two sides, as
    // are 52 (0x34) and 0xB4 below.
    if (mem.player_out[1] == 0) queue(4, 0x80);
    if (mem.stage_end_player == 1) queue(4, 52);
    else if (mem.stage_end_player == 2) queue(4, 0xB4);
}

void tr_loop_bonus_done() {
    mem.stage_number = 0;
    // Raised only now, since tr_loop_end_bonus works out the bonus from the number of loops
    // completed before this one.
    ++mem.loop_count;
    set_be16(mem.stage_scroll_start, 0);
    tr_sound_cmd_18();
    // Sets the state directly to section loading rather than to the following one; clearing the
    // levels below makes it start at tr_stage_load_step.
    mem.game_state = 1;
    flow_clear_below(kLevelState);
    shell_request_save_scene();
    // Ends the hold on the status lines that step 0 of tr_loop_end_bonus began.
    status_busy = 0;
}

}  // namespace pellam
