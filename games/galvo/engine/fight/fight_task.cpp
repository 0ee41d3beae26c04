// The fight task's frame, its mode table, the phases outside the rounds and
// the game's reset.
#include "games/galvo/engine/fight/fight_task.h"

#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fight/pad_latch.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/round_start.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "shell/save/save_content.h"

namespace galvo {

uint8_t join_request;
uint8_t round_start_flags[3];
uint8_t round_intro_active;
uint8_t intro_done;
uint8_t round_end_display;
uint8_t opponent_marks;
uint8_t no_player;
uint8_t stage_order_taken;
uint8_t loaded_select;
uint8_t all_clear_flag;
uint8_t round_active;
uint8_t last_opponent;
uint8_t continue_over;
uint8_t game_over_mark;
uint8_t game_over_flag;
uint8_t challenger_music_pending;
int16_t challenger_caption[2];
uint8_t slowmo_frames;
uint8_t slowmo_divider;
uint8_t slowmo_period;
uint8_t slowmo_pending;

namespace {

constexpr uint16_t kPaletteAll = 511;
constexpr int32_t kLevelDark = 225;
constexpr uint16_t kLayerOrder = 0x0312;
constexpr int32_t kScreenStyle1 = 1;
constexpr int32_t kChallengerMusic = 21;
constexpr int32_t kGameOverMusic = 19;
// These counts go down once a pass, not once a display frame, so a frame that fight_frame gives a
// second pass uses up two of them.
constexpr int16_t kChallengerFrames = 180;
constexpr int16_t kCaptionSwapFrames = 8;
constexpr int16_t kGameOverFrames = 150;

bool screen_style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == kScreenStyle1; }

// Mode 0 sends the next pass to mode_new_game, so this restarts the whole flow. The timers and the
// frame count are left alone; new_game_reset clears the timers itself.
void flow_words_clear() {
    game_flow.mode = game_flow.phase = game_flow.step = game_flow.sub_step = game_flow.detail = 0;
    game_flow.screen_prepared = 0;
}

void arcade_lists_clear() { std::memset(arcade_select_lists, 0, sizeof arcade_select_lists); }

// The character select of phase 0 and of the challenger: true once done.
bool select_frame(bool challenger) {
    if (screen_style1()) {
        name_select_step();
    } else {
        // The load runs once per visit. Whoever leads here must have cleared screen_prepared, or
        // the select would step without its pictures.
        if (!game_flow.screen_prepared) {
            game_flow.screen_prepared = 1;
            if (challenger) {
                draw_ofs_y2_set(0);
                scene_reset();
                text_layer_clear();
            } else {
                sound_stop_engine();
                screen_blank();
            }
            select_screen_load();
            if (!challenger) draw_ofs_y2_set(0);
            // Dropped after the load so that a finish left over from an earlier select cannot end
            // this one on its first pass.
            select_finished = 0;
        }
        select_step();
    }
    if (!select_finished) return false;
    select_finished = 0;
    return true;
}

void mode_new_game() {
    opponent_marks = 0;
    stage_order_taken = 0;
    arcade_lists_clear();
    // Later passes go to mode_game, whose phase is still the 0 that new_game_reset left, unless a
    // restored game changes it below.
    game_flow.mode = 1;
    game_flow.screen_prepared = 0;
    no_player = active_sides == 0;
    sound_stop_engine();
    plane_order = kLayerOrder;
    scene_reset();
    run_start_clear();
    palette_apply_level(kPaletteAll, kLevelDark);
    draw_buffers_reset();
    // A restored game skips the character select: side 0 counts as having chosen and the phase
    // goes straight to 1. With loaded_select at 0, step_setup then loads the select pictures that
    // phase 0 would have brought.
    if (save_content_is_dirty()) {
        save_content_restore_block();
        opponent_marks = 1;
        stage_order_taken = 1;
        stage_order_pick();
        sound_bank_refresh();
        // The high score can only rise here: a restored 50000 replaces 30000, while 20000 leaves
        // it as it is.
        if (fighters[0].score > uint32_t(high_score)) high_score = int32_t(fighters[0].score);
        save_content_clear();
        fighters[0].select_done = 1;
        game_flow.phase = 1;
        loaded_select = 0;
    }
    task_sleep(1);  // the new game's own frame, besides the task's
}

void phase_select() {
    if (!select_frame(false)) return;
    draw_ofs_y2_set(-8);
    game_flow.screen_prepared = 0;
    game_flow.phase = 1;
}

// Raises the mark, waits until neither side is active, waits for the caption's turn, then holds
// the caption. Steps 1 and 2 have no time limit: they end when active_sides and game_over_mark
// change elsewhere, though screen style 1 does not wait for the mark.
void phase_game_over() {
    switch (game_flow.step) {
    case 0:
        game_flow.step = 1;
        game_over_mark = 1;
        break;
    case 1:
        if ((active_sides & 3) == 0) game_flow.step = 2;
        break;
    case 2:
        if (screen_style1() || game_over_mark == 2) {
            game_flow.timers[3] = kGameOverFrames;
            game_over_flag = 1;
            text_layer_put(kGameOverCaption.data(), 1);
            music_request(1, kGameOverMusic);
            game_flow.step = 3;
        }
        break;
    default:
        // The count is lowered before the test, so of the 150 passes 149 only wait and the last
        // one leaves.
        if (--game_flow.timers[3] > 0) break;
        continue_over = 0;
        flow_words_clear();
        palette_fade_out_wait(1);
        front_mode = 1;
        edition_reload();
        break;
    }
}

// Steps 0 to 2 show the captions and fade out; the default step runs the select. challenger_check
// enters at step 0, while challenger_check_after_fade enters at step 3 because the round's own
// fade-out is already done.
void phase_challenger() {
    switch (game_flow.step) {
    case 0:
        game_flow.step = 1;
        game_flow.timers[2] = kChallengerFrames;
        game_flow.timers[3] = kCaptionSwapFrames;
        game_flow.timers[4] = 0;
        text_layer_put(kChallengerCaptionA.data(), 0);
        challenger_caption[0] = challenger_caption[1] = 0;
        for (int i = 0; i < 16; ++i) {
            source_palettes[kChallengerColourRow + i] = working_palettes[kChallengerColourRow + i] =
                kChallengerColours[i];
        }
        ++palette_dirty_count;
        text_layer_put(kChallengerCaptionA.data(), 1);
        frame_draw_scene();
        music_request(4, 0);
        music_request(1, kChallengerMusic);
        break;
    case 1:
        // The 180th pass starts the fade and breaks off before the swap below, so 179 passes count
        // towards swaps and the captions change 22 times, first on the 8th pass.
        if (--game_flow.timers[2] <= 0) {
            game_flow.step = 2;
            palette_fade_out(1);
            break;
        }
        if (--game_flow.timers[3] <= 0) {
            game_flow.timers[3] = kCaptionSwapFrames;
            ++game_flow.timers[4];
            // The captions take turns: A after an even count of swaps, B
            // after an odd one.
            const bool b = (game_flow.timers[4] & 1) != 0;
            text_layer_put(kChallengerCaptionA.data(), b ? 0 : 1);
            if (b) text_layer_put(kChallengerCaptionB.data(), 1);
        }
        // Slot 15 is what step_intro sets once the battle screen is up, and step_versus sets 0, so
        // the battle is refreshed here only when a round was on show.
        if (text_slot == 15 && run_state.stage < 16) {
            battle_screen_refresh_held();
        }
        frame_draw_scene();
        break;
    case 2:
        // The scene and the text are cleared only after the fade has ended, so their removal is
        // not seen. screen_prepared goes back to 0 so that select_frame loads the select anew.
        if (palette_fade_running) break;
        draw_ofs_y2_set(0);
        game_flow.step = 3;
        game_flow.screen_prepared = 0;
        scene_reset();
        text_layer_clear();
        text_layer_draw();
        break;
    default:
        if (!select_frame(true)) break;
        // Step 0 of phase 2 sets the fight up from the start; the interrupted round is not
        // resumed.
        game_flow.phase = 2;
        game_flow.step = 0;
        game_flow.sub_step = 0;
        break;
    }
}

// A pass runs one phase, and a phase hands over by writing game_flow.phase, which counts from the
// next pass. Phase 1 is only such a hop, pointing phase 2 at its step 0.
void mode_game() {
    switch (game_flow.phase) {
    case 0: phase_select(); break;
    case 1:
        game_flow.phase = 2;
        game_flow.step = 0;
        break;
    case 2: round_step(); break;
    case 3: all_clear_step(); break;
    case 4:
        if (screen_style1()) {
            continue_style1_step();
        } else {
            continue_screen_step();
        }
        break;
    case 5: phase_game_over(); break;
    case 6: phase_challenger(); break;
    default: break;
    }
}

void fight_pass() {
    // The pads are latched and made relative before the mode routine reads them. The count goes up
    // first because a paused or slow-motion pass takes one off again and so stands still.
    ++game_flow.frame_count;
    pad_latch_both();
    players_pad_relative();
    if (game_flow.mode == 0) {
        mode_new_game();
    } else {
        mode_game();
    }
}

}  // namespace

void fight_frame() {
    fight_pass();
    if (extra_pass) {
        fight_pass();
        // Cleared even if the second pass raised it again, so a frame never has more than two
        // passes from here. In a fight, round_fight_step loops until the flag is down, so no
        // second pass follows it.
        extra_pass = 0;
    }
}

void fight_task() {
    for (;;) {
        fight_frame();
        task_sleep(1);
    }
}

// Has to run before the first pass, which the cleared flow words turn into mode_new_game.
// active_sides and play_kind must be set by then, since the last lines read them.
void new_game_reset() {
    std::memset(game_flow.timers, 0, sizeof game_flow.timers);
    flow_words_clear();
    players_byte = 0;
    attract_flag = 0;
    all_clear_flag = round_active = last_opponent = continue_over = 0;
    ending_join_flag = 0;
    run_complete = 0;
    round_end_display = 1;
    for (int s = 0; s < 2; ++s) {
        FighterRecord& f = fighters[s];
        f.panel_active = 0;
        f.character = 0;
        f.colour = 0;
        f.select_done = 0;
        f.joined = 0;
        f.pad_driven = 0;
        f.start_held = 0;
        f.continued = 0;
        f.last_character = 255;
        f.opponent = &fighters[1 - s];
        f.side = uint8_t(s);
    }
    arcade_lists_clear();
    const bool side0 = active_sides & 1;
    if (side0) fighters[0].panel_active = 2, fighters[0].pad_driven = 1;
    // With play_kind 2, side 1 is enabled only when side 0 is off: active_sides 3 enables side 0
    // alone, while 2 still enables side 1. In the other kinds 3 enables both.
    if ((active_sides & 2) && !(play_kind == 2 && side0)) fighters[1].panel_active = 2, fighters[1].pad_driven = 1;
}

int32_t challenger_check() {
    // The request is only read, so one that comes during a fade stays pending for the caller's
    // next try. On 1 the caller must end its pass, as the flow words now belong to phase 6.
    if (!join_request || palette_fade_running) return 0;
    game_flow.phase = 6;
    game_flow.step = game_flow.sub_step = game_flow.detail = 0;
    game_flow.screen_prepared = 0;
    skip_flag = 0;
    return 1;
}

int32_t challenger_check_after_fade() {
    if (!join_request || palette_fade_running) return 0;
    game_flow.phase = 6;
    game_flow.step = 3;
    game_flow.sub_step = game_flow.detail = 0;
    game_flow.screen_prepared = 0;
    music_request(4, 0);
    // step_fade_out calls this with timers[3] run down to 0 or less, so from there the music
    // starts at once.
    if (game_flow.timers[3] > 0) {
        challenger_music_pending = 1;
    } else {
        music_request(1, kChallengerMusic);
    }
    return 1;
}

uint8_t round_entrance = 0;

}  // namespace galvo
