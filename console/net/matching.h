// Ad hoc matching: hosts (mode 1) announce themselves, entrants (mode 2) ask
// to join, hosts accept or refuse; the handler runs on the service's
// matching event thread. Events stay inside the console's group.
//   1 hello (to entrants, about every hello interval, from each host)
//   2 a console asks to join (to the host)
//   3 the other side left an established link (with its data)
//   4 the host refused or withdrew a request (to the entrant)
//   5 the entrant withdrew its request (to the host)
//   6 the host accepts (to the entrant, with the host's data)
//   7 the link is established (both sides, after 6)
//   8 keep-alive lost   9 internal failure   10 the other side stopped
// An entrant forgets a host 2 s after its last hello.
#pragma once
#include <cstdint>

namespace console::net {

enum MatchingMode { kMatchingHost = 1, kMatchingEntrant = 2 };

enum MatchingEvent {
    kMatchingHello = 1,
    kMatchingRequest = 2,
    kMatchingLeave = 3,
    kMatchingDeny = 4,
    kMatchingCancel = 5,
    kMatchingAccept = 6,
    kMatchingEstablished = 7,
    kMatchingTimeout = 8,
    kMatchingError = 9,
    kMatchingBye = 10,
};

// The most bytes of data an accept or a leave carries (SelectTarget,
// CancelTargetWithOpt); more is kErrorInvalidArgument (this console's own
// limit, far above the 8 and 14 bytes the lobbies send).
constexpr int kMatchingMaxData = 1024;

using MatchingHandler = void (*)(int id, int event, const uint8_t* mac, int length, const void* data);

int MatchingInit(int pool_size);
int MatchingTerm();
// An id > 0. One context at a time (kErrorBusy for a second).
int MatchingCreate(int mode, int max_peers, int port, int receive_buffer, uint32_t hello_us,
                   uint32_t keepalive_us, int keepalive_tries, uint32_t message_delay_us,
                   MatchingHandler handler);
// Starts the event thread (priority, stack) and the announcing.
int MatchingStart(int id, int event_priority, int event_stack, int input_priority, int input_stack,
                  int hello_length, const void* hello_data);
int MatchingStop(int id);
int MatchingDelete(int id);
int MatchingSelectTarget(int id, const uint8_t* mac, int length, const void* data);
int MatchingCancelTarget(int id, const uint8_t* mac);
int MatchingCancelTargetWithOpt(int id, const uint8_t* mac, int length, const void* data);

}  // namespace console::net
