// What the exchange fuzz targets of the modules share: the blocks of the
// exchanges before a wireless game as an entrant receives them, in the
// exchanges' order and through the same checks: the packed settings
// (UnpackPeer, then Unpack), the option table (StorePeerOptions and the option
// adjustment), the sharing choice and the unlock bytes (CommitPeerUnlocks),
// then from each other console its key record (KeyRecordValid, applied) and
// its score record (ScoreRecordValid, merged and stored). A refused block ends
// the exchange and must leave the settings store and the system data as they
// were; after each block taken the module's own range check runs.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "shell/graphics/option_menu.h"
#include "shell/platform/controller.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/archive.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_exchanges.h"
#include "shell/wireless/net_hooks.h"

namespace fuzz {

// The blocks of the input, each at its length.
struct Blocks {
    const uint8_t* p;
    size_t left;
    std::vector<uint8_t> next(int32_t n) {
        std::vector<uint8_t> b(static_cast<size_t>(std::max(n, 0)), 0);
        const size_t take = std::min(b.size(), left);
        std::copy_n(p, take, b.begin());
        p += take, left -= take;
        return b;
    }
};

// What a refused block must leave as it was.
struct Kept {
    std::vector<uint8_t> store, stream;
    static Kept now() {
        SystemDataRef sd;
        CArchive a;
        a.WriteObject(*sd);
        return {std::vector<uint8_t>(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize), a.Buffer()};
    }
    bool operator==(const Kept&) const = default;
};

// The entrant's side; false where a block is refused.
inline bool exchange_receive(COptionMenu* menu, Blocks& in, int32_t players, void (*settings_in_range)(),
                             void (*require)(bool, const char*)) {
    const std::vector<uint8_t> pack = in.next(menu->PackSize());
    Kept before = Kept::now();
    if (!menu->UnpackPeer(pack.data(), menu->PackSize())) {
        require(Kept::now() == before, "refused packed settings changed the stored data");
        return false;
    }
    menu->Unpack();
    settings_in_range();

    const std::vector<uint8_t> options = in.next(menu->OptionsSize());
    before = Kept::now();
    if (!menu->StorePeerOptions(options.data(), menu->OptionsSize())) {
        require(Kept::now() == before, "a refused option table changed the stored data");
        return false;
    }
    option32_step_back();
    settings_in_range();

    const std::vector<uint8_t> value = in.next(4);
    const std::vector<uint8_t> unlocks = in.next(menu->UnlockLength());
    if (value[0] == 1 && value[1] == 0 && value[2] == 0 && value[3] == 0) {
        before = Kept::now();
        if (!menu->CommitPeerUnlocks(unlocks.data(), menu->UnlockLength())) {
            require(Kept::now() == before, "refused unlocks changed the stored data");
            return false;
        }
    } else {
        menu->ClearUnlocks();
    }

    // The other consoles' key records, then their score records: player 0
    // first, then player 2 in a game of three.
    const int32_t others[2] = {0, 2};
    const int32_t key_size = menu->KeyRecordSize();
    require(key_size > 0 && menu->KeyRecord(1) != nullptr && menu->KeyRecord(0) != nullptr, "no key records");
    std::memcpy(menu->KeyRecord(1), menu->KeyRecord(0), static_cast<size_t>(key_size));
    for (int i = 0; i < players - 1; ++i) {
        const std::vector<uint8_t> keys = in.next(key_size);
        void* record = menu->KeyRecord(others[i]);
        if (record == nullptr || !menu->KeyRecordValid(keys.data())) return false;
        std::memcpy(record, keys.data(), keys.size());
    }
    for (int p = 0; p < players; ++p) menu->ApplyKeyRecord(p);
    key_config_select_directions(0);

    const int32_t score_size = menu->ScoreRecordSize();
    menu->LoadScoreRecord(1);
    if (menu->ScoreRecordBuffer(1) == nullptr || score_size <= 0) return true;
    for (int i = 0; i < players - 1; ++i) {
        const std::vector<uint8_t> scores = in.next(score_size);
        if (!menu->ScoreRecordValid(scores.data())) return false;
        menu->LoadScoreRecord(others[i]);
        void* record = menu->ScoreRecordBuffer(others[i]);
        if (record == nullptr) return false;
        std::memcpy(record, scores.data(), scores.size());
    }
    for (int p = 0; p < players; ++p) menu->MergeScores(p);
    menu->StoreScores();
    settings_in_range();
    return true;
}


}  // namespace fuzz
