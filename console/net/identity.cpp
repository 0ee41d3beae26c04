// This console's MAC (distinct per process unless a test sets one), its text
// form and the wireless switch.
#include "console/net/identity.h"

#include <unistd.h>

#include <cstdio>
#include <cctype>
#include <cstring>
#include <string>

#include "console/net/net_errors.h"
#include "console/net/net_internal.h"

namespace console::net {

namespace internal {

namespace {
// Until this is true g_mac holds only zeros; process_mac() fills it on first use, unless
// set_process_mac() came first.
bool g_mac_set = false;
Mac g_mac{};
}

// A locally administered address made from the process id, so that two
// programs on one machine never share one.
Mac process_mac() {
    if (!g_mac_set) {
        const uint32_t pid = static_cast<uint32_t>(getpid());
        // The 0x02 marks the address as local and unicast; process id 4660 (0x1234) gives
        // 02:00:00:00:12:34.
        g_mac = {0x02, 0x00, static_cast<uint8_t>(pid >> 24), static_cast<uint8_t>(pid >> 16),
                 static_cast<uint8_t>(pid >> 8), static_cast<uint8_t>(pid)};
        g_mac_set = true;
    }
    return g_mac;
}

void set_process_mac(const Mac& m) {
    g_mac = m;
    g_mac_set = true;
    // The local station keeps its own copy, the one GetLocalEtherAddr() reads, so it must change
    // too; before any station exists only g_mac is set.
    if (!state().stations.empty()) local_station().mac = m;
}

Mac to_mac(const uint8_t* p) {
    Mac m{};
    std::memcpy(m.data(), p, m.size());
    return m;
}

std::string mac_text(const Mac& m) {
    char t[kMacTextLength];
    EtherNtostr(m.data(), t);
    return t;
}

}  // namespace internal

int GetLocalEtherAddr(uint8_t* mac) {
    if (mac == nullptr) return kErrorInvalidArgument;
    const internal::Mac m = internal::local_station().mac;
    std::memcpy(mac, m.data(), m.size());
    return 0;
}

void EtherNtostr(const uint8_t* mac, char* text) {
    std::snprintf(text, kMacTextLength, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
}

int WlanGetSwitchState() { return internal::state().switch_state; }

void set_console_mac(const uint8_t* mac) { internal::set_process_mac(internal::to_mac(mac)); }

bool parse_mac_text(const char* text, uint8_t* mac) {
    // The exact length of 17 keeps every index below inside the text: the last pair starts at 15,
    // with the terminator at 17.
    if (text == nullptr || std::strlen(text) != kMacTextLength - 1) return false;
    for (int i = 0; i < kMacLength; ++i) {
        const char* p = text + 3 * i;
        // Checking both digits first keeps std::stoi from throwing, and from accepting a pair such
        // as "+1".
        if (!std::isxdigit(static_cast<unsigned char>(p[0])) || !std::isxdigit(static_cast<unsigned char>(p[1])) ||
            (i < kMacLength - 1 && p[2] != ':'))
            return false;
        // Bytes are stored as they are read, so a false return can leave the earlier ones in `mac`
        // already overwritten.
        mac[i] = static_cast<uint8_t>(std::stoi(std::string(p, 2), nullptr, 16));
    }
    return true;
}

}  // namespace console::net
