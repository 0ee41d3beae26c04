// The renderer's tests run inside a console run with the module's test
// display: the work block cleared with the game-flags word 0x12CE, the
// renderer's words as the module starts them, blank text planes, empty
// windows and banks, the primitives built, a display mode chosen. Everything
// is set back afterwards. Also: a walk of the ordering table that names the
// set each record belongs to.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/frame/colours.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/tests/platform/test_display.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"

namespace mira2_test {

// Object data of our own for the renderer's tests: the writer's cells, and
// sprite tiles 1-255 and 9700-9727 (the writer's 63 tiles over again), the
// odd ones packed.
inline void test_object_data_take(int mode) {
    using namespace mira2::writer;
    std::vector<Bytes> tiles(mira2::kObjectTileCount);
    std::vector<bool> packed(mira2::kObjectTileCount);
    for (int t = 1; t < mira2::kObjectTileCount; ++t)
        if (t < 256 || t >= 9700) {
            tiles[static_cast<size_t>(t)] = sprite_tile(mode, 1 + (t - 1) % (kSpriteTiles - 1));
            packed[static_cast<size_t>(t)] = t % 2 != 0;
        }
    const Bytes file = object_data_file(object_cells(mode), tiles, packed);
    const char* what = "";
    ASSERT_TRUE(mira2::object_data_take(file.data(), static_cast<uint32_t>(file.size()), &what)) << what;
}

inline void frame_words_reset(int mode) {
    using namespace mira2;
    game_state_clear();
    request_rings_reset();
    game_state.game_flags = 0x12CE;
    frame_state_reset();
    current_display_mode = mode;
    // The mode's offsets, as display_mode_set leaves them.
    const DisplayModeOffsets& o = display_mode_offsets(mode);
    frame_state.text_x = o.text_x, frame_state.text_y = o.text_y;
    frame_state.plane_a_x = o.plane_a_x, frame_state.plane_a_y = o.plane_a_y;
    frame_state.plane_b_x = o.plane_b_x, frame_state.plane_b_y = o.plane_b_y;
    game_state.display.side_mask_width = o.side_mask;
    text_planes_clear();
    std::memset(plane_a_window, 0, sizeof plane_a_window);
    std::memset(plane_b_window, 0, sizeof plane_b_window);
    std::memset(palette_memory, 0, sizeof palette_memory);
    std::memset(palette_changed, 0, sizeof palette_changed);
    std::memset(clut_banks, 0, sizeof clut_banks);
    line_offsets_reset();
    tpage_cache_reset();
    prims_build_all();
    screen_layout_set(mode);
}

// `body` in a console run with the renderer set up for display mode `mode`.
inline void with_frame(int mode, const std::function<void()>& body) {
    const console::RunResult r = harness::run_console([&] {
        mira2::test::test_display_start();
        // The module's picture: 384 x 240 (game_system_init's set-up).
        psx_gs_init_graph(384, 240, 4, 0, 0);
        psx_gs_set_display_buffers(0, 0, 0, 240);
        psx_vram_clear();
        test_object_data_take(mode);
        frame_words_reset(mode);
        body();
        frame_words_reset(0);
        mira2::object_data_clear();
        mira2::tpage_cache_reset();
        std::memset(mira2::text_planes, 0, sizeof mira2::text_planes);
        psx_vram_clear();
        mira2::test::test_display_end();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// The set a record of a buffer belongs to: "backdrop", "mask0", "mask1",
// "sprites", "planeA", "planeB", "text", or "" for a table entry.
inline std::string set_of(const mira2::PrimBuffer& b, const void* p) {
    const auto in = [p](const void* first, size_t bytes) {
        const auto* a = static_cast<const uint8_t*>(first);
        return p >= first && static_cast<const uint8_t*>(p) < a + bytes;
    };
    if (in(b.backdrop, sizeof b.backdrop)) return "backdrop";
    if (in(b.masks[0], sizeof b.masks[0])) return "mask0";
    if (in(b.masks[1], sizeof b.masks[1])) return "mask1";
    if (in(b.sprites, sizeof b.sprites)) return "sprites";
    if (in(b.plane_a, sizeof b.plane_a)) return "planeA";
    if (in(b.plane_b, sizeof b.plane_b)) return "planeB";
    if (in(b.text, sizeof b.text)) return "text";
    return "";
}

struct Walk {
    std::vector<std::string> layers;  // each run of one set, bottom first
    std::vector<int> entries;         // the table entry each run lies in
    int records = 0;                  // records visited (table entries left out)
    bool ended = false;               // the walk reached the link of 0
};

// Walks a buffer's table from entry 0; `limit` bounds it.
inline Walk walk_table(const mira2::PrimBuffer& b, int limit = 100000) {
    Walk w;
    const auto* node = reinterpret_cast<const PsxPrim*>(&b.ot[0]);
    int entry = 0;
    for (int n = 0; node != nullptr && n < limit; ++n) {
        const auto* word = reinterpret_cast<const uint32_t*>(node);
        if (word >= b.ot && word < b.ot + mira2::kOtEntries) {
            entry = static_cast<int>(word - b.ot);
        } else {
            ++w.records;
            const std::string s = set_of(b, node);
            if (w.layers.empty() || w.layers.back() != s) {
                w.layers.push_back(s);
                w.entries.push_back(entry);
            }
        }
        if (node->link == 0) w.ended = true;
        node = psx_ot_walk_next(node);
    }
    return w;
}

}  // namespace mira2_test
