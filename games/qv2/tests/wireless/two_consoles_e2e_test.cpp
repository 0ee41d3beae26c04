// Two real `qv2` programs, headless, over one loopback rendezvous, as two
// people play a versus match: the match of GALVO's two-console play
// (games/galvo/tests/wireless/versus_match.h) in the first edition, with
// pad scripts timed to its fight of one game pass a frame
// (testing/pad_scripts/qv2_wireless_host.txt, qv2_wireless_guest.txt), in
// lockstep frame by frame, ended through the records
// screen and the leave handshake. Title 13's option store sends the host's
// options to the guest at the game's start, as GALVO's does.
#include <gtest/gtest.h>

#include "games/galvo/tests/wireless/versus_match.h"

namespace two_consoles {
namespace {

TEST(Qv2Wireless, AVersusMatchInLockstepTheRecordsLeftByPlayer0sCodeAndTheLeaveHandshake) {
    // A wins both rounds.
    versus_match_in_lockstep("qv2-versus", 2, "qv2_wireless_host.txt", "qv2_wireless_guest.txt");
}

}  // namespace
}  // namespace two_consoles
