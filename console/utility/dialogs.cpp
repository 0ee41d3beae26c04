// The shared system-dialog slot and the message, network-configuration and
// game-sharing dialogs. A dialog opens at InitStart, reads "starting" for a
// set number of status calls, stays visible for a set number of updates, does
// its work as it quits (the scripted outcome is written into the caller's
// block) and, after ShutdownStart, reads "finished" until it is gone.
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "console/utility/dialogs.h"
#include "console/utility/dialogs_internal.h"
#include "console/errors.h"
#include "console/kernel/services.h"

namespace console::internal {

namespace {
DialogLife g_open;
DialogTiming g_timing;
std::map<DialogKind, std::deque<DialogOutcome>> g_outcomes;
bool g_keep_log = false;  // for tests, on request
std::vector<std::string> g_log;

// The line is made only while the log is kept: a run with the logs off builds no text.
template <class MakeLine>
void note(MakeLine make_line) {
    if (g_keep_log) g_log.push_back(make_line());
}
}  // namespace

DialogLife& open_dialog() { return g_open; }
void dialog_queue_outcome(DialogKind kind, const DialogOutcome& outcome) { g_outcomes[kind].push_back(outcome); }
std::vector<std::string> dialog_log_kept() { return g_log; }
DialogTiming& dialog_timing() { return g_timing; }

void dialogs_reset() {
    g_open = {};
    g_timing = {};
    g_outcomes.clear();
    g_log.clear();
    g_keep_log = false;
}

const TestLog kDialogLog{"dialogs",
                         [](bool on) {
                             if (on) g_log.clear();
                             g_keep_log = on;
                         },
                         [] { return g_log.size(); }};

int dialog_open(DialogKind kind, int visible_updates, std::function<void()> on_quit) {
    if (g_open.kind != DialogKind::None) return kErrorDialogBusy;
    g_open = {};
    g_open.kind = kind;
    g_open.status = kDialogStarting;
    g_open.polls_left = g_timing.starting_polls;
    g_open.visible_updates = visible_updates < 1 ? 1 : visible_updates;
    g_open.updates_left = g_open.visible_updates;
    g_open.on_quit = std::move(on_quit);
    return 0;
}

int dialog_get_status(DialogKind kind) {
    if (g_open.kind != kind) return kDialogNone;
    if (g_open.status_error != 0 && g_open.updates_left < g_open.visible_updates) {
        // A dialog whose status call fails is gone: it frees the slot.
        const int32_t e = g_open.status_error;
        g_open = {};
        return e;
    }
    const int status = g_open.status;
    if (status == kDialogStarting && --g_open.polls_left <= 0) g_open.status = kDialogVisible;
    if (status == kDialogFinished && --g_open.polls_left <= 0) g_open = {};
    return status;
}

int dialog_update(DialogKind kind) {
    if (g_open.kind != kind) return kErrorDialogNotOpen;
    if (g_open.status != kDialogVisible) return 0;
    if (--g_open.updates_left > 0) return 0;
    // The work may open nothing else; the slot stays taken until the dialog is gone.
    if (g_open.on_quit) g_open.on_quit();
    g_open.on_quit = nullptr;
    g_open.status = kDialogQuit;
    return 0;
}

int dialog_shutdown_start(DialogKind kind) {
    if (g_open.kind != kind) return kErrorDialogNotOpen;
    if (g_open.status != kDialogQuit) return kErrorDialogNotOpen;
    g_open.status = kDialogFinished;
    g_open.polls_left = g_timing.finishing_polls;
    if (g_open.polls_left <= 0) g_open = {};
    return 0;
}

}  // namespace console::internal

namespace console {

using namespace internal;

namespace {

DialogOutcome take_outcome(DialogKind d) {
    auto& q = g_outcomes[d];
    if (q.empty()) return {};
    DialogOutcome o = q.front();
    q.pop_front();
    return o;
}

// Opens the dialog with the outcome's timing; the outcome's status error
// shows at the first status call after the first update.
int start_dialog(DialogKind kind, const DialogOutcome& o, std::function<void()> work) {
    if (o.start_error != 0) return o.start_error;
    const int r = dialog_open(kind, o.visible_updates, std::move(work));
    if (r == 0) g_open.status_error = o.status_error;
    return r;
}

std::string hex(uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%08x", v);
    return b;
}

}  // namespace

int MsgDialogInitStart(MsgDialogParams* p) {
    if (p == nullptr || p->header.size != sizeof(MsgDialogParams)) return kErrorInvalidArgument;
    if (g_open.kind != DialogKind::None) return kErrorDialogBusy;
    const DialogOutcome o = take_outcome(DialogKind::Message);
    if (o.start_error == 0) {
        if (p->mode == kMsgDialogModeText)
            note([p] { return "message text " + std::string(p->text, strnlen(p->text, sizeof p->text)); });
        else
            note([p] { return "message error " + hex(p->error_code); });
    }
    return start_dialog(DialogKind::Message, o, [p, o] {
        p->header.result = o.result;
        p->button_pressed = o.button;
    });
}
int MsgDialogGetStatus() { return dialog_get_status(DialogKind::Message); }
int MsgDialogUpdate(int) { return dialog_update(DialogKind::Message); }
int MsgDialogShutdownStart() { return dialog_shutdown_start(DialogKind::Message); }

int NetconfInitStart(NetconfParams* p) {
    if (p == nullptr || p->header.size != sizeof(NetconfParams)) return kErrorInvalidArgument;
    if (g_open.kind != DialogKind::None) return kErrorDialogBusy;
    const DialogOutcome o = take_outcome(DialogKind::Netconf);
    if (o.start_error == 0)
        note([p] {
            std::string group;
            if (p->adhoc) group.assign(p->adhoc->group_name, strnlen(p->adhoc->group_name, 8));
            return "netconf " + std::to_string(p->action) + " " + group;
        });
    return start_dialog(DialogKind::Netconf, o, [p, o] { p->header.result = o.result; });
}
int NetconfGetStatus() { return dialog_get_status(DialogKind::Netconf); }
int NetconfUpdate(int) { return dialog_update(DialogKind::Netconf); }
int NetconfShutdownStart() { return dialog_shutdown_start(DialogKind::Netconf); }

int GameSharingInitStart(GameSharingParams* p) {
    if (p == nullptr || p->header.size != sizeof(GameSharingParams)) return kErrorInvalidArgument;
    if (g_open.kind != DialogKind::None) return kErrorDialogBusy;
    const DialogOutcome o = take_outcome(DialogKind::GameSharing);
    // Nothing is sent: this console has no other console to send the file to.
    if (o.start_error == 0)
        note([p] { return "sharing " + std::string(p->file_path ? p->file_path.get() : ""); });
    return start_dialog(DialogKind::GameSharing, o, [p, o] {
        p->header.result = o.result;
        p->result = o.own_result;
    });
}
int GameSharingGetStatus() { return dialog_get_status(DialogKind::GameSharing); }
int GameSharingUpdate(int) { return dialog_update(DialogKind::GameSharing); }
int GameSharingShutdownStart() { return dialog_shutdown_start(DialogKind::GameSharing); }

}  // namespace console
