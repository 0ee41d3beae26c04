// The network libraries and the ad hoc control of wireless play: starting and
// stopping the network, ad hoc, ad hoc control (with its event handler) and
// the waits for the control's events (connected, disconnected, scan done).
//
// Every wait polls the control's flags once a second and gives up after a
// fixed time-out, so a control event that never comes cannot hang the lobby.
#pragma once
#include <cstdint>

// Polls of one second a wait for a control event makes before it gives up.
constexpr int32_t kNetCtlWaitPolls = 10;
// Tries of a library's Term (10 ms apart) before net_term goes on without it.
constexpr int32_t kNetTermTries = 100;

// Starts the libraries for the product (or its debug form) and registers the
// control handler: 1, or 0 when a step fails (the libraries already started
// are stopped again, so the next start can succeed).
int32_t net_init();
int32_t net_init_debug();
// When a handler is registered: removes it and stops the libraries.
void net_term();

// The control's handler (called by the platform on its control thread).
void net_adhocctl_event(int32_t event, int32_t error);

// Joins the group and waits for the connected event: 1, or 0 on a failure,
// an error event or the time-out.
int32_t net_adhocctl_connect(const char* group);
// Leaves the group (only while connected) and waits for the disconnected or
// an error event, or for the handler's removal.
void net_adhocctl_disconnect();
// The stored error after an error event, else 1.
int32_t net_adhocctl_status();
// Waits until every bit of the mask is set: 1; the stored error when the
// error event comes first; 0 on the time-out.
int32_t net_adhocctl_wait(int32_t mask);
// Leaves the group: flags cleared, then the wait of net_adhocctl_disconnect.
void net_adhocctl_leave();
// Creates the group and waits for it; then reads the control's parameters.
int32_t net_adhocctl_create(const char* group);
// Scans for the group on the system's ad hoc channel (any channel when that is
// 0) and joins the first match.
int32_t net_adhocctl_scan_join(const char* group);
