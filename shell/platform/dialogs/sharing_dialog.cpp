// The game-sharing dialog: sends one of the program's files to another console.
#include <cstring>

#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/dialogs/dialogs_common.h"

console::GameSharingParams game_sharing_params;

namespace {

int32_t g_state = kDialogStateIdle;

constexpr SystemDialogCalls kCalls = {console::GameSharingGetStatus, console::GameSharingUpdate,
                                      console::GameSharingShutdownStart};

}  // namespace

// Records the request for game_sharing_step to start. No path text is copied here, so the caller's
// string should stay in place until the dialog has ended.
void game_sharing_request(const char* file_path, const char* name) {
    g_state = kDialogStateRequested;
    game_sharing_params = console::GameSharingParams{};
    system_dialog_fill_header(&game_sharing_params.header, sizeof game_sharing_params);
    // At most four characters are taken, and strncpy adds no NUL after a full four; the bytes
    // behind them come from the fresh block. "GAMEXXXX" leaves "GAME" followed by zeros.
    if (name != nullptr) std::strncpy(game_sharing_params.name, name, 4);
    game_sharing_params.file_path = file_path;
    game_sharing_params.mode = 2;
    game_sharing_params.data_type = 1;
    game_sharing_params.data = nullptr;
    game_sharing_params.data_size = 0;
}

void game_sharing_step() {
    if (g_state == kDialogStateRequested) {
        const int r = console::GameSharingInitStart(&game_sharing_params);
        // A failed start is not retried: the state still goes to running, and the next poll ends
        // the request with this error kept.
        if (r < 0) game_sharing_params.header.result = r;
        g_state = kDialogStateRunning;
    } else if (g_state == kDialogStateRunning) {
        const int32_t p = game_sharing_poll();
        // A failed status call ends the request with the error as its result.
        if (p < 0) game_sharing_params.header.result = p;
        if (p == 1 || p < 0) g_state = kDialogStateFinished;
    }
}

int32_t game_sharing_poll() { return system_dialog_poll(kCalls); }
int32_t game_sharing_state() { return g_state; }

// A negative header result wins over the dialog's own result. Otherwise 1, 2 and 3 become 0, 1 and
// 2, and anything else, for example 7, becomes 255.
int32_t game_sharing_result() {
    if (game_sharing_params.header.result < 0) return game_sharing_params.header.result;
    switch (game_sharing_params.result) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        default: return 255;
    }
}

// Discards the result together with the block, so it has to be read before this call.
void game_sharing_close() {
    game_sharing_params = console::GameSharingParams{};
    g_state = kDialogStateIdle;
}
