/*
 * Moves options and score tables between the settings area, the option pack and the running game's
 * cells. StoreSettings packs first and then copies the pack into the area; LoadSettings verifies
 * the area, fills the pack from it and unpacks last. The pack holds one level's table, so both
 * directions work on the level the area names. Lives and difficulty travel beside the pack, while
 * the exports and the key configuration use the area directly.
 */
#include "games/pellam/interfaces/game_interface.h"

#include <cstring>
#include <new>

#include "games/pellam/data/sound_tables.h"
#include "games/pellam/interfaces/game_cells.h"
#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/interfaces/settings_area.h"
#include "games/pellam/program/core/machine.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace pellam {
namespace {

CGameInterfaceImpl* g_interface = nullptr;
// The system data lives as long as the module.
SystemDataRef g_system_data;

constexpr int kExportLevelBytes = 140;

bool valid_player(int32_t player) { return player >= 0 && player < kSettingsPlayers; }

// Every main button free but the last, which fires.
constexpr int32_t kDefaultMainKeys[8] = {0, 0, 0, 0, 0, 0, 0, 1};

// The area's bytes that the option pack carries, of the table of `level`.
void area_to_pack(const GameSettingsArea& a, int level, OptionPack& p) {
    const ScoreTable& t = a.tables[level];
    p.music_source = a.music_source;
    p.switches_a = a.switches_a;
    p.switches_b = a.switches_b;
    std::memcpy(p.rank, t.rank, sizeof p.rank);
    std::memcpy(p.pair, t.pair, sizeof p.pair);
    std::memcpy(p.top_score, t.top_score, sizeof p.top_score);
    p.award_flag = a.award_flag;
    p.vibration = a.vibration;
    p.music_level = a.music_level;
    p.effect_level = a.effect_level;
}

void pack_to_area(const OptionPack& p, int level, GameSettingsArea& a) {
    ScoreTable& t = a.tables[level];
    a.music_source = p.music_source;
    a.switches_a = p.switches_a;
    a.switches_b = p.switches_b;
    std::memcpy(t.rank, p.rank, sizeof t.rank);
    std::memcpy(t.pair, p.pair, sizeof t.pair);
    std::memcpy(t.top_score, p.top_score, sizeof t.top_score);
    a.award_flag = p.award_flag;
    a.vibration = p.vibration;
    a.music_level = p.music_level;
    a.effect_level = p.effect_level;
    a.check = pack_stored_check(p);
}

void export_entry(uint8_t* out, const uint8_t score[4], const uint8_t* name) {
    // Four BCD bytes make eight digits, which fill out[0..7]; the name text follows at 8.
    bcd_split_digits(out, score);
    score_name_to_text(out + 8, name);
}

}  // namespace

// The score tables are left alone here; ResetHighScores restores them one level at a time.
void CGameInterfaceImpl::ResetSettings() {
    GameSettingsArea& a = settings_area();
    a.music_source = 0;
    a.switches_a = kDefaultSwitchesA;
    a.switches_b = kDefaultSwitchesB;
    a.award_flag = 0;
    a.vibration = 0;
    a.music_level = kDefaultVolumeStep;
    a.effect_level = kDefaultVolumeStep;
    a.check = settings_area_sum(a);
    a.lives_option = kDefaultLivesOption;
    a.difficulty_option = kDefaultDifficultyOption;
}

void CGameInterfaceImpl::ResetHighScores(int32_t level) {
    if (level < 0 || level >= kGameLevels) return;
    score_table_defaults(settings_area().tables[level]);
}

void CGameInterfaceImpl::ApplySettings() {
    // Only four score bytes per player are cleared, at 0..3 for player 1 and 2..5 for player 2:
    // the same blocks also hold the lives (score_p1[8] and [9]) and the extend cells, which have
    // to keep their values.
    std::memset(mem.score_p1, 0, 4);
    std::memset(mem.score_p2 + 2, 0, 4);
}

void CGameInterfaceImpl::StoreSettings() {
    // The pack has to be refreshed before it is copied, or the area would receive its earlier
    // contents.
    settings_pack();
    GameSettingsArea& a = settings_area();
    pack_to_area(option_pack, settings_area_level(a), a);
    a.lives_option = mem.lives_option;
    a.difficulty_option = mem.difficulty_option;
}

void CGameInterfaceImpl::LoadSettings() {
    GameSettingsArea& a = settings_area();
    const int level = settings_area_level(a);
    if (!settings_area_verified(a)) {
        // A damaged area: the game's options and the level's scores start
        // from their defaults rather than from whatever the bytes hold.
        debug_printf("LoadSettings: check value %u does not match, defaults taken\n", a.check);
        // Only the current level's table is reset; the other levels keep theirs. The check is
        // refreshed last so that it matches the defaults just written.
        settings_area_option_defaults(a);
        score_table_defaults(a.tables[level]);
        settings_area_refresh_check(a);
    }
    OptionPack& p = option_pack;
    area_to_pack(a, level, p);
    // The pack carries a check that matches its bytes; the area's is one of
    // its two forms and was verified above.
    pack_store_check(p);
    std::memcpy(mem.saved_top_score, a.tables[level].top_score, sizeof mem.saved_top_score);
    // The stored byte means stereo and the cell means mono, hence the inversion: byte 0 gives 1,
    // any other value 0.
    mono_output() = SettingsStoreBlock[kStereoByteOffset] == 0 ? 1 : 0;
    // The two options index the game's lives and difficulty tables: a value
    // a damaged area holds is kept in range.
    mem.lives_option = clamp_lives_option(a.lives_option);
    mem.difficulty_option = clamp_difficulty_option(a.difficulty_option);
    settings_unpack();
}

GameSettings* CGameInterfaceImpl::GetSettings() { return &settings_area().settings; }

void CGameInterfaceImpl::ResetKeyConfig(int32_t player) {
    if (!valid_player(player)) return;
    // This changes the stored settings only; the fire map keeps its row until ApplyKeyConfig runs
    // for the player.
    settings_player_keys_default(settings_area().settings, player, kDefaultMainKeys);
}

void CGameInterfaceImpl::ApplyKeyConfig(int32_t player) {
    // The game keeps a fire map for its two players only.
    if (player < 0 || player >= kFireMapPlayers) return;
    uint8_t buttons[8];
    settings_pad_buttons_of(settings_area().settings, player, 1, buttons);
    std::memcpy(fire_button_map(player), buttons, sizeof buttons);
}

void CGameInterfaceImpl::ExportHighScores(uint8_t* buffer) {
    if (buffer == nullptr) return;
    const GameSettingsArea& a = settings_area();
    for (int level = 0; level < kGameLevels; ++level)
        for (int n = 0; n < kRankEntries; ++n) {
            const RankEntry& e = a.tables[level].rank[n];
            // Levels lie 140 bytes apart whatever their number of entries: level 1, entry 2 starts
            // at 140 + 2 x kHighScoreEntrySize.
            export_entry(buffer + kExportLevelBytes * level + kHighScoreEntrySize * n, e.score, e.name);
        }
}

void CGameInterfaceImpl::ExportHighScores2(uint8_t* buffer) {
    if (buffer == nullptr) return;
    const GameSettingsArea& a = settings_area();
    // The long-name switch outlives the call, so it is on just for these loops and put back for
    // the next ExportHighScores. The null return stands before it so that the switch is not left
    // on.
    set_export_long_names(true);
    for (int level = 0; level < kGameLevels; ++level)
        for (int n = 0; n < kPairEntries; ++n) {
            const PairEntry& e = a.tables[level].pair[n];
            export_entry(buffer + kExportLevelBytes * level + kHighScoreEntrySize * n, e.score, e.name);
        }
    set_export_long_names(false);
}

int32_t CGameInterfaceImpl::GetSaveStatus() { return settings_area().music_source; }

int32_t CGameInterfaceImpl::UnlockIndex(int32_t cheatId) {
    // The two arrays match by position: cheat 4 sits at index 1 and yields 51.
    for (int i = 0; i < 3; ++i)
        if (kCheatIds[i] == cheatId) return kCheatSwitchBytes[i];
    return -1;
}

void CGameInterfaceImpl::SyncUnlocks() {
    UnlockSet set = g_system_data->CopyUnlockSet();
    for (int32_t index : kCheatSwitchBytes) {
        // An index past the end of the unlock list counts as locked. A locked cheat has its switch
        // forced to 0, an unlocked one keeps its setting, and the Count test keeps the write
        // inside the switches.
        const bool unlocked = static_cast<size_t>(index) < set.cheatUnlocks.size() &&
                              set.cheatUnlocks[static_cast<size_t>(index)] != 0;
        if (!unlocked && index < set.cheatSwitches.Count()) set.cheatSwitches[index] = 0;
    }
    g_system_data->StoreUnlockSet(set);
}

int32_t CGameInterfaceImpl::GetKeyConfigLayout(uint8_t* rows, int32_t* flags) {
    *rows = 1;
    *flags = 1;
    return 1;
}

}  // namespace pellam

CGameInterface* CreateGameInterface() {
    using pellam::g_interface;
    // Repeated calls return the same object. If the allocation fails the result is null, and the
    // next call tries again.
    if (g_interface == nullptr) {
        g_interface = new (std::nothrow) pellam::CGameInterfaceImpl();
        pellam::set_export_long_names(false);
    }
    return g_interface;
}

void DestroyGameInterface() {
    delete pellam::g_interface;
    // With the pointer cleared, a second destroy deletes null, which does nothing, and a later
    // create builds a new object.
    pellam::g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }

const GameSoundTables& game_sound_tables() { return pellam::sound_tables(); }
