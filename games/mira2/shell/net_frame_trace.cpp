/*
 * Counts the synced frames of a running session and prints one line for each, ending in a hash of
 * the game state, so that lines with the same number can be compared between consoles.
 */
#include "games/mira2/shell/net_frame_trace.h"

#include <cstddef>

#include "games/mira2/framework/state/game_state.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/util/fnv1a.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

namespace mira2 {

namespace {

uint32_t g_frames = 0;

}  // namespace

uint32_t game_state_digest() {
    // Hashes the object's raw bytes, padding included.
    return fnv1a(kFnv1aStart, &game_state, sizeof game_state);
}

void net_frame_trace(bool synced) {
    if (net_session_active() == 0) g_frames = 0;
    if (net_session_active() == 0 || !synced) return;
    ++g_frames;
    static SystemDataRef sd;
    const uint8_t* c = game_state.sound_pads.control_current;
    const GameFlowWords& f = game_state.flow;
    // Player 0's control byte is the lowest: bytes 1, 2, 0 print as 00000201.
    debug_printf("net frame %u: local %08X pads %08X flow %u.%u.%u.%u/%u/%u state %08X\n", g_frames,
                 static_cast<unsigned>(sd->localPlayer), static_cast<unsigned>(c[0] | c[1] << 8 | c[2] << 16),
                 f.play_state, f.stage_number, f.attract_step, f.continue_state[0], f.continue_state[1], f.continue_state[2], game_state_digest());
}

}  // namespace mira2
