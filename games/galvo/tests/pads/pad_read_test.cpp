// The per-pad read: the local pad's buttons, the session roles without a
// wireless game, and in one the two packets of the local pad and the peer's
// records taken or ignored by kind, with the extra word's new bits.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/galvo/engine/pads/pad_read.h"
#include "shell/platform/controller.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_peers.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

using Buffer = std::array<uint8_t, 8>;
// Bytes 2 and 3 hold the buttons with a clear bit for a pressed one, so 0xFF, 0xFF means nothing
// pressed. The four 0x80 bytes are the centred sticks.
constexpr Buffer kIdle = {0x00, 0x41, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};
// Cross clears bit 6 of byte 3: 0xFF becomes 0xBF.
constexpr Buffer kCrossHeld = {0x00, 0x41, 0xFF, 0xBF, 0x80, 0x80, 0x80, 0x80};

// Kept at file scope because psx_pad_update fills these through the addresses that run()
// registers.
uint8_t g_buffers[2][8];

// Copies a pad's bytes into an array that EXPECT_EQ can compare as a whole.
Buffer buffer(int n) {
    Buffer b;
    std::memcpy(b.data(), g_buffers[n], 8);
    return b;
}

// The frame under which local packets are queued: the current one plus the delay, wrapped to a
// byte. Frame 250 with delay 10 gives 260 & 0xFF = 4.
int32_t stamp() { return (net_session.frame + net_session.delay) & 0xFF; }

// The session, peer and pad state is global, so SetUp saves what the tests change and starts from
// local player 0, no wireless game and mode 1 for every pad.
class PadReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_local_ = sd->localPlayer;
        saved_mode_ = sd->playMode;
        std::memcpy(saved_states_, sd->playerState, sizeof saved_states_);
        saved_peer_ = net_peers[1];
        saved_mark_ = net_mark_flag;
        sd->localPlayer = 0;
        sd->playMode = 0;
        for (int32_t& m : sd->playerState) m = 1;
        psx_pad_reset();
        pad_read_reset();
        net_queues_clear();
        net_rings_clear();
        net_mark_flag = 0;
    }
    void TearDown() override {
        // run() leaves cross held when it returns, so it is let go here.
        console::test::pad_release_all();
        controller()->ClearSamples();
        key_states_reset();
        psx_pad_reset();
        pad_read_reset();
        net_queues_clear();
        net_rings_clear();
        net_peers[1] = saved_peer_;
        net_mark_flag = saved_mark_;
        sd->localPlayer = saved_local_;
        sd->playMode = saved_mode_;
        std::memcpy(sd->playerState, saved_states_, sizeof saved_states_);
    }

    // Registers the buffers and runs the body on the console with cross held.
    static void run(const std::function<void()>& body) {
        const auto r = harness::run_console([&] {
            psx_pad_init_buffers(g_buffers[0], g_buffers[1]);
            // An earlier run in the same test may have left cross held; each run starts from
            // released pads.
            console::test::pad_release_all();
            console::test::pad_hold(console::ctrl::kCross);
            // 128 is the stick's centre, the 0x80 in the expected buffers.
            console::test::pad_stick(128, 128);
            body();
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    SystemDataRef sd;

private:
    int32_t saved_local_ = 0, saved_mode_ = 0, saved_mark_ = 0;
    int32_t saved_states_[kPlayerCount] = {};
    NetPeer saved_peer_;
};

TEST_F(PadReadTest, WithoutAWirelessGameOnlyPlayedPadsKeepTheLocalInput) {
    struct Case {
        int32_t mode;
        Buffer local;
    };
    const Case kCases[] = {{1, kCrossHeld}, {0, kCrossHeld}, {2, kIdle}, {3, kIdle}, {4, kIdle}};
    for (const Case& c : kCases) {
        sd->playerState[0] = c.mode;
        run([&] {
            psx_pad_update();
            EXPECT_EQ(buffer(0), c.local) << "mode " << c.mode;
            EXPECT_EQ(buffer(1), kIdle) << "the other pad is present, nothing pressed";
            EXPECT_EQ(psx_pad_take_read_flag(), 1);
        });
    }
}

TEST_F(PadReadTest, TheLocalPadSendsTwoPacketsWhateverItsMode) {
    struct Case {
        int32_t mode;
        int16_t word;  // first packet's button word as the console's memory holds it
    };
    const Case kCases[] = {{1, static_cast<int16_t>(0xBFFF)}, {2, -1}, {3, -1}};
    // Selects the wireless path for every case; TearDown puts the mode back.
    sd->playMode = 1;
    for (const Case& c : kCases) {
        // Without this, a packet left by the previous mode could satisfy the lookups below.
        net_queues_clear();
        sd->playerState[0] = c.mode;
        run([&] {
            psx_pad_update();
            const NetInputRecord* input = net_ring_find(&net_send_queues[0], stamp());
            const NetInputRecord* status = net_ring_find(&net_send_queues[1], stamp());
            // A failed ASSERT returns from this lambda only: the null record is not read, and the
            // loop goes on to the next mode.
            ASSERT_NE(input, nullptr) << "mode " << c.mode;
            ASSERT_NE(status, nullptr) << "mode " << c.mode;
            EXPECT_EQ(input->kind, 0);
            EXPECT_EQ(input->wordA, c.word) << "mode " << c.mode;
            EXPECT_EQ(input->wordB, 0);
            EXPECT_EQ(status->kind, 16);
        });
    }
}

TEST_F(PadReadTest, PeerRecordsAreTakenByKindAndTheExtraWordGivesItsNewBits) {
    struct Case {
        int32_t mode;       // pad 1's mode byte
        uint8_t kind;       // the peer's record kind
        bool taken;
    };
    // Kind 0 is taken in mode 1 only, while kind 1 is taken in mode 2 as well.
    const Case kCases[] = {{1, 0, true}, {2, 0, false}, {3, 0, false}, {1, 1, true}, {2, 1, true}};
    sd->playMode = 1;
    for (const Case& c : kCases) {
        sd->playerState[1] = c.mode;
        // The previous extra word, set again for each case because the update overwrites it.
        pad_extra_word[1] = 0x0001;
        run([&] {
            // The wireless layer starts every run afresh: the peer and its record come in the run.
            net_peers[1].state = kPeerConnected;
            net_rings_clear();
            // The peer's record carries the current frame without the delay, unlike stamp(). Its
            // button word 0xEFFF is stored low byte first, hence 0xFF then 0xEF in the buffer.
            net_ring_push(&net_recv_rings[1], NetInputRecord{static_cast<int16_t>(0xEFFF), 0x0003,
                                                             static_cast<uint8_t>(net_session.frame), c.kind});
            psx_pad_update();
            if (c.taken) {
                EXPECT_EQ(g_buffers[1][2], 0xFF) << "mode " << int(c.mode) << " kind " << int(c.kind);
                EXPECT_EQ(g_buffers[1][3], 0xEF);
                EXPECT_EQ(pad_extra_word[1], 0x0003);
                // New bits are those set now but not before: 0x0003 & ~0x0001 = 0x0002.
                EXPECT_EQ(pad_extra_new[1], 0x0002) << "0x0003 after 0x0001";
            } else {
                EXPECT_EQ(buffer(1), kIdle) << "mode " << int(c.mode) << " kind " << int(c.kind);
                // An ignored record does not keep the old word: 0x0001 drops to 0.
                EXPECT_EQ(pad_extra_word[1], 0);
                EXPECT_EQ(pad_extra_new[1], 0);
            }
        });
    }
}

}  // namespace
}  // namespace galvo
