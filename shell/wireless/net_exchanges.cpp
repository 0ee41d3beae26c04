/*
 * Runs the exchanges that bring two or three consoles to the same options, session number, key
 * records and scores before play. Player 0 is the host; `count` is the number of entrants, so 2
 * means three consoles. Data either goes from the host to the entrants or travels around the ring
 * in two passes, and receivers acknowledge what they accept. Blocks carry neither kind nor length,
 * so all consoles must run the same steps in the same order with the same sizes. Session state
 * lives in NetLobbyState, the records in the option menu.
 */
#include "shell/wireless/net_exchanges.h"

#include <cstring>
#include <vector>

#include "console/kernel/kernel.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/controller.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_blocks.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_matching.h"

namespace {

CSystemData& system_data() {
    static SystemDataRef ref;
    return *ref;
}

int32_t local_player() { return system_data().localPlayer; }

// The host's neighbours in the ring: with two consoles the host's next
// player is 1 and the entrant's previous one is 0, and there is no other.
void neighbours(int32_t count, int32_t* prev, int32_t* next) {
    // With three consoles everyone has two neighbours. Below that, -1 marks the missing side, and
    // ring_pass skips the half that would use it.
    if (count >= 2) {
        *prev = net_prev_player();
        *next = net_next_player();
        return;
    }
    const bool host = local_player() == 0;
    *prev = host ? -1 : 0;
    *next = host ? 1 : -1;
}

// One item to every other console around the ring (two passes). `take` checks
// and keeps an item received from a player; an item it refuses fails the
// exchange without an acknowledgement.
template <typename Take>
int32_t ring_pass(const void* own, int32_t n, int32_t to, int32_t from, Take take) {
    // All consoles send before they receive. That does not lock the ring, because net_send_block
    // returns once the connection has taken the bytes, without waiting for an acknowledgement.
    std::vector<uint8_t> item(static_cast<size_t>(n));
    if (to >= 0 && !net_send_block(own, n, to)) return 0;
    if (from >= 0) {
        if (!net_recv_block(item.data(), n, from)) return 0;
        if (!take(from, item.data())) return 0;
        // The sender's acknowledgement goes out before this console waits for its own; if everyone
        // waited first, none would ever be sent.
        if (!net_send_ack(from)) return 0;
    }
    if (to >= 0) {
        uint16_t ack = 0;
        if (!net_recv_ack(to, &ack) || ack != kNetAck) return 0;
    }
    return 1;
}

template <typename Take>
int32_t ring_exchange(const void* own, int32_t n, int32_t count, Take take, uint32_t pause_us = 0) {
    int32_t prev = -1, next = -1;
    neighbours(count, &prev, &next);
    // The first pass goes to the next player, the second to the previous one. With three consoles
    // each then holds both other items; with two, the host only sends in the first pass and only
    // receives in the second.
    if (!ring_pass(own, n, next, prev, take)) return 0;
    if (pause_us != 0) console::DelayThread(pause_us);
    return ring_pass(own, n, prev, next, take);
}

bool session_number_valid(uint16_t v) { return v >= kNetSessionNumberFirst && v <= kNetSessionNumberLast; }

}  // namespace

// An acknowledgement is an ordinary checksummed block: 2 checksum bytes and 2 value bytes, 4 on
// the wire.
int32_t net_send_ack(int32_t player) {
    const uint16_t ack = kNetAck;
    return net_send_block(&ack, 2, player);
}

// Accepts any value that arrives whole and leaves the comparison with kNetAck to the caller; on
// failure `value` is untouched.
int32_t net_recv_ack(int32_t player, uint16_t* value) {
    uint16_t v = 0;
    if (!net_recv_block(&v, 2, player)) return 0;
    *value = v;
    return 1;
}

// Both entrants are served before the first acknowledgement is awaited. A return of 1 means only
// that the awaited answers arrived; whether they were kNetAck is told by `all_acked`, which stays
// unwritten if player 1's answer never comes.
int32_t net_host_send_to_entrants(const void* data, int32_t n, int32_t count, bool* all_acked) {
    if (!net_send_block(data, n, 1)) return 0;
    if (count >= 2 && !net_send_block(data, n, 2)) return 0;
    uint16_t ack = 0;
    if (!net_recv_ack(1, &ack)) return 0;
    *all_acked = ack == kNetAck;
    if (ack == kNetAck && count >= 2) {
        if (!net_recv_ack(2, &ack)) return 0;
        *all_acked = ack == kNetAck;
    }
    return 1;
}

void net_lobby_prepare_options() {
    create_option_menu();
    if (COptionMenu* menu = get_option_menu()) {
        menu->LoadOptions2();
        menu->Snapshot();
        menu->LoadUnlocks();
    }
}

SHELL_REPLACEABLE int32_t net_exchange_options(int32_t count, int32_t* flag) {
    COptionMenu* menu = get_option_menu();
    // Without a menu nothing is sent and `flag` keeps its value, yet the result counts as success.
    if (menu == nullptr) return 1;
    const int32_t local = local_player();
    const bool host = local == 0;
    menu->SetPlayer(local);

    // The packed settings, host to entrants.
    const int32_t pack_size = menu->PackSize();
    if (host) {
        bool acked = false;
        if (!net_host_send_to_entrants(menu->Pack(), pack_size, count, &acked)) return 0;
    } else {
        // A negative size gives an empty vector here, and net_recv_block then refuses the negative
        // length.
        std::vector<uint8_t> pack(static_cast<size_t>(pack_size > 0 ? pack_size : 0));
        if (!net_recv_block(pack.data(), pack_size, 0)) return 0;
        if (!menu->UnpackPeer(pack.data(), pack_size)) return 0;
        if (!net_send_ack(0)) return 0;
    }
    menu->Unpack();

    // The option table, host to entrants.
    const int32_t options_size = menu->OptionsSize();
    if (host) {
        bool acked = false;
        if (!net_host_send_to_entrants(menu->LoadOptions(), options_size, count, &acked)) return 0;
        // The host steps back only when the entrants have acknowledged the table; an entrant does
        // so after sending its own acknowledgement.
        if (acked) option32_step_back();
    } else {
        std::vector<uint8_t> options(static_cast<size_t>(options_size > 0 ? options_size : 0));
        if (!net_recv_block(options.data(), options_size, 0)) return 0;
        if (!menu->StorePeerOptions(options.data(), options_size)) return 0;
        if (!net_send_ack(0)) return 0;
        option32_step_back();
    }

    // The sharing choice and the unlock data, host to entrants.
    const int32_t unlock_length = menu->UnlockLength();
    int32_t value = 0;
    if (host) {
        // Only the host's `flag` is an input; an entrant's is overwritten with the host's choice
        // at the end, and any value but 1 becomes 0.
        value = *flag;
        std::vector<uint8_t> unlocks(static_cast<size_t>(unlock_length > 0 ? unlock_length : 0));
        // Without unlock data the block goes out as zeros, so the entrants still receive the
        // length they wait for.
        if (menu->UnlockData() != nullptr && !unlocks.empty())
            std::memcpy(unlocks.data(), menu->UnlockData(), unlocks.size());
        if (!net_send_block(&value, 4, 1)) return 0;
        if (count >= 2 && !net_send_block(&value, 4, 2)) return 0;
        if (!net_send_block(unlocks.data(), unlock_length, 1)) return 0;
        if (count >= 2 && !net_send_block(unlocks.data(), unlock_length, 2)) return 0;
        uint16_t ack = 0;
        if (!net_recv_ack(1, &ack) || ack != kNetAck) return 0;
        if (count >= 2 && (!net_recv_ack(2, &ack) || ack != kNetAck)) return 0;
    } else {
        std::vector<uint8_t> unlocks(static_cast<size_t>(unlock_length > 0 ? unlock_length : 0));
        if (!net_recv_block(&value, 4, 0)) return 0;
        // Read even when the choice is not 1, because the host always sends it; left in the
        // buffer, it would be taken for the start of the next block.
        if (!net_recv_block(unlocks.data(), unlock_length, 0)) return 0;
        // A refused commit sends no acknowledgement, so the host's wait runs out and its exchange
        // fails too.
        if (value == 1 && !menu->CommitPeerUnlocks(unlocks.data(), unlock_length)) return 0;
        if (!net_send_ack(0)) return 0;
    }
    if (value == 1) {
        *flag = 1;
        // The host commits only after every entrant has acknowledged; the entrants committed
        // above, before they answered.
        if (host) menu->CommitUnlocks();
    } else {
        *flag = 0;
        menu->ClearUnlocks();
    }
    return 1;
}

int32_t net_exchange_settings(int32_t count) {
    NetLobbyState& L = net_lobby();
    const int32_t local = local_player();
    const bool host = local == 0;

    // The flag bytes, around the ring.
    const uint8_t own_flag = static_cast<uint8_t>(system_data().gameSharing & 0xFF);
    // The shared flag becomes 1 as soon as one console's byte is 1, this one's included. Nothing
    // in this exchange sets it back to 0.
    if (own_flag == 1) L.shared_flag = 1;
    auto take_flag = [&L](int32_t, const uint8_t* item) {
        if (item[0] == 1) L.shared_flag = 1;
        return true;
    };
    if (!ring_exchange(&own_flag, 1, count, take_flag, kNetFlagPassPauseUs)) return 0;

    // The session number, host to entrants.
    if (host) {
        bool acked = false;
        if (!net_host_send_to_entrants(&L.session_number, 2, count, &acked)) return 0;
    } else {
        uint16_t number = 0;
        if (!net_recv_block(&number, 2, 0)) return 0;
        // An out-of-range number is dropped before it is stored and is not acknowledged, so both
        // sides fail.
        if (!session_number_valid(number)) return 0;
        L.session_number = number;
        if (!net_send_ack(0)) return 0;
    }
    L.received_session_number = L.session_number;

    COptionMenu* menu = get_option_menu();
    if (menu == nullptr) return 0;

    // The key records, around the ring: each console's own is player 0's of
    // its store, kept as the local player's.
    const int32_t key_size = menu->KeyRecordSize();
    void* own_keys = menu->KeyRecord(local);
    const void* first_keys = menu->KeyRecord(0);
    if (own_keys == nullptr || first_keys == nullptr || key_size <= 0) return 0;
    // This has to come before the ring pass, which puts the host's record into slot 0 of an
    // entrant. On player 2, record 0 is copied to record 2 first and only then replaced. On the
    // host both pointers are equal and no copy is needed.
    if (own_keys != first_keys) std::memcpy(own_keys, first_keys, static_cast<size_t>(key_size));
    auto take_keys = [menu, key_size](int32_t p, const uint8_t* item) {
        void* record = menu->KeyRecord(p);
        // Checked before the copy, so a refused record leaves the stored one as it was and ends
        // the exchange unacknowledged.
        if (record == nullptr || !menu->KeyRecordValid(item)) return false;
        std::memcpy(record, item, static_cast<size_t>(key_size));
        return true;
    };
    if (!ring_exchange(own_keys, key_size, count, take_keys)) return 0;
    menu->ApplyKeyRecord(0);
    menu->ApplyKeyRecord(1);
    if (count >= 2) menu->ApplyKeyRecord(2);
    {
        // Mode 1 needs both display mode 2 and stick option 1 of the local player; every other
        // combination gives 0.
        const int32_t mode = system_data().GetDisplayMode() == 2 && settings_stick_option(local) == 1 ? 1 : 0;
        key_config_select_directions(mode);
    }

    // The score records, around the ring.
    const int32_t score_size = menu->ScoreRecordSize();
    menu->LoadScoreRecord(local);
    const void* own_scores = menu->ScoreRecordBuffer(local);
    // Missing scores do not fail the exchange: the settings above are already agreed, so it ends
    // here with success.
    if (own_scores == nullptr || score_size <= 0) return 1;
    auto take_scores = [menu, score_size](int32_t p, const uint8_t* item) {
        if (!menu->ScoreRecordValid(item)) return false;
        menu->LoadScoreRecord(p);
        void* record = menu->ScoreRecordBuffer(p);
        if (record == nullptr) return false;
        std::memcpy(record, item, static_cast<size_t>(score_size));
        return true;
    };
    if (!ring_exchange(own_scores, score_size, count, take_scores)) return 0;
    // Merging waits until every record has arrived, so a broken pass neither merges nor stores
    // anything. The store comes last and takes in all the merges at once.
    menu->MergeScores(0);
    menu->MergeScores(1);
    if (count >= 2) menu->MergeScores(2);
    menu->StoreScores();
    return 1;
}

uint16_t net_next_session_number() {
    NetLobbyState& L = net_lobby();
    const uint16_t n = L.session_number;
    // Counts up by one and wraps from kNetSessionNumberLast to kNetSessionNumberFirst; a number
    // outside the range also restarts at the first. The number reported by net_session_number
    // changes only with the next settings exchange.
    L.session_number = session_number_valid(n) && n != kNetSessionNumberLast ? static_cast<uint16_t>(n + 1)
                                                                             : kNetSessionNumberFirst;
    return L.session_number;
}

uint16_t net_session_number() { return net_lobby().received_session_number; }

int32_t net_shared_flag() {
    SystemDataRef sd;
    // The flag gathered in the exchange counts only in play mode 1; in other modes the answer is 0
    // whatever was stored.
    return sd->playMode == 1 ? net_lobby().shared_flag : 0;
}
