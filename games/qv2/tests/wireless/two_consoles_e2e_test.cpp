// Two real `qv2` programs, headless, over one loopback rendezvous, as two
// people play a versus match: the match of GALVO's two-console play
// (games/galvo/tests/wireless/versus_match.h, the same pad scripts) in the
// first edition, in lockstep frame by frame, ended through the records
// screen and the leave handshake. Title 13's option store sends the host's
// options to the guest at the game's start, as GALVO's does.
#include <gtest/gtest.h>

#include "games/galvo/tests/wireless/versus_match.h"

namespace two_consoles {
namespace {

TEST(Qv2Wireless, AVersusMatchInLockstepTheRecordsLeftByPlayer0sCodeAndTheLeaveHandshake) {
    versus_match_in_lockstep("qv2-versus", 2);  // one side wins both
}

}  // namespace
}  // namespace two_consoles
