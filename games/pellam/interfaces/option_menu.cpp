/*
 * Keeps a console's own settings aside while a wireless game runs on shared ones. Snapshot copies
 * the settings area and seeds the merge slots, Pack and Unpack carry the shared options through
 * the pack buffer, and Restore goes back to the latest copy. Scores pass from a slot through
 * MergeScores into merged_, and StoreScores writes the result to the current level's table. The
 * methods share the one area that settings_area returns, so a change to its checked bytes has to
 * keep the check value in step.
 */
#include "games/pellam/interfaces/option_menu.h"

#include <algorithm>
#include <cstring>

#include "shell/platform/settings_store.h"

namespace pellam {
namespace {

COptionMenuImpl* g_menu = nullptr;

int32_t bcd_value(const uint8_t bcd[4]) {
    uint8_t digits[8];
    bcd_split_digits(digits, bcd);
    return digits_to_int(digits);
}

uint8_t& level_byte(GameSettingsArea& a) { return reinterpret_cast<uint8_t*>(&a)[kAreaGameLevelByte]; }

// Five rounds, each writing the output's next entry from the better of the
// two candidates; equal scores take the source's first, and once only when the
// names are equal too.
template <typename Entry, int N>
void merge_entries(const Entry (&s)[N], const Entry (&m)[N], Entry (&out)[N]) {
    // Each round moves an index by at most one, so both are below N whenever they are read. Both
    // inputs must already be sorted best first. With scores 300, 200 in s and 300, 100 in m, and
    // the same name on both 300s, round 0 writes 300 and moves both indexes, and round 1 writes
    // 200 from s.
    int i = 0, j = 0;
    for (int round = 0; round < N; ++round) {
        const int32_t a = bcd_value(s[i].score);
        const int32_t b = bcd_value(m[j].score);
        if (b < a) {
            out[round] = s[i++];
        } else if (a < b) {
            out[round] = m[j++];
        } else if (std::memcmp(s[i].name, m[j].name, sizeof s[i].name) != 0) {
            out[round] = s[i++];
        } else {
            out[round] = s[i++];
            ++j;
        }
    }
}

}  // namespace

void merge_score_tables(const ScoreTable& source, ScoreTable& merged) {
    // Built apart from merged, which is still an input until the last line.
    ScoreTable out{};
    merge_entries(source.rank, merged.rank, out.rank);
    merge_entries(source.pair, merged.pair, out.pair);
    const bool source_top = bcd_value(source.top_score) >= bcd_value(merged.top_score);
    std::memcpy(out.top_score, source_top ? source.top_score : merged.top_score, sizeof out.top_score);
    merged = out;
}

COptionMenuImpl::COptionMenuImpl() {
    AllocatePackBuffer(PackSize());
    OptionExchangeRecord r{};
    r.game_level = 0;
    r.players = kDefaultLivesOption;
    r.difficulty = kDefaultDifficultyOption;
    std::memcpy(PackBuffer(), &r, sizeof r);
    settings_store_from_game();
    settings_apply_key_config(0, 0);
    snapshot_ = settings_area();
}

void COptionMenuImpl::SelectMode() {
    GameSettingsArea& a = settings_area();
    // Made before the write because its constructor tests the check on the old bytes; its
    // destructor refreshes the check when the function ends.
    const SettingsAreaChange change(a);
    level_byte(a) = static_cast<uint8_t>(Mode());
}

uint8_t* COptionMenuImpl::Pack() {
    GameSettingsArea& a = settings_area();
    uint8_t* p = PackBuffer();
    OptionExchangeRecord r;
    std::memcpy(&r, p, sizeof r);  // byte 3 stays as it was
    r.game_level = level_byte(a);
    r.players = a.lives_option;
    r.difficulty = a.difficulty_option;
    r.display_mode = a.settings.words[GameSettings::kDisplayMode];
    r.screen_size = a.settings.words[GameSettings::kScreenSize];
    std::memcpy(p, &r, sizeof r);
    // This is the pack buffer itself, so the next Pack overwrites what the caller was given.
    return p;
}

// A wireless peer's option record is taken only inside the game's ranges:
// the display settings, the level and the two options; any other record is
// refused whole.
bool COptionMenuImpl::PackValid(const uint8_t* record) {
    OptionExchangeRecord r;
    // The local copy frees the caller from aligning record for the int32 fields; record must hold
    // 12 readable bytes.
    std::memcpy(&r, record, sizeof r);
    return option_settings_in_range(r.display_mode, r.screen_size, r.game_level) && r.players < kLivesOptions &&
           r.difficulty < kDifficultyOptions;
}

bool COptionMenuImpl::KeyRecordValid(const void* record) { return record != nullptr; }

bool COptionMenuImpl::ScoreRecordValid(const void* record) { return record != nullptr; }

void COptionMenuImpl::Unpack() {
    OptionExchangeRecord r;
    std::memcpy(&r, PackBuffer(), sizeof r);
    GameSettingsArea& a = settings_area();
    {
        // The inner block ends this object, and so refreshes the check, before
        // settings_apply_to_game runs.
        const SettingsAreaChange change(a);
        // The level indexes the score tables; the options index the game's
        // tables: none may leave its range.
        level_byte(a) = static_cast<uint8_t>(std::min<int>(r.game_level, kGameLevels - 1));
        a.lives_option = clamp_lives_option(r.players);
        a.difficulty_option = clamp_difficulty_option(r.difficulty);
        a.settings.words[GameSettings::kDisplayMode] = r.display_mode;
        a.settings.words[GameSettings::kScreenSize] = r.screen_size;
    }
    settings_apply_to_game();
}

void* COptionMenuImpl::Snapshot() {
    GameSettingsArea& a = settings_area();
    // The key words of all players are saved here and put back after the store, so the store
    // cannot change them.
    std::memcpy(keys_, a.settings.words, sizeof keys_);
    settings_store_from_game();
    std::memcpy(a.settings.words, keys_, sizeof keys_);
    settings_apply_key_config(0, 0);
    // Copied before the display words are forced below, so Restore brings back the local display
    // settings.
    snapshot_ = a;
    const int level = settings_area_level(snapshot_);
    for (ScoreTable& slot : slots_) slot = snapshot_.tables[level];
    SetMode(level);
    // Mode 3 stays and any other value becomes 1. These words lie in the area's first 280 bytes,
    // which settings_area_pack_sum does not count, so a store's check still holds without a
    // refresh.
    int32_t& display = a.settings.words[GameSettings::kDisplayMode];
    if (display != 3) display = 1;
    a.settings.words[GameSettings::kScreenSize] = 2;
    return &snapshot_;
}

void COptionMenuImpl::Restore() {
    GameSettingsArea& a = settings_area();
    // Read before SelectMode overwrites the level byte; this is the level whose table is carried
    // over the copy.
    const int level = settings_area_level(a);
    SelectMode();
    settings_store_from_game();
    const ScoreTable kept_table = a.tables[level];
    const int32_t player = std::clamp<int32_t>(Player(), 0, kSettingsPlayers - 1);
    int32_t kept_keys[GameSettings::kWordsPerPlayer];
    std::memcpy(kept_keys, a.settings.Player(player), sizeof kept_keys);

    // Every setting returns to the local one; the scores made in the wireless
    // game and the local player's keys stay.
    a = snapshot_;
    std::memcpy(a.settings.Player(player), kept_keys, sizeof kept_keys);
    a.tables[level] = kept_table;
    // The check came back with the snapshot and may not fit the kept table. The snapshot is
    // tested, not the area, because the area has already been changed.
    if (settings_area_verified(snapshot_)) settings_area_refresh_check(a);

    settings_apply_to_game();
    settings_apply_key_config(0, 0);
}

// An index out of range gets the nearest record, so the result is never null; ApplyKeyRecord
// ignores such an index instead.
void* COptionMenuImpl::KeyRecord(int32_t player) { return keys_[std::clamp<int32_t>(player, 0, kSettingsPlayers - 1)]; }

void COptionMenuImpl::ApplyKeyRecord(int32_t player) {
    if (player < 0 || player >= kSettingsPlayers) return;
    std::memcpy(settings_area().settings.Player(player), keys_[player], sizeof keys_[player]);
    settings_apply_key_config(0, player);
}

ScoreTable* COptionMenuImpl::MergeSlot(int32_t slot) {
    return slot >= 0 && slot < kMergeSlots ? &slots_[slot] : nullptr;
}

void COptionMenuImpl::LoadScoreRecord(int32_t slot) {
    if (ScoreTable* s = MergeSlot(slot)) {
        const GameSettingsArea& a = settings_area();
        *s = a.tables[settings_area_level(a)];
    }
}

void COptionMenuImpl::MergeScores(int32_t slot) {
    // merged_ starts zeroed and is not cleared here, so successive calls add one slot after
    // another to the same result.
    if (const ScoreTable* s = MergeSlot(slot)) merge_score_tables(*s, merged_);
}

void COptionMenuImpl::StoreScores() {
    GameSettingsArea& a = settings_area();
    {
        const SettingsAreaChange change(a);
        a.tables[settings_area_level(a)] = merged_;
    }
    settings_apply_to_game();
}

}  // namespace pellam

// Creates the object on the first call and returns the same one until game_option_menu_take
// removes it.
COptionMenu* game_option_menu_factory() {
    if (pellam::g_menu == nullptr) pellam::g_menu = new pellam::COptionMenuImpl();
    return pellam::g_menu;
}

// Hands the object over and forgets it, so the next factory call makes a new one; null when none
// exists.
COptionMenu* game_option_menu_take() {
    COptionMenu* menu = pellam::g_menu;
    pellam::g_menu = nullptr;
    return menu;
}
