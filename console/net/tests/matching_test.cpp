// Matching between this console and a scripted peer: each row of the delivery
// table (who is told what, after which call), hellos and their timing, the
// keep-alive loss, and that events stay inside the group.
#include <functional>

#include "console/net/tests/net_test_support.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::net;
using namespace nettest;
using console::test::ScriptedPeer;

// The last three bytes, 0A 0B 0C, come back as text in kGroupData and as raw bytes in kStart, so a
// change to this address belongs in all three arrays.
const NetMac kPeer = {0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C};
const std::vector<uint8_t> kGroupData = {'0', '3', '0', 'A', '0', 'B', '0', 'C'};
// Calls on the local side pass the lengths of these arrays as literals, 8 for kGroupData and 14
// for kStart. Resizing either array means changing those calls too, or they send a cut message or
// read past its end.
const std::vector<uint8_t> kStart = {1, 1, 0, 1, 2, 0x0A, 0x0B, 0x0C, 0, 0, 0, 0, 0, 0};

// This console's matching in `mode`, a peer in the other mode, both in one group.
struct Pair {
    int id = 0;
    int mode;
    ScriptedPeer peer{kPeer, "PEER"};
    // The order matters: the group is joined before matching starts, and the peer enters last, in
    // the opposite mode. The checks are EXPECT because a fatal ASSERT returns from its function,
    // which a constructor does not allow. A failed setup step therefore does not stop the body of
    // the test.
    explicit Pair(int m) : mode(m) {
        join("KAS7A");
        EXPECT_EQ(MatchingInit(0x8000), 0);
        // Other tests rest on these timings: the 500000 and 5 give the 2.5 s after which a silent
        // peer is lost.
        id = MatchingCreate(mode, 16, 1, 2048, 1000000, 500000, 5, 400000, on_matching);
        EXPECT_GT(id, 0);
        EXPECT_EQ(MatchingStart(id, 16, 8192, 16, 0, 0, nullptr), 0);
        peer.connect("KAS7A");
        peer.matching_start(mode == kMatchingHost ? kMatchingEntrant : kMatchingHost);
        // Gives the first hello time to arrive. When this console is the entrant, it must have
        // heard the host before MatchingSelectTarget will accept its address.
        console::DelayThread(10000);
    }
    // This console's events other than hellos, and the peer's.
    std::vector<int> mine() const {
        // Hellos repeat every second, so their number depends on how long a test runs. Leaving
        // them out lets a test compare exact lists. The log behind matching_events() is shared and
        // not tied to one Pair, while peer.events() belongs to this peer.
        std::vector<int> out;
        for (const auto& e : matching_events())
            if (e.event != kMatchingHello) out.push_back(e.event);
        return out;
    }
    std::vector<ScriptedPeer::Event> theirs() const {
        std::vector<ScriptedPeer::Event> out;
        for (const auto& e : peer.events())
            if (e.event != kMatchingHello) out.push_back(e);
        return out;
    }
};

std::vector<int> numbers_of(const std::vector<ScriptedPeer::Event>& v) {
    std::vector<int> out;
    for (const auto& e : v) out.push_back(e.event);
    return out;
}

// One case of the table. `act` drives a fresh Pair whose local side runs in `local_mode`. Both
// lists are compared whole and in order, hellos excluded, so an extra event fails the row just as
// a missing one does. An empty list means that side must be told nothing.
struct Row {
    const char* action;
    int local_mode;
    std::function<void(Pair&)> act;
    std::vector<int> local_events;
    std::vector<int> peer_events;
};

// Leaves the request pending at the host. A failed ASSERT here returns from this function alone,
// so the caller still carries on with its next step.
void request(Pair& p) {  // the entrant of the pair asks the host
    if (p.mode == kMatchingEntrant) {
        ASSERT_EQ(MatchingSelectTarget(p.id, kPeer.data(), 0, nullptr), 0);
    } else {
        ASSERT_EQ(p.peer.select(local_mac()), 0);
    }
    // The request has to reach the host before the host can answer it, so callers may accept,
    // refuse or cancel as soon as this returns.
    console::DelayThread(10000);
}

// Takes the pair from strangers to an established link. MatchingSelectTarget has two meanings:
// from an entrant it asks, from a host it accepts a pending request. That is why request() must
// come first and why the branches here are the reverse of those above.
void establish(Pair& p) {  // the host of the pair accepts
    request(p);
    if (p.mode == kMatchingHost) {
        ASSERT_EQ(MatchingSelectTarget(p.id, kPeer.data(), 8, kGroupData.data()), 0);
    } else {
        ASSERT_EQ(p.peer.select(local_mac(), kGroupData), 0);
    }
    console::DelayThread(10000);
}

TEST(Matching, DeliveryTableRows) {
    const std::vector<Row> rows = {
        {"entrant selects host (this console hosts)", kMatchingHost,
         [](Pair& p) { ASSERT_EQ(p.peer.select(local_mac()), 0); }, {kMatchingRequest}, {}},
        {"entrant selects host (this console enters)", kMatchingEntrant,
         [](Pair& p) { ASSERT_EQ(MatchingSelectTarget(p.id, kPeer.data(), 0, nullptr), 0); },
         {}, {kMatchingRequest}},
        {"host accepts (this console hosts)", kMatchingHost, establish,
         {kMatchingRequest, kMatchingEstablished}, {kMatchingAccept, kMatchingEstablished}},
        {"host accepts (this console enters)", kMatchingEntrant, establish,
         {kMatchingAccept, kMatchingEstablished}, {kMatchingRequest, kMatchingEstablished}},
        {"host cancels a requester", kMatchingHost,
         [](Pair& p) {
             // The caller of a cancel gets no event for it; the local list still ends at the
             // request, and the peer alone learns of the denial.
             request(p);
             ASSERT_EQ(MatchingCancelTarget(p.id, kPeer.data()), 0);
         },
         {kMatchingRequest}, {kMatchingDeny}},
        {"host cancels a requester with data", kMatchingHost,
         [](Pair& p) {
             request(p);
             ASSERT_EQ(MatchingCancelTargetWithOpt(p.id, kPeer.data(), 14, kStart.data()), 0);
         },
         {kMatchingRequest}, {kMatchingDeny}},
        {"host refuses this console's request", kMatchingEntrant,
         [](Pair& p) {
             request(p);
             ASSERT_EQ(p.peer.cancel(local_mac(), kStart), 0);
         },
         {kMatchingDeny}, {kMatchingRequest}},
        {"host sends the start message to an established entrant", kMatchingHost,
         [](Pair& p) {
             // The call is the same as in the row before last, but the link now exists, so the
             // peer sees a leave where a pending requester saw a denial.
             establish(p);
             ASSERT_EQ(MatchingCancelTargetWithOpt(p.id, kPeer.data(), 14, kStart.data()), 0);
         },
         {kMatchingRequest, kMatchingEstablished}, {kMatchingAccept, kMatchingEstablished, kMatchingLeave}},
        {"entrant withdraws a pending request", kMatchingHost,
         [](Pair& p) {
             // What the host sees depends on the stage: a cancel while the request is pending, a
             // leave once the link is established, though the peer makes the same call in both
             // rows.
             request(p);
             ASSERT_EQ(p.peer.cancel(local_mac()), 0);
         },
         {kMatchingRequest, kMatchingCancel}, {}},
        {"this entrant withdraws its pending request", kMatchingEntrant,
         [](Pair& p) {
             request(p);
             ASSERT_EQ(MatchingCancelTarget(p.id, kPeer.data()), 0);
         },
         {}, {kMatchingRequest, kMatchingCancel}},
        {"entrant leaves once established", kMatchingHost,
         [](Pair& p) {
             establish(p);
             ASSERT_EQ(p.peer.cancel(local_mac()), 0);
         },
         {kMatchingRequest, kMatchingEstablished, kMatchingLeave}, {kMatchingAccept, kMatchingEstablished}},
        {"this console stops", kMatchingHost,
         [](Pair& p) {
             establish(p);
             ASSERT_EQ(MatchingStop(p.id), 0);
         },
         {kMatchingRequest, kMatchingEstablished}, {kMatchingAccept, kMatchingEstablished, kMatchingBye}},
        {"this console deletes its context", kMatchingEntrant,
         [](Pair& p) {
             // Deletes without stopping first; the peer must still get its bye.
             establish(p);
             ASSERT_EQ(MatchingDelete(p.id), 0);
         },
         {kMatchingAccept, kMatchingEstablished}, {kMatchingRequest, kMatchingEstablished, kMatchingBye}},
        {"this console leaves the group", kMatchingEntrant,
         [](Pair& p) {
             // No link exists yet: a pending request is enough for the other side to be told bye
             // when this console drops out of the group. The row where the peer leaves checks the
             // same thing the other way round.
             request(p);
             ASSERT_EQ(AdhocctlDisconnect(), 0);
         },
         {}, {kMatchingRequest, kMatchingBye}},
        {"the peer stops", kMatchingHost,
         [](Pair& p) {
             establish(p);
             p.peer.matching_stop();
         },
         {kMatchingRequest, kMatchingEstablished, kMatchingBye}, {kMatchingAccept, kMatchingEstablished}},
        {"the peer leaves the group", kMatchingEntrant,
         [](Pair& p) {
             request(p);
             p.peer.disconnect();
         },
         {kMatchingBye}, {kMatchingRequest}},
        {"an internal failure", kMatchingHost,
         [](Pair& p) {
             // The failure is reported on this side only; the peer's list stays as establish()
             // left it.
             establish(p);
             console::test::inject_matching_error(kPeer);
         },
         {kMatchingRequest, kMatchingEstablished, kMatchingError}, {kMatchingAccept, kMatchingEstablished}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        // Every row needs its own console. Pair calls MatchingInit and nothing here calls
        // MatchingTerm, so a second row on the same console would get kErrorAlreadyInitialised and
        // would also see the events of the row before.
        harness::run_console([&row] {
            Pair p(row.local_mode);
            row.act(p);
            console::DelayThread(20000);
            EXPECT_EQ(p.mine(), row.local_events);
            EXPECT_EQ(numbers_of(p.theirs()), row.peer_events);
            // The test body's own thread, which must differ from the one recorded with each event.
            // This loop reads the unfiltered log, so hellos are held to the same thread and
            // address checks.
            const int me = console::GetThreadId();
            for (const auto& e : matching_events()) {
                EXPECT_NE(e.thread, me);  // handlers run on the event thread
                EXPECT_EQ(e.mac, kPeer);
            }
        });
    }
}

TEST(Matching, EventDataIsTheSendersBytesOnlyWhereTheTableCarriesThem) {
    harness::run_console([] {
        Pair p(kMatchingHost);
        establish(p);
        ASSERT_EQ(MatchingCancelTargetWithOpt(p.id, kPeer.data(), 14, kStart.data()), 0);
        console::DelayThread(10000);
        const auto theirs = p.theirs();
        // Fatal, because the lines below index up to theirs[2].
        ASSERT_EQ(theirs.size(), 3u);
        EXPECT_EQ(theirs[0].data, kGroupData);  // event 6: the host's 8 bytes
        EXPECT_TRUE(theirs[1].data.empty());    // event 7
        EXPECT_EQ(theirs[2].data, kStart);      // event 3: the start message
    });
    harness::run_console([] {
        Pair p(kMatchingEntrant);
        request(p);
        ASSERT_EQ(p.peer.cancel(local_mac(), kStart), 0);  // a refusal
        console::DelayThread(10000);
        ASSERT_EQ(p.mine(), std::vector<int>{kMatchingDeny});
        // back() is the denial: about 30 ms have passed since the pair was set up, and the next
        // hello is not due until 1 s.
        EXPECT_TRUE(matching_events().back().data.empty());  // event 4 ignores the data
    });
}

// The data of an accept or a leave: up to kMatchingMaxData bytes are carried
// whole; one more is refused and changes nothing.
TEST(Matching, EventDataUpToItsLimitIsCarriedAndLongerRefused) {
    harness::run_console([] {
        Pair p(kMatchingHost);
        request(p);
        const std::vector<uint8_t> longest(kMatchingMaxData, 0x5A), over(kMatchingMaxData + 1, 0x5A);
        // The refused accept must leave the request pending. The peer hears nothing, and the
        // accept at exactly the limit then succeeds without a new request.
        EXPECT_EQ(MatchingSelectTarget(p.id, kPeer.data(), int(over.size()), over.data()), kErrorInvalidArgument);
        console::DelayThread(10000);
        EXPECT_TRUE(p.theirs().empty());
        ASSERT_EQ(MatchingSelectTarget(p.id, kPeer.data(), int(longest.size()), longest.data()), 0);
        console::DelayThread(10000);
        // Likewise, the refused leave must not break the link, or the next call would not produce
        // the single leave expected at the end.
        EXPECT_EQ(MatchingCancelTargetWithOpt(p.id, kPeer.data(), int(over.size()), over.data()),
                  kErrorInvalidArgument);
        ASSERT_EQ(MatchingCancelTargetWithOpt(p.id, kPeer.data(), int(longest.size()), longest.data()), 0);
        console::DelayThread(10000);
        const auto theirs = p.theirs();
        ASSERT_EQ(numbers_of(theirs), (std::vector<int>{kMatchingAccept, kMatchingEstablished, kMatchingLeave}));
        EXPECT_EQ(theirs[0].data, longest);
        EXPECT_EQ(theirs[2].data, longest);
    });
}

TEST(Matching, HostsAnnounceThemselvesEverySecondToEntrantsOnly) {
    // Expected counts for each pairing of modes. Two hosts or two entrants hear nothing from each
    // other.
    struct Case {
        int local_mode, peer_mode;
        size_t local_hellos, peer_hellos;
    };
    // 3.5 s: hellos at 0, 1, 2 and 3 s, from hosts, to entrants.
    const Case cases[] = {
        {kMatchingEntrant, kMatchingHost, 4, 0},
        {kMatchingHost, kMatchingEntrant, 0, 4},
        {kMatchingHost, kMatchingHost, 0, 0},
        {kMatchingEntrant, kMatchingEntrant, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local_mode * 10 + c.peer_mode);
        harness::run_console([&c] {
            join("KAS7A");
            ScriptedPeer peer(kPeer, "PEER");
            peer.connect("KAS7A");
            peer.matching_start(c.peer_mode);
            ASSERT_EQ(MatchingInit(0x8000), 0);
            const int id = MatchingCreate(c.local_mode, 16, 1, 2048, 1000000, 500000, 5, 400000, on_matching);
            // Read just before the start, so hello number i is due i seconds later, give or take
            // 60 ms: the third (i = 2) between 1.94 s and 2.06 s.
            const uint64_t start = console::now_us();
            ASSERT_EQ(MatchingStart(id, 16, 8192, 16, 0, 0, nullptr), 0);
            // Ends halfway between the fourth hello at 3 s and a fifth at 4 s, so a small delay
            // cannot change the count.
            console::DelayThread(3500000);
            EXPECT_EQ(matching_events().size(), c.local_hellos);
            for (size_t i = 0; i < matching_events().size(); ++i) {
                EXPECT_EQ(matching_events()[i].event, kMatchingHello);
                EXPECT_TRUE(matching_events()[i].data.empty());
                EXPECT_NEAR(static_cast<double>(matching_events()[i].time_us - start), 1e6 * i, 60000.0);
            }
            EXPECT_EQ(peer.events().size(), c.peer_hellos);
        });
    }
}

TEST(Matching, AnEntrantForgetsAHostTwoSecondsAfterItsLastHello) {
    // A host that stops is seen to go (event 10) only while it is still listed.
    struct Case {
        int dropped_hellos;
        std::vector<int> events;
    };
    const Case cases[] = {
        {0, {kMatchingHello, kMatchingHello, kMatchingHello, kMatchingHello, kMatchingBye}},
        {1, {kMatchingHello, kMatchingHello, kMatchingHello, kMatchingBye}},   // one lost hello: still listed
        {3, {kMatchingHello}},                                                  // forgotten at 2 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropped_hellos);
        harness::run_console([&c] {
            Pair p(kMatchingEntrant);  // hello at 0
            // Set after Pair's constructor, which has already let the hello at 0 through, so
            // dropping starts with the one at 1 s. With three dropped, the host was last heard at
            // 0 and is forgotten at 2 s, and its stop at about 3.5 s goes unreported.
            console::test::drop_matching_events(kMatchingHello, c.dropped_hellos);
            console::DelayThread(3500000);  // hellos at 1, 2, 3 s
            p.peer.matching_stop();
            console::DelayThread(10000);
            EXPECT_EQ(numbers(matching_events()), c.events);
        });
    }
}

TEST(Matching, EventsStayInsideTheGroup) {
    harness::run_console([] {
        join("KAS7A");
        ASSERT_EQ(MatchingInit(0x8000), 0);
        const int id = MatchingCreate(kMatchingEntrant, 16, 1, 2048, 1000000, 500000, 5, 400000, on_matching);
        ASSERT_EQ(MatchingStart(id, 16, 8192, 16, 0, 0, nullptr), 0);
        ScriptedPeer other(kPeer, "PEER");
        other.connect("KAS8A");
        other.matching_start(kMatchingHost);
        console::DelayThread(2500000);
        EXPECT_TRUE(matching_events().empty());
        // A host in another group was never heard, so it cannot be selected, and the refused call
        // must not reach it either.
        EXPECT_EQ(MatchingSelectTarget(id, kPeer.data(), 0, nullptr), kErrorUnknownPeer);
        EXPECT_TRUE(other.events().empty());
        // Once in the same group it is heard.
        other.connect("KAS7A");
        other.matching_start(kMatchingHost);
        // Shorter than the one second between hellos, so exactly one is expected.
        console::DelayThread(100000);
        EXPECT_EQ(numbers(matching_events()), std::vector<int>{kMatchingHello});
    });
}

TEST(Matching, ASilentPeerIsLostAfterTheKeepAliveTries) {
    // Keep-alive every 0.5 s, 5 tries: lost between 2.5 s and 2.6 s after it fell silent.
    harness::run_console([] {
        Pair p(kMatchingHost);
        establish(p);
        const uint64_t killed = console::now_us();
        // Unlike matching_stop(), this sends no farewell: the loss shows up as a timeout and not
        // as a bye.
        p.peer.kill();
        // Checks 0.1 s before the earliest allowed loss, then at 2.7 s, just past the latest. The
        // two waits bracket the 2.5 s to 2.6 s window.
        console::DelayThread(2400000);
        EXPECT_EQ(p.mine(), (std::vector<int>{kMatchingRequest, kMatchingEstablished}));
        console::DelayThread(300000);
        ASSERT_EQ(p.mine(), (std::vector<int>{kMatchingRequest, kMatchingEstablished, kMatchingTimeout}));
        EXPECT_GE(matching_events().back().time_us - killed, 2500000u);
        EXPECT_EQ(matching_events().back().mac, kPeer);
    });
}

TEST(Matching, DroppedAndDelayedEvents) {
    harness::run_console([] {
        // Both must be set before Pair, because its constructor already lets the first hello
        // arrive.
        console::test::drop_matching_events(kMatchingHello, 2);
        console::test::delay_matching_events(kMatchingAccept, 300000);
        Pair p(kMatchingEntrant);  // the peer hosts
        console::DelayThread(2500000);
        // Hellos at 0, 1, 2 s: the first two dropped.
        EXPECT_EQ(numbers(matching_events()), std::vector<int>{kMatchingHello});
        // Starts the log afresh for the accept. The hello at 2 s has done its work by now: without
        // it the host would be unknown and the request in establish() would be refused.
        matching_events().clear();
        establish(p);
        const uint64_t accepted = console::now_us();
        console::DelayThread(400000);
        // The acceptance comes late, after the link's event.
        std::vector<int> got;
        uint64_t accept_time = 0;
        for (const auto& e : matching_events()) {
            if (e.event == kMatchingHello) continue;
            got.push_back(e.event);
            if (e.event == kMatchingAccept) accept_time = e.time_us;
        }
        EXPECT_EQ(got, (std::vector<int>{kMatchingEstablished, kMatchingAccept}));
        // `accepted` is read about 10 ms after the accept was sent, because establish() waits
        // before returning. An event 300 ms after sending thus lies about 290 ms after `accepted`,
        // and the 20 ms allowance covers that. If no accept came, accept_time stays 0 and this
        // fails.
        EXPECT_GE(accept_time + 20000, accepted + 300000);
    });
}

TEST(Matching, CallsOutsideTheirOrderAreRefused) {
    harness::run_console([] {
        join("KAS7A");
        EXPECT_EQ(MatchingCreate(kMatchingHost, 16, 1, 2048, 1000000, 500000, 5, 400000, on_matching),
                  kErrorNotInitialised);
        ASSERT_EQ(MatchingInit(0x8000), 0);
        EXPECT_EQ(MatchingInit(0x8000), kErrorAlreadyInitialised);
        // A bad mode is refused without using up the single context, as the valid create that
        // follows shows.
        EXPECT_EQ(MatchingCreate(3, 16, 1, 2048, 1000000, 500000, 5, 400000, on_matching), kErrorInvalidArgument);
        const int id = MatchingCreate(kMatchingHost, 16, 1, 2048, 1000000, 500000, 5, 400000, on_matching);
        ASSERT_GT(id, 0);
        EXPECT_EQ(MatchingCreate(kMatchingHost, 16, 1, 2048, 1000000, 500000, 5, 400000, on_matching), kErrorBusy);
        EXPECT_EQ(MatchingSelectTarget(id, kPeer.data(), 0, nullptr), kErrorNotConnected);  // not started
        // No context has this id, so the start is refused and the real context can still be
        // started.
        EXPECT_EQ(MatchingStart(id + 1, 16, 8192, 16, 0, 0, nullptr), kErrorInvalidArgument);
        ASSERT_EQ(MatchingStart(id, 16, 8192, 16, 0, 0, nullptr), 0);
        // Taken down in the reverse order of setup: stop, delete, then terminate.
        EXPECT_EQ(MatchingStop(id), 0);
        EXPECT_EQ(MatchingDelete(id), 0);
        EXPECT_EQ(MatchingTerm(), 0);
        EXPECT_EQ(MatchingTerm(), kErrorNotInitialised);
        EXPECT_EQ(MatchingInit(0x8000), 0);  // again after Term
    });
}

}  // namespace
