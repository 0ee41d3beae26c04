/*
 * Gives typed access to the game's part of the shared settings block and keeps the rules for its
 * check value, ranges and defaults. Callers change the live area directly, then refresh the check
 * if it held before the change. The check has two accepted forms, a sum of the first 600 bytes or
 * a sum of just the bytes that also go into the option pack. The rest turns BCD scores and name
 * codes into digits and text.
 */
#include "games/pellam/interfaces/settings_area.h"

#include <algorithm>
#include <cstring>

#include "shell/platform/static_areas.h"

namespace pellam {
namespace {

// settings_area casts a byte offset to the struct, so the area must end inside the store (4904 +
// 616 = 5520) and start at an aligned offset.
static_assert(kSettingsAreaOffset + sizeof(GameSettingsArea) <= kSettingsStoreSize);
static_assert(kSettingsAreaOffset % alignof(GameSettingsArea) == 0);

// The default names in name codes (code + 0x30 is the letter).
constexpr uint8_t kDefaultRankName[4] = {0x11, 0x13, 0x15, 0x10};                          // "ACE "
constexpr uint8_t kDefaultPairName[8] = {0x11, 0x13, 0x15, 0x10, 0x14, 0x25, 0x1F, 0x10};  // "ACE DUO "
// Packed BCD, highest digits first: 00 01 00 00 reads 00010000, or 10000 points.
constexpr uint8_t kRankDefaultScore[4] = {0x00, 0x01, 0x00, 0x00};
constexpr uint8_t kPairDefaultScore[4] = {0x00, 0x02, 0x00, 0x00};

// from is compared with the code after 0x30 has been added, not with the raw name code.
struct NameSubstitution {
    uint8_t from;
    uint16_t to;
};
constexpr NameSubstitution kSubstitutions[9] = {
    {0x40, 0x20}, {0x5F, 0x84}, {0x3E, 0x3F}, {0x5B, 0x99}, {0x6F, 0x80},
    {0x5C, 0x9B}, {0x3D, 0x88}, {0x3B, 0x21}, {0x3A, 0x92},
};

bool g_export_long_names = false;

uint32_t byte_sum(const uint8_t* p, size_t n) {
    uint32_t sum = 0;
    for (size_t i = 0; i < n; ++i) sum += p[i];
    return sum;
}

// index counts characters, not bytes; each takes two bytes, low byte first.
void put_char(uint8_t* out, int index, uint16_t c) {
    out[2 * index] = static_cast<uint8_t>(c);
    out[2 * index + 1] = static_cast<uint8_t>(c >> 8);
}

}  // namespace

GameSettingsArea& settings_area() {
    return *reinterpret_cast<GameSettingsArea*>(&SettingsStoreBlock[kSettingsAreaOffset]);
}

int settings_area_level(const GameSettingsArea& area) {
    const uint8_t level = reinterpret_cast<const uint8_t*>(&area)[kAreaGameLevelByte];
    // A level byte of 255 reads as 2. Only the result is limited; the stored byte stays as it is.
    return std::min<int>(level, kGameLevels - 1);
}

uint8_t clamp_lives_option(uint8_t value) { return std::min<uint8_t>(value, kLivesOptions - 1); }
uint8_t clamp_difficulty_option(uint8_t value) { return std::min<uint8_t>(value, kDifficultyOptions - 1); }

uint32_t settings_area_sum(const GameSettingsArea& area) {
    return byte_sum(reinterpret_cast<const uint8_t*>(&area), kAreaSumBytes);
}

uint32_t settings_area_pack_sum(const GameSettingsArea& area, int level) {
    const ScoreTable& t = area.tables[std::clamp(level, 0, kGameLevels - 1)];
    // Counts 3 + 104 + 4 = 111 bytes. The pack's sum covers 112, so the two agree while the pack's
    // unused byte is 0. The key and display words, the other levels' tables and the lives and
    // difficulty options are left out.
    return byte_sum(&area.music_source, 3) + byte_sum(reinterpret_cast<const uint8_t*>(&t), sizeof t) +
           byte_sum(&area.award_flag, 4);
}

bool settings_area_verified(const GameSettingsArea& area) {
    if (area.check == settings_area_sum(area)) return true;
    // The game level and the sound remix are the shell's choices, which it
    // may change after a store without a new check: a store's check of any
    // level's table, with either music source, holds.
    for (int level = 0; level < kGameLevels; ++level) {
        const uint32_t sum = settings_area_pack_sum(area, level);
        // Taking the music source out gives the sum for source 0, and adding 1 gives the sum for
        // source 1. A check of 5000 stored with source 0 still holds after the source becomes 1:
        // sum is 5001, but others is 5000.
        const uint32_t others = sum - area.music_source;
        if (area.check == sum || area.check == others || area.check == others + 1) return true;
    }
    return false;
}

void settings_area_refresh_check(GameSettingsArea& area) {
    // Leaves the store form even if the old check was a sum of the first 600 bytes.
    area.check = settings_area_pack_sum(area, settings_area_level(area));
}

void score_table_defaults(ScoreTable& table) {
    for (RankEntry& e : table.rank) {
        std::memcpy(e.score, kRankDefaultScore, 4);
        std::memcpy(e.name, kDefaultRankName, 4);
    }
    for (PairEntry& e : table.pair) {
        std::memcpy(e.score, kPairDefaultScore, 4);
        std::memcpy(e.name, kDefaultPairName, 8);
    }
    std::memcpy(table.top_score, kRankDefaultScore, 4);
}

// The check value is not updated here, and the level, keys and score tables are untouched.
void settings_area_option_defaults(GameSettingsArea& area) {
    area.music_source = 0;
    area.switches_a = kDefaultSwitchesA;
    area.switches_b = kDefaultSwitchesB;
    area.award_flag = 0;
    area.vibration = 0;
    area.music_level = kDefaultVolumeStep;
    area.effect_level = kDefaultVolumeStep;
    area.lives_option = kDefaultLivesOption;
    area.difficulty_option = kDefaultDifficultyOption;
}

void bcd_split_digits(uint8_t out[8], const uint8_t bcd[4]) {
    for (int i = 0; i < 4; ++i) {
        // 0x12 gives 1 and 2; a nibble above 9 passes through unchanged.
        out[2 * i] = static_cast<uint8_t>(bcd[i] >> 4);
        out[2 * i + 1] = static_cast<uint8_t>(bcd[i] & 0x0F);
    }
}

uint16_t score_name_char(uint8_t code) {
    // Code 0x11 becomes 0x41 and is returned as it is; code 0x10 becomes 0x40, which the table
    // turns into a space, 0x20.
    const uint8_t c = static_cast<uint8_t>(code + 0x30);
    for (const NameSubstitution& s : kSubstitutions)
        if (s.from == c) return s.to;
    return c;
}

// out needs 10 bytes for a short name and 20 while long names are on; codes must then hold 8
// entries, not 4.
void score_name_to_text(uint8_t* out, const uint8_t* codes) {
    for (int i = 0; i < 4; ++i) put_char(out, i, score_name_char(codes[i]));
    if (!g_export_long_names) {
        put_char(out, 4, 0);
        return;
    }
    put_char(out, 4, 0x20);
    for (int i = 0; i < 4; ++i) put_char(out, 5 + i, score_name_char(codes[4 + i]));
    put_char(out, 9, 0);
}

// The setting is shared by all callers and stays until changed, so it has to be set before
// score_name_to_text is called.
void set_export_long_names(bool on) { g_export_long_names = on; }
bool export_long_names() { return g_export_long_names; }

}  // namespace pellam
