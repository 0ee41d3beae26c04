// The per-frame step of a save-data request: the run of the console's dialog,
// the direct flow of the dialog's own modes, and the interactive auto-save and
// auto-load flows, which ask the player through the shell's message boxes.
// Steps marked "same frame" go straight on to the next one.
#include <cstring>
#include <new>
#include <type_traits>

#include "console/kernel/kernel.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/savedata/savedata_utility_internal.h"
#include "shell/shell_reset.h"

int32_t save_util_phase = 0;

namespace {

// A negative code waits here between savedata_dialog_start(), which returns nothing, and the next
// poll, which hands it over and clears it.
int32_t g_start_error = 0;  // the console refused the last start

console::SaveDataParams& block() { return save_request.params; }
// Status is a message number with a flag bit: tell() for an outcome, ask() for a yes/no question.
// The writing and reading messages carry neither bit, as there is nothing to answer.
int32_t tell(int32_t message) { return kSaveTell | message; }
int32_t ask(int32_t message) { return kSaveAsk | message; }

// Step 0 opens the dialog, step 1 polls it and reports the outcome, and step 2 ends the request
// one frame later, so that the outcome can be seen in status for a frame.
void direct_flow() {
    SaveUtilState& s = save_util_state;
    switch (s.step) {
        case 0:
            if (s.type == console::kSaveModeSizes) savedata_prepare_size_query();
            savedata_dialog_start();
            s.step = 1;
            if (s.type != console::kSaveModeAutoLoad && s.type != console::kSaveModeAutoSave)
                console::DelayThread(1000000);
            return;
        case 1: {
            int32_t code = 0;
            if (!savedata_dialog_poll(&code)) return;
            // An incomplete end (2) is a failure whatever the abort status says.
            s.result = savedata_result_number(code);
            const bool ok = s.result == 0;
            switch (s.type) {
                case 1: case 3: case 5:
                    s.status = tell(ok ? kSaveMsgSaved : kSaveMsgSaveFailed);
                    break;
                case 6: case 7: case 9:
                    s.status = tell(ok ? kSaveMsgDeleted : kSaveMsgDeleteFailed);
                    break;
                // A size request runs the dialog twice while staying in step 1. With sizeRetry 0
                // the sizes have just arrived; the second start makes it 1, so the next good end
                // reports the sizes as checked.
                case console::kSaveModeSizes:
                    if (!ok) {
                        s.status = tell(kSaveMsgSizesFailed);
                    } else if (s.sizeRetry == 0) {
                        // Then a check load of the same save, without a file.
                        std::memset(block().file_name, 0, sizeof block().file_name);
                        block().mode = console::kSaveModeAutoLoad;
                        if (savedata_validate(console::kSaveModeAutoLoad)) {
                            savedata_dialog_start();
                            ++s.sizeRetry;
                            return;
                        }
                        s.result = 11;
                        s.status = tell(kSaveMsgSizesFailed);
                    } else {
                        s.status = tell(kSaveMsgSizesChecked);
                    }
                    break;
                default:
                    s.status = tell(ok ? kSaveMsgLoaded : kSaveMsgLoadFailed);
                    break;
            }
            s.step = 2;
            return;
        }
        case 2:
            savedata_finish();
            return;
        default:
            return;
    }
}

// Steps 100, 101, 200 and 201, shared by both interactive flows.
bool common_step(SaveUtilState& s) {
    switch (s.step) {
        // Resetting answer one step before it is read drops a reply left from an earlier question.
        case 100: s.answer = -1; s.step = 101; return true;
        case 101:
            if (s.answer == 2) {
                // The type is read before savedata_finish(), so the choice does not depend on what
                // that call leaves in the state. A load keeps its buffer, which holds the data
                // just read.
                const bool save = s.type == kSaveOpInteractiveSave;
                savedata_finish();
                if (save) savedata_clear_data_buffer();
            }
            return true;
        case 200: s.answer = -1; s.step = 201; return true;
        // Yes (0) gives up with the result already stored; no (1) runs the whole flow again from
        // step 0, so a file or free space that has appeared since is found.
        case 201:
            if (s.answer == 0) savedata_finish();
            else if (s.answer == 1) s.step = 0;
            return true;
        default: return false;
    }
}

// A first save goes through 0, 1, 2 (size query), 10, 20, 21 (space test), 30, 31 (question), 50,
// 51 (write) and 101 (message). An existing file branches from 20 to 35 and 36 and skips the space
// test.
void interactive_save() {
    SaveUtilState& s = save_util_state;
    for (;;) {
        if (common_step(s)) return;
        switch (s.step) {
            case 0:
                s.status = 1;
                block().overwrite = 0;
                s.step = 1;
                continue;
            case 1:
                savedata_prepare_size_query();
                // Must follow savedata_prepare_size_query(), which zeroes the whole area and
                // keptMode with it. Step 2 puts the mode back once the dialog has ended.
                save_size_query.keptMode = block().mode;
                block().mode = console::kSaveModeSizes;
                savedata_dialog_start();
                s.step = 2;
                continue;
            case 2: {
                int32_t code = 0;
                if (!savedata_dialog_poll(&code)) return;
                block().mode = save_size_query.keptMode;
                // The size query's result stays for the free-space test. No data
                // yet (10) is the normal case of a first save; without a stick (4)
                // the save's own dialog reports it.
                s.result = savedata_result_number(code);
                if (s.result == 0 || s.result == 4 || s.result == 10) {
                    s.step = 10;
                } else {
                    s.status = tell(kSaveMsgSizesFailed);
                    s.step = 100;
                }
                return;
            }
            case 10: s.step = 20; continue;
            case 20: s.step = savedata_file_exists() == 1 ? 35 : 21; return;
            case 21:
                if (savedata_space_needed() != 0) {
                    s.status = ask(kSaveMsgNoSpace);
                    s.result = 6;
                    s.step = 200;
                } else {
                    s.step = 30;
                }
                return;
            case 30: s.status = ask(kSaveMsgCreate); s.answer = -1; s.step = 31; return;
            case 35: s.status = ask(kSaveMsgOverwrite); s.answer = -1; s.step = 36; return;
            case 31:
            case 36:
                // While answer is -1 neither branch applies and the step repeats each frame. After
                // a yes the writing message is up for a frame before step 50 opens the dialog.
                if (s.answer == 0) {
                    s.status = kSaveMsgWriting;
                    s.step = 50;
                } else if (s.answer == 1) {
                    s.result = 1;
                    savedata_finish();
                }
                return;
            case 50:
                block().mode = console::kSaveModeAutoSave;
                savedata_dialog_start();
                s.step = 51;
                continue;
            case 51: {
                int32_t code = 0;
                if (!savedata_dialog_poll(&code)) return;
                s.result = savedata_result_number(code);
                s.status = tell(s.result != 0 ? kSaveMsgSaveFailed : kSaveMsgSaved);
                s.answer = -1;
                s.step = 101;
                return;
            }
            default: return;
        }
    }
}

void interactive_load() {
    SaveUtilState& s = save_util_state;
    for (;;) {
        if (common_step(s)) return;
        switch (s.step) {
            case 0: case 10: case 15:
                s.status = 1;
                s.step = 20;
                continue;
            case 20:
                // Without a file the dialog is not opened at all, so the no-data number 10 is set
                // by hand.
                if (savedata_file_exists() == 1) {
                    s.status = kSaveMsgReading;
                    block().mode = console::kSaveModeAutoLoad;
                    savedata_dialog_start();
                    s.step = 51;
                } else {
                    s.result = 10;
                    s.status = ask(kSaveMsgNoData);
                    s.step = 200;
                }
                return;
            case 51: {
                int32_t code = 0;
                if (!savedata_dialog_poll(&code)) return;
                s.result = savedata_result_number(code);
                s.status = tell(s.result != 0 ? kSaveMsgLoadFailed : kSaveMsgLoaded);
                s.answer = -1;
                s.step = 101;
                return;
            }
            default: return;
        }
    }
}

}  // namespace

// The block's game and save names must be set before this call, because they are copied into the
// query. The block keeps pointers into the global save_size_query, so a new preparation wipes what
// an earlier query returned.
void savedata_prepare_size_query() {
    std::memset(&save_size_query, 0, sizeof save_size_query);
    block().free_space = &save_size_query.freeSpace;
    block().stick_data = &save_size_query.stickData;
    block().utility_data = &save_size_query.utilityData;
    std::memcpy(save_size_query.stickData.game_name, block().game_name, sizeof block().game_name);
    std::memcpy(save_size_query.stickData.save_name, block().save_name, sizeof block().save_name);
}

// A refusal is not returned: callers go on to poll as usual and get the error there.
void savedata_dialog_start() {
    const int r = console::SavedataInitStart(&block());
    g_start_error = r < 0 ? r : 0;
    save_util_phase = r < 0 ? 0 : 1;
}

bool savedata_dialog_poll(int32_t* code) {
    // A start the console refused ends the request with its error at once, so
    // that no flow waits for a dialog that never opened.
    if (g_start_error != 0) {
        *code = g_start_error;
        g_start_error = 0;
        return true;
    }
    const int status = console::SavedataGetStatus();
    if (status < 0) {
        save_util_phase = 0;
        *code = status;
        return true;
    }
    // The phase tells apart the two times the console reports no dialog: in phase 1 it is not up
    // yet and polling goes on, in phase 2 it has shut down and the result can be read. It also
    // keeps SavedataShutdownStart() to one call per dialog.
    if (status == console::kDialogVisible && save_util_phase == 1) {
        console::SavedataUpdate(2);
    } else if (status == console::kDialogQuit && save_util_phase == 1) {
        console::SavedataShutdownStart();
        save_util_phase = 2;
    } else if (status == console::kDialogNone && save_util_phase == 2) {
        save_util_phase = 0;
        *code = block().header.result;
        return true;
    }
    return false;
}

void savedata_step() {
    switch (save_util_state.type) {
        case kSaveOpInteractiveSave: interactive_save(); return;
        case kSaveOpInteractiveLoad: interactive_load(); return;
        default: direct_flow(); return;
    }
}

void savedata_utility_reset() {
    // The values go by position, so a member added to or moved within SaveUtilState needs a
    // matching change here.
    save_util_state = SaveUtilState{0, 0, -2, kSaveOpNone, -1, 0, 0, 0};
    // The request block is half a megabyte: value-initialised in place, never
    // through a temporary on the caller's stack.
    static_assert(std::is_trivially_destructible_v<SaveDataRequest>);
    new (&save_request) SaveDataRequest{};
    save_size_query = SaveSizeQueryArea{};
    save_util_phase = 0;
    g_start_error = 0;
}
