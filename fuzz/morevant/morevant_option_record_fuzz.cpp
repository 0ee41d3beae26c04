// MOREVANT's option record as the save data brings it back: the input is the
// module's region of the settings store (GameSettings and the game's 25-byte
// area) and a 112-byte checkpoint block. The area is loaded into the option
// record and the game (restore_options), the option screen begins a visit
// over it, the key configuration is applied, and the checkpoint restored:
// every value the game and the screen take lies in its range (setting A 0-3,
// setting B 1-9, volumes 0-8, a key row of the 24, its code even up to 22,
// layout actions 0-3), a store and a load give the record back, and the
// block's cells land in work RAM as they stand in it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/morevant/interfaces/game_area.h"
#include "games/morevant/interfaces/game_interface.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/interfaces/save_block.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/menus/option_screen.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"

namespace {

using namespace morevant;

constexpr size_t kBlockBytes = 112;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > sizeof(SettingsRegion) + kBlockBytes) return 0;
    fuzz::run_in_console([&] {
        emu_memory_clear();
        option_record = {};
        std::vector<uint8_t> input(sizeof(SettingsRegion) + kBlockBytes, 0);
        std::memcpy(input.data(), data, size);
        std::memcpy(&settings_region(), input.data(), sizeof(SettingsRegion));
        game_interface_attach();
        CGameInterface* gi = game_interface();
        gi->LoadSettings();
        restore_options();
        require(key_assignment_code(key_slots) % 2 == 0 && key_assignment_code(key_slots) <= 22, "a code of the table");
        require(*wram7e(kKeyCodeCell) == key_assignment_code(key_slots), "the code in work RAM");
        require(option_record[kOptKeyIndex] < kKeyRows, "a row of the 24");
        bool seen[4] = {};
        for (const uint8_t s : key_slots.slots) {
            require(s < 4 && !seen[s], "the slots hold each button once");
            seen[s] = true;
        }
        OptionScreen screen;
        screen.begin_visit();
        const OptionValues& v = screen.values();
        require(v.setting_a >= 0 && v.setting_a <= 3 && v.setting_b >= 1 && v.setting_b <= 9, "settings in range");
        require(v.volume_a >= 0 && v.volume_a <= 8 && v.volume_b >= 0 && v.volume_b <= 8, "volumes in range");
        gi->ApplyKeyConfig(0);
        for (const uint8_t a : game_area().layout) require(a <= 3, "a layout action");
        uint8_t rows[10] = {};
        int32_t flags = 0;
        const int32_t n = gi->GetKeyConfigLayout(rows, &flags);
        require(n == 2 || n == 3, "two or three rows");
        const OptionRecord loaded = option_record;
        gi->StoreSettings();
        option_record = {};
        gi->LoadSettings();
        require(std::memcmp(&option_record[kOptSettingA], loaded.bytes + kOptSettingA, 8) == 0,
                "a store and a load give the record back");

        CSaveBlock* block = game_save_block_create();
        block->Init();
        std::memcpy(block->Bytes(), input.data() + sizeof(SettingsRegion), kBlockBytes);
        block->Restore();
        const GameCheckpoint& b = *reinterpret_cast<const GameCheckpoint*>(block->Bytes());
        require(*wram7e(0x028D) == b.stage && *wram7e(0x1FD9) == b.setting_a, "the block's cells in work RAM");
        for (int i = 0; i < 8; ++i) require(*wram7e(0x0293u + i) == b.score[i], "the score digits in work RAM");
        block->Release();
        game_interface_detach();
        option_record = {};
        key_slots = kKeyRowTable[kDefaultKeyRow];
        emu_memory_clear();
    });
    return 0;
}
