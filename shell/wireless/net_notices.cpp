#include "shell/wireless/net_notices.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/replaceable.h"
#include "shell/save/play_recorder.h"
#include "shell/shell_reset.h"
#include "shell/platform/util/singleton.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"

namespace {

CLobbyStatusWindow g_status;
CLobbyWindow g_notice;
int32_t g_open_frames = 0;

// Open (or opening) or closing: the box exists and is at or going to its
// height, or is still moving.
bool shown(const CRectWindow* box) {
    return box != nullptr && (box->height.target == box->full_height || box->height.Moving());
}
bool closing(const CRectWindow* box) { return box != nullptr && box->height.target == 0 && box->height.Moving(); }

// While a player's leave is handled the status window stands still.
bool leaving() { return net_session.leaving != 0; }

// The notice ends the wireless game: the game learns that none runs.
void end_session() {
    NetLobbyState& lobby = net_lobby();
    lobby.lobby_state = kLobbyTaken;
    lobby.game_start = -1;
    lobby.lobby_result = 0;
}

}  // namespace

CLobbyStatusWindow& net_status_window() { return g_status; }
CLobbyWindow& net_notice_window() { return g_notice; }

int32_t net_notice_kind(int32_t code) {
    switch (static_cast<uint32_t>(code)) {
        case 0x80410D0Cu: case 0x80410B03u: return kNetNoticeSwitchOff;
        case 0x80410B05u: case 0x80410715u: return kNetNoticeTimedOut;
        default: return kNetNoticeLinkError;
    }
}

// ---- Status window ----------------------------------------------------------------

void net_status_window_open() { g_status.Setup(0xFF000000); }

void net_status_window_step() {
    if (leaving() || !shown(g_status.box.get())) return;
    scene_set_menu_lock(-1, 1);
    g_status.Update();
    if (!closing(g_status.box.get())) return;
    wallpaper_frame_reset();
    // Every frame of the closing animation posts the choice; the command word
    // keeps the first until the pad layer clears it.
    const int32_t item = g_status.result;
    if (item >= 0 && item < 3 && g_status.HasResult()) {
        net_window_link().post_command(kNetStatusCommands[item]);
    }
}

void net_status_draw() {
    if (shown(g_status.box.get())) g_status.Draw();
}

void net_status_window_close() { g_status.Close(); }

void net_status_window_close_wait() {
    g_status.Close();
    // The box closes in 5 updates; the bound keeps a broken box from holding
    // the end of play.
    for (int32_t i = 0; i < 64 && shown(g_status.box.get()); ++i) g_status.Update();
}

int32_t net_status_is_closed() { return shown(g_status.box.get()) ? 0 : 1; }

void net_choice_window_update() { g_status.Update(); }
int32_t net_choice_window_is_open() { return g_status.FullyOpen() ? 1 : 0; }
int32_t net_choice_window_is_opening() {
    const CRectWindow* box = g_status.box.get();
    return box != nullptr && box->height.target == box->full_height && !g_status.FullyOpen() ? 1 : 0;
}
int32_t net_choice_window_is_closing() { return closing(g_status.box.get()) ? 1 : 0; }
int32_t net_choice_window_choice() {
    return g_status.HasResult() && g_status.result >= 0 && g_status.result < 3 ? g_status.result : -1;
}

// ---- Notice -------------------------------------------------------------------------

void net_notice_open(int32_t kind) {
    if (kind < 0 || kind > 2) kind = kNetNoticeLinkError;
    g_notice.Setup(0xFFFFFFFF);
    g_notice.SetMessage(kNetNoticeMessages[kind], kNetNoticeY);
    g_notice.flags |= kListAlive;
}

void net_notice_step() {
    if (!shown(g_notice.box.get())) return;
    g_notice.Update();
    if (closing(g_notice.box.get())) wallpaper_frame_reset();
    // Cancel does not close the notice.
    if (g_notice.IsReady() && g_notice.result == kLobbyResultBack) g_notice.ClearResult();
}

void net_notice_draw() {
    if (shown(g_notice.box.get())) g_notice.Draw();
}

int32_t net_notice_open_frames() { return g_open_frames; }

void net_notice_run() {
    CSharedRef<CPlayRecorder> recorder;
    recorder->PauseClock();
    g_open_frames = 0;
    bool closed = false;
    while (true) {
        psx_wait_frame();
        if (!shown(g_notice.box.get())) {
            // A notice that was never opened (or vanished) ends the run too.
            if (!closed) end_session();
            break;
        }
        if (!closed) {
            if (g_notice.IsReady() && g_open_frames <= kNetNoticeOpenFrames) ++g_open_frames;
            const bool confirmed = g_notice.HasResult() && g_notice.result != kLobbyResultBack;
            if (confirmed || g_open_frames > kNetNoticeOpenFrames) {
                g_notice.CloseFrame();
                end_session();
                closed = true;
            }
        }
    }
    psx_wait_frame();
    recorder->ResumeClock();
}

void net_report_error(int32_t code) {
    if (code >= 0) return;
    net_status_window_close();
    const int32_t kind = net_notice_kind(code);
    debug_printf("net: notice %d for 0x%08X\n", kNetNoticeMessages[kind], static_cast<unsigned>(code));
    net_notice_open(kind);
    net_notice_run();
    debug_printf("net: notice closed after %d open frames, game start %d\n", g_open_frames, net_lobby().game_start);
}

void net_notices_reset() {
    g_status.box.reset();
    g_status.ClearResult();
    g_notice.box.reset();
    g_notice.ClearResult();
    net_window_link_reset();
    g_open_frames = 0;
    lobby_menu_timer = 0;
}

// ---- The display composition's hooks ------------------------------------------------

SHELL_REPLACEABLE void net_status_window_update() { net_status_window_step(); }
void net_status_window_draw() { net_status_draw(); }
void net_notice_window_update() { net_notice_step(); }
void net_notice_window_draw() { net_notice_draw(); }
