// The network-configuration dialog (ad hoc play), with its 12-byte ad hoc
// record copied from the caller or zeroed.
#include <cstring>

#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/dialogs/dialogs_common.h"

console::NetconfParams netconf_params;

int32_t network_code_linked() { return 1; }

namespace {

int32_t g_state = kDialogStateIdle;
// The block points at this copy, so the caller's record need not outlive the request.
console::NetconfAdhoc g_adhoc;

constexpr SystemDialogCalls kCalls = {console::NetconfGetStatus, console::NetconfUpdate,
                                      console::NetconfShutdownStart};

// Without a caller's record the copy is zeroed, so nothing from an earlier request remains in it,
// and the block's adhoc is set in both cases.
void fill(int32_t action, const console::NetconfAdhoc* adhoc) {
    netconf_params = console::NetconfParams{};
    system_dialog_fill_header(&netconf_params.header, sizeof netconf_params);
    netconf_params.action = action;
    if (adhoc != nullptr) g_adhoc = *adhoc;
    else std::memset(&g_adhoc, 0, sizeof g_adhoc);
    netconf_params.adhoc = &g_adhoc;
}

}  // namespace

// Leaves g_state as it is: netconf_step does not drive a dialog started this way, and the caller
// polls it.
int32_t netconf_start(int32_t action, const console::NetconfAdhoc* adhoc) {
    fill(action, adhoc);
    return console::NetconfInitStart(&netconf_params);
}

int32_t netconf_request(int32_t action, const console::NetconfAdhoc* adhoc) {
    // Checked before fill, so a refused request leaves the pending block and ad hoc copy
    // untouched.
    if (g_state != kDialogStateIdle) return -1;
    g_state = kDialogStateRequested;
    fill(action, adhoc);
    return 0;
}

void netconf_step() {
    if (g_state == kDialogStateRequested) {
        const int r = console::NetconfInitStart(&netconf_params);
        // The state becomes running even after a failed start; the following poll finds no dialog
        // and finishes the request, and netconf_result returns this error.
        if (r < 0) netconf_params.header.result = r;
        g_state = kDialogStateRunning;
    } else if (g_state == kDialogStateRunning) {
        const int32_t p = netconf_poll();
        // A failed status call ends the request with the error as its result.
        if (p < 0) netconf_params.header.result = p;
        if (p == 1 || p < 0) g_state = kDialogStateFinished;
    }
}

int32_t netconf_poll() { return system_dialog_poll(kCalls); }
int32_t netconf_state() { return g_state; }
int32_t netconf_result() { return netconf_params.header.result; }

// Makes the wrapper idle so that the next request is accepted. The result goes with the block, so
// fetch it first.
void netconf_close() {
    netconf_params = console::NetconfParams{};
    g_state = kDialogStateIdle;
}
