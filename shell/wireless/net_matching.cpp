/*
 * Finds and joins the consoles of a game before play starts. Opening the lobby connects to its ad
 * hoc group and starts matching with a handler for the chosen role; that handler turns matching
 * events into changes of the found and joined lists and the local record, all held in net_lobby(),
 * which the lobby scene polls and acts on. The host accepts requests and sends each joined console
 * its player number as data on a cancel. Once numbers and MAC addresses are set on both sides,
 * each console connects to the game group and opens links to its neighbours in the ring of
 * players.
 */
#include "shell/wireless/net_matching.h"

#include <cstdio>
#include <cstring>

#include "console/kernel/clock.h"
#include "console/net/adhocctl.h"
#include "console/net/identity.h"
#include "console/net/matching.h"
#include "console/utility/sysparam.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_adhoc.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_peers.h"

namespace {

// Matching events.
constexpr int kEventHello = 1;
constexpr int kEventRequest = 2;
constexpr int kEventLeave = 3;
constexpr int kEventDeny = 4;
constexpr int kEventCancel = 5;
constexpr int kEventAccept = 6;
constexpr int kEventEstablished = 7;
constexpr int kEventTimeout = 8;
constexpr int kEventError = 9;
constexpr int kEventBye = 10;

// The refusal: a start message with player number 255 and the rest 0.
const uint8_t kRefusal[kNetStartMessageLength] = {255};

// The tick is returned signed so that an age, now minus stamp, compares directly with the signed
// timeouts.
int64_t now_tick() {
    uint64_t tick = 0;
    console::GetCurrentTick(&tick);
    return static_cast<int64_t>(tick);
}

bool same_mac(const uint8_t* a, const uint8_t* b) {
    char ta[console::net::kMacTextLength], tb[console::net::kMacTextLength];
    console::net::EtherNtostr(a, ta);
    console::net::EtherNtostr(b, tb);
    return std::strcmp(ta, tb) == 0;
}

// All zeros stands for an unknown address, such as player 2's entry in a game with one entrant.
bool mac_known(const uint8_t* mac) {
    for (int i = 0; i < kNetMacLength; ++i)
        if (mac[i] != 0) return true;
    return false;
}

// The result refers to the field in the system data itself, so net_take_assignment and
// net_host_start_game set the player number by assigning to it.
int32_t& local_player() {
    static SystemDataRef sd;
    return sd->localPlayer;
}

bool state_matches(const NetMember& m, int32_t state) { return state == -1 || m.state == state; }

// The n-th in-use entry for which `match` holds.
template <typename Match>
NetMember* nth_where(NetMemberList* list, int32_t n, Match match) {
    // n counts matching members only, oldest first. The pointer leads into the pool and is good
    // only until that entry is freed, after which the slot may hold another console.
    if (n < 0) return nullptr;
    // A freed entry has next set to -1, so the test for i >= 0 ends a walk whose entry was freed
    // under it instead of indexing with -1.
    for (int i = list->entries[NetMemberList::kHead].next; i != NetMemberList::kTail && i >= 0;
         i = list->entries[i].next) {
        NetMemberList::Entry& e = list->entries[i];
        if (!e.in_use || !match(e.member)) continue;
        if (n-- == 0) return &e.member;
    }
    return nullptr;
}

template <typename Match>
int32_t count_where(NetMemberList* list, Match match) {
    int32_t count = 0;
    for (int i = list->entries[NetMemberList::kHead].next; i != NetMemberList::kTail && i >= 0;
         i = list->entries[i].next)
        if (list->entries[i].in_use && match(list->entries[i].member)) ++count;
    return count;
}

// A MAC address is in a list at most once, because net_member_find_or_add looks here before it
// adds, so the first match is the only one.
NetMember* find_member(NetMemberList* list, const uint8_t* mac) {
    return nth_where(list, 0, [mac](const NetMember& m) { return same_mac(m.mac, mac); });
}

// max_players includes the host and the joined list does not: with max_players 3, one joined
// console leaves a place (1 < 2) and two fill the lobby.
bool below_limit() { return net_joined_count(-1) < net_lobby().max_players - 1; }

// Sends the refusal to the member and frees it from the found list.
void refuse_and_free(const uint8_t* mac_in) {
    // Callers pass the MAC stored in the entry that is to be freed. The event handler may clear
    // that entry while the cancel is under way, and the removal would then search for zeros.
    uint8_t mac[kNetMacLength];
    std::memcpy(mac, mac_in, kNetMacLength);
    net_matching_cancel_with_data(mac, kNetStartMessageLength, kRefusal);
    net_member_remove(&net_lobby().found, mac);
}

// The entrant's withdrawal of its request to this host.
void withdraw(NetMember* host) {
    NetLobbyState& L = net_lobby();
    // The request ends only if it went to this host. For another host the entry just goes back to
    // listed, and the local state stays as it was.
    if (L.pending == host) {
        L.pending = nullptr;
        L.local.state = kLocalIdle;
    }
    host->state = kMemberListed;
}

// A start message as the entrant keeps it: the player number and count of a
// valid message (1 or 2, the number not above the count), -1 for a refusal;
// anything else assigns nothing (0).
void take_start_message(const uint8_t* sender, const uint8_t* d) {
    NetLobbyState& L = net_lobby();
    // The signed cast turns the refusal's 255 into -1, which the else branch keeps. Number 2 with
    // count 1 also fails the test below, but is stored as 0.
    const int32_t value = static_cast<int8_t>(d[0]);
    const int32_t count = static_cast<int8_t>(d[1]);
    if (value >= 1 && value <= 2 && count >= 1 && count <= 2 && value <= count) {
        L.local.value = value;
        L.assigned_count = count;
        // The message does not carry the host's address: the sender is the host, so its MAC
        // becomes player 0's. Bytes 2 to 7 hold player 1's MAC and bytes 8 to 13 player 2's.
        std::memcpy(L.player_macs[0], sender, kNetMacLength);
        std::memcpy(L.player_macs[1], d + 2, kNetMacLength);
        std::memcpy(L.player_macs[2], d + 8, kNetMacLength);
    } else {
        L.local.value = value < 0 ? value : 0;
    }
}

}  // namespace

NetLobbyState& net_lobby() {
    static NetLobbyState state;
    return state;
}

// Stop matching before calling this: it clears matching_ready, and net_matching_stop then returns
// without shutting the library down.
void net_lobby_reset() { net_lobby() = NetLobbyState{}; }

// ---- Matching ----------------------------------------------------------------------

int32_t net_matching_init() {
    NetLobbyState& L = net_lobby();
    // A repeated call succeeds without starting the library twice. The flag also gates selecting,
    // cancelling and stopping, so it is set only once the library is up.
    if (L.matching_ready) return 1;
    if (console::net::MatchingInit(0x8000) < 0) return 0;
    L.matching_ready = 1;
    return 1;
}

int32_t net_matching_start(int32_t role, int32_t max_players) {
    using namespace console::net;
    NetLobbyState& L = net_lobby();
    int mode;
    MatchingHandler handler;
    if (role == 0) {
        mode = kMatchingHost;
        handler = net_host_matching_event;
    } else if (role == 1) {
        mode = kMatchingEntrant;
        handler = net_entrant_matching_event;
    } else {
        return 0;
    }
    const int id = MatchingCreate(mode, 16, 1, 2048, 1000000, 500000, 5, 400000, handler);
    if (id <= 0) return 0;
    L.matching_id = id;
    // The lists are emptied before MatchingStart because events can arrive from then on; a later
    // reset would throw away consoles already seen.
    net_member_lists_reset();
    // When the start fails, matching_id keeps the created id, so net_matching_stop can still
    // delete it.
    if (MatchingStart(id, 16, 8192, 16, 0, 0, nullptr) < 0) return 0;
    L.max_players = max_players;
    return 1;
}

void net_matching_select(const uint8_t* mac) {
    const NetLobbyState& L = net_lobby();
    // The entrant uses this to ask a host for a place; the host answers with the variant below,
    // which adds the game group's name. Without a running library the call is dropped silently.
    if (L.matching_ready) console::net::MatchingSelectTarget(L.matching_id, mac, 0, nullptr);
}

void net_matching_select_with_data(const uint8_t* mac, int32_t n, const void* data) {
    const NetLobbyState& L = net_lobby();
    if (L.matching_ready) console::net::MatchingSelectTarget(L.matching_id, mac, n, data);
}

void net_matching_cancel(const uint8_t* mac) {
    const NetLobbyState& L = net_lobby();
    if (L.matching_ready) console::net::MatchingCancelTarget(L.matching_id, mac);
}

void net_matching_cancel_with_data(const uint8_t* mac, int32_t n, const void* data) {
    const NetLobbyState& L = net_lobby();
    // Both the start message and the refusal travel as the data of a cancel; the entrant reads
    // them in its leave event.
    if (L.matching_ready) console::net::MatchingCancelTargetWithOpt(L.matching_id, mac, n, data);
}

void net_matching_stop() {
    using namespace console::net;
    NetLobbyState& L = net_lobby();
    // A second stop does nothing. The lists are left alone here and emptied when matching next
    // starts.
    if (!L.matching_ready) return;
    MatchingStop(L.matching_id);
    MatchingDelete(L.matching_id);
    MatchingTerm();
    L.matching_id = -1;
    L.matching_ready = 0;
}

// ---- Lists and lookups ---------------------------------------------------------------

void net_member_lists_reset() {
    NetLobbyState& L = net_lobby();
    L.found.clear();
    L.joined.clear();
    console::net::GetLocalEtherAddr(L.local.mac);
    std::memset(L.local.nickname, 0, sizeof L.local.nickname);
    console::UtilityGetSystemParamString(console::kParamNickname, L.local.nickname, kNetNicknameLength);
    // A nickname that fills the whole buffer still ends in a zero.
    L.local.nickname[kNetNicknameLength - 1] = '\0';
    // An assignment left from an earlier lobby would otherwise make net_take_assignment report
    // success at once.
    L.local.value = 0;
    L.local.state = kLocalIdle;
    // Both pointers lead into the found list's pool, whose entries were just cleared.
    L.pending = nullptr;
    L.accepted = nullptr;
}

NetMember* net_member_find_or_add(NetMemberList* list, const uint8_t* mac) {
    if (NetMember* m = find_member(list, mac)) return m;
    char nickname[kNetNicknameLength] = {};
    // The name is looked up before a slot is taken, so a failure leaves the list unchanged. The
    // result is null then, as it is when all 16 slots are in use, and the event handlers drop the
    // event.
    if (console::net::AdhocctlGetNameByAddr(mac, nickname) < 0) return nullptr;
    nickname[kNetNicknameLength - 1] = '\0';
    for (int i = 0; i < kNetMemberPool; ++i) {
        NetMemberList::Entry& e = list->entries[i];
        if (e.in_use) continue;
        e.in_use = true;
        e.member = NetMember{};
        std::memcpy(e.member.mac, mac, kNetMacLength);
        std::memcpy(e.member.nickname, nickname, kNetNicknameLength);
        e.member.value = -1;
        e.member.state = kMemberListed;
        // The new entry is linked in just before the tail, which keeps the list in order of
        // arrival. In an empty list last is the head sentinel, so the same four assignments serve
        // the first member too.
        const int last = list->entries[NetMemberList::kTail].prev;
        e.prev = last;
        e.next = NetMemberList::kTail;
        list->entries[last].next = i;
        list->entries[NetMemberList::kTail].prev = i;
        return &e.member;
    }
    return nullptr;
}

// Returns the member's position before the removal, counted from 0, or -1 when the MAC is not in
// the list. Removing the second of three gives 1.
int32_t net_member_remove(NetMemberList* list, const uint8_t* mac) {
    int32_t position = 0;
    for (int i = list->entries[NetMemberList::kHead].next; i != NetMemberList::kTail && i >= 0;
         i = list->entries[i].next, ++position) {
        NetMemberList::Entry& e = list->entries[i];
        if (!e.in_use || !same_mac(e.member.mac, mac)) continue;
        // The sentinels guarantee a neighbour on both sides, so the first and last members need no
        // special case.
        list->entries[e.prev].next = e.next;
        list->entries[e.next].prev = e.prev;
        // A freed entry is no longer the request or the acceptance: its slot
        // may be taken by another console next.
        NetLobbyState& L = net_lobby();
        if (L.pending == &e.member) L.pending = nullptr;
        if (L.accepted == &e.member) L.accepted = nullptr;
        e = NetMemberList::Entry{};
        return position;
    }
    return -1;
}

// With state -1 every member counts, otherwise only those in that state. If the states are listed,
// asked, listed, then n = 1 with kMemberListed gives the third entry, and the numbering shifts
// when an earlier member changes state.
NetMember* net_found_at(int32_t n, int32_t state) {
    return nth_where(&net_lobby().found, n, [state](const NetMember& m) { return state_matches(m, state); });
}

// The order here settles the player numbers: position 0 becomes player 1 and position 1 player 2.
NetMember* net_joined_at(int32_t n, int32_t state) {
    return nth_where(&net_lobby().joined, n, [state](const NetMember& m) { return state_matches(m, state); });
}

int32_t net_found_count(int32_t state) {
    return count_where(&net_lobby().found, [state](const NetMember& m) { return state_matches(m, state); });
}

int32_t net_joined_count(int32_t state) {
    return count_where(&net_lobby().joined, [state](const NetMember& m) { return state_matches(m, state); });
}

// The ring always has three places, 0 to 1 to 2 and back to 0, even with two consoles. The empty
// place is recognised by its unknown MAC in the functions below.
int32_t net_prev_player() {
    switch (local_player()) {
        case 0: return 2;
        case 1: return 0;
        case 2: return 1;
        default: return -1;
    }
}

int32_t net_next_player() {
    switch (local_player()) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 0;
        default: return -1;
    }
}

// Null means that there is no link to open on this side: the local number is outside 0 to 2, or
// that player's address is unknown. In a game of two the host gets null here, since player 2 is
// missing.
const uint8_t* net_prev_player_mac() {
    const int32_t p = net_prev_player();
    if (p < 0) return nullptr;
    const uint8_t* mac = net_lobby().player_macs[p];
    return mac_known(mac) ? mac : nullptr;
}

const uint8_t* net_next_player_mac() {
    const int32_t p = net_next_player();
    if (p < 0) return nullptr;
    const uint8_t* mac = net_lobby().player_macs[p];
    return mac_known(mac) ? mac : nullptr;
}

void net_game_group_name(const uint8_t* mac, char out[kNetGroupLength]) {
    char text[kNetGroupLength + 1];
    // The mask keeps the sum to two digits: first bytes 0x02, 0x80 and 0x90 add up to 0x112 and
    // give 12. A third digit would push the last one out of the buffer. The result is exactly
    // eight characters, copied without a terminator.
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", (mac[0] + mac[1] + mac[2]) & 0xFF, mac[3], mac[4], mac[5]);
    std::memcpy(out, text, kNetGroupLength);
}

void net_lobby_group_name(int32_t title_index, char out[kNetGroupLength]) {
    char text[kNetGroupLength] = {};
    // Index 5 gives KAS5A followed by three zero bytes. The buffer holds seven characters and the
    // terminator, so an index of up to three digits fits whole.
    std::snprintf(text, sizeof text, "KAS%dA", static_cast<int>(title_index));
    std::memset(out, 0, kNetGroupLength);
    std::memcpy(out, text, std::strlen(text));
}

// ---- Host side -------------------------------------------------------------------------

void net_host_matching_event(int, int event, const uint8_t* mac_in, int, const void*) {
    NetLobbyState& L = net_lobby();
    uint8_t mac[kNetMacLength];
    std::memcpy(mac, mac_in, kNetMacLength);
    // Any event lists its sender first, even a leave from a console not seen before; such an entry
    // is freed again at the end of its case.
    NetMember* e = net_member_find_or_add(&L.found, mac);
    if (e == nullptr) return;
    switch (event) {
        case kEventRequest:
            // A request is taken only from a listed console while a place is free. A console that
            // has already asked, or one that comes when the lobby is full, is cancelled and loses
            // its entry.
            if (below_limit() && L.local.state != kLocalFull && e->state == kMemberListed) {
                e->state = kMemberAsked;
            } else {
                net_matching_cancel(mac);
                net_member_remove(&L.found, mac);
            }
            break;
        case kEventLeave:
        case kEventTimeout:
        case kEventError:
        case kEventCancel:
        case kEventBye: {
            // The scene is told only when the first asking or the first accepted console goes, the
            // asking one being whose name net_requester_name gives. This must come before the
            // removals, which change who is first.
            if (e == net_found_at(0, kMemberAsked) || e == net_found_at(0, kMemberAccepted)) L.member_change = 1;
            if (e->state == kMemberAsked || e->state == kMemberAccepted) net_matching_cancel(mac);
            // This flag and the next are taken before anything is removed, because
            // net_member_remove wipes the entry and clears L.accepted.
            const bool joined = e->state == kMemberJoined;
            // The console this host was accepting (the acceptance ends with
            // its entry, freed below).
            const bool was_accepted = L.accepted == e;
            if (event == kEventLeave) {
                // Only a leave records the position for net_take_left_member; time-outs and errors
                // shorten the joined list without a report.
                if (joined) L.left_index = net_member_remove(&L.joined, mac);
            } else if (event == kEventTimeout || event == kEventError) {
                if (joined) net_member_remove(&L.joined, mac);
            } else if (event == kEventCancel) {
                if (was_accepted && L.local.state == kLocalAccepting) L.local.state = kLocalIdle;
                if (joined) net_member_remove(&L.joined, mac);
            } else {
                const NetMember* j = find_member(&L.joined, mac);
                // A console that was sent its start message stays joined after its bye, because
                // net_host_connect_game still counts it as a player.
                if (joined && j != nullptr && j->state != kMemberStartSent) net_member_remove(&L.joined, mac);
            }
            net_member_remove(&L.found, mac);
            // Only the pair the event concerns is reset: the host goes back to
            // idle when the console was the one it was accepting, or when it
            // was accepting nobody; a host accepting another console goes on
            // accepting it (and cannot take a second one meanwhile).
            if (below_limit() && (was_accepted || L.local.state != kLocalAccepting)) L.local.state = kLocalIdle;
            break;
        }
        case kEventEstablished: {
            e->state = kMemberJoined;
            if (NetMember* j = net_member_find_or_add(&L.joined, mac)) j->state = kMemberJoined;
            // Going back to idle lets the host accept the next request. When the last place is
            // taken the state becomes full, and further requests are turned away.
            L.local.state = below_limit() ? kLocalIdle : kLocalFull;
            // This is the same name that net_host_accept sent to the entrant, worked out from the
            // host's own MAC, so both sides later connect to the same group.
            net_game_group_name(L.local.mac, L.game_group);
            break;
        }
        default:
            break;
    }
}

void net_host_accept(int32_t n) {
    NetLobbyState& L = net_lobby();
    // One acceptance runs at a time: until it is established or ends, the state is not idle and
    // further calls do nothing.
    if (L.local.state != kLocalIdle) return;
    NetMember* e = net_found_at(n, kMemberAsked);
    if (e == nullptr) return;
    char group[kNetGroupLength];
    net_game_group_name(L.local.mac, group);
    // The entry and the local state are complete before the select goes out, since the handler may
    // see the other console's answer at any time after it.
    e->state = kMemberAccepted;
    e->timeout = L.request_timeout;
    e->stamp = now_tick();
    L.accepted = e;
    L.local.state = kLocalAccepting;
    net_matching_select_with_data(e->mac, kNetGroupLength, group);
}

void net_host_refuse(int32_t n) {
    NetMember* e = nth_where(&net_lobby().found, n, [](const NetMember& m) { return m.state != kMemberJoined; });
    if (e == nullptr) return;
    refuse_and_free(e->mac);
    // When the joined list is at its limit the state stays as it is, so turning a console away
    // does not reopen a full lobby.
    if (below_limit()) net_lobby().local.state = kLocalIdle;
}

void net_cancel_unjoined() {
    // One member at a time from the head: the handler may change the list
    // while a cancel is on its way.
    for (int guard = 0; guard <= kNetMemberPool; ++guard) {
        // Each pass frees the member it refuses, so index 0 is a new one each time. The guard
        // allows 17 passes for a pool of 16, which ends the loop even if consoles keep arriving.
        NetMember* e = nth_where(&net_lobby().found, 0, [](const NetMember& m) { return m.state != kMemberJoined; });
        if (e == nullptr) return;
        refuse_and_free(e->mac);
    }
}

void net_drop_everyone() {
    NetLobbyState& L = net_lobby();
    for (int guard = 0; guard <= kNetMemberPool; ++guard) {
        NetMember* e = net_found_at(0, kMemberJoined);
        if (e == nullptr) break;
        refuse_and_free(e->mac);
    }
    // The joined list needs its own pass, because a joined console may no longer have an entry in
    // the found list, for example after its bye.
    for (int guard = 0; guard <= kNetMemberPool; ++guard) {
        NetMember* j = net_joined_at(0, -1);
        if (j == nullptr) break;
        uint8_t mac[kNetMacLength];
        std::memcpy(mac, j->mac, kNetMacLength);
        net_matching_cancel_with_data(mac, kNetStartMessageLength, kRefusal);
        net_member_remove(&L.joined, mac);
    }
    L.local.state = kLocalIdle;
}

void net_host_send_start(int32_t i) {
    NetLobbyState& L = net_lobby();
    NetMember* entry = net_joined_at(i, -1);
    // With a single entrant the call for position 1 ends here, so net_host_start_game can ask for
    // both without checking.
    if (entry == nullptr) return;
    uint8_t message[kNetStartMessageLength] = {};
    // The host is player 0, so position 0 becomes player 1. Of two entrants, the second gets
    // number 2 and count 2; a lone entrant gets 1 and 1, with player 2's address left as zeros.
    message[0] = static_cast<uint8_t>(i + 1);
    message[1] = static_cast<uint8_t>(net_joined_count(-1));
    if (const NetMember* p1 = net_joined_at(0, -1)) std::memcpy(message + 2, p1->mac, kNetMacLength);
    if (const NetMember* p2 = net_joined_at(1, -1)) std::memcpy(message + 8, p2->mac, kNetMacLength);
    std::memcpy(L.player_macs[1], message + 2, kNetMacLength);
    std::memcpy(L.player_macs[2], message + 8, kNetMacLength);
    // The mark is set before the message goes out, so that a bye following it finds the console
    // already started and keeps it in the joined list.
    entry->state = kMemberStartSent;
    uint8_t mac[kNetMacLength];
    std::memcpy(mac, entry->mac, kNetMacLength);
    net_matching_cancel_with_data(mac, kNetStartMessageLength, message);
}

// ---- Entrant side --------------------------------------------------------------------

void net_entrant_matching_event(int, int event, const uint8_t* mac_in, int n, const void* data) {
    NetLobbyState& L = net_lobby();
    uint8_t mac[kNetMacLength];
    std::memcpy(mac, mac_in, kNetMacLength);
    NetMember* e = net_member_find_or_add(&L.found, mac);
    if (e == nullptr) return;
    // Only the host this console asked to join assigns its player number, the
    // players' MAC addresses and the game group: anyone else in the lobby
    // group could otherwise choose whom this console connects to.
    const bool from_pending = L.pending == e;
    const uint8_t* d = static_cast<const uint8_t*>(data);
    switch (event) {
        case kEventHello:
            // Each hello restarts the clock, so a host that falls silent for two seconds is
            // dropped by net_check_host_timeouts. For the host being asked, this also replaces the
            // longer request timeout.
            e->timeout = L.hello_timeout;
            e->stamp = now_tick();
            if (L.local.state == kLocalIdle && L.pending == nullptr) e->state = kMemberListed;
            break;
        case kEventLeave:
            if (from_pending) {
                // A leave from the chosen host without a message of the exact length means that it
                // left without starting a game, so no number is assigned.
                if (n == kNetStartMessageLength && d != nullptr) take_start_message(mac, d);
                else L.local.value = 0;
            }
            // With a valid number the state stays full and net_take_assignment picks the number
            // up. Without one the place is lost, and the console may ask again.
            if (L.local.value <= 0 && L.local.state == kLocalFull) withdraw(e);
            break;
        case kEventDeny:
            if (L.local.state == kLocalWaiting) withdraw(e);
            break;
        case kEventAccept:
            // The length must match exactly, as the name is a fixed block of eight bytes without a
            // terminator.
            if (from_pending && n == kNetGroupLength && d != nullptr) std::memcpy(L.game_group, d, kNetGroupLength);
            break;
        case kEventEstablished:
            if (L.local.state == kLocalWaiting && from_pending) L.local.state = kLocalFull;
            break;
        case kEventTimeout:
        case kEventError:
        case kEventBye:
            if (from_pending) {
                // Going back to idle is how the scene learns of the loss: net_request_state then
                // gives -1.
                L.pending = nullptr;
                L.local.state = kLocalIdle;
            }
            net_member_remove(&L.found, mac);
            break;
        default:
            break;
    }
}

void net_entrant_request(int32_t n) {
    NetLobbyState& L = net_lobby();
    // Only one request can be open at a time, which lets the handler tell the chosen host from the
    // others by a single pointer.
    if (L.local.state != kLocalIdle || L.pending != nullptr) return;
    NetMember* e = net_found_at(n, kMemberListed);
    if (e == nullptr) return;
    L.local.state = kLocalWaiting;
    e->timeout = L.request_timeout;
    e->stamp = now_tick();
    // The pending host is recorded before the select is sent, because the handler takes an accept
    // or a start message only from that host.
    L.pending = e;
    uint8_t mac[kNetMacLength];
    std::memcpy(mac, e->mac, kNetMacLength);
    net_matching_select(mac);
}

// Returns 1 only when the host this console asked has timed out; other silent hosts are removed
// and the result is 0.
int32_t net_check_host_timeouts() {
    NetLobbyState& L = net_lobby();
    const int64_t now = now_tick();
    for (int guard = 0; guard <= kNetMemberPool; ++guard) {
        NetMember* e = nth_where(&L.found, 0, [now](const NetMember& m) {
            // Joined members and those with timeout 0 never expire. With a stamp of 5000000 and a
            // timeout of 2000000, a host is still kept at 7000000 and goes at 7000001.
            return m.state != kMemberJoined && m.timeout != 0 && now - m.stamp > m.timeout;
        });
        if (e == nullptr) return 0;
        // The pending host keeps its list entry, so without this it would be found expired again
        // at the next call. Its next hello sets a new timeout.
        e->timeout = 0;
        if (e == L.pending) {
            if (L.local.state == kLocalWaiting || L.local.state == kLocalFull) net_cancel_join();
            L.pending = nullptr;
            L.local.state = kLocalIdle;
            return 1;
        }
        uint8_t mac[kNetMacLength];
        std::memcpy(mac, e->mac, kNetMacLength);
        net_member_remove(&L.found, mac);
    }
    return 0;
}

// ---- The lobby scene's operations -------------------------------------------------

int32_t net_lobby_init() { return net_init(); }

void net_set_lobby_role(int32_t role) {
    if (role == 0 || role == 1) net_lobby().lobby_role = role;
}

int32_t net_lobby_open() {
    NetLobbyState& L = net_lobby();
    {
        SystemDataRef sd;
        net_lobby_group_name(sd->GetTitleIndex(), L.lobby_group);
    }
    // The stored name may use all eight bytes, so the copy has a ninth that keeps it terminated.
    char group[kNetGroupLength + 1] = {};
    std::memcpy(group, L.lobby_group, kNetGroupLength);
    if (!net_adhocctl_connect(group)) return 0;
    // A matching library that does not start is a failed lobby, not an
    // empty one.
    if (!net_matching_init()) return 0;
    net_member_lists_reset();
    if (!net_matching_start(L.lobby_role, L.requested_players)) return 0;
    return 1;
}

void net_lobby_close() {
    // Matching is shut down first, while the group it works in is still connected.
    net_matching_stop();
    net_adhocctl_disconnect();
}

int32_t net_lobby_max_players() { return net_lobby().requested_players; }

const char* net_host_name(int32_t n) {
    const NetMember* e = net_found_at(n, kMemberListed);
    // The text lies in the member's own entry, so it should be used before that entry can be
    // freed.
    return e != nullptr ? e->nickname : nullptr;
}

void net_request_join(int32_t n) {
    if (net_found_at(n, kMemberListed) != nullptr) net_entrant_request(n);
}

void net_cancel_join() {
    NetLobbyState& L = net_lobby();
    if (L.pending == nullptr) return;
    // The address is copied and the request cleared before the cancel goes out, so an event it
    // causes is no longer taken as coming from the pending host.
    uint8_t mac[kNetMacLength];
    std::memcpy(mac, L.pending->mac, kNetMacLength);
    L.pending = nullptr;
    L.local.state = kLocalIdle;
    net_matching_cancel(mac);
}

// 1 means the host has established the connection, 0 that the request is still open, and -1 that
// there is none, whether refused, cancelled or timed out.
int32_t net_request_state() {
    const int32_t s = net_lobby().local.state;
    return s == kLocalFull ? 1 : s == kLocalIdle ? -1 : 0;
}

int32_t net_check_hosts() { return net_check_host_timeouts(); }

int32_t net_take_assignment() {
    const NetLobbyState& L = net_lobby();
    // The number is checked before the state: a bye after the start message sets the state to
    // idle, yet the assignment still counts.
    if (L.local.value == 1 || L.local.value == 2) {
        local_player() = L.local.value;
        return 1;
    }
    return L.local.state == kLocalIdle ? -1 : 0;
}

const char* net_requester_name() {
    // This is the same entry that net_accept_request accepts, the oldest one still asking.
    const NetMember* e = net_found_at(0, kMemberAsked);
    return e != nullptr ? e->nickname : nullptr;
}

const char* net_joined_name(int32_t n) {
    const NetMember* e = net_joined_at(n, -1);
    return e != nullptr ? e->nickname : nullptr;
}

void net_accept_request() { net_host_accept(0); }
void net_refuse_request() { net_host_refuse(0); }
void net_cancel_unjoined_all() { net_cancel_unjoined(); }
void net_drop_everyone_all() { net_drop_everyone(); }

int32_t net_take_member_change() {
    NetLobbyState& L = net_lobby();
    if (!L.member_change) return 0;
    // Reading clears the flag, so several changes between two polls are reported as one.
    L.member_change = 0;
    return 1;
}

int32_t net_take_left_member() {
    NetLobbyState& L = net_lobby();
    const int32_t left = L.left_index;
    if (left < 0) return -1;
    L.left_index = -1;
    return left;
}

void net_host_start_game() {
    // The joined consoles get their numbers first, then everyone else is refused. The host's own
    // number must be set before net_host_connect_game, which finds its neighbours from it.
    net_host_send_start(0);
    net_host_send_start(1);
    net_cancel_unjoined();
    local_player() = 0;
}

int32_t net_host_connect_game() {
    NetLobbyState& L = net_lobby();
    char group[kNetGroupLength + 1] = {};
    std::memcpy(group, L.game_group, kNetGroupLength);
    if (!net_adhocctl_connect(group)) return 0;
    const int32_t count = net_joined_count(-1);
    net_session_init(count);
    // Link 0 leads to the next player and link 1 to the previous one, and a missing neighbour is
    // skipped. The host begins with player 1, while player 1 begins with the host.
    if (const uint8_t* next = net_next_player_mac())
        if (!net_connect_peer(0, next, net_next_player())) return 0;
    if (const uint8_t* prev = net_prev_player_mac())
        if (!net_connect_peer(1, prev, net_prev_player())) return 0;
    net_session_start();
    // The result is the number of entrants, 1 or 2, while 0 reports a failed connection.
    return count;
}

int32_t net_entrant_connect_game() {
    NetLobbyState& L = net_lobby();
    char group[kNetGroupLength + 1] = {};
    std::memcpy(group, L.game_group, kNetGroupLength);
    if (!net_adhocctl_connect(group)) return 0;
    // The count comes from the start message, so it agrees with the host's. net_take_assignment
    // must have stored the player number before this, or the neighbours below are wrong.
    const int32_t count = L.assigned_count;
    net_session_init(count);
    if (const uint8_t* prev = net_prev_player_mac())
        if (!net_connect_peer(1, prev, net_prev_player())) return 0;
    if (const uint8_t* next = net_next_player_mac())
        if (!net_connect_peer(0, next, net_next_player())) return 0;
    net_session_start();
    return count;
}
