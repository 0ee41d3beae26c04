// Two real `galvo` programs, headless, over one loopback rendezvous, as two
// people play a versus match: A hosts the wireless game from the title's
// play-mode menu, B joins it, both choose character 0 on the versus grid and
// fight the match (A walks at B and punches, B punches back: the blows land
// both ways and the rounds end on knock-outs) with the same pad words, flow
// (both vitalities among it) and game-state digest frame by frame; on the
// records screen A's
// START starts both players, the screen waits for player 0's status code,
// A quits with code 12, and both consoles leave the records screen for the
// front while the leave handshake runs: A leaves, B stays, both pass its
// markers, the 100-frame wait follows the end marker, and each ends the
// session.
#include <gtest/gtest.h>

#include "games/galvo/tests/wireless/versus_match.h"

namespace two_consoles {
namespace {

TEST(GalvoWireless, AVersusMatchInLockstepTheRecordsLeftByPlayer0sCodeAndTheLeaveHandshake) {
    versus_match_in_lockstep("galvo-versus", 3);  // B wins two of three
}

}  // namespace
}  // namespace two_consoles
