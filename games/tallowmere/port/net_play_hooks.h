// The module's wireless-play hooks: the shell's session steps of the same
// roles, with this module's frame work (sound step, input ports, frame
// drawing: the module's psx_wait_frame, wait_frame.cpp) wherever they wait.
// The shell's steps run their waits through psx_wait_frame, so each hook here
// is the shell's step plus what the module adds.
#pragma once
#include <cstdint>

namespace tallowmere {

// Results of net_frame_hook: nothing to do, the leave handshake completed,
// the session failed and was ended.
constexpr int32_t kNetHookNone = 0;
constexpr int32_t kNetHookLeft = 11;
constexpr int32_t kNetHookFailed = 12;

// The wait for the end of an input exchange (the network error report's):
// up to 780 frames for the peer's answer, then the exchange is closed.
void net_wait_exchange();
// A player leaving (end state 12) in a wireless game: 1 and play state 3 for
// the local player, who also has the ports updated and the quit mark set; 0
// and play state 4 for another.
int32_t net_player_quit(int32_t player);
// Stores the player whose quit is to be finished.
void net_quit_mark_set(int32_t player);
// When the mark is the local player: mark -1, the quit flag set, a save requested.
void net_quit_finish();
// The per-frame join handling (start, join and leave codes 10-13): 1 when the
// local player held the game's frame (one waiting frame was run).
int32_t net_join_step();
// Keeps frames running until the wireless game ends.
void net_session_wait();
// The frame loop's per-frame step of the wireless game: 0, 11 or 12;
// finishes a quit for 11 and 12.
int32_t net_frame_hook();

}  // namespace tallowmere
