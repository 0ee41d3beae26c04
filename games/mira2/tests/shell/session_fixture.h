// The module's wireless session steps over a known store (the interfaces
// fixture's settings, system data and recorder put back after each test),
// inside console runs: the session's words, the frame state's reload request,
// the shell's leave request and the wireless switch as a test found them.
// Consoles on the air are scripted (console::test::ScriptedPeer): this one
// as host with one or two scripted entrants, or as entrant of a scripted host,
// connected for the exchanges before play (net_block_peer.h's BlockPeer).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "console/net/net_testhooks.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/shell/session_flow.h"
#include "games/mira2/tests/shell/interfaces_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/option_menu.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_adhoc.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_peers.h"
#include "shell/wireless/tests/net_block_peer.h"
#include "testing/harness/run_console.h"

namespace mira2_test {

using console::test::NetMac;
using console::test::ScriptedPeer;
using nettest::BlockPeer;

inline const NetMac kHostMac = {0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C};
inline const NetMac kEntrantMacs[2] = {{0x02, 0x00, 0x00, 0x00, 0x00, 0x21}, {0x02, 0x00, 0x00, 0x00, 0x00, 0x22}};
inline const std::string kGameGroup = "030A0B0C";

class SessionTest : public InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        saved_requests_ = shell_end_play_requests;
        saved_reload_ = mira2::frame_state.cache_reset_request;
        mira2::frame_state.cache_reset_request = -1;
        for (int i = 0; i < kNetPadStates; ++i) saved_pad_state_[i] = net_pad_state[i];
        mira2::session_flow_reset();
    }
    void TearDown() override {
        destroy_option_menu();
        mira2::session_flow_reset();
        console::test::set_wlan_switch(1);
        mira2::frame_state.cache_reset_request = saved_reload_;
        for (int i = 0; i < kNetPadStates; ++i) net_pad_state[i] = saved_pad_state_[i];
        shell_end_play_requests = saved_requests_;
        InterfacesTest::TearDown();
    }

    // The body in a console run; the session's blocks cleared at its end.
    void run(const std::function<void()>& body) {
        const auto r = harness::run_console([&] {
            body();
            net_close_all();
            net_session_block_reset();
            net_lobby_reset();
            net_notices_reset();
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    // This console as host (player 0) of `entrants` scripted consoles (players
    // 1 and 2), each running its steps once connected. The session runs.
    void host_of(std::vector<std::unique_ptr<ScriptedPeer>>& peers, std::vector<std::unique_ptr<BlockPeer>>& scripts,
                 const std::vector<std::vector<BlockPeer::Step>>& steps) {
        console::test::set_local_mac(kHostMac);
        sd->localPlayer = 0;
        ASSERT_EQ(net_init(), 1);
        ASSERT_EQ(net_adhocctl_connect(kGameGroup.c_str()), 1);
        const int32_t count = static_cast<int32_t>(steps.size());
        net_session_init(count);
        ASSERT_GT(net_ptp_listen(), 0);
        for (int32_t i = 0; i < count; ++i) {
            peers.push_back(std::make_unique<ScriptedPeer>(kEntrantMacs[i], i == 0 ? "FIRST" : "SECOND"));
            peers.back()->connect(kGameGroup);
            scripts.push_back(std::make_unique<BlockPeer>(*peers.back(), false, kHostMac));
            scripts.back()->add(steps[static_cast<size_t>(i)]);
            scripts.back()->start();
            ASSERT_EQ(net_connect_peer(0, kEntrantMacs[i].data(), i + 1), 1) << "player " << i + 1;
        }
        ASSERT_EQ(net_session_start(), 1);
    }

    // This console as entrant (player 1) of a scripted host running `steps`.
    void entrant_of(std::unique_ptr<ScriptedPeer>& host, std::unique_ptr<BlockPeer>& script,
                    const std::vector<BlockPeer::Step>& steps) {
        console::test::set_local_mac(kEntrantMacs[0]);
        sd->localPlayer = 1;
        ASSERT_EQ(net_init(), 1);
        ASSERT_EQ(net_adhocctl_connect(kGameGroup.c_str()), 1);
        host = std::make_unique<ScriptedPeer>(kHostMac, "HOST");
        host->connect(kGameGroup);
        net_session_init(1);
        script = std::make_unique<BlockPeer>(*host, true, kEntrantMacs[0]);
        script->add(steps);
        script->start();
        ASSERT_EQ(net_connect_peer(1, kHostMac.data(), 0), 1);
        ASSERT_EQ(net_session_start(), 1);
    }

private:
    int32_t saved_requests_ = 0;
    int32_t saved_reload_ = -1;
    int32_t saved_pad_state_[kNetPadStates] = {};
};

}  // namespace mira2_test
