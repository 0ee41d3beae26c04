// Result codes of the ad hoc service. 0x80410709 (would block), 0x80410715
// (timed out) and 0x80410707 (bad socket) are the console's own values, which
// callers act on; the ones marked "stand-in" are ours.
#pragma once
#include "console/errors.h"

namespace console::net {

constexpr int32_t kErrorWouldBlock = code(0x80410709);
constexpr int32_t kErrorTimedOut = code(0x80410715);
constexpr int32_t kErrorBadSocket = code(0x80410707);
// Error events of the ad hoc control that callers tell apart.
constexpr int32_t kEventErrorBeaconLost = code(0x80410B05);
constexpr int32_t kEventErrorChannel = code(0x80410D0C);

constexpr int32_t kErrorPeerClosed = code(0x804107F0);       // stand-in: the peer closed or the link broke
constexpr int32_t kErrorNotInitialised = code(0x804107F1);   // stand-in: a library used before its Init
constexpr int32_t kErrorAlreadyInitialised = code(0x804107F2);  // stand-in: a second Init without Term
constexpr int32_t kErrorInvalidArgument = code(0x804107F3);  // stand-in
constexpr int32_t kErrorPortInUse = code(0x804107F4);        // stand-in: a second listener on a port
constexpr int32_t kErrorNotConnected = code(0x804107F5);     // stand-in: not in a group / socket not connected
constexpr int32_t kErrorUnknownPeer = code(0x804107F6);      // stand-in: no console of that MAC in the group
constexpr int32_t kErrorNoRequest = code(0x804107F7);        // stand-in: select of a console that did not ask
constexpr int32_t kErrorSwitchOff = code(0x804107F8);        // stand-in: the wireless switch is off
constexpr int32_t kErrorBusy = code(0x804107F9);             // stand-in: one matching context at a time

}  // namespace console::net
