// The network libraries and the ad hoc control: a start that fails at any
// library leaves none of them up (so the next start succeeds), the control's
// events as flags, and waits that end on an error event or their time-out.
#include <functional>

#include "console/net/adhocctl.h"
#include "console/net/libraries.h"
#include "console/net/net_testhooks.h"
#include "shell/wireless/tests/net_test_support.h"

namespace {

using namespace nettest;
using console::test::NetLibrary;

TEST(NetAdhoc, AFailedStartLeavesNoLibraryUp) {
    const NetLibrary refused[] = {NetLibrary::Net, NetLibrary::Adhoc, NetLibrary::Control};
    for (NetLibrary library : refused) {
        SCOPED_TRACE(static_cast<int>(library));
        harness::run_console([library] {
            console::test::refuse_net_init(library);
            EXPECT_EQ(net_init(), 0);
            EXPECT_EQ(net_lobby().adhocctl_handler, -1);
            console::test::refuse_net_init(library, false);
            EXPECT_EQ(net_init(), 1);  // every library could start again
            EXPECT_GE(net_lobby().adhocctl_handler, 0);
            net_term();
            EXPECT_EQ(net_lobby().adhocctl_handler, -1);
            EXPECT_EQ(net_init(), 1);  // stopped whole
            net_term();
        });
    }
}

TEST(NetAdhoc, ControlEventsBecomeFlags) {
    struct Case {
        int32_t event, error;
        int32_t flags;
        int32_t status;  // net_adhocctl_status
    };
    const int32_t kCode = static_cast<int32_t>(0x80410B05);
    const Case cases[] = {
        {0, kCode, kCtlFlagError, kCode},
        {1, 0, kCtlFlagConnected, 1},
        {2, 0, kCtlFlagDisconnected, 1},
        {3, 0, kCtlFlagScanDone, 1},
        {4, 0, kCtlFlagFifth, 1},
        {5, 0, 0, 1},  // not an event of the control
    };
    harness::run_console([&] {
        for (const Case& c : cases) {
            net_lobby().adhocctl_flags = 0;
            net_adhocctl_event(c.event, c.error);
            EXPECT_EQ(net_lobby().adhocctl_flags, c.flags) << c.event;
            EXPECT_EQ(net_adhocctl_status(), c.status) << c.event;
        }
        // A later event clears the stored error, the error bit stays.
        net_lobby().adhocctl_flags = 0;
        net_adhocctl_event(0, kCode);
        net_adhocctl_event(1, 0);
        EXPECT_EQ(net_lobby().adhocctl_error, 0);
    });
}

TEST(NetAdhoc, WaitsEndOnTheirEventAnErrorOrTheTimeOut) {
    harness::run_console([] {
        game_up();
        ASSERT_EQ(net_init(), 1);
        const int32_t kCode = static_cast<int32_t>(0x80410D0C);

        // Connected: the connect's wait ends with the event.
        uint64_t start = console::now_us();
        EXPECT_EQ(net_adhocctl_connect("KAS7A"), 1);
        EXPECT_LT(console::now_us() - start, 2000000u);

        // A bit that never comes: the wait gives up after its polls.
        start = console::now_us();
        EXPECT_EQ(net_adhocctl_wait(kCtlFlagScanDone), 0);
        const uint64_t waited = console::now_us() - start;
        EXPECT_GE(waited, uint64_t(kNetCtlWaitPolls) * 1000000u);
        EXPECT_LT(waited, uint64_t(kNetCtlWaitPolls + 2) * 1000000u);

        // An error event ends it with the stored code.
        console::test::inject_adhocctl_event(0, kCode);
        wait_us(10000);
        EXPECT_EQ(net_adhocctl_wait(kCtlFlagScanDone), kCode);

        // Disconnect waits for the disconnected event, not for its time-out.
        net_lobby().adhocctl_flags = kCtlFlagConnected;
        start = console::now_us();
        net_adhocctl_disconnect();
        EXPECT_NE(net_lobby().adhocctl_flags & kCtlFlagDisconnected, 0);
        EXPECT_LT(console::now_us() - start, 2000000u);
        net_term();
    });
}

TEST(NetAdhoc, StepsWhoseEventNeverComesGiveUp) {
    struct Case {
        const char* what;
        std::function<void()> run;
        uint64_t at_most_us;
    };
    const Case cases[] = {
        {"a connect whose connected event is lost",
         [] { EXPECT_EQ(net_adhocctl_connect("KAS7A"), 0); }, (kNetCtlWaitPolls + 1) * 1000000ull},
        {"a disconnect whose disconnected event is lost",
         [] {
             ASSERT_EQ(console::net::AdhocctlConnect(reinterpret_cast<const uint8_t*>("KAS7A\0\0\0")), 0);
             net_lobby().adhocctl_flags = kCtlFlagConnected;
             net_adhocctl_disconnect();
         },
         (kNetCtlWaitPolls + 2) * 1000000ull},
        {"a stop of libraries that are already down",
         [] {
             console::net::AdhocctlTerm();
             console::net::AdhocTerm();
             console::net::NetTerm();
             net_term();
             EXPECT_EQ(net_lobby().adhocctl_handler, -1);
         },
         3 * kNetTermTries * 10000ull + 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::run_console([&c] {
            game_up();
            ASSERT_EQ(net_init(), 1);
            // The control's events no longer reach the lobby's handler.
            console::net::AdhocctlDelHandler(net_lobby().adhocctl_handler);
            const uint64_t start = console::now_us();
            c.run();
            EXPECT_LE(console::now_us() - start, c.at_most_us);
            net_term();
        });
    }
}

TEST(NetAdhoc, ALobbyWhoseMatchingCannotStartFails) {
    harness::run_console([] {
        game_up();
        console::test::refuse_net_init(NetLibrary::Matching);
        net_lobby().requested_players = 2;
        ASSERT_EQ(net_lobby_init(), 1);
        net_set_lobby_role(0);
        EXPECT_EQ(net_lobby_open(), 0);
        EXPECT_EQ(net_lobby().matching_ready, 0);
        console::test::refuse_net_init(NetLibrary::Matching, false);
        net_lobby_close();
        net_term();
    });
}

}  // namespace
