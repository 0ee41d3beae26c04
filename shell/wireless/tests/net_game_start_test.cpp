// A wireless game from the lobby's result to its failure: the host matched
// with a scripted entrant and connected in the game group, the lobby's result
// taken by the game's frame (game start 1), the lockstep running, then the
// entrant lost or the wireless switch turned off: the notice of the failure,
// game start -1 once it closes, and the game going on alone.
#include <optional>

#include "shell/platform/psx/pad.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_session.h"
#include "shell/wireless/tests/net_block_peer.h"
#include "shell/wireless/tests/net_exchange_support.h"

namespace {

using namespace nettest;

TEST(NetGameStart, TheGameStartsAndGoesOnAloneWhenTheWirelessGameFails) {
    struct Case {
        const char* what;
        bool kill;           // the entrant goes silent; else the switch is turned off
        int32_t message;     // the notice's message
        uint64_t min_wait_us;  // the failure is seen no earlier than this after it happened
    };
    const Case cases[] = {
        {"the entrant is lost", true, kNetMesTimedOut, 35000u * 200u},
        {"the wireless switch is turned off", false, kNetMesSwitchOff, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::run_console([&c] {
            ScriptedPeer entrant(kEntrantMac, "ENTRANT");
            lobby_up(0, 2, kHostMac);
            entrant.connect("KAS7A");
            entrant.matching_start(2);
            ASSERT_EQ(entrant.select(kHostMac), 0);
            wait_us(20000);
            net_accept_request();
            wait_us(20000);
            net_host_start_game();
            wait_us(20000);
            net_lobby_close();
            entrant.matching_stop();
            entrant.connect(kHostGroup);
            int socket = 0;
            {
                BlockPeer connector(entrant, false, kHostMac);
                connector.start();
                ASSERT_EQ(net_host_connect_game(), 1);
                wait_us(5000);
                connector.stop();
                socket = connector.socket();
            }
            ASSERT_GT(socket, 0);

            net_set_game_result(1);
            EXPECT_EQ(net_game_frame(), 1);
            EXPECT_EQ(net_lobby_game_start(), 1);
            net_lobby_game_start_clear();

            static uint8_t buffers[2][32];
            psx_pad_init_buffers(buffers[0], buffers[1]);
            Partner partner(entrant, socket);
            partner.start();
            for (int f = 0; f < 60; ++f) {
                ASSERT_EQ(net_frame_sync(), kSyncFrame) << f;
                psx_pad_update();
            }
            partner.stop();
            const uint64_t failed_at = console::now_us();
            if (c.kill) entrant.kill();
            else console::test::set_wlan_switch(0);
            int32_t r = kSyncFrame;
            for (int f = 0; f < 60 && r == kSyncFrame; ++f) {
                r = net_frame_sync();
                psx_pad_update();
            }
            EXPECT_EQ(r, kSyncFailed);
            EXPECT_GE(console::now_us() - failed_at, c.min_wait_us);
            EXPECT_EQ(net_notice_window().message, c.message);
            EXPECT_GT(net_notice_open_frames(), kNetNoticeOpenFrames);  // it closed itself
            EXPECT_EQ(net_lobby_game_start(), -1);
            EXPECT_EQ(net_lobby().lobby_state, kLobbyTaken);
            SystemDataRef sd;
            EXPECT_EQ(sd->playMode, 2);
            // The game's frames go on without the exchange.
            for (int f = 0; f < 3; ++f) EXPECT_EQ(net_frame_sync(), kSyncNoGame);
            EXPECT_EQ(net_game_frame(), 0);
            console::test::set_wlan_switch(1);
        });
    }
}

}  // namespace
