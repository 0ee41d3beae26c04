/*
 * Moves the game's saved values between the shell's shared settings area and the live card record,
 * and converts key words, name codes and scores between the two sides' forms. StoreSettings copies
 * the record to the area and LoadSettings the area to the record, with one score table chosen by
 * the stored game level. The reset methods write the area only, so the card record keeps its
 * values until a load or ApplyKeyConfig. The single object holds no settings itself.
 */
#include "games/vantrel/interfaces/game_interface.h"

#include <cstring>
#include <new>

#include "games/vantrel/interfaces/settings_area.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace vantrel {
namespace {

CGameInterfaceImpl* g_interface = nullptr;

constexpr int kExportModeBytes = 140;
constexpr int kExportEntries = 5;
constexpr int kNameCodes = 8;
constexpr uint8_t kActionLoop = 2, kActionFastShot = 4;
constexpr uint8_t kDefaultKeys[kKeyButtons] = {kActionLoop, kActionFastShot, kActionLoop, 0, 0, 0, 0, 0};
// Card bytes 432 to 439: unused, music variant, display layout, continue
// allowed, best stage, vibration, music and effect volume.
constexpr uint8_t kDefaultOptionBytes[8] = {0, 0, 1, 1, 0, 0, 8, 8};
// These are shell button words, not action indices: through action_of_word the 2s become the loop
// and the 1 the fast shot.
constexpr int32_t kDefaultWords[8] = {0, 0, 0, 0, 2, 0, 2, 1};
// Name codes 36 to 46.
constexpr uint16_t kSignChars[11] = {'.', '-', '&', '?', '!', '%', '(', ')', 0x86, 0x87, 0x82};
constexpr uint8_t kMarkCode = 56;

bool valid_player(int32_t player) { return player >= 0 && player < kSettingsPlayers; }

// The rising limits leave each branch its own range: code 12 gives 'C' and code 40 takes sign 4,
// '!'.
uint16_t char_of_code(uint8_t code) {
    if (code <= 9) return static_cast<uint16_t>('0' + code);
    if (code <= 35) return static_cast<uint16_t>('A' + code - 10);
    if (code <= 46) return kSignChars[code - 36];
    if (code == kMarkCode) return 0x92;
    // The blank, and every code the name entry does not offer.
    return ' ';
}

bool cheat_available(const UnlockSet& set, int index) {
    return index < static_cast<int>(set.cheatUnlocks.size()) && set.cheatUnlocks[static_cast<size_t>(index)] != 0;
}

}  // namespace

void name_to_chars(uint8_t out[18], const uint8_t codes[8]) {
    for (int i = 0; i <= kNameCodes; ++i) {
        // The ninth pass must not read codes, which ends after 8; it writes the closing zero.
        const uint16_t c = i < kNameCodes ? char_of_code(codes[i]) : 0;
        out[2 * i] = static_cast<uint8_t>(c);
        out[2 * i + 1] = static_cast<uint8_t>(c >> 8);
    }
}

// The two sides number the actions differently: word 1 becomes index 4, word 2 index 2.
uint8_t action_of_word(int32_t word) {
    if (word == 1) return kActionFastShot;
    if (word == 2) return kActionLoop;
    return 0;
}

void CGameInterfaceImpl::ResetSettings() {
    SettingsArea& a = settings_area();
    a.options = kDefaultOptions;
    a.second_options = kDefaultOptions2;
    a.best_ratio = kDefaultBestRatio;
    std::memcpy(a.keys_player1, kDefaultKeys, kKeyButtons);
    // Player 2's keys are the first 8 tail bytes, the option bytes the next 8.
    std::memcpy(a.card_tail, kDefaultKeys, kKeyButtons);
    std::memcpy(a.card_tail + kKeyButtons, kDefaultOptionBytes, sizeof kDefaultOptionBytes);
    a.stage_select = 0;
    a.spare = 0;
}

void CGameInterfaceImpl::ResetHighScores(int32_t mode) {
    if (mode < 0 || mode >= kGameLevels) return;
    card_default_table(settings_area().tables[mode]);
}

void CGameInterfaceImpl::ApplySettings() {}

void CGameInterfaceImpl::StoreSettings() {
    if (card_record == nullptr) return;
    // Has to come before the copies, which read the record it updates.
    options_to_card_record();
    SettingsArea& a = settings_area();
    const uint8_t* c = card_record;
    a.shell_byte = c[kCardShellByte];
    a.options = c[kCardOptions];
    a.second_options = c[kCardOptions2];
    // Only the current level's table is replaced. The level word should not change between a load
    // and the next store, or the live table lands in another level's slot.
    std::memcpy(a.tables[settings_area_level(a)], c + kCardHighScores, kHighScoreTableBytes);
    a.best_ratio = c[kCardBestRatio];
    std::memcpy(a.keys_player1, c + kCardKeysPlayer1, kKeyButtons);
    std::memcpy(a.card_tail, c + kCardTailFirst, kCardTailBytes);
}

void CGameInterfaceImpl::LoadSettings() {
    if (card_record == nullptr) return;
    const SettingsArea& a = settings_area();
    uint8_t* c = card_record;
    c[kCardShellByte] = a.shell_byte;
    c[kCardOptions] = a.options;
    c[kCardOptions2] = a.second_options;
    std::memcpy(c + kCardHighScores, a.tables[settings_area_level(a)], kHighScoreTableBytes);
    c[kCardBestRatio] = a.best_ratio;
    std::memcpy(c + kCardKeysPlayer1, a.keys_player1, kKeyButtons);
    std::memcpy(c + kCardTailFirst, a.card_tail, kCardTailBytes);
    // The sound output's first byte comes from the shared block's byte 8,
    // before the shell's first word (12) and every title's region (16), so it
    // is no other field's (PELLAM reads its mono switch from the same byte).
    // It is set before the record is taken over, so that the game's copy
    // holds it and the next store writes it back instead of the value from
    // before the load.
    c[kCardSoundOutput] = SettingsStoreBlock[kStereoByteOffset];
    // Comes last because it reads the record the lines above fill.
    card_record_to_options();
}

// Points into the shared block, not to a copy, so what the shell writes through it is stored data
// at once.
GameSettings* CGameInterfaceImpl::GetSettings() { return &settings_area().settings; }

void CGameInterfaceImpl::ResetKeyConfig(int32_t player) {
    if (!valid_player(player)) return;
    settings_player_keys_default(settings_area().settings, player, kDefaultWords);
}

void CGameInterfaceImpl::ApplyKeyConfig(int32_t player) {
    // The card record keeps the keys of two players only.
    if (player < 0 || player >= 2 || card_record == nullptr) return;
    const int32_t* words = settings_area().settings.Player(player);
    // Player 0 lands on card byte 416, player 1 on 424, the start of the area's card tail.
    uint8_t* indices = card_record + kCardKeysPlayer1 + kKeyButtons * player;
    for (int k = 0; k < kKeyButtons; ++k) indices[k] = action_of_word(words[kKeyWordOfPadButton[k]]);
    key_tables_from_card();
    // The extra keys are not written to the card record; their masks go straight into the table.
    for (int i = 0; i < kExtraKeys; ++i)
        extra_key_table[player][i] = action_mask(action_of_word(words[GameSettings::kExtraButtons + i]));
}

void CGameInterfaceImpl::ExportHighScores(uint8_t* buffer) {
    if (buffer == nullptr) return;
    const SettingsArea& a = settings_area();
    for (int mode = 0; mode < kGameLevels; ++mode) {
        const auto* entries = reinterpret_cast<const ScoreEntry*>(a.tables[mode]);
        for (int place = 0; place < kExportEntries; ++place)
            for (int e = 0; e < kScoreEntries; ++e) {
                // Entries carry their rank in place and need not be in order. The first match
                // wins, and a place no entry holds leaves its bytes in the buffer untouched.
                if (entries[e].place != place) continue;
                uint8_t* out = buffer + kExportModeBytes * mode + kHighScoreEntrySize * place;
                bcd_to_digits(entries[e].score, out);
                name_to_chars(out + kScoreDigits, entries[e].name);
                break;
            }
    }
}

// Reads tail byte 9 of the area, not the live card record, so it can lag behind the game until a
// store.
int32_t CGameInterfaceImpl::GetSaveStatus() { return settings_area().card_tail[kCardMusicVariant - kCardTailFirst]; }

// Cheat 2 gives switch 11; cheat 3 gives -1.
int32_t CGameInterfaceImpl::UnlockIndex(int32_t cheatId) {
    return cheatId >= 0 && cheatId < kCheatSwitches ? kCheatSwitchFirst + cheatId : -1;
}

void CGameInterfaceImpl::SyncUnlocks() {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    // Only clears the switches of locked cheats; an unlocked cheat keeps its setting.
    for (int index = kCheatSwitchFirst; index < kCheatSwitchFirst + kCheatSwitches; ++index)
        if (!cheat_available(set, index) && index < set.cheatSwitches.Count()) set.cheatSwitches[index] = 0;
    sd->StoreUnlockSet(set);
}

int32_t CGameInterfaceImpl::GetKeyConfigLayout(uint8_t* rows, int32_t* flags) {
    rows[0] = 1;
    rows[1] = 0;
    *flags = 5;
    return 2;
}

void CGameInterfaceImpl::ResetDisplay() {
    GameSettings& s = settings_area().settings;
    s.words[GameSettings::kDisplayMode] = 1;
    s.words[GameSettings::kScreenSize] = 0;
}

}  // namespace vantrel

CGameInterface* CreateGameInterface() {
    using vantrel::g_interface;
    // A failed allocation leaves null, which is returned, and the next call tries again.
    if (g_interface == nullptr) g_interface = new (std::nothrow) vantrel::CGameInterfaceImpl();
    return g_interface;
}

void DestroyGameInterface() {
    delete vantrel::g_interface;
    vantrel::g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }
