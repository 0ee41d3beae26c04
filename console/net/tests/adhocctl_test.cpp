// The console's identity, the libraries' start and end, and the ad hoc
// control: its events on the control thread, injected error events, and the
// nicknames it answers for.
#include <cstring>

#include "console/net/tests/net_test_support.h"
#include "console/utility/sysparam.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::net;
using namespace nettest;
using console::test::NetLibrary;
using console::test::ScriptedPeer;

const NetMac kPeer = {0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C};

// Two runs in one process: the first changes the MAC and the switch, the second reads what is left
// of both.
TEST(NetIdentity, MacTextNicknameChannelAndSwitch) {
    char text[kMacTextLength];
    // Bytes that are easy to print wrong: 0x0A and 0x09 must keep their leading zero ("0a", "09"),
    // and the letters come out in lower case.
    const uint8_t mac[6] = {0x00, 0x1F, 0xA0, 0x0A, 0xFF, 0x09};
    EtherNtostr(mac, text);
    EXPECT_STREQ(text, "00:1f:a0:0a:ff:09");
    console::RunConfig config = harness::test_config();
    config.nickname = "Ann";
    config.adhoc_channel = 6;
    harness::run_console(config, [] {
        NetMac m{};
        ASSERT_EQ(GetLocalEtherAddr(m.data()), 0);
        EXPECT_EQ(m[0] & 1, 0);  // a console's own address, not a group address
        EXPECT_NE(m, NetMac{});
        const NetMac chosen = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
        console::test::set_local_mac(chosen);
        EXPECT_EQ(local_mac(), chosen);
        char nick[kNicknameLength];
        ASSERT_EQ(console::UtilityGetSystemParamString(console::kParamNickname, nick, sizeof nick), 0);
        EXPECT_STREQ(nick, "Ann");
        int channel = 0;
        ASSERT_EQ(console::UtilityGetSystemParamInt(console::kParamAdhocChannel, &channel), 0);
        EXPECT_EQ(channel, 6);
        EXPECT_EQ(WlanGetSwitchState(), 1);
        console::test::set_wlan_switch(0);
        EXPECT_EQ(WlanGetSwitchState(), 0);
    });
    harness::run_console([] {
        EXPECT_EQ(WlanGetSwitchState(), 1);  // each run starts with it on
        EXPECT_EQ(local_mac(), (NetMac{0x02, 0x11, 0x22, 0x33, 0x44, 0x55}));  // the process keeps its MAC
    });
}

// The libraries stand on one another: network, then ad hoc, then control. An init too early gives
// kErrorNotInitialised, a second one kErrorAlreadyInitialised, and the ends run in the reverse
// order.
TEST(NetLibraries, InitOnceTermAfterAndInOrder) {
    harness::run_console([] {
        EXPECT_EQ(AdhocInit(), kErrorNotInitialised);  // before the network library
        EXPECT_EQ(NetTerm(), kErrorNotInitialised);
        ASSERT_EQ(NetInit(0x40000, 30, 0, 30, 0), 0);
        EXPECT_EQ(NetInit(0x40000, 30, 0, 30, 0), kErrorAlreadyInitialised);
        EXPECT_EQ(AdhocctlInit(0x80000, 36, &kProduct), kErrorNotInitialised);
        ASSERT_EQ(AdhocInit(), 0);
        EXPECT_EQ(AdhocInit(), kErrorAlreadyInitialised);
        ASSERT_EQ(AdhocctlInit(0x80000, 36, &kProduct), 0);
        EXPECT_EQ(AdhocctlInit(0x80000, 36, &kProduct), kErrorAlreadyInitialised);
        EXPECT_EQ(AdhocctlTerm(), 0);
        EXPECT_EQ(AdhocTerm(), 0);
        EXPECT_EQ(NetTerm(), 0);
        // And again, as a lobby opened a second time does.
        EXPECT_EQ(NetInit(0x40000, 30, 0, 30, 0), 0);
        EXPECT_EQ(AdhocInit(), 0);
        // The body ends with all three libraries up and no Term. RefusedInit leaves libraries up
        // too, and its next run still expects NetInit to give 0, so a run must start with the
        // libraries down.
        EXPECT_EQ(AdhocctlInit(0x80000, 36, &kProduct), 0);
    });
}

TEST(NetLibraries, RefusedInit) {
    struct Case {
        NetLibrary library;
        int (*init)();
    };
    const Case cases[] = {
        {NetLibrary::Net, [] { return NetInit(0x40000, 30, 0, 30, 0); }},
        {NetLibrary::Adhoc, [] { return AdhocInit(); }},
        {NetLibrary::Control, [] { return AdhocctlInit(0x80000, 36, &kProduct); }},
        {NetLibrary::Matching, [] { return MatchingInit(0x8000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.library));
        harness::run_console([&c] {
            // The libraries before it are up; this one is refused, then accepted.
            if (c.library != NetLibrary::Net) {
                ASSERT_EQ(NetInit(0x40000, 30, 0, 30, 0), 0);
            }
            // Matching is tried with the network and ad hoc up but without the control, which it
            // does not need in order to start.
            if (c.library == NetLibrary::Control || c.library == NetLibrary::Matching) {
                ASSERT_EQ(AdhocInit(), 0);
            }
            console::test::refuse_net_init(c.library);
            EXPECT_EQ(c.init(), console::kErrorInjected);
            // The refusal is lifted by hand. The 0 that follows also shows that the refused call
            // did not leave the library started, or this call would give kErrorAlreadyInitialised.
            console::test::refuse_net_init(c.library, false);
            EXPECT_EQ(c.init(), 0);
        });
    }
}

TEST(Adhocctl, EventsRunOnTheControlThread) {
    harness::run_console([] {
        const int me = console::GetThreadId();
        // The next line reads back() of the log, which is undefined on an empty one, so join has
        // to return after the connected event has been logged.
        join("KAS7A");
        EXPECT_NE(control_events().back().thread, me);
        const uint8_t none[8] = {};
        // The second call fails and must raise no event: the list below holds one
        // kAdhocctlDisconnected, not two.
        EXPECT_EQ(AdhocctlDisconnect(), 0);
        EXPECT_EQ(AdhocctlDisconnect(), kErrorNotConnected);
        console::DelayThread(100000);
        EXPECT_EQ(numbers(control_events()), (std::vector<int>{kAdhocctlConnected, kAdhocctlDisconnected}));
        // Error events with their codes, and the fifth event.
        console::test::inject_adhocctl_event(kAdhocctlError, kEventErrorBeaconLost);
        // The three are injected without a pause and must be logged in the order of the calls:
        // after the two events above they take places 2, 3 and 4.
        console::test::inject_adhocctl_event(kAdhocctlError, kEventErrorChannel);
        console::test::inject_adhocctl_event(kAdhocctlFifth);
        console::DelayThread(100000);
        ASSERT_EQ(control_events().size(), 5u);
        EXPECT_EQ(control_events()[2].error, kEventErrorBeaconLost);
        EXPECT_EQ(control_events()[3].error, kEventErrorChannel);
        EXPECT_EQ(control_events()[4].event, kAdhocctlFifth);
        for (const auto& e : control_events()) EXPECT_NE(e.thread, me);
        // With the switch off nothing joins.
        console::test::set_wlan_switch(0);
        EXPECT_EQ(AdhocctlConnect(none), kErrorSwitchOff);
        // A removed handler hears nothing more.
        control_events().clear();
        // The switch goes on again before the connect. Were it still off, the connect would fail
        // with kErrorSwitchOff and an empty log would prove nothing about the removed handler.
        console::test::set_wlan_switch(1);
        EXPECT_EQ(AdhocctlDelHandler(0), 0);
        EXPECT_EQ(AdhocctlConnect(none), 0);
        console::DelayThread(100000);
        EXPECT_TRUE(control_events().empty());
    });
}

TEST(Adhocctl, TheEventLogKeepsControlAndMatchingEvents) {
    harness::run_console([] {
        // Turned on before the join, so that its connected event is entry 0 and the injected error
        // entry 1.
        console::test::keep_net_logs(true);
        join("KAS7A");
        console::test::inject_adhocctl_event(kAdhocctlError, kEventErrorChannel);
        console::DelayThread(10000);
        const auto log = console::test::net_events();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_FALSE(log[0].matching);
        EXPECT_EQ(log[0].event, kAdhocctlConnected);
        EXPECT_EQ(log[1].error, kEventErrorChannel);
    });
}

TEST(Adhocctl, NamesAreGivenForConsolesOfTheSameGroupOnly) {
    harness::run_console([] {
        join("KAS7A");
        ScriptedPeer peer(kPeer, "Bob");
        char nick[kNicknameLength];
        EXPECT_EQ(AdhocctlGetNameByAddr(kPeer.data(), nick), kErrorUnknownPeer);  // in no group
        peer.connect("KAS8A");
        EXPECT_EQ(AdhocctlGetNameByAddr(kPeer.data(), nick), kErrorUnknownPeer);  // another group
        peer.connect("KAS7A");
        ASSERT_EQ(AdhocctlGetNameByAddr(kPeer.data(), nick), 0);
        EXPECT_STREQ(nick, "Bob");
        ASSERT_EQ(AdhocctlGetNameByAddr(local_mac().data(), nick), 0);
        EXPECT_STREQ(nick, "PLAYER");
        // The minimal scan: the peer's group, and joining it.
        ScriptedPeer other({0x02, 0, 0, 0, 0, 9}, "Cy");
        // Eight characters fill the group field and leave no room for a terminating zero; that is
        // why the groups below are compared with memcmp over 8 bytes.
        other.connect("030A0B0C");
        ASSERT_EQ(AdhocctlScan(), 0);
        // The end of the scan is told by an event, so the test waits 10 ms for it before reading
        // the list.
        console::DelayThread(10000);
        EXPECT_EQ(control_events().back().event, kAdhocctlScanDone);
        AdhocctlScanEntry entries[4];
        // In: the room in entries; out: the number of groups filled in. Here 4 goes in and 2 comes
        // out, for KAS7A and 030A0B0C.
        int count = 4;
        ASSERT_EQ(AdhocctlGetScanInfo(&count, entries), 0);
        ASSERT_EQ(count, 2);
        EXPECT_EQ(std::memcmp(entries[1].group, "030A0B0C", 8), 0);
        ASSERT_EQ(AdhocctlJoin(&entries[1]), 0);
        AdhocctlParameter param;
        // No delay after the join: the parameters must show the new group as soon as the call
        // returns.
        ASSERT_EQ(AdhocctlGetParameter(&param), 0);
        EXPECT_EQ(std::memcmp(param.group, "030A0B0C", 8), 0);
        ASSERT_EQ(AdhocctlGetNameByAddr(other.mac().data(), nick), 0);
        EXPECT_EQ(AdhocctlGetNameByAddr(kPeer.data(), nick), kErrorUnknownPeer);  // left behind
    });
}

}  // namespace
