/*
 * Keeps the local settings apart from those of a wireless game and exchanges the latter as a small
 * packed record. Snapshot saves the local block and prepares the shared one; Pack and Unpack carry
 * the options across; Restore brings the saved block back while keeping selected keys and scores.
 * High scores travel separately: LoadScoreRecord fills a slot, MergeScores folds slots into
 * merged_, and StoreScores writes the result to the current level's table.
 */
#include "games/tallowmere/interfaces/option_menu.h"

#include <algorithm>
#include <cstring>

namespace tallowmere {
namespace {

COptionMenuImpl* g_menu = nullptr;

constexpr int32_t kDisplayModeKept = 3;

// The score of a block entry (68000 order) as a number; BCD longs order as
// their values do.
uint32_t entry_score(const uint8_t* e) {
    return static_cast<uint32_t>(e[0]) << 24 | static_cast<uint32_t>(e[1]) << 16 |
           static_cast<uint32_t>(e[2]) << 8 | e[3];
}

}  // namespace

// Both inputs must be sorted best first. With record scores 900, 500 and merged scores 700, 500,
// the first rounds yield 900, 700, 500; the second 500 is dropped only if its last four bytes
// match too.
void merge_score_tables(const uint8_t* record, uint8_t* merged) {
    uint8_t out[kScoreBlockBytes];
    int r = 0, m = 0;
    for (int round = 0; round < kHighScoreTableEntries; ++round) {
        // An index past the seventh entry cannot occur in seven rounds with
        // one step each, but the reads stay inside both tables regardless.
        const uint8_t* re = record + std::min(r, kHighScoreTableEntries - 1) * kHighScoreEntryBytes;
        const uint8_t* me = merged + std::min(m, kHighScoreTableEntries - 1) * kHighScoreEntryBytes;
        const uint32_t rs = entry_score(re), ms = entry_score(me);
        uint8_t* dst = out + round * kHighScoreEntryBytes;
        if (ms > rs) {
            std::memcpy(dst, me, kHighScoreEntryBytes);
            ++m;
        } else {
            std::memcpy(dst, re, kHighScoreEntryBytes);
            ++r;
            // Without this step an entry known to both consoles would fill two places. Just the
            // two current entries are compared.
            if (ms == rs && std::memcmp(re + 4, me + 4, 4) == 0) ++m;
        }
    }
    // The result is built in out because later rounds still read entries of merged that earlier
    // rounds would have overwritten.
    std::memcpy(merged, out, sizeof out);
}

COptionMenuImpl::COptionMenuImpl() {
    AllocatePackBuffer(PackSize());
    const OptionPackRecord initial = {0, 3, 2, 3, 0, 0};
    std::memcpy(PackBuffer(), &initial, sizeof initial);
    // The block is filled from the game before it is copied, so snapshot_ holds usable settings
    // even if Restore comes before any Snapshot.
    settings_store_from_game();
    settings_apply_key_config(0, 0);
    snapshot_ = settings_area();
}

void COptionMenuImpl::SelectMode() { settings_area().settings.words[GameSettings::kGameLevel] = Mode(); }

uint8_t* COptionMenuImpl::Pack() {
    const SettingsArea& a = settings_area();
    OptionPackRecord r;
    r.game_level = static_cast<uint8_t>(a.settings.words[GameSettings::kGameLevel]);
    r.difficulty = a.record.difficulty;
    r.option1 = a.record.option1;
    r.bonus_lives = a.record.bonus_lives;
    r.display_mode = a.settings.words[GameSettings::kDisplayMode];
    r.screen_size = a.settings.words[GameSettings::kScreenSize];
    std::memcpy(PackBuffer(), &r, sizeof r);
    return PackBuffer();
}

bool COptionMenuImpl::PackValid(const uint8_t* record) {
    OptionPackRecord r;
    // Copied rather than cast, as the incoming bytes need not be aligned for the int32 fields.
    std::memcpy(&r, record, sizeof r);
    return option_settings_in_range(r.display_mode, r.screen_size, r.game_level) && r.difficulty < 8 && r.option1 < 8;
}

void COptionMenuImpl::Unpack() {
    OptionPackRecord r;
    std::memcpy(&r, PackBuffer(), sizeof r);
    SettingsArea& a = settings_area();
    a.settings.words[GameSettings::kGameLevel] = std::min<int32_t>(r.game_level, kGameLevels - 1);
    // Masking wraps where the neighbouring fields clamp: a difficulty of 9 becomes 1, while a
    // bonus-life value of 9 becomes 2.
    a.record.difficulty = r.difficulty & 7;
    a.record.option1 = r.option1 & 7;
    a.record.bonus_lives = std::min<uint8_t>(r.bonus_lives, 2);
    a.settings.words[GameSettings::kDisplayMode] = std::clamp<int32_t>(r.display_mode, 0, 3);
    a.settings.words[GameSettings::kScreenSize] = std::clamp<int32_t>(r.screen_size, 0, 2);
    settings_apply_to_game();
}

void* COptionMenuImpl::Snapshot() {
    SettingsArea& a = settings_area();
    // The leading settings words are set aside and written back, so whatever the store step puts
    // there does not last. The copy in keys_ then also serves KeyRecord.
    std::memcpy(keys_, a.settings.words, sizeof keys_);
    settings_store_from_game();
    std::memcpy(a.settings.words, keys_, sizeof keys_);
    settings_apply_key_config(0, 0);
    // Taken before the display mode and screen size are changed below, so that Restore returns the
    // player's own choices.
    snapshot_ = a;
    const int level = settings_area_level(snapshot_);
    // Every slot starts with the local table, so a slot that receives nothing adds no foreign
    // scores when merged.
    for (auto& slot : slots_) std::memcpy(slot, snapshot_.tables[level], kScoreBlockBytes);
    SetMode(level);
    int32_t& display = a.settings.words[GameSettings::kDisplayMode];
    if (display != kDisplayModeKept) display = 1;
    a.settings.words[GameSettings::kScreenSize] = 2;
    return &snapshot_;
}

void COptionMenuImpl::Restore() {
    // Sets the wireless game's level first, because settings_area_level picks the table to keep
    // from it.
    SelectMode();
    settings_store_from_game();
    SettingsArea& a = settings_area();
    const int level = settings_area_level(a);
    // Keys and table are copied out now, since assigning the snapshot overwrites the whole block,
    // including the level. The table goes back under the wireless level even if the local level
    // differs.
    uint8_t kept_table[kScoreBlockBytes];
    std::memcpy(kept_table, a.tables[level], sizeof kept_table);
    const int32_t player = std::clamp<int32_t>(Player(), 0, kSettingsPlayers - 1);
    int32_t kept_keys[GameSettings::kWordsPerPlayer];
    std::memcpy(kept_keys, a.settings.Player(player), sizeof kept_keys);

    // The local settings come back; the key changes of the object's player
    // (into the first player's record, the one this console's pad uses) and
    // the level's scores of the wireless game stay.
    a = snapshot_;
    std::memcpy(a.settings.Player(0), kept_keys, sizeof kept_keys);
    std::memcpy(a.tables[level], kept_table, sizeof kept_table);

    settings_apply_to_game();
    settings_apply_key_config(0, 0);
}

// An out-of-range player gets the nearest record here, never null, whereas ApplyKeyRecord ignores
// such a player.
void* COptionMenuImpl::KeyRecord(int32_t player) { return keys_[std::clamp<int32_t>(player, 0, kSettingsPlayers - 1)]; }

void COptionMenuImpl::ApplyKeyRecord(int32_t player) {
    if (player < 0 || player >= kSettingsPlayers) return;
    std::memcpy(settings_area().settings.Player(player), keys_[player], sizeof keys_[player]);
    settings_apply_key_config(0, player);
}

// The null result is what makes LoadScoreRecord and MergeScores do nothing for a bad slot.
uint8_t* COptionMenuImpl::ScoreSlot(int32_t slot) { return slot >= 0 && slot < kScoreSlots ? slots_[slot] : nullptr; }

void COptionMenuImpl::LoadScoreRecord(int32_t slot) {
    if (uint8_t* s = ScoreSlot(slot)) {
        const SettingsArea& a = settings_area();
        std::memcpy(s, a.tables[settings_area_level(a)], kScoreBlockBytes);
    }
}

void COptionMenuImpl::MergeScores(int32_t slot) {
    // merged_ accumulates: each call folds one more slot into what earlier calls left.
    if (const uint8_t* s = ScoreSlot(slot)) merge_score_tables(s, merged_);
}

void COptionMenuImpl::StoreScores() {
    SettingsArea& a = settings_area();
    std::memcpy(a.tables[settings_area_level(a)], merged_, kScoreBlockBytes);
    settings_apply_to_game();
}

}  // namespace tallowmere

COptionMenu* game_option_menu_factory() {
    if (tallowmere::g_menu == nullptr) tallowmere::g_menu = new tallowmere::COptionMenuImpl();
    return tallowmere::g_menu;
}

COptionMenu* game_option_menu_take() {
    COptionMenu* menu = tallowmere::g_menu;
    // Ownership passes to the caller. Clearing the pointer makes the next factory call build a new
    // menu.
    tallowmere::g_menu = nullptr;
    return menu;
}
