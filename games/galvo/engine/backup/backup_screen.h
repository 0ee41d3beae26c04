// The earlier edition's memory-card screen: a three-item menu (save, load,
// reset to defaults) over a scrolling background, yes/no questions, progress
// notices and failure messages, and the operations that write and read the
// card record (backup_ops.h). Run inside the game task of the option screen
// (its item 9); every wait is a task sleep of one frame.
#pragma once
#include <cstdint>

namespace galvo {

// 0 screen closed; 2 shown (waits step the background); 3 a card operation
// runs; 4 a merge read applies the image (the spare blocks are left alone).
enum : uint8_t { kBackupClosed = 0, kBackupShown = 2, kBackupOperation = 3, kBackupMerging = 4 };
extern uint8_t backup_state;
// 1 while the boot task runs backup_boot_load: nothing of the screen draws.
extern uint8_t backup_silent;
// Set to 0 before each confirmed operation, raised by a reset: a write's
// access notice then takes its second form.
extern uint8_t backup_reset_count;
// The top menu's cursor, 1-3.
extern uint8_t backup_menu_cursor;

// The background: the vertical scroll counter and the places of the 12 x 8
// grid of 32-pixel tiles, placed twice (the second copy 256 lines higher).
struct BackupTile {
    int16_t x, y;
};
constexpr int kBackupTiles = 12 * 8;
extern int16_t backup_scroll;
extern BackupTile backup_tiles[2 * kBackupTiles];
// Keeps the counter in range (96 or more: minus 96; below 0: plus `wrap`)
// and places the tiles; nothing while silent.
void backup_bg_scroll(int32_t wrap);
// One frame of the screen: the counter + 1, the background placed with
// `wrap`, the text frame started, a frame's sleep.
void backup_frame_step(int32_t wrap);
// `frames` frame waits: with the screen shown each steps the background.
void backup_wait(int32_t frames);
// The screen's frame: its title and the seven rows of its window.
void backup_frame_draw();

void backup_screen_run();
// The boot's load of the card: nothing here.
void backup_boot_load();

// The top menu: the item chosen (1-3), or 255 for START.
int32_t backup_top_menu(bool reset_cursor);
void backup_menu_loop();

// The message sets (text blocks of the module's data).
enum BackupSet : int32_t {
    kSetTopMenu, kSetSaveQuestion, kSetOverwriteQuestion, kSetLoadQuestion, kSetResetQuestion, kSetFormatQuestion,
    kSetAccessNotice, kSetAccessNotice2, kSetReadNotice, kSetSaveDone, kSetLoadDone, kSetResetDone,
    kSetUnformatted, kSetCount
};
// A question (choices 5 and 6): the choice, or 255 cancelled.
constexpr int32_t kChoiceYes = 5, kChoiceNo = 6, kCancelled = 255, kDeclined = 254;
int32_t backup_confirm(int32_t set);
// A notice's blocks drawn, then two frames.
void backup_notice(int32_t set);
// A done notice: drawn, then up to 241 frames or a new press.
void backup_notice_wait(int32_t set);
// Failure message 0-8.
void backup_message(int32_t type, int32_t port);

// Text entries: the window's rows from 45 (21 a row); the blocks from 200.
constexpr int32_t kBackupWindowEntry = 45;
constexpr int32_t kBackupBlockEntry = 200;

}  // namespace galvo
