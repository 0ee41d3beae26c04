/*
 * Runs the versus select on a ring of 12 characters, one call a frame, by a phase byte: set-up,
 * choice, options page, stage decision and finish. Each phase moves on by its own step byte and
 * sets the next phase itself. In the choice both sides go through the same routine, side 0 first,
 * with their state in versus_sides; the phase ends when both have confirmed and their waits have
 * run out. The options page can go back to the set-up's second step, which skips the loading and
 * keeps the characters shown.
 */
#include "games/galvo/engine/versus/versus_ring.h"

#include <vector>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace galvo {

// This table and the next are inverses and must be changed together: character 8 stands at
// position 11, and position 11 holds character 8.
const uint8_t kRingPositionOfCharacter[12] = {0, 2, 4, 6, 1, 3, 5, 7, 11, 10, 8, 9};
const uint8_t kRingCharacterAt[12] = {0, 4, 1, 5, 2, 6, 3, 7, 10, 11, 9, 8};

namespace {

constexpr uint16_t kStart = 0x0800;
// Also one of the attack buttons, so the same button confirms a side that is choosing and takes
// back one that has confirmed. The way back compares the held buttons for equality, so another
// button held with it blocks it.
constexpr uint16_t kBackButton = 0x10;
constexpr uint16_t kAttackButtons = 0x04 | 0x08 | 0x10 | 0x20 | 0x40 | 0x80;
constexpr int32_t kMoveSound = 33, kConfirmSound = 34;
// Counted from the press, the 90th call after it sets the confirmed flag and 48 more run out the
// second wait, so the options page comes at the earliest 138 calls after the later side's press.
constexpr int16_t kConfirmDelay = 90;
constexpr int32_t kPostConfirm = 48;
constexpr uint8_t kCursorValue = 68;
constexpr int32_t kSelectMusic = 14;
constexpr int32_t kStageRowY = 120;

constexpr int16_t kNameX[2] = {32, 116};
constexpr int16_t kNameY = 176;
const std::vector<uint8_t> kRingCaptions =
    text_script_of(104, {{152, 216, 46, "VERSUS"}, {16, 200, 47, "1P"}, {200, 200, 47, "2P"}});
const std::vector<uint8_t> kPageCaptions = text_script_of(104, {{120, 200, 46, "MATCH SETTINGS"}});
const char* const kRowLabels[3] = {"HANDICAP", "ROUNDS", "STAGE"};
constexpr int16_t kRowY[3] = {152, 136, kStageRowY};
constexpr int32_t kRowLabelEntry[3] = {141, 149, 155};

uint16_t screen_colour(int i) { return uint16_t(0x8000 | (i * 53 & 0x7FFF)); }

VersusSideSelect& sel(const FighterRecord& f) { return versus_sides[f.side & 1]; }

// The side's name: plain while it chooses, marked (attribute 0) once it
// confirmed.
void name_draw(const FighterRecord& f, bool confirmed) {
    const int32_t side = f.side & 1;
    screen_text_put(kRingNameEntry[side], 8, kNameX[side], kNameY, confirmed ? 0 : 46,
                    kCharacterNames[f.character < 12 ? f.character : 0]);
}

void frame_of_set_up() {
    // In the first set-up nothing is run or drawn until the last step starts the fade in. Coming
    // back from the options page the flag is 0, so these steps go on showing frames.
    if (versus_screen.first_frame) return;
    effects_run();
    if (!skip_flag) frame_draw_scene();
}

void labels_draw() {
    for (int32_t row = 0; row < 3; ++row)
        screen_text_put(kRowLabelEntry[row], 8, 24, kRowY[row], 46, kRowLabels[row]);
}

void rows_draw(int32_t side) {
    FighterRecord& f = fighters[side];
    handicap_row(f, versus_half(side));
    match_option_row(f, versus_half(side));
    stage_row(f, versus_half(side));
}

void ring_setup() {
    switch (select_step_byte()) {
    // Run on first entry only: the way back from the options page starts at step 1, so the sounds,
    // pools, colours and music are not set again.
    case 0:
        sound_bank_refresh();
        ++select_step_byte();
        loaded_select = 1;
        obj_pools_reset();
        sound_stop_all();
        screen_layers_reset(1);
        for (VersusSideSelect& s : versus_sides) s.select_words[0] = s.select_words[1] = 255;
        select_demo_countdown() = 0;
        run_screen_words[0] = 17;
        fg_scroll.set_x_px(0), fg_scroll.set_y_px(0);
        bg2_scroll.set_x_px(0), bg2_scroll.set_y_px(0);
        music_play(kSelectMusic);
        text_slot = 8;
        text_layer_clear();
        for (int i = 0; i < 512; ++i) source_palettes[6 * kPaletteSetColours + i] = screen_colour(i);
        // Written after the run of 512 from set 6, so these values stand in the first 192 colours
        // of set 7 even where that run reaches them.
        for (int i = 0; i < 192; ++i) source_palettes[7 * kPaletteSetColours + i] = screen_colour(512 + i);
        versus_screen.first_frame = 1;
        break;
    case 1:
        ++select_step_byte();
        // The choice passes over a side without this flag, and it needs both sides confirmed to
        // end, so both are set.
        for (VersusSideSelect& s : versus_sides) s.playing = 1;
        frame_of_set_up();
        break;
    case 2:
        ++select_step_byte();
        // The reset must come before the names are drawn, as it is what gives each fighter the
        // character shown.
        versus_side_reset(fighters[0]);
        versus_side_reset(fighters[1]);
        name_draw(fighters[0], false);
        name_draw(fighters[1], false);
        text_layer_put(kRingCaptions.data(), 1);
        frame_of_set_up();
        break;
    default:
        select_phase() = 1;
        select_step_byte() = 0;
        if (versus_screen.first_frame) {
            palette_fade_in_fast();
            versus_screen.first_frame = 0;
        } else {
            frame_of_set_up();
        }
        versus_screen.blink = 0;
        break;
    }
}

void ring_choose() {
    for (int32_t side = 0; side < 2; ++side) {
        if (!versus_sides[side].playing) continue;
        // Taken before the side's step, which compares its new character with this one to tell
        // whether the cursor moved in this frame and the move sound is due.
        versus_screen.shown_at_start[side] = fighters[side].character;
        versus_side_select(fighters[side]);
    }
    if (++versus_screen.blink >= 40) versus_screen.blink = 0;
    // The waits count down inside the sides' steps, so this test sees the current frame's values.
    // A side that takes its choice back clears its flag and holds the phase here.
    if (versus_sides[0].confirmed && versus_sides[1].confirmed && !versus_sides[0].post_confirm &&
        !versus_sides[1].post_confirm) {
        select_phase() = 2;
        select_step_byte() = select_third() = 0;
        text_layer_clear();
        task_sleep(1);
        text_layer_clear();
        return;
    }
    frame_draw_scene();
    draw_lists_reset();
}

void ring_options() {
    if (select_step_byte() == 0) {
        ++select_step_byte();
        return;
    }
    // The page is drawn in full once, with both sides starting on the first row; from the next
    // call on each side works only the row it stands on.
    if (select_step_byte() == 1) {
        ++select_step_byte();
        versus_screen.row[0] = versus_screen.row[1] = 0;
        versus_screen.match_dir = versus_screen.stage_dir = 0;
        versus_screen.blink = 0;
        text_layer_put(kPageCaptions.data(), 1);
        rows_draw(0);
        rows_draw(1);
        labels_draw();
        return;
    }
    labels_draw();
    // The row moves before the rows are worked, so a side that changes row already acts on the new
    // one in this frame.
    for (int32_t side = 0; side < 2; ++side)
        if (option_row_move(side, fighters[side].buttons_new)) sound_play(0, kMoveSound, side);
    // Rounds and stage are shared, so when both sides change one in the same frame, side 1 works
    // on the value side 0 has just left.
    for (int32_t side = 0; side < 2; ++side) {
        FighterRecord& f = fighters[side];
        switch (versus_screen.row[side]) {
        case 0: handicap_row(f, versus_half(side)); break;
        case 1: match_option_row(f, versus_half(side)); break;
        default: stage_row(f, versus_half(side)); break;
        }
    }
    if (versus_screen.row[0] == 2 || versus_screen.row[1] == 2) {
        // The name shows for counts 0-40 and is hidden for 41-59, a round of 60 frames. The count
        // runs only while at least one side is on the stage row.
        if (versus_screen.blink <= 40) {
            stage_name_put(kStageListPosition[versus_stage_choice & 0xFF], kStageRowY);
        } else {
            stage_name_hide(kStageRowY);
        }
        if (++versus_screen.blink > 59) versus_screen.blink = 0;
    }
    scene_set_menu_lock(-1, 1);
    // START from either side ends the page for both. It is tested before the back button, so it
    // wins when both come in one frame.
    if ((fighters[0].buttons_new | fighters[1].buttons_new) & kStart) {
        select_phase() = 3;
        select_step_byte() = select_third() = 0;
        sound_play(0, kConfirmSound, 0);
        return;
    }
    if (fighters[0].buttons == kBackButton || fighters[1].buttons == kBackButton) {
        // Back to the choice by way of set-up step 1; both sides lose their confirmation,
        // whichever of them pressed.
        select_phase() = 0;
        select_step_byte() = 1;
        versus_side_reset(fighters[0]);
        versus_side_reset(fighters[1]);
    }
}

void ring_stage_pick() {
    if (select_step_byte() == 0) {
        ++select_step_byte();
        // The stage is decided in a call of its own, and the fade out begins on the next one.
        versus_stage_decide();
        return;
    }
    select_phase() = 4;
    select_step_byte() = 0;
    // The finish raises its flag only while this is 0, so it has to be cleared before that phase
    // is entered.
    skip_flag = 0;
    palette_fade_out(1);
}

// The phase is not changed here, so frames go on being drawn for as long as the step is called,
// with the flag raised again each time.
void ring_finish() {
    if (!skip_flag) select_finished = 1;
    frame_draw_scene();
    draw_lists_reset();
}

}  // namespace

void versus_side_reset(FighterRecord& f) {
    VersusSideSelect& s = sel(f);
    s.confirmed = s.chosen = 0;
    s.confirm_delay = 0;
    f.colour = 0;
    s.colour_reset = 0;
    s.post_confirm = 0;
    // Takes the character last shown for the side, which the cursor writes on its moves, so a side
    // that goes back stays where it was on the ring.
    f.character = versus_shown_character(f.side);
}

void versus_side_select(FighterRecord& f) {
    VersusSideSelect& s = sel(f);
    const FighterRecord& other = *f.opponent;
    const VersusSideSelect& o = sel(other);
    // The three states are tested from the last to the first: confirmed, waiting after the press,
    // choosing. The buttons are not read in the wait, so a choice can be taken back only once it
    // has become confirmed.
    if (s.confirmed) {
        if (s.post_confirm) --s.post_confirm;
        if (f.buttons == kBackButton) versus_side_reset(f);
        return;
    }
    if (s.confirm_delay) {
        if (--s.confirm_delay == 0) {
            s.confirmed = 1;
            s.post_confirm = kPostConfirm;
        }
        return;
    }
    // The lock stops only the cursor; the buttons below can still confirm the character it stands
    // on.
    if (!s.select_lock) {
        const int32_t position =
            versus_ring_step(kRingPositionOfCharacter[f.character < 12 ? f.character : 0], f.buttons_new,
                             kRingPositionOfCharacter[other.character < 12 ? other.character : 0]);
        // A position outside the ring falls back to 0, which holds character 0.
        const uint8_t character = kRingCharacterAt[position >= 0 && position < 12 ? position : 0];
        versus_shown_character(f.side) = character;
        f.character = character;
        if (character != versus_screen.shown_at_start[f.side & 1]) {
            s.colour_reset = 0;
            sound_play(0, kMoveSound, f.side);
        }
        name_draw(f, false);
    }
    bool confirm = false;
    // A forced choice needs no button and keeps the colour the side has, subject to the clash test
    // below.
    if (select_forced()) {
        confirm = true;
    } else {
        if (attract_flag) {
            s.auto_confirm = 1;
        } else if (select_demo_countdown()) {
            --select_demo_countdown();
            s.auto_confirm = 1;
        } else {
            s.auto_confirm = 0;
        }
        // START picks colour 1 and an attack button colour 0. With the automatic flag set START is
        // ignored, but an attack button still confirms.
        if ((f.buttons_new & kStart) && !s.auto_confirm) {
            f.colour = 1;
            confirm = true;
        } else if (f.buttons_new & kAttackButtons) {
            f.colour = 0;
            confirm = true;
        }
        if (confirm) s.pose = kCursorValue;
    }
    if (!confirm) return;
    // Two sides on one character must differ in colour, and the later one gives way: if side 0 has
    // chosen character 3 in colour 1 and side 1 presses START on it, side 1 gets colour 0.
    // Standing on the character without having chosen does not count. When both press in one frame
    // side 0 is handled first, so side 1 changes.
    if (other.character == f.character && (o.chosen || o.confirmed) && other.colour == f.colour)
        f.colour = uint8_t(f.colour ^ 1);
    s.chosen = 1;
    sound_play(0, kConfirmSound, f.side);
    s.confirm_delay = kConfirmDelay;
    name_draw(f, true);
}

void handicap_row(FighterRecord& f, uint8_t* half) {
    // Byte 6 of the side's half of the record is the handicap; the step changes it in place, and
    // the bar is drawn on every call, moved or not.
    if (handicap_step(half[6], row_direction(f.buttons_new))) sound_play(0, kMoveSound, f.side);
    handicap_bar_put(f.side, half[6], kRowY[0]);
}

void match_option_row(FighterRecord& f, uint8_t*) {
    bool refused = false;
    if (rounds_row_step(f.side & 1, row_direction(f.buttons_new), refused)) sound_play(0, kMoveSound, f.side);
    rounds_choices_put(kRowY[1]);
}

void stage_row(FighterRecord& f, uint8_t*) {
    // Nothing is drawn here without a change; the options page's blink puts the name up at other
    // times.
    if (!stage_row_step(f.side & 1, row_direction(f.buttons_new))) return;
    sound_play(0, kMoveSound, f.side);
    stage_name_put(kStageListPosition[versus_stage_choice & 0xFF], kStageRowY);
}

void versus_select_step() {
    // Comes before the phases, which work from the fighters' held and new buttons.
    versus_pads_take();
    switch (select_phase()) {
    case 0: ring_setup(); break;
    case 1: ring_choose(); break;
    case 2: ring_options(); break;
    case 3: ring_stage_pick(); break;
    default: ring_finish(); break;
    }
}

}  // namespace galvo
