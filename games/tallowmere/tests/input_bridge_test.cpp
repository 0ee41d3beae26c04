// The input bridge of a local game: the words before and after their
// registration, the players who get no input, a peer's word held to what the
// program reads, and the notice flag outside a wireless game.
#include "games/tallowmere/port/input_bridge.h"

#include <gtest/gtest.h>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "games/tallowmere/tests/records_fixture.h"
#include "testing/harness/run_console.h"
#include "shell/platform/draw/draw.h"

namespace tallowmere_test {
namespace {

class InputBridgeTest : public RecordsTest {
protected:
    void TearDown() override {
        input_bridge_forget();
        input_ports_forget();
        RecordsTest::TearDown();
    }
};

TEST_F(InputBridgeTest, NothingIsWrittenBeforeAttachAndEveryWordIsIdleAfter) {
    uint16_t words[3] = {0x1234, 0x1234, 0x1234};
    for (int n = 0; n < 3; ++n) pad_to_port(n);
    EXPECT_EQ(words[0], 0x1234);
    input_ports_attach(&words[0], &words[1], &words[2]);
    for (uint16_t w : words) EXPECT_EQ(w, 0xFFFF);
    input_bridge_forget();
}

TEST_F(InputBridgeTest, PlayersWithoutAPlayGetNoInputInALocalGame) {
    uint16_t words[3] = {};
    input_ports_attach(&words[0], &words[1], &words[2]);
    sd->localPlayer = 0;
    const std::pair<int32_t, bool> states[] = {{1, false}, {2, true}, {3, true}, {4, true}};
    for (auto [state, idle] : states) {
        sd->playerState[0] = state;
        bridge_entries[0].wireless_code = 0;
        words[0] = 0x1111;
        pad_to_port(0);
        if (idle) {
            EXPECT_EQ(words[0], 0xFFFF) << state;
        }
        // A start request lets a waiting player through with START alone.
        if (state == 2) {
            bridge_entries[0].wireless_code = kWirelessStartCode;
            pad_to_port(0);
            EXPECT_EQ(words[0], 0xFFF7);
            EXPECT_EQ(bridge_entries[0].wireless_code, 0) << "the request is taken";
        }
    }
    sd->playerState[0] = 0;
    input_bridge_forget();
}

TEST_F(InputBridgeTest, APeersWordNeverHasLeftAndRightTogether) {
    const std::pair<uint16_t, uint16_t> rows[] = {
        {0xFFFF, 0xFFFF}, {0xFF5F, 0xFFDF}, {0xFF7F, 0xFF7F}, {0xFFDF, 0xFFDF}, {0x0000, 0x0080}};
    for (auto [in, out] : rows) EXPECT_EQ(peer_word_sound(in), out) << std::hex << in;
}

TEST_F(InputBridgeTest, TheNoticeFlagChangesOnlyInAWirelessGame) {
    notice_flag = 5;
    net_notice_state_set(0);
    net_notice_state_set(3);
    EXPECT_EQ(notice_flag, 5);
}

}  // namespace
}  // namespace tallowmere_test

namespace tallowmere_test {
namespace {

TEST_F(InputBridgeTest, TheModulesWaitingFrameRunsThePorts) {
    M68kIo.port_1p = M68kIo.port_2p = M68kIo.port_3p = 0;
    // The waiting frame draws the game's picture too: it runs on a console with its
    // drawing buffers set up as the start-up leaves them.
    const console::RunResult r = harness::run_console([&] {
        uint8_t* edram = console::edram();
        console::gu::Init();
        console::gu::DrawBuffer(console::gu::kPsm5551, edram, 512);
        console::gu::DispBuffer(480, 272, edram + 0x44000, 512);
        console::gu::DepthBuffer(edram + 0x88000, 512);
        console::gu::Scissor(0, 0, 480, 272);
        console::gu::Enable(console::gu::kScissorTest);
        input_ports_register(&M68kIo.port_1p, &M68kIo.port_2p, &M68kIo.port_3p);
        sd->localPlayer = 0;
        psx_wait_frame();
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(M68kIo.port_1p, 0xFF) << "the bridge wrote idle words, the ports follow them";
    EXPECT_EQ(M68kIo.port_2p, 0xFF);
    EXPECT_EQ(M68kIo.port_3p, 0xFF);
}

}  // namespace
}  // namespace tallowmere_test
