#include "games/tallowmere/port/net_play_hooks.h"

#include "games/tallowmere/port/input_ports.h"
#include "shell/platform/draw/draw.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_session.h"

namespace tallowmere {

void net_wait_exchange() { net_notice_run(); }

int32_t net_player_quit(int32_t player) {
    if (::net_player_quit(player) != 1) return 0;
    input_ports_update();
    net_quit_mark_set(player);
    return 1;
}

void net_quit_mark_set(int32_t player) { net_set_quit_player(player); }

void net_quit_finish() { net_take_quit(); }

int32_t net_join_step() { return net_player_states_step(); }

void net_session_wait() {
    // Each pass runs one frame of the game's display and one step of the
    // session; a step that ends the session (a leave done, a failure) or a
    // session that is already over ends the wait.
    while (net_session_active() != 0) {
        if (net_frame_hook() != kNetHookNone) break;
        psx_wait_frame();
    }
}

int32_t net_frame_hook() {
    const int32_t r = net_frame_sync();
    if (r == kSyncLeft || r == kSyncFailed) {
        net_quit_finish();
        return r == kSyncLeft ? kNetHookLeft : kNetHookFailed;
    }
    return kNetHookNone;
}

}  // namespace tallowmere
