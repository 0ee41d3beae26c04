// GALVO's stage overlay quads from the input: its first 4096 bytes are the
// stage data block (zeros behind a shorter input), the next ones the frame
// bytes, the scroll and picture words and the floor's line offsets; built, then placed for
// both display buffers on stage 1. What must hold: every layer holds at most
// 16 quads, an inactive layer none, and each of its two tables walks to its
// end through its own quads, each met once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

void check_layer(const StageOverlayLayer& layer) {
    require(layer.count <= kOverlayQuads, "more than 16 quads");
    if (!layer.active) require(layer.count == 0, "quads in an inactive layer");
    for (int buffer = 0; buffer < 2; ++buffer) {
        std::set<const void*> seen;
        uint32_t link = layer.ot[buffer][0];
        for (;;) {
            require(link != 0, "table 0 does not lead on to entry 1");
            const void* p = psx_link_target(link);
            if (p == &layer.ot[buffer][1]) break;
            const auto* q = static_cast<const PsxPolyFT4*>(p);
            require(q >= layer.quads[buffer] && q < layer.quads[buffer] + kOverlayQuads, "record outside the layer");
            require(seen.insert(p).second, "quad met twice");
            link = q->link;
        }
        if (layer.active) require(seen.size() == layer.count, "count differs from the table");
        require(layer.ot[buffer][1] == 0, "the table's last entry is linked");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::memset(stage_data_block, 0, sizeof stage_data_block);
    std::memset(line_scroll_table, 0, sizeof line_scroll_table);
    const size_t block = size < kStageDataBytes ? size : kStageDataBytes;
    std::memcpy(stage_data_block, data, block);
    const uint8_t* rest = data + block;
    size_t left = size - block;
    // Six words: the camera's frame x and x, layer 1's vertical origin, the
    // quake offset and the picture's two offsets.
    uint8_t words[3 + 12] = {};
    const size_t w = left < sizeof words ? left : sizeof words;
    std::memcpy(words, rest, w);
    rest += w;
    left -= w;
    int16_t scroll[6];
    std::memcpy(scroll, words + 3, sizeof scroll);
    camera.frame_x = scroll[0];
    camera.set_x_px(scroll[1]);
    bg1_origin_y = scroll[2];
    quake_offset = scroll[3];
    draw_state().draw_ofs_x = scroll[4];
    draw_state().draw_ofs_y = scroll[5];
    std::memcpy(line_scroll_table, rest, left < sizeof line_scroll_table ? left : sizeof line_scroll_table);
    run_state.stage = 1;
    stage_overlays_build();
    for (int j = 0; j < kOverlayLayers; ++j) stage_overlays[j].frame = words[j];
    for (int buffer = 0; buffer < 2; ++buffer) {
        display_buffer_index = buffer;
        stage_overlays_update();
        stage_overlay_x(int16_t(words[0] << 8 | words[1]), words[2] * 4 - 300);
    }
    display_buffer_index = 0;
    for (const StageOverlayLayer& layer : stage_overlays) check_layer(layer);
    return 0;
}
