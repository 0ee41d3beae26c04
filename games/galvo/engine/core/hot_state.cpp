/*
 * Maps the console memory on the first call only, then keeps returning the same block, found by
 * its offset within the scratchpad.
 */
#include "games/galvo/engine/core/hot_state.h"

namespace galvo {

namespace {

HotState* hot_state_map() {
    console::map_console_memory();
    return reinterpret_cast<HotState*>(console::scratchpad() + (kHotStateAddress - console::kScratchpadBase));
}

}  // namespace

HotState& hot_state() {
    static HotState* const block = hot_state_map();
    return *block;
}

}  // namespace galvo
