// Result codes of the ad hoc service. 0x80410709 (would block), 0x80410715
// (timed out) and 0x80410707 (bad socket) are the console's own values, which
// callers act on; the ones marked "ours" are codes of our own.
#pragma once
#include "console/errors.h"

namespace console::net {

constexpr int32_t kErrorWouldBlock = code(0x80410709);
constexpr int32_t kErrorTimedOut = code(0x80410715);
constexpr int32_t kErrorBadSocket = code(0x80410707);
// Error events of the ad hoc control that callers tell apart.
constexpr int32_t kEventErrorBeaconLost = code(0x80410B05);
constexpr int32_t kEventErrorChannel = code(0x80410D0C);

constexpr int32_t kErrorPeerClosed = code(0x804107F0);       // ours: the peer closed or the link broke
constexpr int32_t kErrorNotInitialised = code(0x804107F1);   // ours: a library used before its Init
constexpr int32_t kErrorAlreadyInitialised = code(0x804107F2);  // ours: a second Init without Term
constexpr int32_t kErrorInvalidArgument = code(0x804107F3);  // ours
constexpr int32_t kErrorPortInUse = code(0x804107F4);        // ours: a second listener on a port
constexpr int32_t kErrorNotConnected = code(0x804107F5);     // ours: not in a group / socket not connected
constexpr int32_t kErrorUnknownPeer = code(0x804107F6);      // ours: no console of that MAC in the group
constexpr int32_t kErrorNoRequest = code(0x804107F7);        // ours: select of a console that did not ask
constexpr int32_t kErrorSwitchOff = code(0x804107F8);        // ours: the wireless switch is off
constexpr int32_t kErrorBusy = code(0x804107F9);             // ours: one matching context at a time

}  // namespace console::net
