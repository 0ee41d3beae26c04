// The engine's button configuration: both players at once give each of
// eight pad buttons one of the eight engine actions (or none) on a
// two-column screen, over the menu background or over a paused fight. It
// edits the button masks of the current option block: action slot i of a
// player (bytes 16 p + 2 i) holds the pad bits that trigger action i.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kConfigRows = 8;
constexpr int kConfigActions = 8;
constexpr int kConfigNoAction = 8;
// The pad bit of each row: square, triangle, L1, cross, circle, R1, L2, R2.
constexpr uint16_t kConfigRowBits[kConfigRows] = {0x80, 0x10, 0x04, 0x40, 0x20, 0x08, 0x01, 0x02};

// Raised by the fight's pause while it opens the screen over the fight: the
// caption of the paused fight, and the battle screen kept running (in the
// fight's step 5) in place of the menu background.
extern uint8_t button_config_over_fight;
extern uint8_t button_config_cursor[2];

// The screen until either player presses START (steps 1 and 2); the
// edition's `button_config_run` then stores the masks.
void button_config_screen();
// Each edition's program gives it: the screen, then the current block into
// the edition's stored copy.
void button_config_run();

// The first action slot whose mask holds the row's button, or 8 (none).
int32_t button_config_action_of(int32_t player, int32_t row);
// One player's input step with its pad's new presses: 1 when it changed
// something (a sound and the column drawn again).
int32_t button_config_input(int32_t player, uint16_t presses);
// The set-up of the screen's texts and both columns.
void button_config_setup();
void button_config_column_draw(int32_t player);

// The text entries: the caption, the column headings, then per player its
// button labels (two a row) and its action names (nine a row).
constexpr int32_t kConfigCaptionEntry = 0;
constexpr int32_t kConfigHeadingEntry = 30;
constexpr int32_t kConfigLabelEntry[2] = {80, 180};
constexpr int32_t kConfigNameEntry[2] = {100, 200};
constexpr int32_t kConfigNameLength = 9;

}  // namespace galvo
