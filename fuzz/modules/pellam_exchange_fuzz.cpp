// PELLAM's blocks of the exchanges before a wireless game, as an entrant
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
// system data; the settings in force keep display mode, screen size and game
// level within their ranges.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "fuzz/support/exchange_receive.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/archive.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_exchanges.h"
#include "shell/wireless/net_hooks.h"
#include "fuzz/support/require.h"

namespace {

void settings_in_range() {
    require(option_settings_in_range(settings_display_mode(), settings_screen_size(), settings_game_level()),
            "the settings in force left their ranges");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int32_t players = (data[0] & 1) != 0 ? 3 : 2;
    fuzz::run_in_console([&] {
        game_interface_attach();
        settings_apply_to_game();
        SystemDataRef sd;
        sd->localPlayer = 1;
        net_lobby_prepare_options();
        COptionMenu* menu = get_option_menu();
        require(menu != nullptr, "no option menu");
        menu->SetPlayer(1);
        fuzz::Blocks in{data + 1, size - 1};
        fuzz::exchange_receive(menu, in, players, settings_in_range, require);
        net_restore_local_settings();
        settings_in_range();
        game_interface_detach();
    });
    return 0;
}
