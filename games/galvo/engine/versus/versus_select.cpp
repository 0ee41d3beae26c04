/*
 * Holds the state and rules that both versus selects share: stepping the option rows, drawing
 * them, loading the picture's files and copying the pads. The row functions change the stored
 * values and report whether anything moved, and the drawing functions take a level, a position or
 * the rounds value and write text entries. Rounds live both in rounds_to_win and in the option
 * block, while the stage stays in versus_stage_choice until versus_stage_decide writes it to the
 * run. On the shared rows side 0 has to be handled before side 1 in a frame.
 */
#include "games/galvo/engine/versus/versus_select.h"


#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"

namespace galvo {

VersusSideSelect versus_sides[2];
VersusScreen versus_screen;
int32_t versus_stage_choice = 0;
uint8_t last_side_mode = 0;
const uint8_t* small_pool_images[3] = {};
ImageListEntry versus_image_list = {};
const ImageListEntry* const versus_image_lists[1] = {&versus_image_list};

// This table and the next are inverses and must be changed together: stage 8 stands at position
// 11, and position 11 gives stage 8 back.
const uint8_t kStageListPosition[13] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 10, 8, 9, 12};
const uint8_t kStageAtPosition[13] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 9, 8, 12};
const uint8_t kRandomStageTable[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255, 255, 255, 255};

namespace {

constexpr int kOptionRounds = 39;
constexpr uint8_t kNoStage = 255;
constexpr uint32_t kPatternOffsets[3] = {0x0000, 0x4000, 0x8000};

// The screen data at the work area's start, the patterns 64 KB on (in the
// other half unless the side-mode byte is 1).
constexpr uint32_t kScreenDataAt = 0x00000, kPatternsAt = 0x10000;

}  // namespace

uint8_t& select_phase() { return screen_phase[0]; }
uint8_t& select_step_byte() { return screen_phase[1]; }
uint8_t& select_third() { return screen_phase[2]; }
uint8_t& select_forced() { return screen_phase[3]; }
uint8_t& select_demo_countdown() { return screen_phase[4]; }

uint8_t* versus_half(int32_t side) { return &engine_records.running_wireless.bytes[kRecordHalf * (side & 1)]; }
uint8_t& versus_handicap(int32_t side) { return versus_half(side)[6]; }
uint8_t& versus_shown_character(int32_t side) { return versus_half(side)[kRecordLastCharacter]; }

// Both copies are written because versus_setup takes the rounds from the option byte again.
void versus_rounds_set(uint8_t value) {
    rounds_to_win = value;
    engine_records.current_options.bytes[kOptionRounds] = value;
}

uint8_t stage_step(uint8_t stage, int32_t direction) {
    const int32_t position = kStageListPosition[stage < 13 ? stage : 0];
    // Adding 13 keeps the remainder from going negative: stage 0 stepped left gives (0 - 1 + 13) %
    // 13 = 12, the random entry. Stage 7 stepped right reaches position 8, which is stage 10.
    return kStageAtPosition[(position + direction + 13) % 13];
}

uint8_t rounds_step(uint8_t value, int32_t direction) {
    int32_t v = value + direction;
    if (v < 1) v = 3;
    if (v > 3) v = 1;
    return uint8_t(v);
}

uint8_t versus_random_stage() {
    uint8_t draw = 0;
    for (int i = 0; i < kRandomStageDraws; ++i) {
        draw = random_byte();
        const uint8_t stage = kRandomStageTable[draw & 15];
        if (stage != kNoStage) return stage;
    }
    // Reached only when every draw hit a 255 entry. A last draw of 28 has low bits 12, which name
    // no stage, and 28 % 12 gives stage 4.
    return uint8_t(draw % 12);
}

void versus_stage_decide() {
    // The draw goes into a local, so versus_stage_choice stays 12 and the row still stands on
    // random afterwards.
    uint8_t stage = uint8_t(versus_stage_choice);
    if (stage == kRandomStage) stage = versus_random_stage();
    run_state.stage = stage;
    versus_screen.event = 1;
}

bool handicap_step(uint8_t& level, int32_t direction) {
    // The sum is signed and wider than the level, so 0 - 1 is seen as -1 and refused instead of
    // wrapping to 255. The level is left alone on refusal; unlike the other rows, this one stops
    // at its ends.
    const int32_t next = level + direction;
    if (direction == 0 || next < 0 || next > 7) return false;
    level = uint8_t(next);
    return true;
}

bool shared_row_refused(int32_t side, int32_t row, int8_t& recorded, int32_t direction) {
    if (side == 0) {
        // Side 0 overwrites the record on each call, and a direction of 0 clears it, so side 1 is
        // compared with side 0's latest move. If side 0 went right (1), side 1's left (-1) is
        // refused, but side 1's right passes and the value moves twice.
        recorded = int8_t(direction);
        return false;
    }
    return versus_screen.row[0] == row && versus_screen.row[1] == row && recorded != 0 && recorded != direction;
}

// A false result can mean a refusal or no direction; `refused` tells the two apart.
bool rounds_row_step(int32_t side, int32_t direction, bool& refused) {
    const uint8_t value = rounds_to_win;
    refused = shared_row_refused(side, 1, versus_screen.match_dir, direction);
    const uint8_t next = refused ? value : rounds_step(value, direction);
    versus_rounds_set(next);
    return next != value;
}

bool stage_row_step(int32_t side, int32_t direction) {
    if (shared_row_refused(side, 2, versus_screen.stage_dir, direction)) return false;
    const uint8_t stage = uint8_t(versus_stage_choice);
    const uint8_t next = stage_step(stage, direction);
    // With direction 0 the two tables lead back to the same stage, so nothing is stored.
    if (next == stage) return false;
    versus_stage_choice = next;
    return true;
}

int32_t row_direction(uint16_t presses) {
    if (presses & 0x8000) return -1;
    if (presses & 0x2000) return 1;
    return 0;
}

bool option_row_move(int32_t side, uint16_t presses) {
    // Only the four direction bits count, and they must match exactly: up with left is 0x9000 and
    // moves nothing. From row 0, up gives (0 - 1 + 3) % 3 = 2.
    const uint16_t dirs = presses & 0xF000;
    int32_t delta = 0;
    if (dirs == 0x4000) delta = 1;
    else if (dirs == 0x1000) delta = -1;
    if (delta == 0) return false;
    versus_screen.row[side] = uint8_t((versus_screen.row[side] + delta + 3) % 3);
    return true;
}

namespace {
const char* const kStageNames[13] = {"STAGE 1", "STAGE 2", "STAGE 3",  "STAGE 4",  "STAGE 5",  "STAGE 6", "STAGE 7",
                                     "STAGE 8", "STAGE 9", "STAGE 10", "STAGE 11", "STAGE 12", "RANDOM"};
constexpr int32_t kBarX[2] = {132, 252};
}  // namespace

// The bar's cells are the versus screen's own, on its pattern page.
void handicap_bar_put(int32_t side, uint8_t level, int32_t y) {
    // Cells up to and including the level are lit, so level 0 lights one cell and level 7 all
    // eight. Side 0 fills entries 187 to 194, right up to side 1's first.
    for (int i = 0; i < 8; ++i)
        text_entry_set(kBarX[side & 1] + 12 * i, y, kBarEntry[side & 1] + i, kVersusPageByte, i <= level ? 44 : 45,
                       kHandicapBarCode, 0, 0);
}

void rounds_choices_put(int32_t y) {
    const uint8_t codes[5] = {1, kBlankCode, 3, kBlankCode, 5};
    // The rounds value maps to every second cell: 2 gives i = 2, the cell showing 3. Outside 1 to
    // 3 no choice would be highlighted.
    for (int i = 0; i < 5; ++i)
        text_entry_set(180 + 8 * i, y, kRoundsEntry + i, kFontPageByte, i == 2 * (rounds_to_win - 1) ? 0 : 46, codes[i],
                       0, 0);
}

void stage_name_hide(int32_t y) { screen_text_put(kStageNameEntry, kStageNameLength, 180, y, 0, ""); }

// Takes a list position, not a stage number: stage 10 stands at position 8 and shows as STAGE 9.
// Positions past 12 show RANDOM.
void stage_name_put(uint8_t position, int32_t y) {
    stage_name_hide(y);
    screen_text_put(kStageNameEntry, kStageNameLength, 180, y, 0, kStageNames[position < 13 ? position : 12]);
}

void versus_side_select_clear(int32_t side) { versus_sides[side & 1] = VersusSideSelect{}; }

// Must follow versus_side_select_clear, which would zero these words again.
void versus_side_select_arm(int32_t side) {
    versus_sides[side & 1].select_words[0] = versus_sides[side & 1].select_words[1] = 255;
}

void side_graphics_forget() {
    for (SideGraphics& s : side_graphics_state) s.loaded = kNoCharacter;
}

void versus_screen_files_load() {
    uint8_t* const area = side_graphics[0];
    const FileListEntry list[] = {file_list_entry("host0:galvo\\char\\g_vsscr.dat", area + kScreenDataAt, 0),
                                  file_list_entry("host0:galvo\\char\\g_sel_vs.pat", area + kPatternsAt, 2 | kFileListLast)};
    file_list_load(list);
    side_graphics_forget();
    // These pointers are used as they stand, so the half is added here. The image list entry below
    // is side-relative and keeps the plain address.
    const uint8_t* patterns = area + kPatternsAt + (side_mode == 1 ? 0 : kSideBufferBytes);
    for (int i = 0; i < 3; ++i) small_pool_images[i] = patterns + kPatternOffsets[i];
    // Pixels (a console address), a 256 x 256 page of 4-bit pixels at
    // (832, 256), side-relative, the last entry.
    versus_image_list = ImageListEntry{int32_t(uint32_t(reinterpret_cast<uintptr_t>(area + kPatternsAt))), 832, 256,
                                       256, 256, uint8_t(2 | kImageListLast), {}};
}

void versus_pads_take() {
    // Replaces both pad words of each fighter.
    for (int32_t side = 0; side < 2; ++side) {
        fighters[side].buttons = pad_states[side].held;
        fighters[side].buttons_new = pad_states[side].pressed;
    }
}

int32_t wireless_status0() { return net_player_end_state(0); }
bool wireless_game() { return net_session_active() != 0; }

}  // namespace galvo
