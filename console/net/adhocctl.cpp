// The ad hoc control: groups, handlers and their events on the control thread.
#include "console/net/adhocctl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/kernel/kernel.h"
#include "console/net/identity.h"
#include "console/net/net_errors.h"
#include "console/net/net_internal.h"
#include "console/utility/sysparam.h"

namespace console::net {

using namespace internal;

namespace {

// Events come a little after the call that raises them, as on the air.
constexpr uint64_t kEventDelayUs = 1000;

// The signal wakes the control thread so that it works out its wait again. Events are delivered
// from the front of the queue, in the order they were raised: one due at 5200 that is queued
// behind one due at 6000 comes after it.
void queue_ctl(int event, int error, uint64_t delay = kEventDelayUs) {
    State& st = state();
    st.ctl_queue.push_back({now() + delay, event, error});
    if (st.ctl_sema > 0) SignalSema(st.ctl_sema, 1);
}

// Runs as long as the generation it was started with is current. AdhocctlTerm raises the number,
// so an old thread leaves and cannot serve a control that was started later.
int control_loop(void* arg) {
    State& st = state();
    uint64_t generation = 0;
    // The argument is a block of bytes copied by StartThread; memcpy reads it without relying on
    // its alignment.
    std::memcpy(&generation, arg, sizeof generation);
    while (st.ctl_generation == generation) {
        const uint64_t t = now();
        uint64_t due = UINT64_MAX;
        while (!st.ctl_queue.empty() && st.ctl_queue.front().due_us <= t) {
            // The event is copied and removed before any handler runs, because a handler may queue
            // further events or end the control, which clears the queue.
            const QueuedCtlEvent e = st.ctl_queue.front();
            st.ctl_queue.pop_front();
            log_event({t, false, e.event, e.error, Mac{}, {}});
            // A handler may remove itself or another: walk a copy.
            const auto handlers = st.handlers;
            for (const auto& [id, h] : handlers) {
                // Skips a handler that an earlier one removed during this same event. A handler
                // added meanwhile is not in the copy and first sees the next event.
                if (st.handlers.count(id) == 0) continue;
                h.first(e.event, e.error, h.second);
                // The handler may have called AdhocctlTerm; nothing of the shared state is used
                // after that.
                if (st.ctl_generation != generation) return 0;
            }
        }
        for (const auto& e : st.ctl_queue) due = std::min(due, e.due_us);
        // Waits until the next event is due, or one second when none is queued. Due at 6000 with
        // the time at 5200 gives 800; if 6000 has passed meanwhile, the inner min makes the
        // difference 0 instead of letting it wrap, and the max raises it to 1.
        uint32_t wait = due == UINT64_MAX ? 1000000u : static_cast<uint32_t>(std::max<uint64_t>(due - std::min(due, now()), 1));
        const int r = WaitSema(st.ctl_sema, 1, &wait);
        // A timeout is the normal way to reach the next event. Any other error from the wait ends
        // the thread.
        if (r < 0 && r != kErrorWaitTimeout) return 0;
    }
    return 0;
}

// The thread deletes itself at its end, since AdhocctlTerm does not delete it.
int control_thread(uint32_t, void* arg) {
    control_loop(arg);
    ExitDeleteThread(0);
}

bool up() { return state().ctl_up; }

// An 8-byte group name as text: printable characters as they are, the
// padding dropped, any other byte as \xHH.
std::string group_text(const uint8_t* group) {
    // Only zeros at the end count as padding: 'A', 0, 'B' and five zeros become A\x00B.
    std::string t;
    int end = 8;
    while (end > 0 && group[end - 1] == 0) --end;
    for (int i = 0; i < end; ++i) {
        const uint8_t c = group[i];
        // The range starts above the space, so a space is written as \x20. The backslash is
        // escaped too, which keeps it apart from the start of an escape.
        if (c >= 0x21 && c < 0x7F && c != '\\') {
            t.push_back(static_cast<char>(c));
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            t += hex;
        }
    }
    return t;
}

}  // namespace

int AdhocctlInit(int stack_size, int priority, const AdhocctlProduct* product) {
    State& st = state();
    if (st.refuse_init & 4) return kErrorInjected;
    if (product == nullptr) return kErrorInvalidArgument;
    if (!st.adhoc_up) return kErrorNotInitialised;
    if (st.ctl_up) return kErrorAlreadyInitialised;
    const int sema = CreateSema("adhoc control events", 0, 0, 0x7fffffff);
    if (sema < 0) return sema;
    // The new number is set before the thread exists and is handed to it as its argument, so the
    // first test in control_loop matches.
    const uint64_t generation = ++st.ctl_generation;
    const int thread = CreateThread("adhoc control", control_thread, priority, stack_size > 0 ? stack_size : 0x4000);
    if (thread < 0) {
        DeleteSema(sema);
        return thread;
    }
    // Both are stored before StartThread, because the new thread may run before that call returns
    // and waits on ctl_sema straight away.
    st.ctl_sema = sema;
    st.ctl_thread = thread;
    const int r = StartThread(thread, sizeof generation, &generation);
    if (r < 0) {
        // Undoes the steps so far, so that a later call can start from the beginning.
        ++st.ctl_generation;
        DeleteSema(sema);
        DeleteThread(thread);
        st.ctl_sema = st.ctl_thread = -1;
        return r;
    }
    st.product_record = *product;
    // The code may fill all 9 characters without a terminating zero, hence strnlen. Type 1 with
    // code ABCD12345 gives "1:ABCD12345". AdhocctlGetScanInfo uses this text to find consoles of
    // the same product.
    st.product = std::to_string(product->type) + ":" + std::string(product->code, strnlen(product->code, 9));
    local_station().product = st.product;
    st.ctl_up = true;
    return 0;
}

int AdhocctlTerm() {
    State& st = state();
    if (!st.ctl_up) return kErrorNotInitialised;
    station_leave(local_station());
    // Raised before the semaphore is deleted, so the control thread finds its generation out of
    // date whenever it next looks. This also holds when a handler on that thread makes the call.
    ++st.ctl_generation;
    if (st.ctl_sema > 0) DeleteSema(st.ctl_sema);
    st.ctl_sema = st.ctl_thread = -1;
    st.ctl_queue.clear();
    st.handlers.clear();
    st.ctl_up = false;
    return 0;
}

int AdhocctlAddHandler(AdhocctlHandler handler, void* arg) {
    State& st = state();
    if (!up()) return kErrorNotInitialised;
    if (handler == nullptr) return kErrorInvalidArgument;
    const int id = st.next_handler++;
    st.handlers[id] = {handler, arg};
    return id;
}

int AdhocctlDelHandler(int id) {
    if (!up()) return kErrorNotInitialised;
    return state().handlers.erase(id) > 0 ? 0 : kErrorInvalidArgument;
}

// The console is in the group when this returns; the handlers hear of it later, from the control
// thread.
int AdhocctlConnect(const uint8_t* group) {
    if (!up()) return kErrorNotInitialised;
    if (group == nullptr) return kErrorInvalidArgument;
    if (state().switch_state == 0) return kErrorSwitchOff;
    station_join(local_station(), group);
    trace("group %s joined", group_text(group).c_str());
    queue_ctl(kAdhocctlConnected, 0);
    return 0;
}

int AdhocctlCreate(const uint8_t* group) { return AdhocctlConnect(group); }

int AdhocctlDisconnect() {
    if (!up()) return kErrorNotInitialised;
    Station& me = local_station();
    if (!me.in_group) return kErrorNotConnected;
    // Traced before leaving, while the station still holds the group's name.
    trace("group %s left", group_text(me.group.data()).c_str());
    station_leave(me);
    queue_ctl(kAdhocctlDisconnected, 0);
    return 0;
}

namespace {

int channel() {
    int c = 0;
    UtilityGetSystemParamInt(kParamAdhocChannel, &c);
    return c == 0 ? 1 : c;  // automatic: the first channel
}

}  // namespace

// Only raises the event. The list itself is built from the known stations when AdhocctlGetScanInfo
// is called.
int AdhocctlScan() {
    if (!up()) return kErrorNotInitialised;
    if (state().switch_state == 0) return kErrorSwitchOff;
    queue_ctl(kAdhocctlScanDone, 0);
    return 0;
}

int AdhocctlGetScanInfo(int* count, AdhocctlScanEntry* entries) {
    if (!up()) return kErrorNotInitialised;
    // A count of 0 with null `entries` is accepted and writes nothing.
    if (count == nullptr || *count < 0 || (*count > 0 && entries == nullptr)) return kErrorInvalidArgument;
    // The groups other consoles of this namespace and product are in.
    std::vector<AdhocctlScanEntry> found;
    const std::string prefix = scope_key(state().ns, state().product, local_station().group.data());
    // Cuts the key after its last '-', which drops the group and keeps the part shared by all
    // groups of this namespace and product.
    const std::string head = prefix.substr(0, prefix.rfind('-') + 1);
    for (auto& s : state().stations) {
        if (s->local || !s->in_group || s->killed || s->scope.compare(0, head.size(), head) != 0) continue;
        // A group gets one entry however many consoles are in it, and the first station found
        // supplies the bssid.
        bool seen = false;
        for (auto& f : found) seen = seen || std::memcmp(f.group, s->group.data(), 8) == 0;
        if (seen) continue;
        AdhocctlScanEntry e{};
        std::memcpy(e.group, s->group.data(), 8);
        e.channel = channel();
        std::memcpy(e.bssid, s->mac.data(), 6);
        found.push_back(e);
    }
    // Entries beyond the caller's room are dropped: with 5 groups found and room for 3, three are
    // written and *count stays 3.
    const int n = std::min<int>(*count, static_cast<int>(found.size()));
    for (int i = 0; i < n; ++i) entries[i] = found[i];
    *count = n;
    return 0;
}

int AdhocctlJoin(const AdhocctlScanEntry* entry) {
    if (entry == nullptr) return kErrorInvalidArgument;
    return AdhocctlConnect(entry->group);
}

int AdhocctlGetParameter(AdhocctlParameter* out) {
    if (!up()) return kErrorNotInitialised;
    if (out == nullptr) return kErrorInvalidArgument;
    const Station& me = local_station();
    if (!me.in_group) return kErrorNotConnected;
    std::memset(out, 0, sizeof *out);
    out->channel = channel();
    std::memcpy(out->group, me.group.data(), 8);
    std::memcpy(out->bssid, me.mac.data(), 6);
    UtilityGetSystemParamString(kParamNickname, out->nickname, kNicknameLength);
    return 0;
}

int AdhocctlGetNameByAddr(const uint8_t* mac, char* nickname) {
    if (!up()) return kErrorNotInitialised;
    if (mac == nullptr || nickname == nullptr) return kErrorInvalidArgument;
    Station& me = local_station();
    const Mac m = to_mac(mac);
    // The whole buffer is cleared, so it must hold kNicknameLength bytes; for an unknown peer the
    // name is left empty. The zeros also terminate the strncpy below, which copies at most 127
    // characters.
    std::memset(nickname, 0, kNicknameLength);
    // The console's own name comes from the system settings, and only while it is in a group.
    if (me.in_group && m == me.mac) return UtilityGetSystemParamString(kParamNickname, nickname, kNicknameLength);
    const Station* p = find_peer(me, m);
    if (p == nullptr || p->killed) return kErrorUnknownPeer;
    std::strncpy(nickname, p->nickname.c_str(), kNicknameLength - 1);
    return 0;
}

}  // namespace console::net

namespace console::net::internal {

// No delay here: the event is due as soon as it is queued.
void queue_adhocctl_event(int event, int error) { queue_ctl(event, error, 0); }

}  // namespace console::net::internal
