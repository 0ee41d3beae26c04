// Empty layers for the tests that draw: every text and status cell blank,
// every tile the ring's code 0, no sprite, no text item, no pause.
#pragma once
#include <cstring>

#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"

namespace vantrel_test {

inline void blank_layers() {
    using namespace vantrel;
    std::memset(text_codes, kBlankCode, sizeof text_codes);
    std::memset(text_attrs, 0, sizeof text_attrs);
    std::memset(status1_codes, kBlankCode, sizeof status1_codes);
    std::memset(status1_attrs, 0, sizeof status1_attrs);
    std::memset(status2_codes, kBlankCode, sizeof status2_codes);
    std::memset(status2_attrs, 0, sizeof status2_attrs);
    std::memset(tile_ring, 0, sizeof tile_ring);
    text_clear();
    sprite_table_clear();
    pause_state = 0;
}

}  // namespace vantrel_test
