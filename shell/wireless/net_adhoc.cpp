/*
 * Starts and stops three network libraries in a fixed order and turns the ad hoc control's
 * asynchronous events into blocking calls. The registered callback records events as bits in the
 * flags of the shared NetLobbyState. The connecting calls clear those bits, issue one request and
 * then sleep and poll until the wanted bit appears. Initialisation has to succeed first, because
 * the bits arrive through the handler it registers.
 */
#include "shell/wireless/net_adhoc.h"

#include <cstring>

#include "console/kernel/kernel.h"
#include "console/net/adhocctl.h"
#include "console/net/libraries.h"
#include "console/utility/sysparam.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_lobby_state.h"

namespace {

constexpr uint32_t kCtlPollUs = 1000000;
constexpr uint32_t kTermRetryUs = 10000;

void on_control_event(int event, int error, void*) { net_adhocctl_event(event, error); }

// Builds a fixed-length, zero-padded name. The padding matters because net_adhocctl_scan_join
// compares all kNetGroupLength bytes; a name that fills the array carries no terminator, and null
// gives all zeros.
void group_bytes(const char* group, uint8_t out[kNetGroupLength]) {
    std::memset(out, 0, kNetGroupLength);
    if (group == nullptr) return;
    for (int i = 0; i < kNetGroupLength && group[i] != '\0'; ++i) out[i] = static_cast<uint8_t>(group[i]);
}

// Repeats a library's Term until it succeeds, at most kNetTermTries times.
template <typename Term>
void term_with_retries(Term term) {
    // With 100 tries 10 ms apart, a library that keeps refusing costs about one second before the
    // caller moves on.
    for (int32_t i = 0; i < kNetTermTries; ++i) {
        if (term() >= 0) return;
        console::DelayThread(kTermRetryUs);
    }
}

int32_t init_with(const NetProduct& product) {
    using namespace console::net;
    NetLobbyState& L = net_lobby();
    L.adhocctl_flags = 0;
    if (NetInit(0x40000, 30, 0, 30, 0) < 0) return 0;
    if (AdhocInit() < 0) {
        NetTerm();
        return 0;
    }
    AdhocctlProduct record{};
    record.type = product.type;
    std::memcpy(record.code, product.code, sizeof record.code);
    // From here on each failure undoes the steps before it in reverse order, so no library stays
    // started after a 0.
    if (AdhocctlInit(0x80000, 36, &record) < 0) {
        AdhocTerm();
        NetTerm();
        return 0;
    }
    const int id = AdhocctlAddHandler(on_control_event, nullptr);
    if (id < 0) {
        AdhocctlTerm();
        AdhocTerm();
        NetTerm();
        return 0;
    }
    // Stored only after every step has succeeded: a handler id of 0 or more is what tells net_term
    // that there is something to stop.
    L.adhocctl_handler = id;
    return 1;
}

// Polls the flags once a second until `done` holds: 1; 0 after an error
// event or the time-out.
template <typename Done>
int32_t wait_flags(Done done) {
    const NetLobbyState& L = net_lobby();
    for (int32_t poll = 0;; ++poll) {
        // The wanted bit is tested before the error bit, so success wins when both are set. With
        // kNetCtlWaitPolls at 10 the flags are looked at 11 times with 10 sleeps between, about
        // ten seconds.
        if (done(L.adhocctl_flags)) return 1;
        if (L.adhocctl_flags & kCtlFlagError) return 0;
        if (poll >= kNetCtlWaitPolls) return 0;
        console::DelayThread(kCtlPollUs);
    }
}

// The disconnect's wait: the disconnected or an error event, or the handler gone.
void wait_disconnected() {
    const NetLobbyState& L = net_lobby();
    for (int32_t poll = 0; poll <= kNetCtlWaitPolls; ++poll) {
        if ((L.adhocctl_flags & (kCtlFlagDisconnected | kCtlFlagError)) != 0 || L.adhocctl_handler < 0) return;
        console::DelayThread(kCtlPollUs);
    }
}

}  // namespace

int32_t net_init() { return init_with(net_lobby().product); }
int32_t net_init_debug() { return init_with(net_lobby().product_debug); }

void net_term() {
    using namespace console::net;
    NetLobbyState& L = net_lobby();
    // The id also guards against a second call, since the first one sets it to -1.
    if (L.adhocctl_handler < 0) return;
    AdhocctlDelHandler(L.adhocctl_handler);
    // A negative id also ends wait_disconnected at its next poll.
    L.adhocctl_handler = -1;
    term_with_retries(AdhocctlTerm);
    term_with_retries(AdhocTerm);
    term_with_retries(NetTerm);
    L.adhocctl_flags = 0;
}

void net_adhocctl_event(int32_t event, int32_t error) {
    NetLobbyState& L = net_lobby();
    if (event == 0) {
        L.adhocctl_error = error;
        L.adhocctl_flags |= kCtlFlagError;
    } else if (event >= 1 && event <= 4) {
        // Event n sets bit n: event 1 adds 2, event 4 adds 16. Bits accumulate until a request or
        // net_term clears them; other event numbers change nothing.
        L.adhocctl_flags |= 1 << event;
        L.adhocctl_error = 0;
    }
}

int32_t net_adhocctl_connect(const char* group) {
    NetLobbyState& L = net_lobby();
    // Cleared before the request, or a connected bit left from an earlier group would end the wait
    // at once.
    L.adhocctl_flags = 0;
    uint8_t name[kNetGroupLength];
    group_bytes(group, name);
    if (console::net::AdhocctlConnect(name) < 0) return 0;
    return wait_flags([](int32_t f) { return (f & kCtlFlagConnected) != 0; });
}

void net_adhocctl_disconnect() {
    if ((net_lobby().adhocctl_flags & kCtlFlagConnected) == 0) return;
    if (console::net::AdhocctlDisconnect() < 0) return;
    wait_disconnected();
}

void net_adhoc_disconnect() { net_adhocctl_disconnect(); }

int32_t net_adhocctl_status() {
    const NetLobbyState& L = net_lobby();
    return (L.adhocctl_flags & kCtlFlagError) ? L.adhocctl_error : 1;
}

int32_t net_adhocctl_wait(int32_t mask) {
    const NetLobbyState& L = net_lobby();
    for (int32_t poll = 0;; ++poll) {
        // Unlike wait_flags, the error is tested first, so it wins over a complete mask. A mask of
        // 6 needs both event 1 and event 2; a mask of 0 returns 1 at once unless an error is set.
        if (L.adhocctl_flags & kCtlFlagError) return L.adhocctl_error;
        if ((L.adhocctl_flags & mask) == mask) return 1;
        if (poll >= kNetCtlWaitPolls) return 0;
        console::DelayThread(kCtlPollUs);
    }
}

void net_adhocctl_leave() {
    NetLobbyState& L = net_lobby();
    if ((L.adhocctl_flags & kCtlFlagConnected) == 0) return;
    // Clearing first means the wait reacts only to events that come after this point, and a
    // repeated call finds no connected bit and returns.
    L.adhocctl_flags = 0;
    if (console::net::AdhocctlDisconnect() < 0) return;
    wait_disconnected();
}

int32_t net_adhocctl_create(const char* group) {
    NetLobbyState& L = net_lobby();
    L.adhocctl_flags = 0;
    uint8_t name[kNetGroupLength];
    group_bytes(group, name);
    if (console::net::AdhocctlCreate(name) < 0) return 0;
    if (!wait_flags([](int32_t f) { return (f & kCtlFlagConnected) != 0; })) return 0;
    console::net::AdhocctlParameter parameter{};
    console::net::AdhocctlGetParameter(&parameter);
    return 1;
}

int32_t net_adhocctl_scan_join(const char* group) {
    using namespace console::net;
    NetLobbyState& L = net_lobby();
    int channel = 0;
    console::UtilityGetSystemParamInt(console::kParamAdhocChannel, &channel);
    L.adhocctl_flags = 0;
    if (AdhocctlScan() < 0) return 0;
    if (!wait_flags([](int32_t f) { return (f & kCtlFlagScanDone) != 0; })) return 0;
    AdhocctlScanEntry entries[16];
    int count = 16;
    if (AdhocctlGetScanInfo(&count, entries) < 0) return 0;
    uint8_t name[kNetGroupLength];
    group_bytes(group, name);
    // The second bound keeps the walk inside the array whatever count comes back.
    for (int i = 0; i < count && i < 16; ++i) {
        if (std::memcmp(entries[i].group, name, kNetGroupLength) != 0) continue;
        if (channel != 0 && entries[i].channel != channel) continue;
        // Drops the scan's bits so that the wait sees only what the join brings. The first match
        // decides: when joining it fails, later entries are not tried.
        L.adhocctl_flags = 0;
        if (AdhocctlJoin(&entries[i]) < 0) return 0;
        return wait_flags([](int32_t f) { return (f & kCtlFlagConnected) != 0; });
    }
    return 0;
}
