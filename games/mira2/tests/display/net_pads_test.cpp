// The module's pad layer: three pad records in the first buffer (the
// multi-pad form), absent until the first update, the local player's record
// from the console's pad, the session roles, the forced START of a joining
// player, and in a wireless game the received records alone.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/mira2/display/net_pads.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_peers.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::ctrl;
using Record = std::array<uint8_t, 8>;

// A record is a status byte (0xFF for no pad), an identity byte, two button bytes where a clear
// bit means pressed, and four stick bytes resting at 0x80.
constexpr Record kAbsent = {0xFF, 0x00, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};
constexpr Record kIdle = {0x00, 0x41, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};
// Read as a little-endian word the button bytes are 0xBFFF, so bit 14 alone is down.
constexpr Record kCrossHeld = {0x00, 0x41, 0xFF, 0xBF, 0x80, 0x80, 0x80, 0x80};
// The button word is 0xFFF7: bit 3 alone is down, so a CROSS held on the console's pad must not
// show through.
constexpr Record kStartAlone = {0x00, 0x41, 0xF7, 0xFF, 0x80, 0x80, 0x80, 0x80};

// Each buffer has two header bytes and four slots of eight, 2 + 4 x 8 = 34. The pad layer keeps
// writing here after psx_pad_init, so the storage has to outlive each run.
uint8_t g_buffers[2][34];

// Copies record n out of the first buffer, past the two header bytes: n = 2 starts at byte 18. It
// is a snapshot, so it must be taken again after each update.
Record record(int n) {
    Record r;
    std::memcpy(r.data(), &g_buffers[0][2 + 8 * n], 8);
    return r;
}

// Releases everything first, so the given buttons replace those of an earlier call instead of
// adding to them.
void pad_now(uint32_t buttons) {
    console::test::pad_release_all();
    console::test::pad_hold(buttons);
    console::test::pad_stick(128, 128);
}

// Gives each test the same start: player 0 local, no wireless game, every player in state 1 and no
// START pending. Tests change these values between updates to pick a case.
class NetPads : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        game_interface_attach();
        settings_block()->words[GameSettings::kDisplayMode] = 3;
        sd->localPlayer = 0;
        sd->playMode = 0;
        for (int32_t& m : sd->playerState) m = 1;
        psx_pad_reset();
        mira2::net_pads_reset();
        // The 0x5A fill shows which bytes the layer leaves alone. It has to come before run(),
        // whose psx_pad_init already writes the records.
        std::memset(g_buffers, 0x5A, sizeof g_buffers);
        for (int32_t& s : net_pad_state) s = 0;
        net_hold_flag = 0;
    }
    void TearDown() override {
        // A START left held or pressed would open the shell's pause menu in
        // the next test that draws a frame.
        console::test::pad_release_all();
        controller()->ClearSamples();
        key_states_reset();
        sd->playMode = 0;
        sd->localPlayer = 0;
        for (int32_t& s : net_pad_state) s = 0;
        net_hold_flag = 0;
        psx_pad_reset();
        mira2::net_pads_reset();
        game_interface_detach();
    }

    // Runs the body inside the console harness with both buffers handed to the pad layer first, so
    // a body starts with initialised pads but no update yet. A run that ends in another way than
    // by returning fails the test.
    void run(const std::function<void()>& body) {
        const auto r = harness::run_console([&] {
            psx_pad_init(g_buffers[0], g_buffers[1]);
            body();
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    SystemDataRef sd;
};

TEST_F(NetPads, ThePadsReadAbsentUntilTheFirstUpdate) {
    run([] {
        // These checks come before any psx_pad_update, so they see what the initialisation alone
        // wrote.
        EXPECT_EQ(g_buffers[0][1], mira2::kPadMultipadMark);
        EXPECT_EQ(g_buffers[1][1], 0);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(record(n), kAbsent) << n;
        // Byte 26 is 2 + 8 x 3, the first of the fourth slot, and still holds the fixture's fill.
        EXPECT_EQ(g_buffers[0][26], 0x5A) << "the adapter's fourth slot is not the layer's";
        pad_now(kCross);
        psx_pad_update();
        EXPECT_EQ(record(0), kCrossHeld);
        EXPECT_EQ(record(1), kIdle);
        EXPECT_EQ(record(2), kIdle);
        EXPECT_EQ(g_buffers[0][26], 0x5A);
        EXPECT_EQ(g_buffers[1][2], 0x5A) << "the second buffer is left alone";
    });
}

TEST_F(NetPads, TheLocalPlayersRecordTakesTheConsolesPad) {
    run([this] {
        pad_now(kCross);
        for (int local = 0; local < 3; ++local) {
            SCOPED_TRACE(local);
            sd->localPlayer = local;
            psx_pad_update();
            // The held CROSS has to move with the local player: with local = 1, record 1 shows it
            // and record 0, which showed it the round before, is idle again.
            for (int n = 0; n < 3; ++n) EXPECT_EQ(record(n), n == local ? kCrossHeld : kIdle) << n;
        }
    });
}

TEST_F(NetPads, EachPlayersStateWordForcesItsOwnStartTheThirdsToo) {
    run([this] {
        pad_now(kCross);
        for (int local = 0; local < 3; ++local) {
            SCOPED_TRACE(local);
            sd->localPlayer = local;
            sd->playerState[local] = 2;  // waits: only a forced START shows
            // The value 10 asks for a START. The update that shows it sets the word back to 0, so
            // the second update below finds no request and the waiting player reads idle.
            net_pad_state[local] = 10;
            psx_pad_update();
            EXPECT_EQ(record(local), kStartAlone);
            EXPECT_EQ(net_pad_state[local], 0) << "a forced START lasts one frame";
            psx_pad_update();
            EXPECT_EQ(record(local), kIdle);
            sd->playerState[local] = 1;
        }
    });
}

// Of these roles only 1 lets the held CROSS through. Status 10 replaces the pad with START alone
// even for role 1, while 9 forces nothing and stays. With the hold flag set the START still shows,
// but the status remains 10.
TEST_F(NetPads, RolesAndTheForcedStartOutsideAWirelessGame) {
    const struct {
        int32_t role, status, hold;
        Record seen;
        int32_t status_after;
    } cases[] = {
        {1, 0, 0, kCrossHeld, 0},  {3, 0, 0, kIdle, 0},        {4, 0, 0, kIdle, 0},
        {2, 0, 0, kIdle, 0},       {2, 10, 0, kStartAlone, 0}, {1, 10, 0, kStartAlone, 0},
        {2, 10, 1, kStartAlone, 10}, {1, 9, 0, kCrossHeld, 9},
    };
    run([&] {
        pad_now(kCross);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "role " << c.role << " status " << c.status << " hold " << c.hold);
            sd->playerState[0] = c.role;
            net_pad_state[0] = c.status;
            net_hold_flag = c.hold;
            psx_pad_update();
            EXPECT_EQ(record(0), c.seen);
            EXPECT_EQ(net_pad_state[0], c.status_after);
        }
    });
}

TEST_F(NetPads, InAWirelessGameAPadWithoutItsRecordShowsNoPress) {
    run([this] {
        pad_now(kCross | kStart);
        sd->playMode = 1;
        ASSERT_EQ(net_session_active(), 1);
        // Sets all four direction bits beforehand, so the zeros read below can only come from the
        // update clearing them.
        for (int n = 0; n < 3; ++n) psx_pad_set_stick_directions(n, 0x0F);
        psx_pad_update();
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(record(n), kIdle) << "pad " << n << ", the local one too";
            EXPECT_EQ(psx_pad_stick_directions(n), 0) << n;
            EXPECT_EQ(psx_pad_stick_directions_new(n), 0) << n;
        }
    });
}

TEST_F(NetPads, InAWirelessGameTheReceivedRecordsAreThePads) {
    run([this] {
        pad_now(kCross);
        sd->playMode = 1;
        sd->playerState[0] = 1;
        sd->playerState[1] = 1;  // plays on its console: its input records count
        sd->playerState[2] = 2;  // not yet playing: only a forced START counts
        net_peers[1].state = kPeerConnected;
        net_peers[2].state = kPeerConnected;
        // Records are stamped with the low byte of the session's frame, so it is read before the
        // update that is to find them.
        const int32_t f = net_session.frame;
        // As the console's memory holds the button words: CROSS held, START alone.
        net_ring_push(&net_recv_rings[0], {static_cast<int16_t>(0xBFFF), 0x03, static_cast<uint8_t>(f), 0});
        // The button word 0xDFFF lands in the record as the bytes 0xFF, 0xDF. The second word,
        // 0x05, goes to the stick directions instead.
        net_ring_push(&net_recv_rings[1], {static_cast<int16_t>(0xDFFF), 0x05, static_cast<uint8_t>(f), 0});
        // The last value, 1, marks a forced START, which is why this record counts although player
        // 2 is in state 2; the plain input further down ends in 0 and does not.
        net_ring_push(&net_recv_rings[2], {static_cast<int16_t>(0xFFF7), 0x02, static_cast<uint8_t>(f), 1});
        // Gives pad 1 an earlier direction to compare with: going from 0x04 to 0x05 leaves 0x01 as
        // the only newly set bit.
        psx_pad_set_stick_directions(1, 0x04);
        psx_pad_update();
        EXPECT_EQ(record(0), kCrossHeld) << "the local pad as it came back";
        EXPECT_EQ(record(1), (Record{0x00, 0x41, 0xFF, 0xDF, 0x80, 0x80, 0x80, 0x80})) << "CIRCLE from the record";
        EXPECT_EQ(record(2), kStartAlone) << "a forced START counts whatever the role";
        EXPECT_EQ(psx_pad_stick_directions(1), 0x05) << "the record's second word";
        EXPECT_EQ(psx_pad_stick_directions_new(1), 0x01) << "the bits newly set";
        EXPECT_EQ(psx_pad_stick_directions(2), 0x02);

        // The local player queued its input and the two status words.
        const uint8_t stamp = static_cast<uint8_t>((f + net_session.delay) & 0xFF);
        // Outgoing input is stamped ahead by the session's delay, wrapped to a byte, so it is
        // looked up under that stamp and not under the current frame.
        const NetInputRecord* pad = net_ring_find(&net_send_queues[0], stamp);
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(static_cast<uint16_t>(pad->wordA), 0xBFFF);
        EXPECT_EQ(pad->kind, 0);
        // The status words travel in a queue of their own under the same stamp, told apart by kind
        // 16; both are 0 because none was posted.
        const NetInputRecord* status = net_ring_find(&net_send_queues[1], stamp);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->kind, 16);
        EXPECT_EQ(status->wordA, 0);
        EXPECT_EQ(status->wordB, 0);

        // A player of role 2 whose record is plain input shows nothing.
        net_rings_clear();
        // CROSS and a direction bit are both sent here, so an idle record and zero directions show
        // that the role drops the whole record.
        net_ring_push(&net_recv_rings[2], {static_cast<int16_t>(0xBFFF), 0x01, static_cast<uint8_t>(f), 0});
        psx_pad_update();
        EXPECT_EQ(record(2), kIdle);
        EXPECT_EQ(psx_pad_stick_directions(2), 0);

        // Empties the rings and queues and frees the two peers, so that later tests do not find
        // this session's records.
        net_rings_clear();
        net_queues_clear();
        net_peers[1].state = net_peers[2].state = kPeerFree;
    });
}

// A request that is held back is not lost: the status word stays 10 when either network word is
// set, and drops to 0 only in the first case, where both are zero.
TEST_F(NetPads, StartIsForcedOnlyWhileBothNetworkWordsAreZero) {
    const struct {
        uint16_t error, status;
        int32_t status_after;  // 0 once the START was forced
    } cases[] = {{0, 0, 0}, {5, 0, 10}, {0, 7, 10}, {5, 7, 10}};
    run([&] {
        sd->playMode = 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "words " << c.error << ", " << c.status);
            // Requested anew for each case, since the first one uses the request up.
            net_pad_state[0] = 10;
            net_post_command(c.error);
            net_post_marker(c.status);
            psx_pad_update();
            EXPECT_EQ(net_pad_state[0], c.status_after);
            EXPECT_EQ(net_get_error(), 0) << "the update clears both words";
            EXPECT_EQ(net_get_status2(), 0);
        }
    });
}

}  // namespace
