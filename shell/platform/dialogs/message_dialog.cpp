// The message dialog: a text or an error code, answered with yes, no or back.
#include <cstring>

#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/dialogs/dialogs_common.h"

console::MsgDialogParams msg_dialog_params;

namespace {

int32_t g_state = kDialogStateIdle;

constexpr SystemDialogCalls kCalls = {console::MsgDialogGetStatus, console::MsgDialogUpdate,
                                      console::MsgDialogShutdownStart};

// Builds the whole block anew. The copy stops one byte short of the zeroed field, so a longer text
// is cut and still ends in a NUL; a null text leaves it empty.
void fill(int32_t kind, const char* text, uint32_t error_code, uint32_t options) {
    std::memset(&msg_dialog_params, 0, sizeof msg_dialog_params);
    system_dialog_fill_header(&msg_dialog_params.header, sizeof msg_dialog_params);
    if (kind == kMsgKindErrorCode) {
        msg_dialog_params.mode = console::kMsgDialogModeError;
        msg_dialog_params.error_code = error_code;
    } else {
        msg_dialog_params.mode = console::kMsgDialogModeText;
        if (text != nullptr)
            std::strncpy(msg_dialog_params.text, text, sizeof msg_dialog_params.text - 1);
    }
    msg_dialog_params.options = options;
}

}  // namespace

// Starts at once and leaves g_state alone, so msg_dialog_step will not advance this dialog; the
// caller follows it with msg_dialog_poll.
int32_t msg_dialog_start(int32_t kind, const char* text, uint32_t error_code, uint32_t options) {
    fill(kind, text, error_code, options);
    return console::MsgDialogInitStart(&msg_dialog_params);
}

// Accepted in the idle state alone: a finished dialog has to be closed first. The refusal comes
// before fill, so a running dialog's block is not disturbed. The console call waits for the next
// msg_dialog_step.
int32_t msg_dialog_request(int32_t kind, const char* text, uint32_t error_code, uint32_t options) {
    if (g_state != kDialogStateIdle) return -1;
    g_state = kDialogStateRequested;
    fill(kind, text, error_code, options);
    return 0;
}

void msg_dialog_step() {
    if (g_state == kDialogStateRequested) {
        const int r = console::MsgDialogInitStart(&msg_dialog_params);
        // A refused start still moves on to running; the next step's poll then finds no dialog and
        // finishes the request, with the error kept as its result.
        if (r != 0) {
            msg_dialog_params.header.result = r;
            msg_dialog_params.start_error = r;
        }
        g_state = kDialogStateRunning;
    } else if (g_state == kDialogStateRunning) {
        const int32_t p = msg_dialog_poll();
        // A failed status call ends the request with the error as its result.
        if (p < 0) msg_dialog_params.header.result = p;
        if (p == 1 || p < 0) g_state = kDialogStateFinished;
    }
}

int32_t msg_dialog_poll() { return system_dialog_poll(kCalls); }
int32_t msg_dialog_state() { return g_state; }

// The header's result outranks the button. Its values 1 and 2 become 4 and 5 to stay apart from
// the button answers 1 to 3; other non-zero values, such as errors, pass through unchanged.
int32_t msg_dialog_result() {
    const int32_t r = msg_dialog_params.header.result;
    if (r == 1) return 4;
    if (r == 2) return 5;
    if (r != 0) return r;
    switch (msg_dialog_params.button_pressed) {
        case console::kMsgDialogButtonYes: return 1;
        case console::kMsgDialogButtonNo: return 2;
        case console::kMsgDialogButtonBack: return 3;
        default: return 0;
    }
}

// Wipes the answer as well, so read msg_dialog_result before closing.
void msg_dialog_close() {
    std::memset(&msg_dialog_params, 0, sizeof msg_dialog_params);
    g_state = kDialogStateIdle;
}
