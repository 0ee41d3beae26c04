// MIRA2's blocks of the exchanges before a wireless game, as an entrant
// receives them, in the exchanges' order and through the same checks: the
// packed settings (UnpackPeer, then Unpack), the option table
// (StorePeerOptions and the option adjustment), the sharing choice and the
// unlock bytes (CommitPeerUnlocks), then from each other console its key
// record (KeyRecordValid, applied) and its score record (ScoreRecordValid,
// merged and stored); at the end the local settings are put back. The input:
// the first byte (bit 0: a game of three, this console player 1 between
// players 0 and 2), then the blocks back to back at their fixed lengths (a
// short input is padded with zeros). A refused block ends the exchange, as
// it fails the exchange, and changes neither the settings store nor the
// system data; the settings in force keep display mode, screen size and play
// mode within their ranges, and every key word and score table the module
// keeps stays one the game can take (button words 0-3, game key codes,
// digits 0-9 and initials of the entry row).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "games/mira2/shell/option_menu.h"
#include "games/mira2/shell/option_record.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/archive.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_exchanges.h"
#include "shell/wireless/net_hooks.h"

namespace {

void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "mira2_exchange_fuzz: %s\n", what);
        std::abort();
    }
}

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

void settings_in_range() {
    require(option_settings_in_range(settings_display_mode(), settings_screen_size(), settings_game_level()),
            "the settings in force left their ranges");
    const mira2::ModuleSettingsArea& a = mira2::module_area();
    for (int p = 0; p < kSettingsPlayers; ++p) {
        require(mira2::key_record_valid(a.settings.Player(p)), "a key record left its ranges");
        for (int32_t k : a.record.keys[p]) require(mira2::key_code_valid(k), "a key word is no game code");
    }
    require(a.record.options[0] < mira2::kGameLevels, "the level left its range");
    for (const auto& table : a.record.tables) require(mira2::score_table_valid(table), "a score table is damaged");
}

// The entrant's side; false where a block is refused.
bool receive(COptionMenu* menu, Blocks& in, int32_t players) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int32_t players = (data[0] & 1) != 0 ? 3 : 2;
    fuzz::run_in_console([&] {
        game_interface_attach();
        game_interface()->ResetAll();
        settings_apply_to_game();
        SystemDataRef sd;
        sd->localPlayer = 1;
        net_lobby_prepare_options();
        COptionMenu* menu = get_option_menu();
        require(menu != nullptr, "no option menu");
        menu->SetPlayer(1);
        Blocks in{data + 1, size - 1};
        receive(menu, in, players);
        net_restore_local_settings();
        settings_in_range();
        game_interface_detach();
    });
    return 0;
}
