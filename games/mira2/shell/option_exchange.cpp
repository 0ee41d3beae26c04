#include "games/mira2/shell/option_exchange.h"

#include <cstring>
#include <vector>

#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/shell/game_interface.h"
#include "games/mira2/shell/option_menu.h"
#include "games/mira2/shell/option_record.h"
#include "games/mira2/shell/session_flow.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/controller.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_blocks.h"
#include "shell/wireless/net_exchanges.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"

namespace mira2 {
namespace {

constexpr int32_t kHost = 0;
constexpr int32_t kDisplayNarrow = 1;  // the display mode whose pages differ

int32_t local_player() {
    SystemDataRef sd;
    return sd->localPlayer;
}

int32_t display_mode_word() { return module_area().settings.words[GameSettings::kDisplayMode]; }

// The display mode the game ran with before the wireless game: the option
// menu's snapshot, taken before the game's settings were set for it.
int32_t display_mode_before(COptionMenu* menu) {
    if (const auto* own = dynamic_cast<const ModuleOptionMenu*>(menu))
        return own->SnapshotArea().settings.words[GameSettings::kDisplayMode];
    return display_mode_word();
}

// An entrant's receive of a block from the host: received whole, taken by
// `take` (which checks it and keeps it, or refuses it and keeps nothing),
// then acknowledged.
template <typename Take>
int32_t entrant_take(int32_t n, Take take) {
    std::vector<uint8_t> block(static_cast<size_t>(n > 0 ? n : 0));
    if (!net_recv_block(block.data(), n, kHost)) return 0;
    if (!take(block.data())) return 0;
    return net_send_ack(kHost);
}

// The host's option table as the entrant takes it: only this title's row,
// each value one the game's categories allow; every other row stays the
// entrant's own.
bool take_options(COptionMenu* menu, const uint8_t* block, int32_t size) {
    std::vector<int32_t> host(kOptionTableWords);
    std::memcpy(host.data(), block, kOptionTableBytes);
    const int32_t row = game_title_index() * kOptionCategoryValues;
    if (row < 0 || row + kOptionCategoryValues > kOptionTableWords) return false;
    for (int32_t i = 0; i < kOptionCategoryValues; ++i)
        if (!option_value_in_range(i, host[static_cast<size_t>(row + i)])) return false;
    std::vector<int32_t> table(kOptionTableWords);
    std::memcpy(table.data(), menu->LoadOptions(), kOptionTableBytes);
    std::memcpy(table.data() + row, host.data() + row, kOptionCategoryValues * sizeof(int32_t));
    return menu->StorePeerOptions(table.data(), size) == 1;
}

// The host's unlock switches as the entrant takes them: a block of the
// length the menu holds, every byte 0 or 1; of it only this game's three
// cheat switches count, put into the menu's copy just before the commit.
bool unlocks_valid(COptionMenu* menu, const uint8_t* block, int32_t size) {
    if (size != menu->UnlockLength() || (size > 0 && menu->UnlockData() == nullptr)) return false;
    for (int32_t i = 0; i < size; ++i)
        if (block[i] > 1) return false;
    return true;
}

void take_unlocks(COptionMenu* menu, const uint8_t* block, int32_t size) {
    uint8_t* own = menu->UnlockData();
    if (own == nullptr) return;
    for (int32_t index : kCheatSwitches)
        if (index < size) own[index] = block[index];
}

}  // namespace

void display_mode_moved(int32_t from, int32_t to) {
    if (from != kDisplayNarrow && to == kDisplayNarrow)
        tpage_cache_reset_request(1);
    else if (from == kDisplayNarrow && to != kDisplayNarrow)
        tpage_cache_reset_request(0);
}

int32_t net_option_exchange(int32_t last, int32_t* choice) {
    COptionMenu* menu = get_option_menu();
    if (menu == nullptr || choice == nullptr) return 0;
    const int32_t local = local_player();
    const bool host = local == kHost;
    menu->SetPlayer(local);
    bool acked = false;

    // The pack record.
    const int32_t pack_size = menu->PackSize();
    if (host) {
        if (!net_host_send_to_entrants(menu->Pack(), pack_size, last, &acked)) return 0;
    } else if (!entrant_take(pack_size, [&](const uint8_t* b) { return menu->UnpackPeer(b, pack_size) == 1; })) {
        return 0;
    }
    menu->Unpack();
    display_mode_moved(display_mode_before(menu), display_mode_word());

    // The option table.
    const int32_t options_size = menu->OptionsSize();
    if (host) {
        if (!net_host_send_to_entrants(menu->LoadOptions(), options_size, last, &acked)) return 0;
    } else if (!entrant_take(options_size, [&](const uint8_t* b) { return take_options(menu, b, options_size); })) {
        return 0;
    }

    // The choice and the unlock data.
    const int32_t unlock_length = menu->UnlockLength();
    int32_t value = -1;
    if (host) {
        value = *choice;
        std::vector<uint8_t> unlocks(static_cast<size_t>(unlock_length > 0 ? unlock_length : 0));
        if (menu->UnlockData() != nullptr && !unlocks.empty())
            std::memcpy(unlocks.data(), menu->UnlockData(), unlocks.size());
        for (int32_t to = 1; to <= (last >= 2 ? 2 : 1); ++to)
            if (!net_send_block(&value, 4, to)) return 0;
        for (int32_t to = 1; to <= (last >= 2 ? 2 : 1); ++to)
            if (!net_send_block(unlocks.data(), unlock_length, to)) return 0;
        uint16_t ack = 0;
        if (!net_recv_ack(1, &ack) || ack != kNetAck) return 0;
        if (last >= 2 && (!net_recv_ack(2, &ack) || ack != kNetAck)) return 0;
    } else {
        std::vector<uint8_t> unlocks(static_cast<size_t>(unlock_length > 0 ? unlock_length : 0));
        if (!net_recv_block(&value, 4, kHost)) return 0;
        if (!net_recv_block(unlocks.data(), unlock_length, kHost)) return 0;
        if (value == 1 && !unlocks_valid(menu, unlocks.data(), unlock_length)) return 0;
        if (!net_send_ack(kHost)) return 0;
        if (value == 1) take_unlocks(menu, unlocks.data(), unlock_length);
    }
    if (value == 1) {
        *choice = 1;
        menu->CommitUnlocks();
    } else {
        *choice = 0;
        menu->ClearUnlocks();
    }
    return 1;
}

void net_restore_local_settings() {
    if (COptionMenu* menu = get_option_menu()) {
        const int32_t during = display_mode_word();
        menu->CommitUnlocks2();
        menu->Restore();
        display_mode_moved(during, display_mode_word());
        menu->StoreOptions2();
        destroy_option_menu();
        SystemDataRef sd;
        key_config_select_directions(sd->GetDisplayMode() == 2 && settings_stick_option(0) == 1 ? 1 : 0);
        debug_printf("net: the local settings are back, game level %d\n", settings_game_level());
    }
    net_session.local_copy = 0;
    session_status_clear();
    session_flow_reset();
}

}  // namespace mira2

// The module's forms of the shell's option exchange and restore.
int32_t net_exchange_options(int32_t count, int32_t* flag) { return mira2::net_option_exchange(count, flag); }
void net_restore_local_settings() { mira2::net_restore_local_settings(); }
