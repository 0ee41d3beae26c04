/*
 * Answers the shell's calls about settings, keys, high scores and cheats, mostly by passing them
 * on to the settings area and the system data. Resets, exports and the save status work on the
 * stored area, while StoreSettings and LoadSettings carry state between that area and the running
 * game. One object serves the whole module: CreateGameInterface makes it on first use, and
 * DestroyGameInterface deletes it and clears the shared pointer.
 */
#include "games/fennimor/interfaces/game_interface.h"

#include <new>

#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/interfaces/save_block.h"
#include "games/fennimor/interfaces/settings_area.h"
#include "games/fennimor/program/play_turns.h"
#include "games/fennimor/program/program_ram.h"
#include "shell/save/system_data.h"

namespace fennimor {
namespace {

CGameInterfaceImpl* g_interface = nullptr;

constexpr int kExportTableBytes = 140;
constexpr int kExportEntries = 5;
constexpr int kNameChars = 10;
constexpr uint16_t kPunctuationCodes[6] = {38, 158, 46, 136, 128, 130};  // ':' to '?'
constexpr uint16_t kLowerCodes[6] = {140, 139, 156, 141, 150, 151};      // 'a' to 'f'

bool valid_player(int32_t player) { return player >= 0 && player < kSettingsPlayers; }

// Every main button free but the last, which fires.
constexpr int32_t kDefaultMainKeys[8] = {0, 0, 0, 0, 0, 0, 0, 1};

// Low byte first, one byte at a time, so the output needs no alignment.
void put_code(uint8_t* out, uint16_t c) {
    out[0] = static_cast<uint8_t>(c);
    out[1] = static_cast<uint8_t>(c >> 8);
}

}  // namespace

// Two short runs of codes are looked up by their distance from the run's first character: '<' is 2
// past ':' and gives 46, 'c' is 2 past 'a' and gives 156. Any other code passes through unchanged.
uint16_t export_name_code(uint8_t code) {
    if (code >= ':' && code <= '?') return kPunctuationCodes[code - ':'];
    if (code >= 'a' && code <= 'f') return kLowerCodes[code - 'a'];
    return code;
}

void CGameInterfaceImpl::ResetSettings() { settings_reset(); }
void CGameInterfaceImpl::ResetHighScores(int32_t n) { high_scores_reset(n); }
void CGameInterfaceImpl::ApplySettings() { z80_new_game_records(); }
void CGameInterfaceImpl::StoreSettings() { settings_store(); }
// The result of settings_load is dropped here, so the caller is not told when the defaults
// replaced a refused area.
void CGameInterfaceImpl::LoadSettings() { settings_load(); }
// Points into the live settings area, not at a copy: what the caller writes through it changes the
// area at once.
GameSettings* CGameInterfaceImpl::GetSettings() { return &settings_area().settings; }

void CGameInterfaceImpl::ResetKeyConfig(int32_t player) {
    if (!valid_player(player)) return;
    settings_player_keys_default(settings_area().settings, player, kDefaultMainKeys);
}

void CGameInterfaceImpl::ApplyKeyConfig(int32_t player) {
    // The game has fire key tables for its two pads only.
    if (player < 0 || player >= 2) return;
    settings_pad_buttons_of(settings_area().settings, player, 1, fire_key_table[player]);
}

// The buffer must hold 140 bytes for each game level. An exported entry fills 28 bytes, 8 score
// digits and 10 two-byte name codes, so five entries fill a table; the other five of the area's
// ten are left out.
void CGameInterfaceImpl::ExportHighScores(uint8_t* buffer) {
    if (buffer == nullptr) return;
    const SettingsArea& a = settings_area();
    for (int t = 0; t < kGameLevels; ++t)
        for (int n = 0; n < kExportEntries; ++n) {
            const uint8_t* entry = a.high_scores[t] + kHighScoreEntryBytes * n;
            uint8_t* out = buffer + kExportTableBytes * t + kHighScoreEntrySize * n;
            // The six BCD digits stand between two zeros, the last of which multiplies the score
            // by ten: 00 20 00 becomes 0 0 0 2 0 0 0 0, shown as 20000.
            out[0] = 0;
            for (int b = 0; b < 3; ++b) {
                out[1 + 2 * b] = entry[b] >> 4;
                out[2 + 2 * b] = entry[b] & 0x0F;
            }
            out[7] = 0;
            for (int c = 0; c < kNameChars; ++c) put_code(out + 8 + 2 * c, export_name_code(entry[3 + c]));
        }
}

// Reads the stored value, so a change of the running game's remix shows here only after
// StoreSettings.
int32_t CGameInterfaceImpl::GetSaveStatus() { return settings_area().remix & 0xFF; }

int32_t CGameInterfaceImpl::UnlockIndex(int32_t cheatId) {
    switch (cheatId) {
    case 0: return kCheatSwitchDoublePoints;
    case 9: return kCheatSwitchDoubleSpeed;
    default: return -1;
    }
}

// Only ever turns switches off: an unlocked cheat keeps its switch as the player left it. An index
// past the end of the unlock list counts as locked. The work is done on a copy, so it takes effect
// only with StoreUnlockSet.
void CGameInterfaceImpl::SyncUnlocks() {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int index : {kCheatSwitchDoublePoints, kCheatSwitchDoubleSpeed}) {
        const bool available =
            static_cast<size_t>(index) < set.cheatUnlocks.size() && set.cheatUnlocks[static_cast<size_t>(index)] != 0;
        if (!available && index < set.cheatSwitches.Count()) set.cheatSwitches[index] = 0;
    }
    sd->StoreUnlockSet(set);
}

int32_t CGameInterfaceImpl::GetKeyConfigLayout(uint8_t* rows, int32_t* flags) {
    *rows = 5;
    *flags = 0;
    return 1;
}

CGameInterface* game_interface_instance() { return g_interface; }

}  // namespace fennimor

CGameInterface* CreateGameInterface() {
    using fennimor::g_interface;
    // A failed allocation leaves the pointer null, which is returned, and the next call tries
    // again.
    if (g_interface == nullptr) g_interface = new (std::nothrow) fennimor::CGameInterfaceImpl();
    return g_interface;
}

void DestroyGameInterface() {
    delete fennimor::g_interface;
    // Clearing the pointer makes a second destroy harmless and lets a later create build a new
    // object.
    fennimor::g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }
