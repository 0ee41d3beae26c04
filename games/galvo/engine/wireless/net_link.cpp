/*
 * Forwards the engine's link calls to the shell and keeps the lobby's outcome in a result word
 * until the engine takes it. Hold and release only switch the session's suspended flag.
 */
#include "games/galvo/engine/wireless/net_link.h"

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/wireless/net_frame_trace.h"
#include "shell/wireless/net_exchanges.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_session.h"

namespace galvo {

int32_t net_result_word = 0;
int32_t net_result_companion = 0;

void net_link_frame() {
    net_frame_trace(net_frame_sync());
}

int32_t net_game_frame() {
    // The leading `::` picks the shell's function; without it this one would call itself.
    const int32_t players = ::net_game_frame();
    const int32_t start = net_lobby_game_start();
    if (start != 0) {
        net_result_word = start;
        // Cleared once copied, or the next frame would write the same outcome into the result word
        // again.
        net_lobby_game_start_clear();
    }
    return players;
}

uint16_t net_shared_seed() { return net_session_number(); }

void net_exchange_hold() {
    net_session.suspended = 1;
}

void net_exchange_release() {
    net_session.suspended = 0;
}

void net_exchange_reset() { net_prefill_queues(); }

}  // namespace galvo
