// Matching: the context of this console, its event thread, and the exchange
// of requests, acceptances and cancels between stations.
#include "console/net/matching.h"

#include <algorithm>
#include <cstring>

#include "console/kernel/kernel.h"
#include "console/net/net_errors.h"
#include "console/net/net_internal.h"

namespace console::net {

namespace internal {

// Only the local station has a queue and a handler thread. For other stations the event is kept in
// their received list at once, and the filters don't apply. The bytes are copied, so the caller's
// buffer may go as soon as this returns. False means the event will not reach the handler:
// matching is not started, or a filter dropped it.
bool deliver(Station& to, const Station& from, int event, const void* data, int length) {
    const auto* p = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> bytes;
    if (p != nullptr && length > 0) bytes.assign(p, p + length);
    State& st = state();
    if (!to.local) {
        to.received.push_back({now(), event, from.mac, std::move(bytes)});
        return true;
    }
    if (!st.match_started) return false;
    uint64_t due = now();
    auto f = st.filters.find(event);
    if (f != st.filters.end()) {
        // A drop count uses itself up, one event of this kind at a time: with drop = 2 the next
        // two are lost and the third is queued, late by delay_us.
        if (f->second.drop > 0) {
            --f->second.drop;
            return false;
        }
        due += f->second.delay_us;
    }
    st.match_queue.push_back({due, st.match_order++, event, from.mac, std::move(bytes)});
    wake_matching_thread();
    return true;
}

namespace {

// Null when there is no link, so callers can tell "never heard of" from each link state.
Link* link_of(Station& s, const Mac& m) {
    auto it = s.links.find(m);
    return it == s.links.end() ? nullptr : &it->second;
}

void unlink(Station& a, Station& b) {
    a.links.erase(b.mac);
    b.links.erase(a.mac);
}

}  // namespace

// One call serves both roles. An entrant selecting a host sends a request, and its data is not
// passed on; a host selecting an entrant accepts, but only while that entrant's request is
// pending. Other pairings, and a host without a pending request, get kErrorNoRequest.
int matching_select(Station& from, const Mac& to_mac, const void* data, int length) {
    Station* to = find_peer(from, to_mac);
    if (to == nullptr || !to->matching || to->killed) return kErrorUnknownPeer;
    const uint64_t t = now();
    // A console in another process keeps its own side of the link: it is told,
    // and does its part when the event reaches it (loopback.cpp).
    if (from.mode == kMatchingEntrant && to->mode == kMatchingHost) {
        from.links[to->mac] = {LinkState::Requesting, t};
        if (to->remote) {
            loopback_match(*to, kMatchingRequest, nullptr, 0);
            return 0;
        }
        to->links[from.mac] = {LinkState::Requested, t};
        deliver(*to, from, kMatchingRequest, nullptr, 0);
        return 0;
    }
    Link* mine = link_of(from, to->mac);
    if (from.mode == kMatchingHost && mine != nullptr && mine->state == LinkState::Requested) {
        if (to->remote) {
            loopback_match(*to, kMatchingAccept, data, length);
            // Only this side is set here. The entrant's process sets its own and raises its own
            // established event when the accept reaches matching_arrived.
            from.links[to->mac] = {LinkState::Established, t};
            deliver(from, *to, kMatchingEstablished, nullptr, 0);
            return 0;
        }
        // The accept goes in before the established event: with equal due times the sending order
        // decides, so the entrant's handler sees 6 and then 7.
        deliver(*to, from, kMatchingAccept, data, length);
        from.links[to->mac] = {LinkState::Established, t};
        to->links[from.mac] = {LinkState::Established, t};
        deliver(*to, from, kMatchingEstablished, nullptr, 0);
        deliver(from, *to, kMatchingEstablished, nullptr, 0);
        return 0;
    }
    return kErrorNoRequest;
}

// The receiving half for events from another process. Each case checks the role and link state
// again, because this side may have changed since the event was sent; what no longer fits is
// ignored. Stations without a scope, or in different ones, never exchange events.
void matching_arrived(Station& me, Station& from, int event, const void* data, int length) {
    if (!me.matching || me.scope.empty() || me.scope != from.scope) return;
    const uint64_t t = now();
    switch (event) {
        case kMatchingHello:
            if (me.mode != kMatchingEntrant) return;
            // A hello that a filter drops must not refresh the link either, or the host would stay
            // known without being heard. try_emplace leaves an existing link's state alone, so a
            // hello during a request or an established link only moves last_heard_us.
            if (!deliver(me, from, event, nullptr, 0)) return;
            me.links.try_emplace(from.mac).first->second.last_heard_us = t;
            return;
        case kMatchingRequest:
            if (me.mode != kMatchingHost) return;
            me.links[from.mac] = {LinkState::Requested, t};
            deliver(me, from, event, nullptr, 0);
            return;
        case kMatchingAccept: {
            Link* l = link_of(me, from.mac);
            // Only a pending request can be accepted. A second accept finds the link Established
            // and raises nothing.
            if (me.mode != kMatchingEntrant || l == nullptr || l->state != LinkState::Requesting) return;
            deliver(me, from, kMatchingAccept, data, length);
            me.links[from.mac] = {LinkState::Established, t};
            deliver(me, from, kMatchingEstablished, nullptr, 0);
            return;
        }
        case kMatchingLeave:
        case kMatchingDeny:
        case kMatchingCancel:
            // The link is the record that this side knew the other. Erasing it first means a
            // repeated leave, deny or cancel raises one event, not two.
            if (me.links.erase(from.mac) == 0) return;
            deliver(me, from, event, event == kMatchingLeave ? data : nullptr, event == kMatchingLeave ? length : 0);
            return;
        case kMatchingBye:
            if (me.links.erase(from.mac) > 0) deliver(me, from, event, nullptr, 0);
            return;
        default:
            return;
    }
}

// Cancelling a link that doesn't exist succeeds and does nothing. If the peer is gone or killed,
// only this side's entry is removed, as there is nobody to tell.
int matching_cancel(Station& from, const Mac& to_mac, const void* data, int length) {
    Station* to = find_peer(from, to_mac);
    Link* mine = link_of(from, to_mac);
    if (mine == nullptr) return 0;
    if (to == nullptr || to->killed) {
        from.links.erase(to_mac);
        return 0;
    }
    // Copied before unlink, which erases the entry that mine points to. The state then chooses the
    // event: Established gives leave with the data, a host's pending request gives deny, an
    // entrant's own request gives cancel. A link known only from hellos goes silently.
    const LinkState ls = mine->state;
    unlink(from, *to);
    if (to->remote) {
        if (ls == LinkState::Established) loopback_match(*to, kMatchingLeave, data, length);
        else if (from.mode == kMatchingHost && ls == LinkState::Requested) loopback_match(*to, kMatchingDeny, nullptr, 0);
        else if (from.mode == kMatchingEntrant && ls == LinkState::Requesting) loopback_match(*to, kMatchingCancel, nullptr, 0);
        return 0;
    }
    if (ls == LinkState::Established) {
        deliver(*to, from, kMatchingLeave, data, length);
    } else if (from.mode == kMatchingHost && ls == LinkState::Requested) {
        deliver(*to, from, kMatchingDeny, nullptr, 0);
    } else if (from.mode == kMatchingEntrant && ls == LinkState::Requesting) {
        deliver(*to, from, kMatchingCancel, nullptr, 0);
    }
    return 0;
}

void matching_stop_station(Station& s) {
    for (auto& other : state().stations) {
        if (other.get() == &s) continue;
        if (other->remote) {
            // Only the local console speaks for itself; the other process
            // knows whether it knew this one.
            if (s.local && other->scope == s.scope) loopback_match(*other, kMatchingBye, nullptr, 0);
            continue;
        }
        // The link is erased even when no event follows: a killed station vanishes without a bye,
        // and so does one whose peer has stopped matching or is in another scope.
        const bool knew = other->links.erase(s.mac) > 0;
        if (knew && other->matching && other->scope == s.scope && !s.killed)
            deliver(*other, s, kMatchingBye, nullptr, 0);
    }
    s.links.clear();
    s.matching = false;
    s.mode = 0;
    if (s.local) loopback_announce();
}

// Does nothing while there is no semaphore. A signal left over from an event already handled only
// costs the loop one extra pass.
void wake_matching_thread() {
    State& st = state();
    if (st.match_sema > 0) SignalSema(st.match_sema, 1);
}

}  // namespace internal

using namespace internal;

namespace {

// The event thread: runs the hellos and keep-alives, and the handler for each
// event that has come due, until its context stops.
int matching_loop(void* arg) {
    State& st = state();
    uint64_t generation = 0;
    std::memcpy(&generation, arg, sizeof generation);
    while (st.match_generation == generation && st.match_started) {
        air_tick(now());
        uint64_t t = now();
        // Events due now, in order of due time then of sending.
        for (;;) {
            // The queue is in sending order, which delays can upset: sent at 1000 with a delay of
            // 500, an event is due at 1500, after one sent later and due at 1200. So the earliest
            // is searched for each time.
            auto it = std::min_element(st.match_queue.begin(), st.match_queue.end(),
                                       [](const QueuedMatchEvent& a, const QueuedMatchEvent& b) {
                                           return a.due_us != b.due_us ? a.due_us < b.due_us
                                                                       : a.order < b.order;
                                       });
            if (it == st.match_queue.end() || it->due_us > t) break;
            // Taken out of the queue before the handler runs, since the handler may call back into
            // matching and add to the queue or clear it. The data pointer it gets is good only
            // during the call.
            QueuedMatchEvent e = std::move(*it);
            st.match_queue.erase(it);
            log_event({t, true, e.event, 0, e.from, e.data});
            if (st.match_handler != nullptr)
                st.match_handler(st.match_id, e.event, e.from.data(), static_cast<int>(e.data.size()),
                                 e.data.empty() ? nullptr : e.data.data());
            // The handler may have stopped or deleted its own context, so nothing more may be
            // delivered. Otherwise the time is read again, and events that came due meanwhile are
            // handled in this pass.
            if (st.match_generation != generation || !st.match_started) return 0;
            t = now();
        }
        uint64_t due = air_next_due(t);
        for (const auto& e : st.match_queue) due = std::min(due, e.due_us);
        // Sleeps until the next air or queue deadline, at least 1: at t = 5000 with the next due
        // at 5300 it waits 300. A new event's signal ends the wait early.
        uint32_t wait = static_cast<uint32_t>(std::max<uint64_t>(due > t ? due - t : 0, 1));
        const int sema = st.match_sema;
        const int r = WaitSema(sema, 1, &wait);
        // A timeout is the normal way to reach a deadline. Another error, such as the semaphore
        // being deleted by stop_thread, ends the thread.
        if (r < 0 && r != kErrorWaitTimeout) return 0;
    }
    return 0;
}

// The thread ends and lets go of itself once its context stops.
int matching_thread(uint32_t, void* arg) {
    matching_loop(arg);
    ExitDeleteThread(0);
}

// The flag and generation change before the semaphore goes, so the woken thread finds its run
// over. The thread is only forgotten here, not deleted: this may be running on it, inside the
// handler. Events still queued are discarded.
void stop_thread() {
    State& st = state();
    st.match_started = false;
    ++st.match_generation;
    if (st.match_sema > 0) {
        DeleteSema(st.match_sema);  // releases the thread's wait
        st.match_sema = -1;
    }
    st.match_thread = -1;
    st.match_queue.clear();
}

bool valid(int id) { return state().matching_up && id > 0 && id == state().match_id; }

}  // namespace

int MatchingInit(int pool_size) {
    State& st = state();
    if (st.refuse_init & 8) return kErrorInjected;
    if (pool_size <= 0) return kErrorInvalidArgument;
    if (st.matching_up) return kErrorAlreadyInitialised;
    st.matching_up = true;
    return 0;
}

int MatchingTerm() {
    State& st = state();
    if (!st.matching_up) return kErrorNotInitialised;
    if (st.match_id != 0) MatchingDelete(st.match_id);
    st.matching_up = false;
    return 0;
}

// Only stores the settings; MatchingStart copies them to the station. Ids count up, so the id of a
// deleted context is not accepted for the next one.
int MatchingCreate(int mode, int max_peers, int port, int receive_buffer, uint32_t hello_us,
                   uint32_t keepalive_us, int keepalive_tries, uint32_t, MatchingHandler handler) {
    State& st = state();
    if (!st.matching_up) return kErrorNotInitialised;
    if ((mode != kMatchingHost && mode != kMatchingEntrant) || max_peers <= 0 || port <= 0 ||
        receive_buffer <= 0 || hello_us == 0 || keepalive_us == 0 || keepalive_tries <= 0)
        return kErrorInvalidArgument;
    if (st.match_id != 0) return kErrorBusy;
    st.match_id = st.next_match_id++;
    st.match_mode = mode;
    st.match_handler = handler;
    st.match_hello_us = hello_us;
    st.match_keepalive_us = keepalive_us;
    st.match_tries = keepalive_tries;
    return st.match_id;
}

int MatchingStart(int id, int event_priority, int event_stack, int, int, int, const void*) {
    State& st = state();
    if (!valid(id)) return kErrorInvalidArgument;
    if (st.match_started) return kErrorBusy;
    const int sema = CreateSema("matching events", 0, 0, 0x7fffffff);
    if (sema < 0) return sema;
    const uint64_t generation = ++st.match_generation;
    const int thread = CreateThread("matching event", matching_thread, event_priority,
                                    event_stack > 0 ? event_stack : 8192);
    if (thread < 0) {
        DeleteSema(sema);
        return thread;
    }
    // All shared state must be in place before StartThread, because the loop tests match_started
    // and the generation first and would end at once.
    st.match_sema = sema;
    st.match_thread = thread;
    st.match_started = true;
    Station& me = local_station();
    me.matching = true;
    me.mode = st.match_mode;
    me.hello_us = st.match_hello_us;
    me.keepalive_us = st.match_keepalive_us;
    me.keepalive_tries = st.match_tries;
    // Makes the first hello due immediately rather than one interval later.
    me.next_hello_us = now();
    me.links.clear();
    loopback_announce();
    const int r = StartThread(thread, sizeof generation, &generation);
    if (r < 0) {
        me.matching = false;
        stop_thread();
        // A thread that never ran can't reach its own ExitDeleteThread, so it is deleted here, by
        // the local id since stop_thread has cleared the shared one.
        DeleteThread(thread);
        return r;
    }
    return 0;
}

// Peers are told before the thread is taken down. The context stays and can be started again;
// stopping one that isn't running succeeds.
int MatchingStop(int id) {
    State& st = state();
    if (!valid(id)) return kErrorInvalidArgument;
    if (!st.match_started) return 0;
    if (local_station().matching) matching_stop_station(local_station());
    stop_thread();
    return 0;
}

int MatchingDelete(int id) {
    State& st = state();
    if (!valid(id)) return kErrorInvalidArgument;
    // Must come before match_id is cleared, as MatchingStop checks the id against it.
    MatchingStop(id);
    st.match_id = 0;
    st.match_handler = nullptr;
    return 0;
}

int MatchingSelectTarget(int id, const uint8_t* mac, int length, const void* data) {
    // Null data is accepted only with length 0, and a length of exactly kMatchingMaxData still
    // passes.
    if (!valid(id) || mac == nullptr || length < 0 || length > kMatchingMaxData || (length > 0 && data == nullptr))
        return kErrorInvalidArgument;
    if (!local_station().matching) return kErrorNotConnected;
    return matching_select(local_station(), to_mac(mac), data, length);
}

int MatchingCancelTarget(int id, const uint8_t* mac) { return MatchingCancelTargetWithOpt(id, mac, 0, nullptr); }

int MatchingCancelTargetWithOpt(int id, const uint8_t* mac, int length, const void* data) {
    if (!valid(id) || mac == nullptr || length < 0 || length > kMatchingMaxData || (length > 0 && data == nullptr))
        return kErrorInvalidArgument;
    if (!local_station().matching) return kErrorNotConnected;
    return matching_cancel(local_station(), to_mac(mac), data, length);
}

}  // namespace console::net
