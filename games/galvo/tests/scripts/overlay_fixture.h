// Keeps the overlay layers, the stage data block, the scroll words and the
// floor offsets as a test found them, and starts each test with all of them
// cleared and every layer header 0xFF (reset() starts a case afresh).
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"

#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/tests/battle/scroll_state_kept.h"

namespace galvo {

class OverlayTest : public ::testing::Test {
protected:
    struct Saved {
        StageOverlayLayer layers[kOverlayLayers];
        uint8_t data[kStageDataBytes];
        std::unique_ptr<galvo_test::ScrollStateKept> scrolls;
        int16_t offsets[3];
        uint8_t present;
        RunState run;
        int32_t display;
    };
    void SetUp() override {
        Saved& s = *saved_;
        std::memcpy(s.layers, stage_overlays, sizeof s.layers);
        std::memcpy(s.data, stage_data_block, sizeof s.data);
        s.scrolls = std::make_unique<galvo_test::ScrollStateKept>();
        const DrawState& ds = draw_state();
        s.offsets[0] = ds.draw_ofs_x, s.offsets[1] = ds.draw_ofs_y, s.offsets[2] = ds.draw_ofs_y2;
        s.present = overlay_present;
        s.run = run_state;
        s.display = display_buffer_index;
        reset();
    }
    // Every layer, the block, the words and the offsets cleared; headers 0xFF.
    static void reset() {
        std::memset(stage_overlays, 0, sizeof stage_overlays);
        std::memset(stage_data_block, 0, sizeof stage_data_block);
        std::memset(line_scroll_table, 0, sizeof line_scroll_table);
        for (int j = 0; j < kOverlayLayers; ++j) stage_data_block[kOverlayHeaderOffset + 4 * j] = 0xFF;
        fg_scroll = camera = bg2_scroll = ScrollRecord{};
        bg1_origin_y = 0;
        quake_offset = 0;
        DrawState& ds = draw_state();
        ds.draw_ofs_x = ds.draw_ofs_y = ds.draw_ofs_y2 = 0;
        overlay_present = 0;
        run_state = {};
        display_buffer_index = 0;
    }
    void TearDown() override {
        const Saved& s = *saved_;
        std::memcpy(stage_overlays, s.layers, sizeof s.layers);
        std::memcpy(stage_data_block, s.data, sizeof s.data);
        saved_->scrolls.reset();
        DrawState& ds = draw_state();
        ds.draw_ofs_x = s.offsets[0], ds.draw_ofs_y = s.offsets[1], ds.draw_ofs_y2 = s.offsets[2];
        overlay_present = s.present;
        run_state = s.run;
        display_buffer_index = s.display;
    }

    // Layer j's header and page base, and its descriptor i.
    static void layer_header(int j, uint8_t header, uint8_t page_base) {
        stage_data_block[kOverlayHeaderOffset + 4 * j] = header;
        stage_data_block[kOverlayHeaderOffset + 4 * j + 2] = page_base;
    }
    static void quad_descriptor(int j, int i, uint16_t x, uint8_t y, uint8_t page_palette, uint8_t w, uint8_t h,
                                uint8_t u, uint8_t v) {
        uint8_t* d = stage_data_block + kOverlayQuadOffset + 128 * j + kOverlayQuadBytes * i;
        const uint8_t bytes[8] = {uint8_t(x), uint8_t(x >> 8), y, page_palette, w, h, u, v};
        std::memcpy(d, bytes, sizeof bytes);
    }
    static void list_end(int j, int i) { quad_descriptor(j, i, kOverlayListEnd, 0, 0, 0, 0, 0, 0); }

    // The quads linked in a layer's table of a buffer, head first.
    static int linked_quads(const StageOverlayLayer& layer, int buffer) {
        int n = 0;
        uint32_t link = layer.ot[buffer][0];
        while (link != 0 && n < 100) {
            const void* p = psx_link_target(link);
            if (p == &layer.ot[buffer][1]) break;
            ++n;
            link = static_cast<const PsxPrim*>(p)->link;
        }
        return n;
    }

    std::unique_ptr<Saved> saved_{new Saved};
};

}  // namespace galvo
