// The ad hoc control: joining and leaving a group (an 8-byte name), the
// handlers of its events, and the nicknames of the consoles in the group.
// Events run the handlers on the service's control thread:
//   0 error (with its code), 1 connected, 2 disconnected, 3 scan done,
//   4 a fifth event (only raised by tests).
#pragma once
#include <cstdint>

namespace console::net {

constexpr int kGroupLength = 8;
constexpr int kNicknameLength = 128;

enum AdhocctlEvent {
    kAdhocctlError = 0,
    kAdhocctlConnected = 1,
    kAdhocctlDisconnected = 2,
    kAdhocctlScanDone = 3,
    kAdhocctlFifth = 4,
};

// The product the control is started for: its type and 9-character code.
struct AdhocctlProduct {
    int32_t type;
    char code[9];
};

using AdhocctlHandler = void (*)(int event, int error, void* arg);

// Needs AdhocInit. Starts the control thread with this stack and priority.
int AdhocctlInit(int stack_size, int priority, const AdhocctlProduct* product);
int AdhocctlTerm();
// A handler id >= 0, or a negative code.
int AdhocctlAddHandler(AdhocctlHandler handler, void* arg);
int AdhocctlDelHandler(int id);

// Joins the group (leaving the one the console is in); event 1 follows soon.
int AdhocctlConnect(const uint8_t* group);
// Leaves the group; event 2 follows. The console's matching peers see it go.
int AdhocctlDisconnect();
// The minimal forms: Create is Connect; Scan lists the groups in use on the
// air and raises event 3; Join enters a scanned group.
struct AdhocctlScanEntry {
    uint8_t group[kGroupLength];
    int channel;
    uint8_t bssid[6];   // the MAC of a console in the group
};
int AdhocctlCreate(const uint8_t* group);
int AdhocctlScan();
// Writes up to *count entries; *count becomes the number written.
int AdhocctlGetScanInfo(int* count, AdhocctlScanEntry* entries);
int AdhocctlJoin(const AdhocctlScanEntry* entry);
struct AdhocctlParameter {
    int channel;
    uint8_t group[kGroupLength];
    uint8_t bssid[6];
    char nickname[kNicknameLength];
};
int AdhocctlGetParameter(AdhocctlParameter* out);

// The nickname (128 bytes, zero-terminated) of a console in the same group,
// this console included; kErrorUnknownPeer for any other MAC.
int AdhocctlGetNameByAddr(const uint8_t* mac, char* nickname);

}  // namespace console::net
