// The battle screen's planes for a test: the battle state, the draw buffers
// and the drawing fields, the side mode, the stage data and the flow bytes
// kept and put back; a stage buffer of two halves known to the loaders; the
// chains of the frame's ordering table and of a plane's tables as lists of
// the records a walk meets.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/galvo/data/writer/stage_blocks.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/battle/battle_state_kept.h"
#include "games/galvo/tests/loaders/engine_state_kept.h"

namespace galvo_test {

using Chain = std::vector<const void*>;

class PlanesTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace galvo;
        keep_battle_state([this](void* where, size_t bytes) { kept_.keep_bytes(where, bytes); });
        kept_.keep(draw_buffers), kept_.keep(draw_state()), kept_.keep(display_buffer_index);
        kept_.keep(display_buffer_cur), kept_.keep(side_mode), kept_.keep(stage_data_block);
        kept_.keep(run_state), kept_.keep(game_flow), kept_.keep(run_complete), kept_.keep(ending_character);
        scroll_state_clear();
        current_stage_block = StageBlock{};
        display_buffer_index = 0;
        display_buffer_cur = &display_buffers[0];
        DrawState& ds = draw_state();
        ds.draw_ofs_x = ds.draw_ofs_y = ds.draw_ofs_y2 = 0;
        run_state.stage = 0, run_state.special_stage = 0;
        game_flow = GameFlowState{};
        run_complete = 0;
        side_mode = 1;
        std::memset(buffer(), 0, kBufferBytes);
        engine_buffer_register(buffer(), kBufferBytes);
        draw_buffer_rewind(&draw_buffers[0]);
    }
    void TearDown() override {
        galvo::plane_buffer_force(-1);
        kept_.restore();
    }

    // A stage buffer of two halves.
    static constexpr uint32_t kBufferBytes = 2 * galvo::kStageHalfBytes;
    static uint8_t* buffer() {
        alignas(8) static uint8_t b[kBufferBytes];
        return b;
    }
    // The block into the half that side mode `mode` selects.
    static void block_put(const std::vector<uint8_t>& block, uint8_t mode = 1) {
        galvo::side_mode = mode;
        std::memcpy(buffer() + (mode == 1 ? 0 : galvo::kStageHalfBytes), block.data(), block.size());
    }

    // The records a walk from frame slot `slot` of the draw buffer meets
    // before the next slot's entry.
    static Chain slot_chain(int slot) {
        galvo::DrawBuffer* b = galvo::draw_state().draw_buffer.get();
        return walk(&b->ot[slot], slot + 1 < galvo::kDrawOtSlots ? &b->ot[slot + 1] : nullptr);
    }
    // From `from` (not included) to `until` (not included, a link of 0 ends).
    static Chain walk(const void* from, const void* until) {
        Chain nodes;
        const uint32_t* at = static_cast<const uint32_t*>(from);
        for (int guard = 0; guard < 100000; ++guard) {
            if (*at == 0) break;
            const void* next = ::psx_link_target(*at);
            if (next == until) break;
            nodes.push_back(next);
            at = static_cast<const uint32_t*>(next);
        }
        return nodes;
    }
    // A table's entries, each followed by what `contents(k)` lists.
    template <int N, class Contents>
    static Chain table_chain(const uint32_t (&table)[N], Contents contents) {
        Chain c;
        for (int k = 0; k < N; ++k) {
            c.push_back(&table[k]);
            const Chain in = contents(k);
            c.insert(c.end(), in.begin(), in.end());
        }
        return c;
    }
    template <int N>
    static Chain bare(const uint32_t (&table)[N]) {
        return table_chain(table, [](int) { return Chain{}; });
    }

private:
    galvo::Kept kept_;
};

}  // namespace galvo_test
