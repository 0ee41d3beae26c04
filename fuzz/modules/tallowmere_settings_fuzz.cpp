// TALLOWMERE's settings block as it comes back from the system save data:
// LoadSettings of any 452 bytes writes nothing outside the block, leaves the
// game's table in its readers' ranges, and a store and load then give the
// same table back.
#include <cstring>
#include <vector>

#include "fuzz/modules/tallowmere_fuzz.h"
#include "shell/platform/static_areas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallowmere;
    using fuzz_tallowmere::require;
    CGameInterface* gi = fuzz_tallowmere::interface_once();
    SettingsArea& a = settings_area();
    std::memset(&a, 0, sizeof a);
    std::memcpy(&a, data, size < sizeof a ? size : sizeof a);
    const std::vector<uint8_t> before(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize);

    gi->LoadSettings();
    fuzz_tallowmere::require_table_sound();
    require(std::memcmp(before.data(), SettingsStoreBlock, kSettingsStoreSize) == 0);

    uint8_t table[kScoreBlockBytes];
    std::memcpy(table, a5_ptr(kHighScoreTable), sizeof table);
    gi->StoreSettings();
    gi->LoadSettings();
    require(std::memcmp(table, a5_ptr(kHighScoreTable), sizeof table) == 0);
    for (size_t i = 0; i < kSettingsStoreSize; ++i)
        if (i < kSettingsAreaOffset || i >= kSettingsAreaOffset + sizeof a) require(before[i] == SettingsStoreBlock[i]);
    return 0;
}
