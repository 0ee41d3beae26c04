// Empty layers for the tests that draw: every text and status cell blank,
// every tile the ring's code 0, no sprite, no text item, no pause.
#pragma once
#include <cstring>

#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"

namespace vantrel_test {

inline void blank_layers() {
    using namespace vantrel;
    text_layer_clear();
    std::memset(tile_ring, 0, sizeof tile_ring);
    text_clear();
    sprite_table_clear();
    pause_state = 0;
}

}  // namespace vantrel_test
