// Matching in the lobby against what other consoles send: this console in
// the lobby as host or entrant (the first byte: bit 0 the role, bit 1 a game
// of three), two scripted consoles on the air, then operations of two bytes
// each and their data:
//   0  a matching event reaches the handler as the platform hands it over:
//      event (low nibble of the next byte), sender (high nibble: console A,
//      B, or one the air does not know), a length byte and that much data
//      (the hellos, start messages and game groups)
//   1  a scripted console selects this one (a request, or the host's
//      acceptance), with a length byte and data
//   2  a scripted console cancels (a withdrawal, or the host's start message
//      or refusal), with a length byte and data
//   3  the local player's step: ask to join or accept the n-th; 4 refuse or
//      cancel; 5 the host starts the game, the entrant takes its assignment;
//      6 the host drops everyone, the entrant checks its hosts' time-outs;
//      7 time passes ((the byte mod 64 + 1) x 20 ms, at most 40 s in all),
//      the lobby's questions are asked.
// After every operation the member lists are whole (linked from head to
// tail, in-use entries only, at most the pool), the request and the
// acceptance are members of the found list, every nickname is terminated,
// and the player number and count the entrant took lie within the game.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/net/net_testhooks.h"
#include "fuzz/support/console_session.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_adhoc.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_matching.h"
#include "testing/fake_game/fake_game.h"
#include "fuzz/support/require.h"

namespace {

using console::test::NetMac;
using console::test::ScriptedPeer;

const NetMac kLocal = {0x02, 0x00, 0x00, 0x00, 0x00, 0x21};
const NetMac kConsoles[3] = {{0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C},
                             {0x02, 0x00, 0x00, 0x00, 0x00, 0x33},
                             {0x02, 0x00, 0x00, 0x00, 0x00, 0x77}};  // never on the air
constexpr int kMaxOperations = 64;
// The console time the operations may take (the run's own limit is 60 s).
constexpr uint64_t kTimeBudgetUs = 40000000;

// The bytes still to read of the input.
struct Reader {
    const uint8_t* p;
    size_t left;
    uint8_t byte() {
        if (left == 0) return 0;
        --left;
        return *p++;
    }
    std::vector<uint8_t> bytes() {
        const size_t n = std::min<size_t>(byte(), left);
        std::vector<uint8_t> v(p, p + n);
        p += n, left -= n;
        return v;
    }
};

bool terminated(const char* text) { return text == nullptr || strnlen(text, kNetNicknameLength) < kNetNicknameLength; }

// A member list walked from its head: true when it reaches the tail over
// in-use entries within the pool, with `member` among them when given.
bool list_whole(const NetMemberList& list, const NetMember* member, bool* found) {
    int steps = 0;
    int prev = NetMemberList::kHead;
    for (int i = list.entries[NetMemberList::kHead].next; i != NetMemberList::kTail; i = list.entries[i].next) {
        if (i < 0 || i >= kNetMemberPool || ++steps > kNetMemberPool) return false;
        const NetMemberList::Entry& e = list.entries[i];
        if (!e.in_use || e.prev != prev || !terminated(e.member.nickname)) return false;
        if (&e.member == member) *found = true;
        prev = i;
    }
    return list.entries[NetMemberList::kTail].prev == prev;
}

void check_lobby() {
    const NetLobbyState& L = net_lobby();
    bool pending_found = L.pending == nullptr, accepted_found = L.accepted == nullptr, unused = false;
    require(list_whole(L.found, L.pending, &pending_found), "the found list is broken");
    require(list_whole(L.found, L.accepted, &accepted_found), "the found list is broken");
    require(list_whole(L.joined, nullptr, &unused), "the joined list is broken");
    require(pending_found, "the request is no member of the found list");
    require(accepted_found, "the acceptance is no member of the found list");
    require(terminated(L.local.nickname), "the local nickname is not terminated");
    require(L.local.value <= 2, "a player number above 2 was taken");
    require(L.assigned_count >= 0 && L.assigned_count <= 2, "a player count outside the game was taken");
    for (int n = 0; n < 4; ++n) {
        require(terminated(net_host_name(n)), "a host's name is not terminated");
        require(terminated(net_joined_name(n)), "an entrant's name is not terminated");
    }
    require(terminated(net_requester_name()), "the requester's name is not terminated");
}

void game_up() {
    fake_game::reset();
    game_interface_attach();
    SystemDataRef sd;
    sd->localPlayer = 0;
    sd->playMode = 0;
    sd->gameSharing = 0;
    for (int32_t& s : sd->playerState) s = 0;
}

void run(Reader in) {
    const uint8_t setup = in.byte();
    const bool entrant = (setup & 1) != 0;
    console::test::set_local_mac(kLocal);
    game_up();
    net_lobby().requested_players = (setup & 2) != 0 ? 3 : 2;
    require(net_lobby_init() == 1, "the network libraries did not start");
    net_set_lobby_role(entrant ? 1 : 0);
    require(net_lobby_open() == 1, "the lobby did not open");
    ScriptedPeer a(kConsoles[0], "ALPHA"), b(kConsoles[1], "BRAVO");
    ScriptedPeer* peers[2] = {&a, &b};
    for (ScriptedPeer* p : peers) {
        p->connect("KAS7A");
        p->matching_start(entrant ? 1 : 2);
    }
    console::DelayThread(1500000);
    check_lobby();
    const uint64_t end = console::now_us() + kTimeBudgetUs;
    for (int op = 0; op < kMaxOperations && in.left > 0 && console::now_us() < end; ++op) {
        const uint8_t kind = in.byte() % 8, arg = in.byte();
        const int32_t n = arg % 4;
        switch (kind) {
            case 0: {
                const NetMac& from = kConsoles[(arg >> 4) % 3];
                const std::vector<uint8_t> d = in.bytes();
                const int event = arg & 0x0F;
                const void* p = d.empty() ? nullptr : d.data();
                if (entrant) net_entrant_matching_event(net_lobby().matching_id, event, from.data(), int(d.size()), p);
                else net_host_matching_event(net_lobby().matching_id, event, from.data(), int(d.size()), p);
                break;
            }
            case 1: peers[arg & 1]->select(kLocal, in.bytes()); break;
            case 2: peers[arg & 1]->cancel(kLocal, in.bytes()); break;
            case 3: entrant ? net_request_join(n) : net_host_accept(n); break;
            case 4: entrant ? net_cancel_join() : net_host_refuse(n); break;
            case 5:
                if (entrant) net_take_assignment();
                else net_host_start_game();
                break;
            case 6:
                if (entrant) net_check_hosts();
                else net_drop_everyone_all();
                break;
            default:
                console::DelayThread(20000u * (arg % 64 + 1));
                net_take_member_change();
                net_take_left_member();
                net_request_state();
                break;
        }
        console::DelayThread(20000);
        check_lobby();
    }
    net_lobby_close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_in_console([&] { run(Reader{data, size}); });
    return 0;
}
