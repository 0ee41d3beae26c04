/*
 * Keeps the local settings aside while a wireless game runs on shared ones, and puts them back
 * afterwards. Snapshot saves the settings area and then sets the shared starting values; Pack and
 * Unpack carry four settings between the area and the pack buffer; Restore copies the saved area
 * back. Key records wait in keys_ until ApplyKeyRecord puts them into the area, and score tables
 * pass from received_ through merged_ to the table of the current play mode.
 */
#include "games/mira2/shell/option_menu.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "games/mira2/shell/game_interface.h"
#include "shell/save/system_data.h"

namespace mira2 {
namespace {

ModuleOptionMenu* g_menu = nullptr;

constexpr int32_t kThirdActionValue = 3;
constexpr uint8_t kPackDefaultLevel = 3;

bool valid_player(int32_t player) { return player >= 0 && player < kSettingsPlayers; }

bool names_equal(const HighScoreRow& a, const HighScoreRow& b) { return std::memcmp(a.name, b.name, kInitials) == 0; }

}  // namespace

bool pack_record_valid(const OptionPackRecord& r) {
    return option_settings_in_range(r.display_mode, r.screen_size, r.play_mode) && r.level < kGameLevels;
}

bool key_record_valid(const int32_t* w) {
    for (int i = 0; i < GameSettings::kAutofire; ++i)
        if (w[i] < 0 || w[i] > kThirdActionValue) return false;
    return (w[GameSettings::kAutofire] == 0 || w[GameSettings::kAutofire] == 1) &&
           (w[GameSettings::kStickDirection] == 0 || w[GameSettings::kStickDirection] == 1);
}

// One walk down both tables: an entry in both is kept once only where the two
// walks meet it together; entries of the same score with other initials
// ahead of it can let it meet its twin later, and then both stay.
void merge_score_tables(const HighScoreRow* received, HighScoreRow* merged) {
    // merged is both an input and the result, so the ten places are built aside and copied at the
    // end. i and j each grow by at most one per place, so neither walk reads past the tenth entry.
    HighScoreRow out[kHighScoreRows];
    int i = 0, j = 0;
    for (HighScoreRow& place : out) {
        const uint32_t a = score_value(received[i].score);
        const uint32_t b = score_value(merged[j].score);
        // Both tables must be sorted best first: received 500, 300 and merged 400, 200 begin 500,
        // 400, 300, 200.
        if (b > a) {
            place = merged[j++];
        } else if (a > b || !names_equal(received[i], merged[j])) {
            place = received[i++];
        } else {
            place = received[i++];
            ++j;
        }
    }
    std::memcpy(merged, out, sizeof out);
}

ModuleOptionMenu::ModuleOptionMenu() {
    AllocatePackBuffer(PackSize());
    OptionPackRecord r{};
    r.level = kPackDefaultLevel;
    std::memcpy(PackBuffer(), &r, sizeof r);
    settings_store_from_game();
    settings_apply_key_config(0, 0);
    // Taken here too, so Restore has settings to return to even before the first Snapshot.
    snapshot_ = module_area();
}

void ModuleOptionMenu::SelectMode() {
    // A mode past the last is held to 2, whereas play_mode_index reads such a value as 0.
    module_area().settings.words[GameSettings::kGameLevel] = std::clamp<int32_t>(Mode(), 0, kPlayModes - 1);
}

uint8_t* ModuleOptionMenu::Pack() {
    const ModuleSettingsArea& a = module_area();
    uint8_t* p = PackBuffer();
    OptionPackRecord r;
    std::memcpy(&r, p, sizeof r);  // the padding stays as it was
    r.play_mode = static_cast<uint8_t>(a.settings.words[GameSettings::kGameLevel] & 0xFF);
    r.level = a.record.options[kOptLevel];
    r.display_mode = a.settings.words[GameSettings::kDisplayMode];
    r.screen_size = a.settings.words[GameSettings::kScreenSize];
    std::memcpy(p, &r, sizeof r);
    return p;
}

bool ModuleOptionMenu::PackValid(const uint8_t* record) {
    if (record == nullptr) return false;
    OptionPackRecord r;
    std::memcpy(&r, record, sizeof r);
    return pack_record_valid(r);
}

void ModuleOptionMenu::Unpack() {
    OptionPackRecord r;
    std::memcpy(&r, PackBuffer(), sizeof r);
    // A record outside its ranges changes nothing: the play mode indexes the
    // score tables, the level the game's level tables.
    if (!pack_record_valid(r)) return;
    ModuleSettingsArea& a = module_area();
    a.settings.words[GameSettings::kGameLevel] = r.play_mode;
    a.record.options[kOptLevel] = r.level;
    a.settings.words[GameSettings::kDisplayMode] = r.display_mode;
    a.settings.words[GameSettings::kScreenSize] = r.screen_size;
    settings_apply_to_game();
}

void* ModuleOptionMenu::Snapshot() {
    ModuleSettingsArea& a = module_area();
    // Player 0's words are copied out before settings_store_from_game can write to the area; the
    // copy then becomes the key words of every player, in the area and in keys_.
    int32_t first[GameSettings::kWordsPerPlayer];
    std::memcpy(first, a.settings.Player(0), sizeof first);
    settings_store_from_game();
    for (int32_t p = 0; p < kSettingsPlayers; ++p) {
        std::memcpy(a.settings.Player(p), first, sizeof first);
        std::memcpy(keys_[p], first, sizeof first);
    }
    settings_apply_key_config(0, 0);
    snapshot_ = a;
    const int mode = play_mode_index(snapshot_.settings);
    for (auto& slot : received_) std::memcpy(slot, snapshot_.record.tables[mode], kScoreTableBytes);
    SetMode(mode);
    // snapshot_ is already filled, so these changes reach only the live area: display mode 3
    // stays, any other becomes 1, and Restore still brings back the local values.
    int32_t& display = a.settings.words[GameSettings::kDisplayMode];
    if (display != 3) display = 1;
    a.settings.words[GameSettings::kScreenSize] = 0;
    return &snapshot_;
}

void ModuleOptionMenu::Restore() {
    ModuleSettingsArea& a = module_area();
    // Noted before SelectMode overwrites the mode word; it picks the table that receives the kept
    // scores.
    const int noted = play_mode_index(a.settings);
    SelectMode();
    settings_store_from_game();
    HighScoreRow kept_table[kHighScoreRows];
    std::memcpy(kept_table, a.record.tables[play_mode_index(a.settings)], kScoreTableBytes);
    // The scores and keys must be copied out before the snapshot overwrites the whole area. The
    // keys are read from this console's player number but go back to player 0: as player 2, its
    // words move from slot 2 to slot 0.
    const int32_t player = std::clamp<int32_t>(Player(), 0, kSettingsPlayers - 1);
    int32_t kept_keys[GameSettings::kWordsPerPlayer];
    std::memcpy(kept_keys, a.settings.Player(player), sizeof kept_keys);

    // Every setting returns to the local one; the wireless game's scores and
    // the local player's keys stay.
    a = snapshot_;
    std::memcpy(a.settings.Player(0), kept_keys, sizeof kept_keys);
    std::memcpy(a.record.tables[noted], kept_table, kScoreTableBytes);
    settings_apply_to_game();
    settings_apply_key_config(0, 0);
}

void* ModuleOptionMenu::KeyRecord(int32_t player) { return valid_player(player) ? keys_[player] : nullptr; }

bool ModuleOptionMenu::KeyRecordValid(const void* record) {
    if (record == nullptr) return false;
    int32_t w[GameSettings::kWordsPerPlayer];
    std::memcpy(w, record, sizeof w);
    return key_record_valid(w);
}

void ModuleOptionMenu::ApplyKeyRecord(int32_t player) {
    if (!valid_player(player) || !key_record_valid(keys_[player])) return;
    int32_t* w = keys_[player];
    SystemDataRef sd;
    // With the third-action switch on, a player other than 0 who has the action on no button gets
    // it on words 0 and 1: 1, 2, 1 becomes 3, 3, 1. The extra buttons count only in display mode 2
    // with the stick option at 1. w points into keys_, so the kept record changes too.
    if (player != 0 && sd->CheatSwitch(kCheatThirdAction) != 0) {
        bool assigned = false;
        for (int i = 0; i < 8; ++i) assigned = assigned || w[GameSettings::kMainButtons + i] == kThirdActionValue;
        const GameSettings& s = module_area().settings;
        if (s.words[GameSettings::kDisplayMode] == 2 && w[GameSettings::kStickDirection] == 1)
            for (int i = 0; i < 4; ++i) assigned = assigned || w[GameSettings::kExtraButtons + i] == kThirdActionValue;
        if (!assigned) w[0] = w[1] = kThirdActionValue;
    }
    std::memcpy(module_area().settings.Player(player), w, kKeyRecordBytes);
    settings_apply_key_config(0, player);
}

void* ModuleOptionMenu::ScoreRecordBuffer(int32_t slot) { return valid_player(slot) ? received_[slot] : nullptr; }

bool ModuleOptionMenu::ScoreRecordValid(const void* record) {
    if (record == nullptr) return false;
    HighScoreRow table[kHighScoreRows];
    std::memcpy(table, record, sizeof table);
    return score_table_valid(table);
}

void ModuleOptionMenu::LoadScoreRecord(int32_t slot) {
    if (!valid_player(slot)) return;
    const ModuleSettingsArea& a = module_area();
    std::memcpy(received_[slot], a.record.tables[play_mode_index(a.settings)], kScoreTableBytes);
}

void ModuleOptionMenu::MergeScores(int32_t slot) {
    // A table with a score digit or an initial the game cannot show is not
    // merged, so it never reaches the saved tables.
    if (!valid_player(slot) || !score_table_valid(received_[slot])) return;
    // The first merge meets the zeroed merged_: no received score is below 0 and valid initials
    // never equal zero bytes, so the received table is taken whole. Later calls add to that
    // result, as merged_ is not cleared between them.
    merge_score_tables(received_[slot], merged_);
}

void ModuleOptionMenu::StoreScores() {
    // Nothing merged yet (the zeroed table) or a damaged table: the table in
    // force stays.
    if (score_table_valid(merged_)) {
        ModuleSettingsArea& a = module_area();
        std::memcpy(a.record.tables[play_mode_index(a.settings)], merged_, kScoreTableBytes);
    }
    settings_apply_to_game();
}

}  // namespace mira2

COptionMenu* game_option_menu_factory() {
    // A failed allocation leaves g_menu null, so the next call tries again.
    if (mira2::g_menu == nullptr) mira2::g_menu = new (std::nothrow) mira2::ModuleOptionMenu();
    return mira2::g_menu;
}

// g_menu is cleared, so the caller must keep the returned pointer; the next factory call builds a
// new menu.
COptionMenu* game_option_menu_take() {
    COptionMenu* menu = mira2::g_menu;
    mira2::g_menu = nullptr;
    return menu;
}
