// The main loop's stand-ins note their calls for the loop's tests, but a
// program running for hours keeps no ever-growing list: past 4096 notes no
// more are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"

namespace {

using namespace galvo;

TEST(LoopNotes, AFrameLoopOfHoursKeepsOnlyTheFirst4096Notes) {
    const std::vector<std::string> kept = pending::loop_calls;
    pending::loop_calls.clear();
    for (int frame = 0; frame < 3000; ++frame) {
        net_link_frame();
        net_game_frame();
        net_exchange_hold();
    }
    EXPECT_EQ(pending::loop_calls.size(), 4096u);
    EXPECT_EQ(pending::loop_calls.front(), "net_link_frame");
    EXPECT_EQ(pending::loop_calls[4095], "net_link_frame") << "the first 1365 frames noted whole, the next one begun";
    pending::loop_calls = kept;
}

}  // namespace
