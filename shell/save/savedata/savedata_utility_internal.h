// Between the save-data utility's files: the request checks and the run of the
// console's dialog. Not for callers outside shell/save/.
#pragma once
#include <cstdint>

// True when a request of this operation type may start (a load clears the
// data buffer first).
bool savedata_validate(int32_t type);

// Utility phase word: 0 none, 1 started, 2 shutting down.
extern int32_t save_util_phase;
// Hands the block to the console's dialog; phase 1.
void savedata_dialog_start();
// One poll a frame: true once the dialog is finished; *code is then its result.
bool savedata_dialog_poll(int32_t* code);
// The size query: prepares the area and points the block at it.
void savedata_prepare_size_query();
