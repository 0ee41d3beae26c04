#include "games/pellam/port/net_frame_trace.h"

#include <cstddef>
#include <cstdio>

#include "games/pellam/interfaces/settings_area.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/program/core/machine.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/util/fnv1a.h"
#include "shell/wireless/net_hooks.h"

namespace pellam {

namespace {

constexpr int32_t kSyncFrame = 1;  // net_frame_sync: every player's input of the frame is present
uint32_t g_frames = 0;
bool g_counting = false;  // from the wireless game's start to the session's end

}  // namespace

uint32_t program_state_digest() {
    uint32_t h = kFnv1aStart;
    h = fnv1a(h, &cpu, sizeof cpu);
    return fnv1a(h, &mem, sizeof mem);
}

void net_frame_trace_restart() {
    g_frames = 0;
    g_counting = true;
    // The level and its score table the game is played with (the host's
    // level, the consoles' merged tables).
    const GameSettingsArea& area = settings_area();
    const int level = settings_area_level(area);
    const auto* table = reinterpret_cast<const uint8_t*>(&area.tables[level]);
    char hex[2 * sizeof(ScoreTable) + 1];
    for (size_t i = 0; i < sizeof(ScoreTable); ++i) std::snprintf(hex + 2 * i, 3, "%02x", table[i]);
    debug_printf("net game: level %d, score table %s\n", level, hex);
}

void net_frame_trace(int32_t sync) {
    if (net_session_active() == 0) g_counting = false;
    if (!g_counting || sync != kSyncFrame) return;
    ++g_frames;
    debug_printf("net frame %u: local %08X pads %08X flow %u.%u.%u state %08X\n", g_frames, psx_pad_raw_buttons(0),
                 pads_now, mem.game_mode, mem.game_phase, mem.game_state, program_state_digest());
}

}  // namespace pellam
