/*
 * Keeps the game's slice of the shell's settings block in step with the running game. Storing and
 * loading copy the option bytes between the game area and the option record in mirrored order,
 * while the button layout takes its own path: a reset writes defaults, and applying player 0's key
 * words rewrites it. The hidden cheat's switch decides whether a weapon-change button may stay in
 * the key words; both the unlock sync and the layout query remove it while the switch is off.
 */
#include "games/morevant/interfaces/game_interface.h"

#include <cstring>
#include <new>

#include "games/morevant/interfaces/game_area.h"
#include "games/morevant/interfaces/music_start.h"
#include "games/morevant/interfaces/option_record.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace morevant {
namespace {

CGameInterfaceImpl* g_interface = nullptr;

constexpr uint8_t kDefaultOptions[4] = {2, 4, 2, 0};
constexpr uint8_t kDefaultVolume = 8;
constexpr uint8_t kDefaultLayout[kLayoutInputs] = {1, 2, 1, 0, 0, 0, 0, 0};
// Read through kLayoutEntry (6, 7, 4, 5, 0, 2, 1, 3), these words give 1, 2, 1 and five zeros,
// which is kDefaultLayout; a change to one needs the same change in the other.
constexpr int32_t kDefaultWords[8] = {0, 0, 0, 0, 1, 0, 1, 2};
constexpr int32_t kWeaponChange = 3;
constexpr int kLayoutRowsPlain = 2, kLayoutRowsWithWeapon = 3;

bool valid_player(int32_t player) { return player >= 0 && player < kSettingsPlayers; }

// The player's first 8 entries that hold the weapon change become 0.
void drop_weapon_change(GameSettings& s, int32_t player) {
    int32_t* words = s.Player(player);
    for (int i = 0; i < 8; ++i)
        if (words[GameSettings::kMainButtons + i] == kWeaponChange) words[GameSettings::kMainButtons + i] = 0;
}

}  // namespace

SettingsRegion& settings_region() {
    // A view into the block, not a copy: writes through the reference land in the store at once.
    return *reinterpret_cast<SettingsRegion*>(&SettingsStoreBlock[kSettingsRegionOffset]);
}

int32_t game_area_store() {
    GameArea& a = game_area();
    a.music_set = bgm_remap_flag() != 0 ? 1 : 0;
    std::memcpy(a.options, &option_record[kOptSettingA], sizeof a.options);
    a.progress[0] = option_record[kOptProgress];
    a.progress[1] = option_record[kOptProgress + 1];
    a.volumes[0] = option_record[kOptVolumeA];
    a.volumes[1] = option_record[kOptVolumeB];
    return a.music_set;
}

void game_area_load() {
    const GameArea& a = game_area();
    // The remap flag's one writer on a load: the setter of the music start.
    bgm_remap_set(a.music_set != 0 ? 1 : 0);
    std::memcpy(&option_record[kOptSettingA], a.options, sizeof a.options);
    option_record[kOptProgress] = a.progress[0];
    option_record[kOptProgress + 1] = a.progress[1];
    option_record[kOptVolumeA] = a.volumes[0];
    option_record[kOptVolumeB] = a.volumes[1];
}

void CGameInterfaceImpl::ResetSettings() {
    GameArea& a = game_area();
    // Zeroes progress, the music-set flag and the unused bytes too; the GameSettings in front of
    // the area keep their values.
    a = GameArea{};
    std::memcpy(a.options, kDefaultOptions, sizeof a.options);
    a.volumes[0] = a.volumes[1] = kDefaultVolume;
    std::memcpy(a.layout, kDefaultLayout, sizeof a.layout);
}

void CGameInterfaceImpl::StoreSettings() { game_area_store(); }
void CGameInterfaceImpl::LoadSettings() { game_area_load(); }

GameSettings* CGameInterfaceImpl::GetSettings() { return &settings_region().settings; }

void CGameInterfaceImpl::ResetKeyConfig(int32_t player) {
    if (valid_player(player)) settings_player_keys_default(settings_region().settings, player, kDefaultWords);
}

void CGameInterfaceImpl::ApplyKeyConfig(int32_t player) {
    if (player != 0) return;
    const int32_t* words = settings_region().settings.Player(0);
    for (int i = 0; i < kLayoutInputs; ++i) {
        const int32_t v = words[GameSettings::kMainButtons + kLayoutEntry[i]];
        game_area().layout[i] = v >= 1 && v <= 3 ? static_cast<uint8_t>(v) : 0;
    }
}

int32_t CGameInterfaceImpl::UnlockIndex(int32_t cheatId) {
    switch (cheatId) {
        case 0: return kCheatSwitchWeapon;
        case 4: return kCheatSwitch7;
        case 5: return kCheatSwitchHidden;
        default: return -1;
    }
}

void CGameInterfaceImpl::SyncUnlocks() {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int index = kCheatSwitchFirst; index < kCheatSwitchFirst + kCheatSwitches; ++index) {
        // The switch array may be shorter than this game's indices.
        if (index >= set.cheatSwitches.Count()) continue;
        // An unlock list too short to hold the index counts as locked, so its switch is turned
        // off.
        const bool unlocked =
            index < static_cast<int>(set.cheatUnlocks.size()) && set.cheatUnlocks[static_cast<size_t>(index)] != 0;
        if (!unlocked) set.cheatSwitches[index] = 0;
    }
    // Read after the loop, which may just have cleared this switch; a locked cheat then also loses
    // its button assignments.
    const bool hidden_on =
        kCheatSwitchHidden < set.cheatSwitches.Count() && set.cheatSwitches[kCheatSwitchHidden] != 0;
    if (!hidden_on)
        for (int32_t player = 0; player < kSettingsPlayers; ++player)
            drop_weapon_change(settings_region().settings, player);
    // The set was edited as a copy, so the cleared switches take effect through this store.
    sd->StoreUnlockSet(set);
}

// The result is the number of row bytes filled, 2 or 3, so the caller's array needs room for
// three; rows[2] is left untouched when 2 is returned.
int32_t CGameInterfaceImpl::GetKeyConfigLayout(uint8_t* rows, int32_t* flags) {
    rows[0] = 5;
    rows[1] = 3;
    *flags = 0;
    SystemDataRef sd;
    if (sd->CheatSwitch(kCheatSwitchHidden) != 0) {
        rows[2] = 28;
        return kLayoutRowsWithWeapon;
    }
    if (valid_player(sd->localPlayer)) drop_weapon_change(settings_region().settings, sd->localPlayer);
    return kLayoutRowsPlain;
}

}  // namespace morevant

CGameInterface* CreateGameInterface() {
    using morevant::g_interface;
    // A failed allocation returns null and leaves the pointer null, so the next call tries again.
    if (g_interface == nullptr) g_interface = new (std::nothrow) morevant::CGameInterfaceImpl();
    return g_interface;
}

void DestroyGameInterface() {
    delete morevant::g_interface;
    // Lets a later create build a new object, and makes a repeated destroy a harmless delete of
    // null.
    morevant::g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }
