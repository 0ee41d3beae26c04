/*
 * Keeps the game's settings and high scores in a fixed part of the shell's settings store, guarded
 * by a checksum. Storing goes from the game through save_record into the area, and loading takes
 * the same path back; the furthest stage bypasses the record. Whatever changes the area here ends
 * by renewing the check, except where it was already wrong before a table reset.
 */
#include "games/fennimor/interfaces/settings_area.h"

#include <algorithm>
#include <cstring>

#include "games/fennimor/interfaces/save_record.h"
#include "games/fennimor/port/port_cells.h"
#include "shell/platform/static_areas.h"

namespace fennimor {
namespace {

// The area is a cast onto the store's bytes, so it must end within the block and start at a
// suitable offset.
static_assert(kSettingsAreaOffset + sizeof(SettingsArea) <= kSettingsStoreSize);
static_assert(kSettingsAreaOffset % alignof(SettingsArea) == 0);

constexpr int kGameLevelWord = 68;

// Name codes: the game writes letters as their ASCII codes.
#define FENNIMOR_ENTRY(b0, b1, b2, name) b0, b1, b2, name[0], name[1], name[2], name[3], name[4], \
    name[5], name[6], name[7], name[8], name[9]

}  // namespace

// Ten entries of 13 bytes: three BCD bytes, then ten name characters. Names are padded with spaces
// because the macro reads exactly ten characters. 00 20 00 is a shown score of 20000.
const uint8_t kDefaultHighScores[kHighScoreAreaBytes] = {
    FENNIMOR_ENTRY(0x00, 0x20, 0x00, "CAPTAIN   "), FENNIMOR_ENTRY(0x00, 0x20, 0x00, "BOSUN     "),
    FENNIMOR_ENTRY(0x00, 0x20, 0x00, "HELMSMAN  "), FENNIMOR_ENTRY(0x00, 0x10, 0x00, "GUNNER    "),
    FENNIMOR_ENTRY(0x00, 0x10, 0x00, "LOOKOUT   "), FENNIMOR_ENTRY(0x00, 0x10, 0x00, "DECKHAND  "),
    FENNIMOR_ENTRY(0x00, 0x10, 0x00, "COOK      "), FENNIMOR_ENTRY(0x00, 0x10, 0x00, "CARPENTER "),
    FENNIMOR_ENTRY(0x00, 0x10, 0x00, "SAILMAKER "), FENNIMOR_ENTRY(0x00, 0x10, 0x00, "CABIN BOY "),
};
#undef FENNIMOR_ENTRY

SettingsArea& settings_area() {
    return *reinterpret_cast<SettingsArea*>(&SettingsStoreBlock[kSettingsAreaOffset]);
}

// Only the low byte of the word counts, and a value too large becomes the last level, so the
// result is always a valid index into high_scores.
int settings_area_level(const SettingsArea& area) {
    const uint8_t level = static_cast<uint8_t>(area.settings.words[kGameLevelWord]);
    return std::min<int>(level, kGameLevels - 1);
}

uint16_t settings_area_checksum(const SettingsArea& area) {
    const auto* p = reinterpret_cast<const uint8_t*>(&area);
    uint32_t sum = 0;
    for (size_t i = kCheckFirstByte; i < kCheckEndByte; ++i) sum += p[i];
    return static_cast<uint16_t>(sum);
}

bool settings_area_verified(const SettingsArea& area) { return area.check == settings_area_checksum(area); }

// The high-score tables and the settings words, the game level among them, stay as they are. The
// running game sees these values only once settings_load applies them.
void settings_reset() {
    SettingsArea& a = settings_area();
    a.lives_setting = 2;
    a.remix = 0;
    a.score_flag = 0;
    a.vibration = 0;
    a.music_level = 8;
    a.effect_level = 8;
    a.zero = 0;
    a.furthest_stage = 0;
    a.check = settings_area_checksum(a);
}

void high_scores_reset(int32_t n) {
    if (n < 0 || n >= kGameLevels) return;
    SettingsArea& a = settings_area();
    // Asked before the copy, because the new table can itself make the old check fail.
    const bool verified = settings_area_verified(a);
    std::memcpy(a.high_scores[n], kDefaultHighScores, kHighScoreAreaBytes);
    // A table put back keeps a sound area sound (and leaves a damaged one damaged).
    if (verified) a.check = settings_area_checksum(a);
}

void settings_store() {
    save_record_store(save_record);
    SettingsArea& a = settings_area();
    a.lives_setting = save_record.lives_setting;
    a.remix = save_record.remix;
    a.score_flag = save_record.score_flag;
    // Only the table of the current level is replaced; the other levels keep theirs.
    std::memcpy(a.high_scores[settings_area_level(a)], save_record.high_scores, kHighScoreAreaBytes);
    a.vibration = save_record.vibration_on;
    a.music_level = save_record.music_level;
    a.effect_level = save_record.effect_level;
    a.furthest_stage = furthest_stage;
    a.check = settings_area_checksum(a);
}

bool settings_load() {
    SettingsArea& a = settings_area();
    // An area whose check does not hold is refused: the defaults are taken
    // and applied, instead of a damaged save taken as good.
    const bool sound = settings_area_verified(a);
    if (!sound) {
        settings_reset();
        // settings_reset has just renewed the check, so each table put back finds the area
        // verified and renews it again.
        for (int32_t n = 0; n < kGameLevels; ++n) high_scores_reset(n);
    }
    save_record.lives_setting = a.lives_setting;
    save_record.remix = a.remix;
    save_record.score_flag = a.score_flag;
    std::memcpy(save_record.high_scores, a.high_scores[settings_area_level(a)], kHighScoreAreaBytes);
    save_record.vibration_on = a.vibration;
    save_record.music_level = a.music_level;
    save_record.effect_level = a.effect_level;
    // The record was filled field by field here, not by save_record_store, so its check must be
    // worked out anew.
    save_record.check = save_record_checksum(save_record);
    furthest_stage = a.furthest_stage;
    // Out-of-range lives and volume levels pass through the record unchanged and are replaced only
    // in this call.
    save_record_apply(save_record);
    // False means that the defaults are now in force, not that nothing was loaded.
    return sound;
}

}  // namespace fennimor
