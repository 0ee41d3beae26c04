// What the ad hoc tests share: bringing this console into a group, and the
// events its handlers were given.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/net/adhocctl.h"
#include "console/net/identity.h"
#include "console/net/libraries.h"
#include "console/net/matching.h"
#include "console/net/net_errors.h"
#include "console/net/net_testhooks.h"
#include "console/net/ptp.h"

namespace nettest {

using console::test::NetMac;

// One record per handler call. on_control leaves mac zero and data empty, and on_matching puts 0
// in error; thread and time_us are taken inside the handler, so they tell where and when it ran.
struct SeenEvent {
    int event;
    int error;          // control events
    NetMac mac;         // matching events
    std::vector<uint8_t> data;
    int thread;
    uint64_t time_us;
};

// A static local in an inline function is one list for the whole program, and it outlives a single
// test.
inline std::vector<SeenEvent>& control_events() {
    static std::vector<SeenEvent> v;
    return v;
}
inline std::vector<SeenEvent>& matching_events() {
    static std::vector<SeenEvent> v;
    return v;
}

inline void on_control(int event, int error, void*) {
    control_events().push_back({event, error, {}, {}, console::GetThreadId(), console::now_us()});
}

inline void on_matching(int, int event, const uint8_t* mac, int length, const void* data) {
    SeenEvent e{event, 0, {}, {}, console::GetThreadId(), console::now_us()};
    std::memcpy(e.mac.data(), mac, 6);
    // The payload is copied, so a test can read it after the handler has returned; a length of 0
    // leaves data untouched.
    if (length > 0) e.data.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
    matching_events().push_back(e);
}

inline std::vector<int> numbers(const std::vector<SeenEvent>& v) {
    std::vector<int> out;
    for (const auto& e : v) out.push_back(e.event);
    return out;
}

inline const console::net::AdhocctlProduct kProduct = {0, {'T', 'E', 'S', 'T', '0', '0', '0', '0', '1'}};

inline std::string group8(const std::string& name) { return name; }

// The libraries up and the console in `group`, its connected event seen.
inline void join(const std::string& group) {
    using namespace console::net;
    // Without this, the checks at the end could pass on an event left by an earlier run.
    control_events().clear();
    matching_events().clear();
    ASSERT_EQ(NetInit(0x40000, 30, 0, 30, 0), 0);
    ASSERT_EQ(AdhocInit(), 0);
    ASSERT_EQ(AdhocctlInit(0x80000, 36, &kProduct), 0);
    // Added before the connect, so that the connected event finds a handler.
    ASSERT_GE(AdhocctlAddHandler(on_control, nullptr), 0);
    // Shorter names are padded with zeros; "030A0B0C" fills all 8 bytes and leaves no terminator.
    uint8_t g[8] = {};
    std::memcpy(g, group.data(), group.size());
    ASSERT_EQ(AdhocctlConnect(g), 0);
    console::DelayThread(100000);
    ASSERT_FALSE(control_events().empty());
    ASSERT_EQ(control_events().back().event, kAdhocctlConnected);
}

inline NetMac local_mac() {
    NetMac m{};
    console::net::GetLocalEtherAddr(m.data());
    return m;
}

}  // namespace nettest
