// The text layer's tests: the layer, the draw buffers and the drawing fields
// kept as a test found them, every entry hidden with a mark in its other
// fields, and the draw buffer of index 0 selected.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/text/text_guard.h"

namespace galvo {

class TextTest : public ::testing::Test {
protected:
    static constexpr uint16_t kMark = 0x5A5A;

    void SetUp() override { reset(); }
    // Starts a case afresh (the guard keeps what the test found).
    static void reset() {
        for (TextEntry& e : text_entries) e = TextEntry{int16_t(kMark), int16_t(kMark), kMark, 0x11, 0, 0x22, 0x33};
        text_font_mode = 0;
        text_cleared = 0;
        draw_state().draw_ofs_x = draw_state().draw_ofs_y = 0;
        display_buffer_index = 0;
        draw_buffer_select();
    }

    static bool untouched(int index) {
        const TextEntry& e = text_entries[index];
        return e.x == int16_t(kMark) && e.y == int16_t(kMark) && e.code == kMark && e.attribute == 0x11 &&
               e.page == 0 && e.extra1 == 0x22 && e.extra2 == 0x33;
    }

    // The records of a slot's chain, head first, up to the next slot.
    static std::vector<const PsxPrim*> slot_chain(const DrawBuffer& buffer, int slot) {
        std::vector<const PsxPrim*> out;
        const void* next_slot = slot + 1 < kDrawOtSlots ? &buffer.ot[slot + 1] : nullptr;
        uint32_t link = buffer.ot[slot];
        while (link != 0 && out.size() < 2000) {
            const void* p = psx_link_target(link);
            if (p == next_slot) break;
            out.push_back(static_cast<const PsxPrim*>(p));
            link = out.back()->link;
        }
        return out;
    }

    TextStateGuard guard_;
};

}  // namespace galvo
