// Keeps the text layer, the draw buffers and the drawing fields as a test
// found them.
#pragma once
#include <cstring>
#include <memory>

#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

// Copies the state when built and writes it back when destroyed. A fixture that holds one as a
// member has the copy made before its SetUp() changes anything, and gets the state back even when
// an assertion ends the test early.
class TextStateGuard {
public:
    TextStateGuard() : saved_(new Saved) {
        Saved& s = *saved_;
        std::memcpy(s.entries, text_entries, sizeof s.entries);
        std::memcpy(s.buffers, draw_buffers, sizeof s.buffers);
        s.font_mode = text_font_mode;
        s.cleared = text_cleared;
        s.slot = text_slot;
        // The drawing fields hold pointers into the draw buffers. They stay right after the
        // restore because the buffers' bytes are put back at the same addresses.
        s.draw = draw_state();
        s.display = display_buffer_index;
    }
    ~TextStateGuard() {
        const Saved& s = *saved_;
        std::memcpy(text_entries, s.entries, sizeof s.entries);
        std::memcpy(draw_buffers, s.buffers, sizeof s.buffers);
        text_font_mode = s.font_mode;
        text_cleared = s.cleared;
        text_slot = s.slot;
        draw_state() = s.draw;
        display_buffer_index = s.display;
    }
    // Two guards over one snapshot would both write it back, the later one over whatever had
    // changed in between.
    TextStateGuard(const TextStateGuard&) = delete;
    TextStateGuard& operator=(const TextStateGuard&) = delete;

private:
    struct Saved {
        TextEntry entries[kTextEntries];
        DrawBuffer buffers[2];
        uint16_t font_mode;
        uint8_t cleared, slot;
        DrawState draw;
        int32_t display;
    };
    std::unique_ptr<Saved> saved_;
};

}  // namespace galvo
