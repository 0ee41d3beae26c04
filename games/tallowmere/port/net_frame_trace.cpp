/*
 * Counts a wireless game's frames and prints a line for each, so that the logs of two consoles can
 * be compared to find the first frame where they part. Counting begins with a positive answer and
 * stops when no session is active. The work RAM is digested anew for every line.
 */
#include "games/tallowmere/port/net_frame_trace.h"

#include <cstddef>
#include <cstdio>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/util/fnv1a.h"
#include "shell/wireless/net_hooks.h"

namespace tallowmere {
namespace {

uint32_t g_frames = 0;
bool g_counting = false;  // from the wireless game's start to the session's end

}  // namespace

uint32_t work_ram_digest() {
    return fnv1a(kFnv1aStart, M68kWorkRam, kM68kImageBytes);
}

void net_frame_trace(int32_t started) {
    if (started > 0) {
        g_frames = 0;
        g_counting = true;
    }
    // Tested after the start, so a start without a session prints nothing.
    if (net_session_active() == 0) g_counting = false;
    if (!g_counting) return;
    ++g_frames;
    const uint32_t ports = M68kIo.port_1p | M68kIo.port_2p << 8 | M68kIo.port_3p << 16 |
                           static_cast<uint32_t>(M68kIo.system_port) << 24;
    // The random words once the start has run (its frame's scan clears them).
    if (g_frames == 2) {
        char words[8 * 5 + 1] = {};
        // Each word takes five characters and the next one overwrites its terminator; the size 6
        // leaves room for both.
        for (uint16_t k = 0; k < 8; ++k)
            std::snprintf(words + 5 * k, 6, " %04X", a5_rw(static_cast<uint16_t>(0x8F16 + 2 * k)));
        debug_printf("net game: random words%s\n", words);
    }
    debug_printf("net frame %u: local %08X pads %08X flow %u.%u.%u state %08X\n", g_frames, psx_pad_raw_buttons(0),
                 ports, a5_b(kGameMode), a5_b(0x2081), a5_b(kPlayByte), work_ram_digest());
}

}  // namespace tallowmere
