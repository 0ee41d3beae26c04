// scratch
#include <gtest/gtest.h>

#include <cstdio>

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/pending_g-boot.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

int g_frame = 0;
int g_last[4] = {-1, -1, -1, -1};
void* g_entry = nullptr;

void look() {
    using namespace galvo;
    ++g_frame;
    if (g_frame % 300 == 0) {
        int visible = 0;
        for (const TextEntry& e : text_entries) visible += e.page != 0;
        std::fprintf(stderr, "   frame %d: text %d swap %d order %x mask %x w8[225]=%04x s8[225]=%04x dirty %d slot %d\n", g_frame,
                     visible, frame_swap_flag, screen_layer_order, screen_layer_mask, working_palettes[8 * 256 + 225],
                     source_palettes[8 * 256 + 225], palette_dirty_count, text_slot);
    }
    const int now[4] = {game_flow.mode, game_flow.phase, game_flow.step, game_flow.sub_step};
    void* entry = reinterpret_cast<void*>(game_thread_slots[0].entry);
    bool changed = entry != g_entry;
    for (int i = 0; i < 4; ++i) changed |= now[i] != g_last[i];
    if (!changed) return;
    std::fprintf(stderr, "%5d slot0=%p mode %d phase %d step %d sub %d fade %d\n", g_frame, entry, now[0], now[1],
                 now[2], now[3], palette_fade_running);
    for (int i = 0; i < 4; ++i) g_last[i] = now[i];
    g_entry = entry;
}

TEST(GalvoAttract, Trace) {
    galvo_test::watched_run("galvo_attract", 3600, look);
}

}  // namespace
