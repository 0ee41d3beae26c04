// Point-to-point streams between two consoles of one group: each direction an
// ordered, reliable byte stream. Socket ids are > 0. A send may take fewer
// bytes than offered (the buffer of the receiving side holds `buffer_size`
// unread bytes); a receive gives what has arrived.
//   kErrorWouldBlock  nothing can be done now and the call may not wait
//   kErrorTimedOut    the wait ran out
//   kErrorBadSocket   no such socket
//   kErrorPeerClosed  the peer closed, was lost, or the link was dropped
#pragma once
#include <cstdint>

namespace console::net {

constexpr int kPtpNoWait = 1;   // flag of Accept, Connect, Send and Recv: never block

// A listening socket on this console's MAC and `port`.
int PtpListen(const uint8_t* mac, int port, int buffer_size, uint32_t retry_us, int retries,
              int backlog, int flags);
// The next connection: a socket id, with the connecting side's MAC and port.
int PtpAccept(int id, uint8_t* peer_mac, uint16_t* peer_port, uint32_t timeout_us, int flags);
// A socket towards `peer_mac`:`peer_port` (port 0: any free source port).
int PtpOpen(const uint8_t* mac, int port, const uint8_t* peer_mac, int peer_port,
            int buffer_size, uint32_t retry_us, int retries, int flags);
// 0 once the peer's listener has taken the connection.
int PtpConnect(int id, uint32_t timeout_us, int flags);
// *length in: bytes offered; out: bytes taken. timeout 0 = wait as long as it takes.
int PtpSend(int id, const void* data, int* length, uint32_t timeout_us, int flags);
// *length in: room; out: bytes received (> 0 on success).
int PtpRecv(int id, void* buffer, int* length, uint32_t timeout_us, int flags);
int PtpFlush(int id, uint32_t timeout_us, int flags);
int PtpClose(int id, int flags);

}  // namespace console::net
