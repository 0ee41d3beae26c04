// The three words the shell's pause menu and play-mode scene write for the
// game; the game's frame code reads them and sets them back.
//
// - play_mode_request: -1 none; else the play the player chose in the
//   play-mode menu (0 new game, 1 the second new-game kind, 2 wireless play,
//   3-5 the other modes, 6 continue from the saved checkpoint).
// - shell_end_play_requests: one more each time the pause menu ends the
//   current play; the game locks pad 0's menu button, sets it to 0 and leaves
//   the play.
// - shell_play_ended: 0 while the pause menu is open, 1 once it has ended the
//   play; the game's main loop reads and clears it.
#pragma once
#include <cstdint>

extern int32_t play_mode_request;
extern int32_t shell_end_play_requests;
extern int32_t shell_play_ended;

// Values of play_mode_request.
constexpr int32_t kPlayRequestNone = -1;
constexpr int32_t kPlayRequestNewGame = 0;
constexpr int32_t kPlayRequestNewGameAlt = 1;
constexpr int32_t kPlayRequestWireless = 2;
constexpr int32_t kPlayRequestMode3 = 3;
constexpr int32_t kPlayRequestMode4 = 4;
constexpr int32_t kPlayRequestMode5 = 5;
constexpr int32_t kPlayRequestContinue = 6;
