/*
 * Runs training as an endless task in which game_flow.phase picks the select, the fight, the
 * ending, the continue question or the closing screen. Inside a phase, step and sub_step pick the
 * work, and a handler moves on by writing them for a later pass. The fight phase borrows the
 * versus and fight steps and inserts its menu between them. That menu chooses whether the dummy is
 * free, recorded or played back, and keeps the starting conditions in the head of training_buffer
 * so that a playback begins as its recording did. What the menu's setup changes on screen is put
 * back in two places, the colours on confirming and the text slot and layer order on leaving.
 */
#include "games/galvo/engine/training/training_task.h"

#include <cstring>
#include <vector>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fight/pad_latch.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/run/round_start.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/text_items.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/versus/versus_round_steps.h"
#include "games/galvo/engine/versus/versus_task.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace galvo {

TrainingMenu training_menu{};
// Holds the stance plus one, so that 0 can mean nothing saved. Playing back sets it and the next
// menu setup takes it up.
uint8_t training_saved_stance = 0;
// Index into the two choice texts: 0 is YES, 1 is NO.
uint8_t training_choice = 0;

namespace {

constexpr uint16_t kUp = 0x1000, kDown = 0x4000, kRight = 0x2000, kLeft = 0x8000;
constexpr uint16_t kStartOrConfirm = 0x0840;
constexpr int32_t kMoveSound = 33, kConfirmSound = 34;
constexpr uint16_t kLayerOrderGame = 0x0312, kLayerOrderMenu = 0x3210;
constexpr uint8_t kItemAttribute = 46, kDimAttribute = 47, kCursorAttribute = 14;
constexpr int16_t kClosingFrames = 150;
constexpr int32_t kClosingMusic = 19;
constexpr int32_t kPlayerTaskSlot = 2;
constexpr int32_t kMenuConfirmFrames = 60;
constexpr int16_t kMenuStep = 3, kMatchEndStep = 10;
constexpr int kMenuColour = 224;

// The menu's texts: the title, the five items and the stance's three marks.
const std::vector<uint8_t> kMenuTitle = text_script_of(kTrainingTextEntry, {{152, 176, kItemAttribute, "TRAINING"}});
constexpr int32_t kItemEntry = kTrainingTextEntry + 10;
// Each item owns 16 text entries, the length of the longest, CHARACTER SELECT. Item 2 therefore
// starts 32 entries after the first.
constexpr int32_t kItemLength = 16;
const char* const kItemTexts[kTrainingItems] = {"FIGHT", "RECORD", "PLAY BACK", "CHARACTER SELECT", "DUMMY"};
constexpr int32_t kItemY[kTrainingItems] = {156, 140, 124, 108, 92};
constexpr int32_t kItemX = 120;
// The stance marks begin after the last item's entries, so redrawing one group leaves the other
// alone.
constexpr int32_t kStanceEntry = kItemEntry + kTrainingItems * kItemLength;
constexpr int32_t kStanceLength = 6;
const char* const kStanceTexts[3] = {"STAND", "CROUCH", "JUMP"};
constexpr int32_t kStanceX[3] = {176, 224, 280};
// The continue question and its two choices; the closing caption.
constexpr int32_t kQuestionEntry = kTrainingTextEntry;
constexpr int32_t kChoiceEntry = kTrainingTextEntry + 20;
const char* const kChoiceTexts[2] = {"YES", "NO"};
constexpr int32_t kChoiceX[2] = {152, 216};
const std::vector<uint8_t> kQuestion = text_script_of(kQuestionEntry, {{120, 150, kItemAttribute, "TRAIN AGAIN ?"}});
const std::vector<uint8_t> kClosingCaption =
    text_script_of(kTrainingTextEntry, {{128, 130, kItemAttribute, "END OF TRAINING"}});

// The menu's own colours (our data).
constexpr uint16_t kMenuColours[16] = {0x0000, 0x8000, 0xFFFF, 0xEF7B, 0xDEF7, 0xCE73, 0xBDEF, 0xAD6B,
                                       0x801F, 0x83E0, 0xFC00, 0x83FF, 0xFC1F, 0xFFE0, 0x9CE7, 0x8C63};

bool screen_style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == 1; }

int32_t dummy_side() { return training_dummy_side(); }

void menu_lock(int32_t pad, int32_t value) { scene_set_menu_lock(pad, value); }

// ---- Phase 0: the select --------------------------------------------------------

void training_select() {
    if (screen_style1()) {
        select_list_step();
    } else {
        // The flag limits the loading to the first pass; later passes go straight to the grid.
        if (!game_flow.screen_prepared) {
            sound_stop_all();
            screen_reset_wait();
            screen_file_load(1);
            game_flow.screen_prepared = 1;
            draw_ofs_y2_set(0);
        }
        select_grid_step();
    }
    if (!select_finished) return;
    select_finished = 0;
    no_player = 0;
    // Must be read before both fighters are made pad driven below, since after that nothing here
    // tells the player's side from the dummy's. Non-zero means the player is on side 0.
    training_player_side = fighters[0].pad_driven;
    if (play_kind == 3) {
        fighters[0].pad_driven = fighters[1].pad_driven = 1;
        training_saved_stance = 0;
    }
    game_flow.phase = 1;
    game_flow.step = game_flow.sub_step = 0;
    // An end mark in the first word means no recording, so a new select discards the old one.
    training_buffer[0] = kTrainingEnd;
    draw_ofs_y2_set(-8);
}

// ---- Phase 2: the ending --------------------------------------------------------

void training_ending() {
    // The fade and the loading happen once; the flag sends later passes straight to ending_frame.
    if (!ending_started) {
        palette_fade_out(3);
        // The fight's effects keep being run and drawn until the fade is over, and only then is
        // the screen file replaced.
        while (palette_fade_running) {
            effects_run();
            obj16_run();
            battle_screen_frame();
            frame_draw_and_reset();
            task_sleep(1);
        }
        ending_started = 1;
        ending_text_running = 0;
        game_flow.step = 0;
        screen_file_load(5);
    }
    ending_frame();
}

// ---- Phase 3: the continue question ---------------------------------------------

void choices_draw() {
    for (int i = 0; i < 2; ++i)
        screen_text_put(kChoiceEntry + 4 * i, 4, kChoiceX[i], 120, i == training_choice ? kItemAttribute : kDimAttribute,
                        kChoiceTexts[i]);
}

void continue_setup() {
    ending_mode = 0;
    ++game_flow.step;
    music_stop();
    scene_reset();
    text_layer_clear();
    task_sleep(1);
    screen_layers_reset(2);
    screen_layers_reset(1);
    // Reset before choices_draw, which uses it to pick the bright text.
    training_choice = 0;
    text_layer_put(kQuestion.data(), 1);
    choices_draw();
    palette_fade_in_fast();
    // Stays set while the question is open; confirming puts the value back to 0.
    menu_lock(-1, -1);
}

void continue_choose() {
    const uint16_t presses = pad_states[training_player_pad()].pressed;
    // Confirm is tested before the directions, so pressing both together takes the choice as it
    // stood.
    if (presses & kStartOrConfirm) {
        sound_play(0, kConfirmSound, 0);
        // The whole wait runs inside this one call, scrolling the background 60 pixels and reading
        // no input meanwhile.
        for (int i = 0; i < kMenuConfirmFrames; ++i) {
            bg2_scroll.set_y_px(bg2_scroll.y_px() + 1);
            bg2_place_wrapped();
            frame_begin_text();
            task_sleep(1);
        }
        menu_lock(-1, 0);
        ++game_flow.step;
        return;
    }
    // The press has to be exactly one direction with no other button. The choice does not wrap:
    // right works from YES, left from NO.
    if ((presses == kRight && training_choice == 0) || (presses == kLeft && training_choice == 1)) {
        training_choice = uint8_t(1 - training_choice);
        sound_play(0, kMoveSound, 0);
        choices_draw();
    }
}

void continue_result() {
    if (training_choice == 1) {
        game_flow.phase = 4;
        game_flow.step = game_flow.sub_step = 0;
        return;
    }
    palette_fade_out(1);
    while (palette_fade_running) {
        frame_begin_text();
        task_sleep(1);
    }
    const int32_t player = 1 - dummy_side();
    // Undoes the select's setting of both fighters to pad driven, so that the next select can
    // again tell the player's side from fighter 0.
    fighters[player].pad_driven = 1;
    fighters[1 - player].pad_driven = 0;
    // The mode is cleared as well, unlike the menu's CHARACTER SELECT, which goes back to phase 0
    // within the same mode.
    game_flow.mode = game_flow.phase = game_flow.step = game_flow.sub_step = 0;
    text_layer_clear();
}

void training_continue() {
    switch (game_flow.step) {
    case 0: continue_setup(); break;
    case 1: continue_choose(); break;
    default: continue_result(); break;
    }
    // The result step may just have left this phase, and then this frame is not drawn as text.
    if (game_flow.phase == 3) frame_begin_text();
}

// ---- Phase 4: the closing screen -------------------------------------------------

void training_close() {
    switch (game_flow.step) {
    case 0:
        ++game_flow.step;
        text_slot = 12;
        text_layer_clear();
        break;
    case 1: ++game_flow.step; break;
    case 2:
        ++game_flow.step;
        game_flow.timers[3] = kClosingFrames;
        ending_mode = 1;
        text_layer_put(kClosingCaption.data(), 1);
        music_play(kClosingMusic);
        break;
    default:
        // Counted down before the test: from 150, the first 149 passes stop here and the 150th
        // goes on to shut training down.
        if (--game_flow.timers[3] > 0) break;
        continue_over = 0;
        game_flow.mode = game_flow.phase = game_flow.step = game_flow.sub_step = game_flow.detail = 0;
        game_flow.screen_prepared = 0;
        ending_mode = 0;
        skip_flag = 0;
        palette_fade_out_wait(1);
        scene_reset();
        game_thread_kill(kPlayerTaskSlot);
        hot_state().boot_state = 1;
        edition_reload();
        break;
    }
    draw_lists_reset();
    frame_draw_scene();
}

// ---- The fight's steps one index further on ------------------------------------

// Training index 4-9 runs the fight task's step 3-8 and index 10 its step 9;
// a step the routine moves to comes back one index further on, but step 3 (a
// round's end and the versus screen's end), which is the menu.
int16_t training_index_of(int16_t fight_step) {
    // Steps up to 3 keep their number and later ones move up: 3 stays 3, the menu, while 5 becomes
    // 6 and 9 becomes 10.
    if (fight_step <= kMenuStep) return fight_step;
    return int16_t(fight_step + 1);
}

void fight_step_shifted(int16_t index) {
    const int16_t step = int16_t(index - 1);
    game_flow.step = step;
    round_step();
    // An unchanged step is put back as the index, not translated. Index 4 runs step 3, and
    // translating an unchanged 3 would land on the menu in the middle of a round.
    game_flow.step = game_flow.step == step ? index : training_index_of(game_flow.step);
}

// Clears the pad and the fighter's own copies of its buttons together; a leftover in either could
// still act as input.
void pad_side_clear(int32_t side) {
    pad_states[side] = PadState{};
    FighterRecord& f = fighters[side];
    f.buttons = f.buttons_prev = f.buttons_dir = f.buttons_new = f.buttons_released = f.pad_rel = 0;
}

}  // namespace

// The side value is a flag copied from fighter 0, not a side number, hence the reversal: non-zero
// gives pad 0.
int32_t training_player_pad() { return training_player_side ? 0 : 1; }

void training_pad_clear() { pad_side_clear(dummy_side()); }

// ---- The menu -----------------------------------------------------------------------

void training_menu_draw() {
    text_layer_put(kMenuTitle.data(), 1);
    const uint8_t cursor = training_menu.cursor;
    for (int32_t i = 0; i < kTrainingItems; ++i) {
        uint8_t attribute = (i == kTrainingPlayBack && !training_menu.recording) ? kDimAttribute : kItemAttribute;
        // Set after the dimming so that the cursor's colour wins.
        if (i == cursor) attribute = kCursorAttribute;
        screen_text_put(kItemEntry + kItemLength * i, kItemLength, kItemX, kItemY[i], attribute, kItemTexts[i]);
    }
    for (int32_t s = 0; s < 3; ++s) {
        uint8_t attribute = kDimAttribute;
        // The chosen stance is bright, and takes the cursor's colour while the cursor is on its
        // row.
        if (s == training_dummy_stance) attribute = cursor == kTrainingStance ? kCursorAttribute : kItemAttribute;
        screen_text_put(kStanceEntry + kStanceLength * s, kStanceLength, kStanceX[s], kItemY[kTrainingStance], attribute,
                        kStanceTexts[s]);
    }
}

void training_menu_cursor(uint16_t presses) {
    menu_lock(training_player_side ? 0 : 1, 0);
    uint8_t& cursor = training_menu.cursor;
    bool changed = false;
    int32_t delta = 0;
    // Up wins when both are pressed.
    if (presses & kUp) delta = -1;
    else if (presses & kDown) delta = 1;
    if (delta != 0) {
        // Adding the item count keeps the sum from going negative: with five items, up from 0
        // gives (0 - 1 + 5) % 5 = 4.
        cursor = uint8_t((cursor + delta + kTrainingItems) % kTrainingItems);
        // With nothing recorded the cursor steps over PLAY BACK in the direction it was already
        // moving.
        if (cursor == kTrainingPlayBack && !training_menu.recording)
            cursor = uint8_t((cursor + delta + kTrainingItems) % kTrainingItems);
        changed = true;
    }
    if (cursor == kTrainingStance) {
        if (presses == kRight) {
            training_dummy_stance = uint8_t((training_dummy_stance + 1) % 3);
            changed = true;
        } else if (presses == kLeft) {
            // Adding 2 modulo 3 is one step back without a negative value: 0 becomes 2.
            training_dummy_stance = uint8_t((training_dummy_stance + 2) % 3);
            changed = true;
        }
    }
    if (!changed) return;
    training_menu_draw();
    sound_play(0, kMoveSound, 0);
}

void training_menu_setup() {
    draw_lists_reset();
    for (int i = 0; i < 3; ++i) text_layer_clear();
    screen_layers_reset(1);
    display_enable(1);
    ++game_flow.sub_step;
    // Saved before the menu's own values go in; training_menu_leave restores both.
    training_menu.saved_text_slot = text_slot;
    training_menu.saved_layer_order = plane_order;
    text_slot = 12;
    plane_order = kLayerOrderMenu;
    training_menu.cursor = 0;
    // A recording starts with its stance in this word, so anything but the end mark counts as one.
    training_menu.recording = training_buffer[0] != kTrainingEnd;
    uint16_t* colours = &source_palettes[6 * kPaletteSetColours + kMenuColour];
    // The old colours must be copied out before the menu's 16 overwrite them; training_menu_frame
    // writes them back on confirm.
    std::memcpy(training_menu.saved_colours, colours, sizeof training_menu.saved_colours);
    std::memcpy(colours, kMenuColours, sizeof kMenuColours);
    // Brings back the stance chosen before a playback replaced it with the recorded one. A saved 3
    // restores stance 2, JUMP.
    if (training_saved_stance != 0) {
        training_dummy_stance = uint8_t(training_saved_stance - 1);
        training_saved_stance = 0;
    }
    training_menu_draw();
    palette_fade_in_fast();
}

void training_menu_frame() {
    // Input waits until the fade-in is over.
    if (palette_fade_running) return;
    const int32_t pad = training_player_pad();
    if (!(pad_states[pad].pressed & kStartOrConfirm)) {
        training_menu_cursor(pad_states[pad].pressed);
        return;
    }
    // Restored before the choice is acted on, so each way out of the menu leaves the colours as
    // they were.
    std::memcpy(&source_palettes[6 * kPaletteSetColours + kMenuColour], training_menu.saved_colours,
                sizeof training_menu.saved_colours);
    // Read before the wait below, by the end of which the button may have been let go.
    vibration_record(0).pad_side = (pad_states[0].held & kStartOrConfirm) ? 1 : 2;
    sound_play(0, kConfirmSound, 0);
    for (int i = 0; i < kMenuConfirmFrames; ++i) {
        frame_begin_text();
        task_sleep(1);
    }
    switch (training_menu.cursor) {
    case kTrainingSelect:
        // Takes the pad from the dummy, so that the select, now entered again, reads the player's
        // side correctly from fighter 0.
        fighters[dummy_side()].pad_driven = 0;
        game_flow.phase = game_flow.step = game_flow.sub_step = game_flow.detail = 0;
        game_flow.screen_prepared = 0;
        palette_fade_out_wait(1);
        text_layer_clear();
        // Returns past the pool and fighter resets below, which belong to starting a fight.
        return;
    case kTrainingRecord:
        // Wipes the old recording, then writes the head: stance, random state, a zero and the
        // speed pattern's position. Playback reads the same slots, so the order must match there.
        std::memset(training_buffer, 0, sizeof training_buffer);
        training_count = 0;
        training_dummy_action = 1;
        training_buffer[0] = training_dummy_stance;
        training_buffer[1] = random_state;
        training_buffer[2] = 0;
        training_buffer[3] = speed_pattern_pos;
        game_flow.frame_count = 0;
        // Counting starts behind the head, which keeps the recorded input from overwriting it.
        training_count = kTrainingHeadWords;
        extra_pass = 0;
        break;
    case kTrainingPlayBack:
        training_count = 0;
        training_dummy_action = 2;
        // Must come before the next line, which replaces the menu's stance with the recorded one.
        training_saved_stance = uint8_t(training_dummy_stance + 1);
        training_dummy_stance = uint8_t(training_buffer[0]);
        // The same random state, frame count and speed position as at the start of the recording
        // let the fight unfold around the recorded input as it did then.
        random_state = training_buffer[1];
        game_flow.frame_count = 0;
        speed_pattern_pos = uint8_t(training_buffer[3]);
        training_count = kTrainingHeadWords;
        extra_pass = 0;
        break;
    // FIGHT comes here, and so does confirming on the DUMMY row: both start a fight with no
    // recording or playback.
    default: training_dummy_action = 0; break;
    }
    obj_pools_reset();
    fighters_state_clear();
    ++game_flow.sub_step;
    palette_fade_out_wait(1);
}

void training_menu_leave() {
    // Stage loading waits until the menu has faded out.
    if (palette_fade_running) return;
    screen_reset_wait();
    stage_files_load(run_state.stage);
    // Slot 0 is used during the stage setup; the slot saved by the menu returns once
    // game_start_setup is done.
    text_slot = 0;
    // The stage's background from its loaded graphics block, as a fight's
    // stage load sets it up: converted, its pages uploaded, all planes on.
    stage_block_convert(stage_buffer());
    stage_block_images_upload(stage_buffer());
    plane_enable_mask = 15;
    // Goes from 3 to 4, the index that runs the fight task's step 3.
    ++game_flow.step;
    game_flow.sub_step = 0;
    game_start_setup();
    text_slot = training_menu.saved_text_slot;
    plane_order = training_menu.saved_layer_order;
}

void training_menu_step() {
    menu_lock(-1, 0);
    // This kind of play has no menu and moves straight on to the fight.
    if (play_kind == 2) {
        ++game_flow.step;
    } else {
        switch (game_flow.sub_step) {
        case 0: training_menu_setup(); break;
        case 1: training_menu_frame(); break;
        default: training_menu_leave(); break;
        }
    }
    frame_begin_text();
}

void training_match_end() {
    if (match_result_byte & kWirelessAbortBit) {
        // Step 0 is turned into the continue question at the end of this function.
        game_flow.step = 0;
    } else if (side_mode != training_player_side && !no_player) {
        game_flow.phase = 2;
        game_flow.step = game_flow.sub_step = 0;
        ending_flag = 1;
        ending_started = 0;
        // The player flag is 1 for side 0, so with values of 0 and 1 a side_mode that differs from
        // it names the player's own fighter, whose character gets the ending.
        ending_character = side_mode ? fighters[1].character : fighters[0].character;
        effects_run();
        frame_draw_and_reset();
        // Returns before the check below, which would take the step of 0 just set as a request for
        // the continue question.
        return;
    } else {
        fight_step_shifted(kMatchEndStep);
    }
    // Covers both a wireless abort and a fight step that ended by going back to 0.
    if (game_flow.step == 0) {
        game_flow.phase = 3;
        game_flow.step = game_flow.sub_step = 0;
    }
}

void training_round_steps() {
    // Done ahead of the step on each pass, so that the dummy's pad cannot steer it.
    training_pad_clear();
    switch (game_flow.step) {
    case 1: versus_round_step1(); break;
    case 2: versus_round_step2(); break;
    case kMenuStep: training_menu_step(); break;
    case kMatchEndStep: training_match_end(); break;
    default:
        // Indexes 4 to 9 are shifted fight steps; step 0 and anything past 10 go to round_step
        // with their number unchanged.
        if (game_flow.step > kMenuStep && game_flow.step < kMatchEndStep) {
            fight_step_shifted(game_flow.step);
        } else {
            round_step();
        }
        break;
    }
}

void training_setup() {
    std::memset(arcade_select_lists, 0, sizeof arcade_select_lists);
    ++game_flow.mode;
    game_flow.screen_prepared = 0;
    // Holds until the select finishes, which sets it back to 0.
    no_player = active_sides == 0;
    sound_stop_all();
    plane_order = kLayerOrderGame;
    scene_reset();
    run_start_clear();
    draw_buffers_reset();
    task_sleep(1);
}

void training_run() {
    switch (game_flow.phase) {
    case 0: training_select(); break;
    case 1: training_round_steps(); break;
    case 2: training_ending(); break;
    case 3: training_continue(); break;
    case 4: training_close(); break;
    default: break;
    }
}

void training_frame() { versus_frame_of(training_setup, training_run); }

// Does not return by itself. A pass usually lasts one frame, but the handlers with their own
// waiting loops hold it for as long as a fade or a confirm takes.
void training_task() {
    for (;;) {
        training_frame();
        task_sleep(1);
    }
}

}  // namespace galvo
