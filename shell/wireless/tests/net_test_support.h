// What the matching, session and exchange tests share: the consoles' MAC
// addresses, bringing the lobby up in a role, and waiting on the console
// clock while the matching and control threads run.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/net/net_testhooks.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_adhoc.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_matching.h"
#include "testing/fake_game/fake_game.h"
#include "testing/harness/run_console.h"

namespace nettest {

using console::test::NetMac;
using console::test::ScriptedPeer;

inline const NetMac kHostMac = {0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C};
inline const NetMac kEntrantMac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x21};
inline const NetMac kOtherMac = {0x02, 0x00, 0x00, 0x00, 0x00, 0x33};
inline const std::string kHostGroup = "030A0B0C";  // the game group of kHostMac

inline void wait_us(uint32_t us) { console::DelayThread(us); }

inline std::string group_text(const char* g) { return std::string(g, strnlen(g, kNetGroupLength)); }

inline NetMac mac_of(const uint8_t* m) {
    NetMac out{};
    std::memcpy(out.data(), m, out.size());
    return out;
}

inline std::vector<uint8_t> bytes_of(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A start message: player number, count, players 1 and 2.
inline std::vector<uint8_t> start_message(uint8_t number, uint8_t count, const NetMac& p1, const NetMac& p2 = {}) {
    std::vector<uint8_t> m = {number, count};
    m.insert(m.end(), p1.begin(), p1.end());
    m.insert(m.end(), p2.begin(), p2.end());
    return m;
}

// The fake module attached, the system data's play words cleared.
inline void game_up() {
    fake_game::reset();
    game_interface_attach();
    SystemDataRef sd;
    sd->localPlayer = 0;
    sd->playMode = 0;
    sd->gameSharing = 0;
    for (int32_t& s : sd->playerState) s = 0;
}

// This console in the lobby as host (0) or entrant (1) for a game of n players.
inline void lobby_up(int32_t role, int32_t players, const NetMac& mac) {
    console::test::set_local_mac(mac);
    game_up();
    net_lobby().requested_players = players;
    ASSERT_EQ(net_lobby_init(), 1);
    net_set_lobby_role(role);
    ASSERT_EQ(net_lobby_open(), 1);
}

// The matching events a peer was told, hellos left out.
inline std::vector<ScriptedPeer::Event> told(const ScriptedPeer& p) {
    std::vector<ScriptedPeer::Event> out;
    for (const auto& e : p.events())
        if (e.event != 1) out.push_back(e);
    return out;
}

inline std::vector<int> numbers(const std::vector<ScriptedPeer::Event>& v) {
    std::vector<int> out;
    for (const auto& e : v) out.push_back(e.event);
    return out;
}

}  // namespace nettest
