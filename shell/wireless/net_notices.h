// The windows of a running wireless game: the status window (a three-choice
// question whose answer goes to the other consoles as a command word) and the
// notice (why the wireless game ended), both static objects of the session,
// stepped and drawn every frame by the display composition (net_hooks.h:
// net_status_window_update/_draw, net_notice_window_update/_draw). A failing
// session runs the notice modally: whole frames until it is confirmed or has
// been fully open for 780 frames.
#pragma once
#include <cstdint>

#include "shell/wireless/net_windows.h"

// Notice kinds and their messages.
constexpr int32_t kNetNoticeSwitchOff = 0, kNetNoticeLinkError = 1, kNetNoticeTimedOut = 2;
constexpr int32_t kNetNoticeMessages[3] = {kNetMesSwitchOff, kNetMesLinkError, kNetMesTimedOut};
constexpr int32_t kNetNoticeY = 90;
constexpr int32_t kNetNoticeOpenFrames = 780;
// Commands the status window's choices post: join, quit, halt.
constexpr int32_t kNetStatusCommands[3] = {10, 12, 13};

// The notice kind of a negative error code.
int32_t net_notice_kind(int32_t code);

CLobbyStatusWindow& net_status_window();
CLobbyWindow& net_notice_window();

void net_status_window_open();
void net_status_window_step();
void net_status_draw();
void net_status_window_close();
// Closes the status window and steps it until shut (no frames drawn).
void net_status_window_close_wait();
int32_t net_status_is_closed();

// The in-game wireless choice window (the status window, for a game's own
// session step): its step alone (menu sounds, a choice closes it, back is
// ignored), 1 while fully open, 1 while it opens (its own step opens it), 1
// while it closes, and the item chosen (0-2) or -1 while none is.
void net_choice_window_update();
int32_t net_choice_window_is_open();
int32_t net_choice_window_is_opening();
int32_t net_choice_window_is_closing();
int32_t net_choice_window_choice();

void net_notice_open(int32_t kind);
void net_notice_step();
void net_notice_draw();
// Runs the notice modally, one whole frame a pass, with the play clock paused.
void net_notice_run();
// Frames the last notice run counted fully open (at most 781).
int32_t net_notice_open_frames();
// For a negative code: the status window closed, the notice of its kind run.
void net_report_error(int32_t code);

