/*
 * Writes one numbered log line for each exchanged frame of a wireless game, with a digest that
 * lets two logs be compared. The restart zeroes the number and opens the count, and the per-frame
 * call closes it once the session is no longer active.
 */
#include "games/galvo/engine/wireless/net_frame_trace.h"

#include <cstddef>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/util/fnv1a.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

namespace {

constexpr int32_t kSyncFrame = 1;
uint32_t g_frames = 0;
bool g_counting = false;

}  // namespace

// Each call continues from the previous hash, so the order of the blocks is part of the result.
// Raw bytes are hashed, so a changed struct layout changes the digest too.
uint32_t game_state_digest() {
    uint32_t h = kFnv1aStart;
    h = fnv1a(h, &game_flow, sizeof game_flow);
    h = fnv1a(h, fighters, sizeof fighters);
    h = fnv1a(h, &round_work, sizeof round_work);
    h = fnv1a(h, &match_state, sizeof match_state);
    h = fnv1a(h, &run_state, sizeof run_state);
    h = fnv1a(h, &random_state, sizeof random_state);
    h = fnv1a(h, &engine_records.running_wireless, sizeof engine_records.running_wireless);
    h = fnv1a(h, versus_sides, sizeof versus_sides);
    return fnv1a(h, &versus_screen, sizeof versus_screen);
}

void net_frame_trace_restart() {
    g_frames = 0;
    g_counting = true;
    debug_printf("net game: versus, seed %04X\n", random_state);
}

void net_frame_trace(int32_t sync) {
    // Once the session ends, only a restart resumes the count.
    if (net_session_active() == 0) g_counting = false;
    if (!g_counting || sync != kSyncFrame) return;
    // Frames without a full exchange return above and use no number; the first line is 1.
    ++g_frames;
    // Player 0 fills the low half: held words 0x0010 and 0x0008 print as 00080010.
    const uint32_t pads = uint32_t(pad_states[0].held) | uint32_t(pad_states[1].held) << 16;
    debug_printf("net frame %u: local %08X pads %08X flow %u.%u.%u.%d/%d state %08X\n", g_frames,
                 psx_pad_raw_buttons(0), pads, unsigned(game_flow.mode), unsigned(game_flow.phase),
                 unsigned(game_flow.step), fighters[0].vitality, fighters[1].vitality, game_state_digest());
}

}  // namespace galvo
