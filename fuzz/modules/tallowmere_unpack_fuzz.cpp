// TALLOWMERE's packed settings from the other console: the record is checked
// (PackValid), and Unpack of any 12 bytes keeps the settings block's level,
// display words and options in range and writes nothing outside the block.
#include <cstring>
#include <vector>

#include "fuzz/modules/tallowmere_fuzz.h"
#include "games/tallowmere/interfaces/option_menu.h"
#include "shell/platform/static_areas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallowmere;
    using fuzz_tallowmere::require;
    fuzz_tallowmere::interface_once();
    static COptionMenuImpl* menu = new COptionMenuImpl();
    uint8_t record[12] = {};
    std::memcpy(record, data, size < sizeof record ? size : sizeof record);
    const bool valid = menu->PackValid(record);
    const std::vector<uint8_t> before(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize);

    std::memcpy(menu->Pack(), record, sizeof record);
    menu->Unpack();
    const SettingsArea& a = settings_area();
    const int32_t* w = a.settings.words;
    require(w[GameSettings::kGameLevel] >= 0 && w[GameSettings::kGameLevel] <= 2);
    require(w[GameSettings::kScreenSize] >= 0 && w[GameSettings::kScreenSize] <= 2);
    require(w[GameSettings::kDisplayMode] >= 0 && w[GameSettings::kDisplayMode] <= 3);
    require(a.record.difficulty <= 7 && a.record.option1 <= 7 && a.record.bonus_lives <= 2);
    require(game_options.bonus_lives <= 2);
    fuzz_tallowmere::require_table_sound();
    for (size_t i = 0; i < kSettingsStoreSize; ++i)
        if (i < kSettingsAreaOffset || i >= kSettingsAreaOffset + sizeof a) require(before[i] == SettingsStoreBlock[i]);
    // A record the check took unpacks as it was sent.
    if (valid) {
        require(w[GameSettings::kGameLevel] == record[0]);
        require(a.record.difficulty == record[1] && a.record.option1 == record[2]);
    }
    return 0;
}
