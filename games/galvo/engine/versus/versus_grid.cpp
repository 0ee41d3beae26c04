/*
 * Runs the versus character select on a grid of twelve portraits, then the match options page and
 * the stage decision, one step for each call of versus_grid_select_step. The phase and step bytes
 * carry progress between calls: set-up (0), choosing (1), options (2), stage (3), and from 4 on
 * the closing, which raises select_finished and stays in that phase. Backing out of the options
 * returns to phase 0 at step 1, past the loading. Each side's choice lives in versus_sides and its
 * fighter record, the page's shared state in versus_screen. Set-up has to come first, because it
 * loads the images and fills the palettes the later phases draw with.
 */
#include "games/galvo/engine/versus/versus_grid.h"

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
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/scores/text_items.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/scripts/spawn_lists.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/wireless/net_session.h"

namespace galvo {

// Indexed by character, not by cell: x is 128 + 32 x column and y is 24 + 32 x row of the
// character's cell. Character 8 sits in cell 11 (row 2, column 3), so its place is (224, 88). A
// change to kGridCellOfCharacter needs the same change here.
const GridPlace kGridCursorPlace[12] = {{128, 24}, {160, 24}, {192, 24}, {224, 24}, {128, 56}, {160, 56},
                                        {192, 56}, {224, 56}, {224, 88}, {192, 88}, {128, 88}, {160, 88}};

namespace {

constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000, kStart = 0x0800;
constexpr uint16_t kColourButton = 0x20;
// The set includes kColourButton (0x20), so versus_grid_confirm_check has to test the colour
// button first; when that test is barred by select_lock, the same press still chooses, with colour
// 0.
constexpr uint16_t kChooseButtons = 0x04 | 0x08 | 0x10 | 0x20 | 0x40 | 0x80;
constexpr uint16_t kDirections = 0xF000;
constexpr int32_t kMoveSound = 33, kConfirmSound = 34;
// A choice made in one frame counts down 90 frames before it is confirmed, then kPostConfirm's 48
// more, so the phase can move on 138 frames after the later side's choice at the earliest.
constexpr int16_t kConfirmDelay = 90;
constexpr int32_t kPostConfirm = 48;
constexpr uint8_t kSelectPose = 68;
constexpr int32_t kStatusJoin = 10;
constexpr int32_t kSelectMusic = 14;
constexpr int32_t kStageRowY = 48;

// Six portrait objects (type 176): side 0 at (73, 96) with palettes 2-4 and
// params 1-3, side 1 at (327, 96) with palettes 6-8.
void portrait_descriptor(uint8_t* d, bool last, uint8_t palette, uint8_t param, int16_t x) {
    // The x is stored low byte first: 327 (0x147) becomes 0x47, 0x01. The flag in byte 0 ends the
    // list, so it belongs on the last descriptor alone.
    const uint8_t bytes[kSpawnDescriptorBytes] = {uint8_t(last ? kSpawnLast : 0), 176, palette, 0xFF, param, 0,
                                                  0, 0, uint8_t(x & 0xFF), uint8_t(x >> 8), 96, 0};
    for (int i = 0; i < kSpawnDescriptorBytes; ++i) d[i] = bytes[i];
}
std::vector<uint8_t> portrait_list() {
    std::vector<uint8_t> list(6 * kSpawnDescriptorBytes);
    // For i = 4 this gives side 1's second object: palette 6 + 1 = 7, param 2, x 327.
    for (int i = 0; i < 6; ++i)
        portrait_descriptor(&list[i * kSpawnDescriptorBytes], i == 5, uint8_t((i < 3 ? 2 : 6) + i % 3),
                            uint8_t(1 + i % 3), i < 3 ? 73 : 327);
    return list;
}
// Built once at start-up and kept for the whole run, so the pointer versus_grid_setup hands to the
// spawner stays valid.
const std::vector<uint8_t> kPortraits = portrait_list();

// Captions (our data): the records' labels on the lines of their counts (the
// numbers' y 64, 52 and 40) and of the knock-out percentage (28), which as
// script lines (their y from 256, the numbers' from 224) lie 32 higher.
const std::vector<uint8_t> kGridCaptions =
    text_script_of(104, {{136, 216, 46, "VERSUS"}, {16, 96, 47, "WIN"}, {16, 84, 47, "LOSE"}, {16, 72, 47, "DRAW"},
                         {16, 60, 47, "KO"}});
const std::vector<uint8_t> kOptionCaptions = text_script_of(104, {{120, 200, 46, "MATCH SETTINGS"}});
const std::vector<uint8_t> kOptionSideCaptions[2] = {text_script_of(120, {{132, 96, 47, "1P"}}),
                                                     text_script_of(122, {{252, 96, 47, "2P"}})};
const char* const kRowLabels[3] = {"HANDICAP", "ROUNDS", "STAGE"};
// The same heights stand as literals in the rows' own drawing (80 for the handicap bar, 64 for the
// rounds choices) and as kStageRowY; they have to move together or a label parts from its value.
constexpr int16_t kRowLabelY[3] = {80, 64, 48};
const char* const kSideNames[2] = {"PLAYER 1", "PLAYER 2"};
constexpr int16_t kNameX[2] = {40, 280};

// The module's palettes of the screen (our colours, versus_art.h): colour i of
// the 512 into source sets 6 and 7 (i < 512), then of the 192 into set 7
// from colour 0 (i from 512 on): the portraits' palettes 16-27. Set 6's
// palette 0 (the marked row label, the current choices) is a bright yellow,
// 13 the frames', set 7's 14 and 15 the cursors'; the rest a grey ramp.
uint16_t screen_colour(int i) {
    if (i >= 512) {
        // For i = 672 the palette is 16 + 160 / 16 = 26, which kPortraitPalette has at cell 8,
        // whose character is 10; the colour is that character's role 0. The search is needed
        // because the bottom row's palettes and characters do not follow cell order.
        const int palette = 16 + (i - 512) / 16;
        for (int cell = 0; cell < 12; ++cell)
            if (kPortraitPalette[cell] == palette) return portrait_colour(kGridCharacterOfCell[cell], (i - 512) % 16);
        return 0;
    }
    const int set_colour = i % 256, index = set_colour % 16;
    if (i < 256 && set_colour < 16) return index == 15 ? rgb15(31, 28, 6) : rgb15(4, 4, 2);
    if (i < 256 && set_colour / 16 == 13) return index == 15 ? kFrameEdge : kFrameFill;
    // The cursor palettes' other colours are a plain 0, without the opaque bit that rgb15 sets,
    // unlike the filled palettes above.
    if (i >= 256 && set_colour / 16 == 14) return index == 15 ? kCursorBlink : 0;
    if (i >= 256 && set_colour / 16 == 15) return index == 15 ? kCursorSteady : 0;
    return rgb15(2 * index, 2 * index, 2 * index);
}

FighterRecord& side_record(int32_t side) { return fighters[side & 1]; }
VersusSideSelect& sel(const FighterRecord& f) { return versus_sides[f.side & 1]; }

bool local_not_player0() { return wireless_game() && net_local_player() != 0; }

void frame_of_set_up() {
    frame_begin_text();
    frame_begin_text();
    effects_run();
    // With skip_flag set the effects still advance but the scene is not drawn, so the set-up steps
    // keep their count either way.
    if (!skip_flag) frame_draw_scene();
}

// The row functions act on new presses as well as draw. The stage row draws its name only when the
// stage changes, so this call alone does not put the name on the page; the stage latch sees to
// that.
void rows_draw(int32_t side) {
    FighterRecord& f = side_record(side);
    uint8_t* half = versus_half(side);
    grid_handicap_row(f, half);
    grid_match_option_row(f, half);
    grid_stage_row(f, half);
}

void row_label_put(int32_t row, uint8_t attribute) {
    screen_text_put(kGridLabelEntry[row], 8, 24, kRowLabelY[row], attribute, kRowLabels[row]);
}

// The row under a side's cursor is marked: its label in attribute 0.
void row_label_mark(const FighterRecord& f, int32_t row) {
    // Both sides can stand on the same row; the mark is the same attribute for either, so the
    // order of the sides does not matter.
    if (versus_screen.row[f.side & 1] == row) row_label_put(row, 0);
}

void options_page_build() {
    text_layer_clear();
    versus_grid_portraits_put();
    for (int s = 0; s < 2; ++s) versus_grid_cursor_draw(side_record(s));
    // Both cursors start on the handicap row, and this has to come before rows_draw, whose rows
    // read them to decide which label is marked.
    versus_screen.row[0] = versus_screen.row[1] = 0;
    versus_screen.match_dir = versus_screen.stage_dir = 0;
    versus_screen.blink = 0;
    // Makes stage_blink_step put the stage name on its first run although no cursor is on the
    // stage row yet.
    versus_screen.stage_latch = 1;
    text_layer_put(kOptionCaptions.data(), 1);
    text_layer_put(kOptionSideCaptions[0].data(), 1);
    text_layer_put(kOptionSideCaptions[1].data(), 1);
    rows_draw(0);
    rows_draw(1);
    // Runs after rows_draw and so overwrites the marks made there; versus_grid_options_step puts
    // all the labels and marks again from its next call on.
    for (int32_t row = 0; row < 3; ++row) {
        row_label_put(row, 46);
        for (int i = 0; i < 8; ++i) text_entries[kGridLabelEntry[row] + i].page = 0;
    }
}

void options_row_move(int32_t side, uint16_t presses) {
    if (option_row_move(side, presses)) sound_play(0, kMoveSound, side);
}

void options_row_run(int32_t side) {
    FighterRecord& f = side_record(side);
    switch (versus_screen.row[side]) {
    case 0: grid_handicap_row(f, versus_half(side)); break;
    case 1: grid_match_option_row(f, versus_half(side)); break;
    default: grid_stage_row(f, versus_half(side)); break;
    }
}

// A 60-frame cycle: the name shows for counts 0 to 40 (41 frames) and is hidden for 41 to 59 (19
// frames).
void stage_blink_step() {
    if (++versus_screen.blink >= 60) versus_screen.blink = 0;
    const bool on_row = versus_screen.row[0] == 2 || versus_screen.row[1] == 2;
    // The latch is 1 while the name is hidden. If the last cursor leaves the row at count 50, the
    // step keeps running until the count wraps to 0, puts the name and clears the latch, and only
    // then rests, so the name is never left hidden.
    if (!on_row && !versus_screen.stage_latch) return;
    if (versus_screen.blink <= 40) {
        stage_name_put(kStageListPosition[versus_stage_choice & 0xFF], kStageRowY);
        versus_screen.stage_latch = 0;
    } else {
        stage_name_hide(kStageRowY);
        versus_screen.stage_latch = 1;
    }
}

}  // namespace

// ---- Sides -------------------------------------------------------------------------

void versus_grid_side_reset(FighterRecord& f) {
    // Used both at set-up and when a confirmed side cancels. Clearing confirmed, the delay and
    // chosen sends versus_grid_side_select back to its cursor branch and frees this side's colour
    // for the opponent.
    VersusSideSelect& s = sel(f);
    s.confirmed = 0;
    s.confirm_delay = 0;
    s.chosen = 0;
    s.post_confirm = 0;
    f.rounds_won = 0;
    // In the join status the colour already in the record is kept instead of being set to 0.
    if (wireless_status0() != kStatusJoin) {
        s.colour_reset = 0;
        f.colour = 0;
    }
    // The cursor stays on the portrait it stood on, so cancelling does not send the player back to
    // the first cell.
    f.character = versus_shown_character(f.side);
}

void versus_grid_cursor_move(FighterRecord& f) {
    VersusSideSelect& s = sel(f);
    // A locked cursor cannot leave its portrait, but the caller still checks for a confirm, so the
    // side can choose what it stands on.
    if (s.cursor_lock) return;
    uint8_t& shown = versus_shown_character(f.side);
    // A shown value of 12 or more counts as character 0, which keeps the table reads in range.
    const uint8_t cell = kGridCellOfCharacter[shown < 12 ? shown : 0];
    int32_t column = cell % 4, row = cell / 4;
    const uint8_t other = versus_shown_character(1 - (f.side & 1));
    versus_grid_cell_step(row, column, f.buttons_new, kGridCellOfCharacter[other < 12 ? other : 0]);
    // Characters and cells differ in the bottom row: from character 8 (cell 11), one column to the
    // left is cell 10, which is character 9, not 7.
    shown = kGridCharacterOfCell[(row * 4 + column) % 12];
    f.character = shown;
    // Compared with the value versus_grid_choose stored just before this side's turn, so the sound
    // plays only in a frame where the portrait really changed, not on a press that led nowhere.
    if (shown != versus_screen.shown_at_start[f.side & 1]) {
        s.colour_reset = 0;
        sound_play(0, kMoveSound, f.side);
    }
}

// Returns 1 when a new press chooses, having set the colour by the button used: 1 for the colour
// button, 0 for any other. The caller may still swap that colour if the opponent holds it.
int32_t versus_grid_confirm_check(FighterRecord& f) {
    VersusSideSelect& s = sel(f);
    const uint16_t n = f.buttons_new;
    if ((n & kColourButton) && !s.select_lock) {
        f.colour = 1;
    } else if (n & kChooseButtons) {
        s.colour_reset = 0;
        f.colour = 0;
    } else {
        return 0;
    }
    s.pose = kSelectPose;
    return 1;
}

void versus_grid_cursor_draw(FighterRecord& f) {
    const int32_t side = f.side & 1;
    VersusSideSelect& s = sel(f);
    // A side that is not playing gets an empty name and its six cursor entries' page bytes zeroed,
    // so nothing stays from an earlier draw.
    if (!s.playing) {
        screen_text_put(kGridNameEntry[side], 16, kNameX[side], 112, 46, "");
        for (int i = 0; i < 6; ++i) text_entries[kGridCursorEntry[side] + i].page = 0;
        return;
    }
    screen_text_put(kGridNameEntry[side], 16, kNameX[side], 112, 46, kSideNames[side]);
    const bool steady = s.confirmed || s.confirm_delay || s.cursor_lock;
    ++s.blink;
    // The counter's second bit picks the palette, so the cursor changes colour every two draws; a
    // side that is locked, waiting or confirmed holds the steady one.
    const uint8_t attribute = steady ? 31 : ((s.blink >> 1) & 1) ? 30 : 31;
    const GridPlace p = kGridCursorPlace[f.character < 12 ? f.character : 0];
    for (int i = 0; i < 6; ++i) {
        const int32_t x = p.x + 16 * (i % 2);
        // The cursor is two cells wide and three high on a portrait two cells high. Side 1's lies
        // 16 higher, so side 0's reaches one cell below the portrait and side 1's one above, and
        // both can be told apart on the same portrait.
        const int32_t y = p.y + 16 * (i / 2) + (side == 1 ? 16 : 0);
        text_entry_set(x, y, kGridCursorEntry[side] + i, kFontPageByte, attribute, uint16_t(kGridCursorCells + i), 0,
                       0);
    }
}

// A side passes through three states: choosing, the delay after a choice, and confirmed. The
// branches test them from last to first, because a confirmed side also has a delay of 0.
void versus_grid_side_select(FighterRecord& f) {
    VersusSideSelect& s = sel(f);
    FighterRecord& other = *f.opponent;
    VersusSideSelect& o = sel(other);
    bool confirm = false;
    if (s.confirmed) {
        if (s.post_confirm) --s.post_confirm;
        // Reads the held state, not a new press, and only once confirmed: during the 90-frame
        // delay a choice cannot be taken back. A side that has run out its wait can still cancel
        // while the other is choosing.
        if (pad_states[f.side & 1].held & kColourButton) versus_grid_side_reset(f);
    } else if (s.confirm_delay) {
        if (--s.confirm_delay == 0) {
            s.confirmed = 1;
            s.post_confirm = kPostConfirm;
        }
    } else {
        versus_grid_cursor_move(f);
        // A forced select confirms the portrait under the cursor with the colour the record
        // already has, without the button check and so without setting the pose.
        if (select_forced()) {
            confirm = true;
        } else {
            if (attract_flag) {
                s.select_lock = 1;
            } else if (select_demo_countdown()) {
                // Both sides draw on the one countdown, so it falls by two a frame while both are
                // choosing. Until it reaches 0 the colour button works as a plain choose button.
                --select_demo_countdown();
                s.select_lock = 1;
            } else {
                s.select_lock = 0;
            }
            confirm = versus_grid_confirm_check(f) != 0;
        }
    }
    if (confirm) {
        // Two fighters of the same character may not share a colour: if the opponent chose colour
        // 0, this side gets 1, and the reverse. When both choose in one frame, side 0 runs first
        // and has set chosen by the time side 1 looks, so side 1 is the one that changes.
        if (other.character == f.character && (o.chosen || o.confirmed) && other.colour == f.colour)
            f.colour = other.colour == 1 ? 0 : 1;
        s.chosen = 1;
        sound_play(0, kConfirmSound, f.side);
        s.confirm_delay = kConfirmDelay;
    }
    versus_grid_cursor_draw(f);
}

// ---- The phases ---------------------------------------------------------------------

void versus_grid_setup() {
    // Steps 0 to 3 run on successive calls. On first entry first_frame holds back the frames of
    // steps 1 and 2 until step 3 fades in; on a return from the options it is 0 and each step
    // draws its own frame.
    switch (select_step_byte()) {
    case 0: {
        screen_reset_wait();
        sound_bank_refresh();
        ++select_step_byte();
        loaded_select = 1;
        text_layer_clear();
        obj_pools_reset();
        sound_stop_all();
        for (VersusSideSelect& s : versus_sides) s.select_words[0] = s.select_words[1] = 255;
        select_demo_countdown() = 0;
        versus_screen.event = 0;
        select_finished = 0;
        run_screen_words[0] = 17;
        run_screen_words[1] = 1;
        camera.set_x_px(8), camera.set_y_px(-8);
        bg2_scroll.set_x_px(8), bg2_scroll.set_y_px(8);
        versus_screen_files_load();
        // A machine in the join status leaves the music as it is.
        if (!(wireless_game() && wireless_status0() == kStatusJoin)) music_play(kSelectMusic);
        vram_image_list_load(versus_image_lists, 1, 0);
        bg2_setup();
        palette_apply_level(kPaletteSetsShown, 225);
        text_layer_clear();
        frame_begin_text();
        frame_draw_and_reset();
        task_sleep(1);
        frame_begin_text();
        effect_spawn_list_palette(kPortraits.data());
        for (int i = 0; i < 16; ++i) source_palettes[4 * kPaletteSetColours + i] = 0xD000;
        // This fills all of set 7 too, so the portraits' 192 colours have to follow it; the other
        // way round the grey ramp would cover them. Set 7's colours from 192 on, with the cursors'
        // palettes, keep what this loop wrote.
        for (int i = 0; i < 512; ++i) source_palettes[6 * kPaletteSetColours + i] = screen_colour(i);
        for (int i = 0; i < 192; ++i) source_palettes[7 * kPaletteSetColours + i] = screen_colour(512 + i);
        // Replaces two entries of set 6's grey ramp (palette 10, colours 6 and 7), so it has to
        // come after the loop that writes the ramp.
        source_palettes[6 * kPaletteSetColours + 166] = source_palettes[6 * kPaletteSetColours + 167] = 0x5000;
        versus_screen.first_frame = 1;
        break;
    }
    case 1:
        ++select_step_byte();
        for (VersusSideSelect& s : versus_sides) s.playing = 1;
        if (!versus_screen.first_frame) frame_of_set_up();
        break;
    case 2:
        ++select_step_byte();
        versus_grid_side_reset(fighters[0]);
        versus_grid_side_reset(fighters[1]);
        text_layer_clear();
        versus_grid_stats_draw();
        if (!versus_screen.first_frame) frame_of_set_up();
        if (wireless_game() && wireless_status0() == kStatusJoin) {
            // The join status goes straight to the stage phase, passing over both the choosing and
            // the options.
            select_phase() = 3;
            select_step_byte() = 0;
        }
        break;
    default:
        ++select_phase();
        select_step_byte() = 0;
        plane_order = 0x3012;
        text_slot = 12;
        palette_dirty_count = 1;
        if (versus_screen.first_frame) {
            palette_fade_in_fast();
            versus_screen.first_frame = 0;
            net_exchange_release();
        } else {
            frame_of_set_up();
        }
        break;
    }
}

void versus_grid_choose() {
    bg2_scroll_update();
    for (int32_t side = 0; side < 2; ++side) {
        FighterRecord& f = fighters[side];
        if (!versus_sides[side].playing) continue;
        // Taken before the side's turn, since versus_grid_cursor_move compares against it to
        // decide on the move sound.
        versus_screen.shown_at_start[side] = versus_shown_character(side);
        versus_grid_side_select(f);
    }
    // Tested after both sides have run, so the phase moves on in the same frame the later side's
    // wait reaches 0. A cancel in that frame clears confirmed and holds the phase.
    if (versus_sides[0].confirmed && versus_sides[1].confirmed && versus_sides[0].post_confirm == 0 &&
        versus_sides[1].post_confirm == 0) {
        ++select_phase();
        select_step_byte() = 0;
        select_third() = 0;
    }
    effects_run();
    frame_draw_and_reset();
}

// The page is drawn every frame it stands, its steps' work or not: the
// screen shows the frame the phase draws.
void versus_grid_options() {
    versus_grid_options_step();
    effects_run();
    frame_draw_and_reset();
}

void versus_grid_options_step() {
    if (palette_fade_running) return;
    // The first call after the fade only counts, the second builds the page, and the rows take
    // input from the third on.
    if (select_step_byte() < 2) {
        if (++select_step_byte() == 2) options_page_build();
        return;
    }
    // Every label goes back to its unmarked attribute first, and the rows run below mark their
    // own; in the opposite order the marks would be lost. A wireless machine that is not player 0
    // shows them in attribute 47.
    for (int32_t row = 0; row < 3; ++row) row_label_put(row, local_not_player0() ? 47 : 46);
    scene_set_menu_lock(-1, 1);
    options_row_move(0, pad_states[0].pressed);
    if (wireless_game()) {
        // In a wireless game side 1 is kept on the handicap row: it can set its own handicap,
        // while the shared rounds and stage rows are side 0's to change.
        versus_screen.row[1] = 0;
    } else {
        options_row_move(1, pad_states[1].pressed);
    }
    options_row_run(0);
    options_row_run(1);
    // Runs after the rows, so in the hidden part of the blink a name just put by a stage change is
    // hidden again in the same frame.
    stage_blink_step();
    if ((fighters[0].buttons_new | fighters[1].buttons_new) & kStart) {
        ++select_phase();
        select_step_byte() = 0;
        select_third() = 0;
        sound_play(0, kConfirmSound, 0);
        versus_screen.blink = 0;
        return;
    }
    for (int32_t side = 0; side < 2; ++side) {
        // Needs the colour button held and nothing else with it, unlike the cancel on the grid,
        // which tests only its bit.
        if (pad_states[side].held != kColourButton) continue;
        select_phase() = 0;
        // Step 1 skips the loading and music of step 0; step 2 then resets both sides and redraws
        // the grid.
        select_step_byte() = 1;
        if (side == 1) {
            versus_grid_side_reset(fighters[0]);
            versus_grid_side_reset(fighters[1]);
            versus_screen.first_frame = 0;
        }
        return;
    }
}

// Takes two calls: the first only has the stage decided, the second starts the fade, except in the
// join status, and moves on.
void versus_grid_stage_pick() {
    if (select_step_byte() == 0) {
        ++select_step_byte();
        versus_stage_decide();
        return;
    }
    if (!(wireless_game() && wireless_status0() == kStatusJoin)) {
        palette_fade_out(1);
        effects_run();
        frame_draw_and_reset();
    }
    ++select_phase();
    select_step_byte() = 0;
    skip_flag = 0;
}

// The screen's pattern page took the text layer's page at (832, 256), whose
// font the screens after it write with: our font goes back onto it as the
// select ends.
void versus_grid_finish() {
    // While the fade runs the frames are still drawn, since the picture is still on the screen;
    // the font is put back only after it, because the portraits share that page.
    if (!palette_fade_running) {
        select_finished = 1;
        font_pages_upload();
    }
    effects_run();
    frame_draw_and_reset();
}

// The pads are taken before the phase runs, as the phases read them. The phase is read once, so a
// change made inside a phase takes effect on the next call.
void versus_grid_select_step() {
    versus_pads_take();
    switch (select_phase()) {
    case 0: versus_grid_setup(); break;
    case 1: versus_grid_choose(); break;
    case 2: versus_grid_options(); break;
    case 3: versus_grid_stage_pick(); break;
    default: versus_grid_finish(); break;
    }
}

// ---- Options rows ------------------------------------------------------------------

void grid_handicap_row(FighterRecord& f, uint8_t* half) {
    const int32_t side = f.side & 1;
    row_label_mark(f, 0);
    // A reference into the side's half, so handicap_step changes the stored level itself and no
    // write-back is needed.
    uint8_t& level = half[6];
    if (handicap_step(level, row_direction(f.buttons_new))) sound_play(0, kMoveSound, side);
    text_layer_put(kOptionSideCaptions[side].data(), 1);
    handicap_bar_put(side, level, 80);
}

void grid_match_option_row(FighterRecord& f, uint8_t*) {
    const int32_t side = f.side & 1;
    row_label_mark(f, 1);
    bool refused = false;
    if (rounds_row_step(side, row_direction(f.buttons_new), refused)) sound_play(0, kMoveSound, side);
    // The choices are put on every call, changed or not, except when the step reports a refusal
    // through its third argument.
    if (!refused) rounds_choices_put(64);
}

void grid_stage_row(FighterRecord& f, uint8_t*) {
    const int32_t side = f.side & 1;
    row_label_mark(f, 2);
    // Without a change nothing is drawn here; stage_blink_step keeps the name on the page.
    if (!stage_row_step(side, row_direction(f.buttons_new))) return;
    sound_play(0, kMoveSound, side);
    stage_name_put(kStageListPosition[versus_stage_choice & 0xFF], kStageRowY);
}

// ---- Drawing -----------------------------------------------------------------------

void versus_grid_portraits_put() {
    // The frames take entries 0 to 47, four a cell in cell order. Cell 6 (row 1, column 2) uses 24
    // to 27 from (192, 72), and its picture lies at (192, 88) with attribute 22 | 0x80 = 150.
    int32_t entry = 0;
    for (int32_t cell = 0; cell < 12; ++cell) {
        const int32_t i = cell / 4, j = cell % 4;
        for (int32_t k = 0; k < 2; ++k)
            for (int32_t l = 0; l < 2; ++l)
                text_entry_set(128 + 32 * j + 16 * l, 40 + 32 * i + 16 * k, entry++, kFontPageByte, 13, kGridFrameCell,
                               0, 0);
        // The picture of the extra-sprite list at (x, y) covers the four cells
        // its frame entries take from (x, y) on; as a sized text entry (its y,
        // like every text entry's, its top row, the text layer's y growing
        // upward) it lies 16 higher, at its upper cells' y.
        text_entry_set(128 + 32 * j, 40 + 32 * i + 16, kGridSpriteEntry + cell, kVersusPageByte,
                       uint8_t(kPortraitPalette[cell] | 0x80), kPortraitImage[cell], 2, 2);
    }
}

void versus_grid_stats_draw() {
    versus_grid_portraits_put();
    for (int s = 0; s < 2; ++s) versus_grid_cursor_draw(fighters[s]);
    text_layer_put(kGridCaptions.data(), 1);
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t x = side == 0 ? 94 : 318;
        const int32_t at = kGridStatsEntry[side];
        const uint16_t counts[3] = {versus_record16(side, kRecordWon), versus_record16(side, kRecordLost),
                                    versus_record16(side, kRecordDrawn)};
        const int32_t ys[3] = {64, 52, 40};
        // Counts above 99 show as 99 because the field has two digits, with two entries set aside
        // for each.
        for (int i = 0; i < 3; ++i) number_put(x, ys[i], at + 2 * i, 2, counts[i] > 99 ? 99 : counts[i], 46);
        const uint16_t rounds = versus_record16(side, kRecordRounds);
        // Rounded down, and 0 when no round was played, which also avoids dividing by zero: 7
        // knock-outs in 9 rounds give 700 / 9 = 77. Its field has three digits, enough for 100.
        const uint32_t percent = rounds ? uint32_t(versus_record16(side, kRecordKnockOuts)) * 100 / rounds : 0;
        number_put(side == 0 ? 86 : 310, 28, at + 6, 3, percent, 46);
    }
    palette_upload_all();
    frame_begin_text();
}

}  // namespace galvo
