/*
 * Runs the two-column screen on which both players reassign their pad buttons, editing the masks
 * of the current option block in place. The screen loop draws captions and columns once, then each
 * frame hands both pads' new presses to the input step, advances the background, draws the scene
 * and sleeps. The input step moves a cursor or shifts the cursor row's bit from one action mask to
 * the next, then redraws that player's column. The masks are the only record of the assignment:
 * actions and names are worked out from them each time.
 */
#include "games/galvo/engine/button_config/button_config.h"

#include <vector>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

uint8_t button_config_over_fight = 0;
// The selected row of each player, 0-7; it indexes the row tables directly, so every change wraps
// it within `kConfigRows`.
uint8_t button_config_cursor[2] = {0, 0};

namespace {

// These bits lie in the high byte of the press word and the assignable buttons of `kConfigRowBits`
// in the low byte, so the keys that work the screen cannot be reassigned on it.
constexpr uint16_t kStart = 0x0800;
constexpr uint16_t kDown = 0x4000, kUp = 0x1000, kRight = 0x2000, kLeft = 0x8000;
constexpr int32_t kMenuSound = 33;
constexpr int16_t kFightStep = 5;
constexpr uint8_t kSymbolCursor = 39, kLabelNormal = 0x2F;
constexpr uint8_t kNameCursor = 0x2E, kNameNormal = 0x2F;

// Rows 0, 1, 3 and 4 are face buttons (a symbol), the others shoulder
// buttons (a short label).
constexpr bool kSymbolRow[kConfigRows] = {true, true, false, true, true, false, false, false};
// Our font's symbols of the four face buttons.
constexpr uint8_t kSymbolCodes[kConfigRows] = {128, 129, 0, 130, 131, 0, 0, 0};
// The empty strings belong to symbol rows, which the column drawing handles in its other branch.
const char* const kShoulderLabels[kConfigRows] = {"", "", "L1", "", "", "R1", "L2", "R2"};
// Indexed by action slot, with the dashes at `kConfigNoAction`. Every name is padded to
// `kConfigNameLength`, so each fills all nine entries of its row.
const char* const kActionNames[kConfigActions + 1] = {"LT PUNCH ", "MD PUNCH ", "HV PUNCH ", "3 PUNCHES",
                                                      "LT KICK  ", "MD KICK  ", "HV KICK  ", "3 KICKS  ",
                                                      "---------"};

// Both captions start at the same text entry, as only one of them is put up for a given screen.
const std::vector<uint8_t> kMenuCaption =
    text_script_of(kConfigCaptionEntry, {{112, 216, 40, "BUTTON CONFIGURATION"}, {136, 32, 42, "START  EXIT"}});
const std::vector<uint8_t> kFightCaption =
    text_script_of(kConfigCaptionEntry, {{120, 216, 40, "PAUSE  BUTTONS"}, {128, 32, 42, "START  RESUME"}});
// The 46 entries of both columns' headings.
const std::vector<uint8_t> kHeadings = text_script_of(
    kConfigHeadingEntry, {{24, 196, 42, "PLAYER 1"}, {68, 192, 47, "BUTTON"}, {111, 192, 47, "ACTION"},
                          {84, 184, 47, "----"}, {160, 196, 42, "PLAYER 2"}, {204, 192, 47, "BUTTON"},
                          {247, 192, 47, "ACTION"}, {220, 184, 47, "----"}});

// Row 0 is at 176 and each next row 16 lower in value, down to 64 for row 7.
int32_t row_y(int32_t row) { return 176 - 16 * row; }

// The menu background's step, or the paused fight's battle screen.
void background_step() {
    // The flag alone is not enough: outside step 5 the menu background scrolls even when the flag
    // is raised.
    if (button_config_over_fight && game_flow.step == kFightStep) {
        battle_screen_frame();
        return;
    }
    bg2_scroll.set_y_px(bg2_scroll.y_px() + 1);
    bg2_scroll_update_wrap();
}

// Moves a row's button through a ring of nine places, the eight actions and "none", by clearing
// its bit in the old mask and setting it in the new one.
void row_button_move(int32_t player, int32_t row, int32_t delta) {
    EngineOptionBlock& block = engine_records.current_options;
    const uint16_t bit = kConfigRowBits[row];
    int32_t action = button_config_action_of(player, row);
    if (action != kConfigNoAction)
        block.SetMask(player, action, int16_t(uint16_t(block.Mask(player, action)) & ~bit));
    // The added 9 keeps the dividend from going negative, since % would keep the sign. From action
    // 0, delta -1 gives 8 % 9 = 8 (none); from 8, delta 1 gives 18 % 9 = 0.
    action = (action + delta + kConfigActions + 1) % (kConfigActions + 1);
    // The other bits of the mask are kept, so several buttons can trigger the same action.
    if (action != kConfigNoAction) block.SetMask(player, action, int16_t(uint16_t(block.Mask(player, action)) | bit));
}

}  // namespace

int32_t button_config_action_of(int32_t player, int32_t row) {
    const EngineOptionBlock& block = engine_records.current_options;
    for (int32_t slot = 0; slot < kConfigActions; ++slot)
        if (uint16_t(block.Mask(player, slot)) & kConfigRowBits[row]) return slot;
    return kConfigNoAction;
}

void button_config_column_draw(int32_t player) {
    const int32_t x0 = 136 * player;
    const int32_t cursor = button_config_cursor[player];
    for (int32_t r = 0; r < kConfigRows; ++r) {
        // Two entries a row: player 1's row 7 uses 194 and 195, just below the names that start at
        // 200.
        const int32_t label = kConfigLabelEntry[player] + 2 * r;
        if (kSymbolRow[r]) {
            text_entry_set(x0 + 85, row_y(r), label, kFontPageByte, r == cursor ? kSymbolCursor : kLabelNormal,
                           kSymbolCodes[r], 0, 0);
            // A symbol needs one of the row's two entries, so the spare one gets page 0.
            text_entries[label + 1].page = 0;
        } else {
            screen_text_put(label, 2, x0 + 86, row_y(r), r == cursor ? kNameCursor : kLabelNormal, kShoulderLabels[r]);
        }
    }
    // Every slot in order names the rows its mask holds; a row no mask holds
    // shows the blank name.
    const EngineOptionBlock& block = engine_records.current_options;
    const char* names[kConfigRows];
    // The blank name is laid down first, so rows that no mask claims need no pass of their own.
    for (const char*& n : names) n = kActionNames[kConfigNoAction];
    for (int32_t slot = 0; slot < kConfigActions; ++slot)
        for (int32_t r = 0; r < kConfigRows; ++r)
            if (uint16_t(block.Mask(player, slot)) & kConfigRowBits[r]) names[r] = kActionNames[slot];
    for (int32_t r = 0; r < kConfigRows; ++r)
        screen_text_put(kConfigNameEntry[player] + kConfigNameLength * r, kConfigNameLength, x0 + 111, row_y(r),
                        r == cursor ? kNameCursor : kNameNormal, names[r]);
}

// Up and down are tested as bits and work alongside other presses. Left and right must be the only
// new press of the frame, so a reassignment never happens together with a cursor move.
int32_t button_config_input(int32_t player, uint16_t presses) {
    uint8_t& cursor = button_config_cursor[player];
    bool changed = false;
    if (presses & kDown) {
        cursor = uint8_t((cursor + 1) % kConfigRows);
        changed = true;
    }
    if (presses & kUp) {
        // Adding 7 instead of subtracting 1 avoids a negative remainder: from row 0 it gives 7.
        cursor = uint8_t((cursor + kConfigRows - 1) % kConfigRows);
        changed = true;
    }
    if (presses == kRight) {
        row_button_move(player, cursor, 1);
        changed = true;
    } else if (presses == kLeft) {
        row_button_move(player, cursor, -1);
        changed = true;
    }
    if (!changed) return 0;
    sound_play(0, kMenuSound, player);
    button_config_column_draw(player);
    return 1;
}

void button_config_setup() {
    text_layer_put(button_config_over_fight ? kFightCaption.data() : kMenuCaption.data(), 1);
    text_layer_put(kHeadings.data(), 1);
    // The cursors must be reset before the columns are drawn, because the drawing highlights the
    // cursor's row.
    button_config_cursor[0] = button_config_cursor[1] = 0;
    button_config_column_draw(0);
    button_config_column_draw(1);
}

// Does not return until START is pressed, so it has to run in a task that can sleep; each
// `task_sleep` gives up the frame.
void button_config_screen() {
    palette_dirty_count = 1;
    if (!button_config_over_fight) background_step();
    frame_draw_scene();
    task_sleep(1);
    button_config_setup();
    for (;;) {
        // Tested before the input steps, so a direction pressed in the same frame as START changes
        // nothing.
        if ((pad_states[0].pressed | pad_states[1].pressed) & kStart) break;
        button_config_input(0, pad_states[0].pressed);
        button_config_input(1, pad_states[1].pressed);
        background_step();
        frame_draw_scene();
        task_sleep(1);
    }
}

}  // namespace galvo
