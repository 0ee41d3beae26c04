// The lobby and matching block of wireless play: the consoles seen in the
// lobby (the found list) and the host's accepted entrants (the joined list),
// the local console's own record, the players' MAC addresses, the ad hoc
// control's flags, the group names, and the session bookkeeping the game's
// hooks and the lobby scene read (lobby state, game start, end and slot
// states, the session number).
//
// One static block (net_lobby()). The matching event thread and the ad hoc
// control thread change it while "user_main" polls it; console threads run one
// at a time, so single words need no lock.
#pragma once
#include <cstdint>

constexpr int kNetMacLength = 6;
constexpr int kNetNicknameLength = 128;
constexpr int kNetGroupLength = 8;
constexpr int kNetMemberPool = 16;
constexpr int kNetLobbyPlayers = 3;

// Member states. Found list: listed, asked to join (host), accepted and
// waiting (host), joined. Joined list: joined, start message sent. Local
// record: idle, host accepting, entrant waiting, host full or entrant joined.
constexpr int32_t kMemberListed = 1;
constexpr int32_t kMemberAccepted = 10;
constexpr int32_t kMemberAsked = 20;
constexpr int32_t kMemberJoined = 100;
constexpr int32_t kMemberStartSent = 101;
constexpr int32_t kLocalIdle = 1;
constexpr int32_t kLocalAccepting = 10;
constexpr int32_t kLocalWaiting = 20;
constexpr int32_t kLocalFull = 100;

// Lobby states: requested, result left, result taken (or the session failed).
constexpr int32_t kLobbyRequested = 10;
constexpr int32_t kLobbyResult = 100;
constexpr int32_t kLobbyTaken = 200;

// Bits of the ad hoc control's flags.
constexpr int32_t kCtlFlagError = 1 << 0;
constexpr int32_t kCtlFlagConnected = 1 << 1;
constexpr int32_t kCtlFlagDisconnected = 1 << 2;
constexpr int32_t kCtlFlagScanDone = 1 << 3;
constexpr int32_t kCtlFlagFifth = 1 << 4;

// One console seen in the lobby, or the local console.
struct NetMember {
    // -1 for a listed console; in the local record the player number the host
    // assigned (1 or 2, 0 none, negative refused).
    int32_t value = -1;
    uint8_t mac[kNetMacLength] = {};
    char nickname[kNetNicknameLength] = {};  // always zero-terminated
    int32_t state = 0;
    int64_t timeout = 0;  // microseconds; 0 is never checked
    int64_t stamp = 0;    // clock tick of the last event
};

// An ordered list (oldest first) of at most 16 members drawn from a fixed pool.
// Entries kNetMemberPool and kNetMemberPool + 1 are the head and tail
// sentinels.
struct NetMemberList {
    struct Entry {
        bool in_use = false;
        NetMember member;
        int prev = -1;
        int next = -1;
    };
    static constexpr int kHead = kNetMemberPool;
    static constexpr int kTail = kNetMemberPool + 1;
    Entry entries[kNetMemberPool + 2];

    NetMemberList() { clear(); }
    // Every entry free, the sentinels linked to each other.
    void clear() {
        for (Entry& e : entries) e = Entry{};
        entries[kHead].next = kTail;
        entries[kTail].prev = kHead;
    }
};

// The product record the ad hoc control is started for: type and 9-character
// code, padded to 16 bytes.
struct NetProduct {
    int32_t type;
    char code[9];
    uint8_t pad[3];
};
static_assert(sizeof(NetProduct) == 16);

struct NetLobbyState {
    // Matching.
    int32_t matching_id = -1;
    int32_t max_players = 16;
    int32_t assigned_count = 0;
    NetMember* pending = nullptr;   // entrant: the found entry asked to join
    NetMember* accepted = nullptr;  // host: the found entry accepted
    int32_t member_change = 0;
    int32_t left_index = -1;
    int32_t matching_ready = 0;
    int64_t request_timeout = 10000000;
    int64_t no_timeout = 0;
    int64_t hello_timeout = 2000000;
    NetProduct product = {0, {'U', 'L', 'U', 'S', '4', '7', '2', '0', '6'}, {}};
    NetProduct product_debug = {2, {'0', '0', '0', '0', '0', '0', '0', '0', '1'}, {}};
    // Ad hoc control.
    int32_t adhocctl_handler = -1;
    int32_t adhocctl_error = 0;
    int32_t adhocctl_flags = 0;
    // The lobby.
    int32_t lobby_role = 0;  // 0 host, 1 entrant
    int32_t requested_players = 0;
    char lobby_group[kNetGroupLength] = {};
    char game_group[kNetGroupLength] = {};
    NetMemberList found;
    NetMemberList joined;
    NetMember local;
    // Players 0 (host), 1 and 2; all zeros is unknown.
    uint8_t player_macs[kNetLobbyPlayers][kNetMacLength] = {};
    // Session bookkeeping.
    int32_t connect_role = 0;
    int32_t lobby_state = kLobbyTaken;
    int32_t lobby_result = 0;
    int32_t game_start = 0;
    uint16_t session_number = 0x1111;
    uint16_t received_session_number = 0;
    int32_t shared_flag = 0;
    int32_t end_state[kNetLobbyPlayers] = {0, 0, 0};
    int32_t slot_state[kNetLobbyPlayers] = {3, 3, 3};
    int32_t quit_player = -1;
    // net_take_quit asked the game to lock the pause-menu button.
    int32_t menu_lock_request = 0;
};

NetLobbyState& net_lobby();
