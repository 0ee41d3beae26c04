// GALVO's option store given a peer's blocks as the wireless exchanges hand
// them over: the input's first 12 bytes are the host's packed settings,
// unpacked into the game interface's block, the next 3 x 88 the three
// players' key records, applied (a short input is padded with zeros). The
// settings then go into the engine as LoadSettings takes them and each
// player's keys as ApplyKeyConfig does. Whatever the bytes: display mode,
// screen size and game level lie within the shell's ranges, the time limit
// is on or off, the level names one of the three high-score tables, the
// option bytes that index the engine's tables are in range, every main
// button word is none or an action, every mask holds only the eight
// buttons' bits, and a snapshot restores to the block it was taken of.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz/galvo/galvo_option_check.h"
#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/game_interface_impl.h"
#include "games/galvo/engine/interface/interface_block.h"
#include "games/galvo/engine/interface/option_menu_impl.h"
#include "shell/graphics/option_menu.h"

namespace {

using namespace galvo;

constexpr size_t kPackBytes = sizeof(OptionPackRecord);
constexpr size_t kInputBytes = kPackBytes + kSettingsPlayers * kKeyRecordBytes;
constexpr uint16_t kButtonBits = 0xFF;

void require_block_in_range(const GameInterfaceBlock& b) {
    const GameSettings& s = b.settings;
    require(option_settings_in_range(s.words[GameSettings::kDisplayMode], s.words[GameSettings::kScreenSize],
                                     s.words[GameSettings::kGameLevel] & 0xFF),
            "settings out of range");
    require(interface_level(b) >= 0, "the level names no table");
    require(b.options.bytes[35] <= 1, "time limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t input[kInputBytes] = {};
    std::memcpy(input, data, std::min(size, sizeof input));
    fuzz::run_in_console([&] {
        engine_records_init();
        interface_block() = GameInterfaceBlock{};
        CGameInterfaceImpl gi(0);
        gi.ResetSettings();
        COptionMenuImpl menu;
        menu.Snapshot();
        const GameInterfaceBlock kept = menu.SnapshotBlock();

        std::memcpy(menu.Pack(), input, kPackBytes);
        menu.Unpack();
        require_block_in_range(interface_block());
        gi.LoadSettings();
        require_in_range(engine_records.current_options);

        for (int32_t p = 0; p < kSettingsPlayers; ++p) {
            std::memcpy(menu.KeyRecord(p), input + kPackBytes + p * kKeyRecordBytes, kKeyRecordBytes);
            menu.ApplyKeyRecord(p);
            const int32_t* words = interface_block().settings.Player(p);
            for (int i = 0; i < 8; ++i) require(words[i] >= 0 && words[i] <= 8, "a button word past the actions");
            gi.ApplyKeyConfig(p);
        }
        for (int p = 0; p < 2; ++p)
            for (int slot = 0; slot < 8; ++slot)
                require((engine_records.current_options.Mask(p, slot) & ~kButtonBits) == 0, "a mask past the buttons");

        menu.Restore();
        require(std::memcmp(&interface_block(), &kept, sizeof kept) == 0, "the restore lost the snapshot");
    });
    return 0;
}
