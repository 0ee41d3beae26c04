// The module's three-player forms of the shell's wireless-session steps: the
// per-frame session step of the game's frame routine, the wait for the
// players that holds the game (running shell-only frames) while another
// console decides, and the in-game choice window's step of every composed
// frame. The players' status codes (10 and 11 join, 12 quits, 13 halts) and
// wait words (2 settled) are the shell's session words (net_player_end_state,
// net_player_slot_state); each player also has a kept code with a countdown.
#pragma once
#include <cstdint>

namespace mira2 {

// Results of net_frame_step.
constexpr int32_t kSessionNone = 0;
constexpr int32_t kSessionFinished = 1;
constexpr int32_t kSessionLeft = 11;
constexpr int32_t kSessionBroken = 12;

// Status codes and the settled wait word.
constexpr int32_t kStatusJoin = 10;
constexpr int32_t kStatusJoinAlt = 11;
constexpr int32_t kStatusQuit = 12;
constexpr int32_t kStatusHalt = 13;
constexpr int32_t kWaitSettled = 2;

// Frames a kept code stands in for a player's received status word.
constexpr int32_t kKeptCodeFrames = 60;

// Once a game frame from the frame routine: 0, 1 (the session has finished),
// 11 (the other console asked to end) or 12 (the session broke). For 11 and
// 12 the shell's leave request is raised.
int32_t net_frame_step();
// 1 when it ran a shell-only frame (the game must wait), else 0.
int32_t net_wait_players();
// Once a composed frame: the in-game choice window's step; a new choice goes
// out as the status word (item 0 joins, 1 quits, 2 halts).
void net_status_step();

// A status code that arrived for player n (0-2) while its role was not yet
// "deciding": it stands in for the player's received word (while no leave is
// handled) for the kKeptCodeFrames waits that follow, then it is dropped.
void session_keep_code(int32_t n, int32_t code);
int32_t session_kept_code(int32_t n);
// The three players' status codes 0 (the pad layer's copies too).
void session_status_clear();
// The kept codes and the choice window's previous choice cleared.
void session_flow_reset();

// The status code a choice window item posts (0 for no item).
int32_t session_choice_code(int32_t item);

}  // namespace mira2
