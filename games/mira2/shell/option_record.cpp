/*
 * Gives access to the module's area in the settings store and holds the checks that keep stored
 * values within what the game can index or show. module_area works on the store's bytes in place,
 * so a write through its reference changes the store at once.
 */
#include "games/mira2/shell/option_record.h"

#include "shell/platform/static_areas.h"

namespace mira2 {

const uint8_t kOptionDefaults[kOptionBytes] = {3, 0, 1, 1, 0, 0, 0};
const int32_t kDefaultKeyWords[kKeyWords] = {kKeyFire, kKeyCrash, kKeyFire, 0, 0, 0, 0, 0};

ModuleSettingsArea& module_area() {
    return *reinterpret_cast<ModuleSettingsArea*>(&SettingsStoreBlock[kModuleAreaOffset]);
}

int play_mode_index(const GameSettings& s) {
    // Only the low byte counts, so a negative word cannot index before the tables: -1 reads as 255
    // and gives 0.
    const int mode = s.words[GameSettings::kGameLevel] & 0xFF;
    return mode < kPlayModes ? mode : 0;
}

int32_t key_code_of(int32_t value) {
    switch (value) {
    case 1: return kKeyFire;
    case 2: return kKeyCrash;
    case 3: return kKeyThird;
    default: return 0;
    }
}

bool key_code_valid(int32_t code) { return code == 0 || code == kKeyFire || code == kKeyCrash || code == kKeyThird; }

bool initial_valid(char c) { return (c >= 'A' && c <= 'Z') || c == '.' || c == ' '; }

bool score_table_valid(const HighScoreRow* table) {
    for (int n = 0; n < kHighScoreRows; ++n) {
        const HighScoreRow& e = table[n];
        for (uint8_t d : e.score)
            if (d > 9) return false;
        // A zeroed table fails here: its digits pass, but a zero byte is neither a valid initial
        // nor a blank.
        for (int i = 0; i < kNameChars; ++i)
            if (i < kInitials ? !initial_valid(e.name[i]) : e.name[i] != ' ') return false;
    }
    return true;
}

uint32_t score_value(const uint8_t digits[kScoreDigits]) {
    uint32_t n = 0;
    for (int j = 0; j < kScoreDigits; ++j) n = n * 10 + digits[j];
    return n;
}

void option_bytes_sanitise(uint8_t o[kOptionBytes]) {
    if (o[kOptLevel] >= kGameLevels) o[kOptLevel] = kOptionDefaults[kOptLevel];
    o[kOptJoin] = o[kOptJoin] != 0 ? 1 : 0;
    if (o[kOptDisplay] > 2) o[kOptDisplay] = kOptionDefaults[kOptDisplay];
    // For example, 0xC3 becomes 0x81. The byte at kOptKept is not checked at all and keeps its
    // value.
    o[kOptFlags] &= kFlagsMusic | kFlagsEarned;
    o[kOptVibration] = o[kOptVibration] != 0 ? 1 : 0;
    if (o[kOptHighestStage] >= kStages) o[kOptHighestStage] = kOptionDefaults[kOptHighestStage];
}

}  // namespace mira2
