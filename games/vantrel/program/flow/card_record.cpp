/*
 * Copies the options, key assignments and high scores between the bytes of card_record and the
 * game's own variables. Two loads read the record, one for the first pass with defaults for an
 * empty table and one for later refills, and a single store writes it back. Both loads go through
 * the same helpers, which bring the best stage into range and repair the table's places before the
 * top score is taken from it. Keys change form on the way: the record holds action indices, the
 * game button masks.
 */
#include "games/vantrel/program/flow/card_record.h"

#include <cstring>

#include "games/vantrel/data/high_score_defaults.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/menus.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"

namespace vantrel {

uint8_t options_byte = kDefaultOptions;
uint8_t second_option_byte = kDefaultOptions2;
uint8_t music_variant = 0;
uint8_t continue_allowed = 1;
uint8_t best_stage = 0;
uint8_t best_ratio = kDefaultBestRatio;
uint8_t display_layout_saved = 0;
uint16_t card_sound_output = 0;
int16_t card_adjust_x = 0;
int16_t card_adjust_y = 0;

namespace {

// The table is copied as one block, so the entries must fill exactly 400 bytes and the ratio byte
// must follow at 15 + 400 = 415.
static_assert(kCardHighScores + kHighScoreTableBytes == kCardBestRatio);
static_assert(sizeof high_scores == kHighScoreTableBytes);

constexpr int kDisplayLayouts = 3;
constexpr uint8_t kDefaultLayout = 1;
constexpr uint8_t kTopScoreBcd = 0x37;

// Fields are stored low byte first, whatever the byte order of the machine: bytes FD FF read as
// 0xFFFD, which the adjust fields cast to -3.
uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// The record comes from a save file: values the game indexes with are kept
// inside their ranges (a display layout above 2 is the default layout, a best
// stage past the last stage is the last).
uint8_t layout_of(uint8_t value) { return value < kDisplayLayouts ? value : kDefaultLayout; }
uint8_t stage_of(uint8_t value) { return value < kStageCount ? value : kStageCount - 1; }

// A table whose place bytes are not 0-24 once each cannot be ranked: its
// records keep their scores and take the places of their positions.
void check_places() {
    bool seen[kScoreEntries] = {};
    bool whole = true;
    for (const ScoreEntry& e : high_scores) {
        // The range test comes first and guards the index into seen. With 25 entries, all in range
        // and none repeated, each place must occur exactly once.
        if (e.place >= kScoreEntries || seen[e.place]) whole = false;
        else seen[e.place] = true;
    }
    if (whole) return;
    for (int i = 0; i < kScoreEntries; ++i) high_scores[i].place = static_cast<uint8_t>(i);
}

// A mask that names no action leaves the stored index.
void key_tables_to_card() {
    for (int p = 0; p < 2; ++p) key_table_to_actions(key_table[p], card_record + kCardKeysPlayer1 + kKeyButtons * p);
}

void common_fields_from_card() {
    const uint8_t* c = card_record;
    options_byte = c[kCardOptions];
    second_option_byte = c[kCardOptions2];
    continue_allowed = c[kCardContinueAllowed];
    best_stage = stage_of(c[kCardBestStage]);
    music_variant = c[kCardMusicVariant];
}

void table_from_card() {
    std::memcpy(high_scores, card_record + kCardHighScores, kHighScoreTableBytes);
    best_ratio = card_record[kCardBestRatio];
    // Must run between the copy and the top-score search, which needs an entry with place 0.
    check_places();
    top_score_from_table();
}

}  // namespace

void key_tables_from_card() {
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < kKeyButtons; ++k)
            key_table[p][k] = action_mask(card_record[kCardKeysPlayer1 + kKeyButtons * p + k]);
}

void card_default_table(uint8_t* table) {
    uint8_t bcd = kTopScoreBcd;
    // The score byte steps down for the built-in entries too, so entry 10, the first that keeps
    // it, has 0x27 (2,700) and entry 24 ends at 0x13 (1,300).
    for (int i = 0; i < kScoreEntries; ++i) {
        uint8_t* e = table + sizeof(ScoreEntry) * i;
        std::memset(e, 0, sizeof(ScoreEntry));
        e[0] = static_cast<uint8_t>(i);
        e[3] = bcd;
        std::memset(e + 5, 48, 8);
        // One BCD step down: 0x30 is followed by 0x29.
        bcd = (bcd & 0x0F) == 0 ? static_cast<uint8_t>(bcd - 0x10 + 9) : static_cast<uint8_t>(bcd - 1);
        // The copy starts at byte 1 and so leaves the place byte written above.
        if (i < kDefaultScoreEntries) std::memcpy(e + 1, kDefaultScores[i], kDefaultScoreEntryBytes);
    }
}

void top_score_from_table() {
    // Entries are ranked by their place byte, not by position, so the leader has to be searched
    // for. Without a place 0 the old digits stay.
    for (const ScoreEntry& e : high_scores) {
        if (e.place != 0) continue;
        bcd_to_digits(e.score, top_score);
        return;
    }
}

void options_from_card_record() {
    common_fields_from_card();
    display_layout = display_layout_saved = layout_of(card_record[kCardDisplayLayout]);
    // The table's first byte is the place of its first entry, and 0xFF can never be a real place.
    if (card_record[kCardHighScores] == kEmptyTableMark) {
        // The defaults number their places 0-24 themselves, so check_places is not needed on this
        // path.
        card_default_table(reinterpret_cast<uint8_t*>(high_scores));
        best_ratio = kDefaultBestRatio;
        top_score_from_table();
    } else {
        table_from_card();
    }
    key_tables_from_card();
}

// The empty mark is not tested here: a first place of 0xFF fails check_places, and the entries are
// renumbered with their scores kept.
void card_record_to_options() {
    common_fields_from_card();
    table_from_card();
    key_tables_from_card();
    card_sound_output = get16(card_record + kCardSoundOutput);
    card_adjust_x = static_cast<int16_t>(get16(card_record + kCardAdjustX));
    card_adjust_y = static_cast<int16_t>(get16(card_record + kCardAdjustY));
    std::memset(player_score, 0, sizeof player_score);
}

// Writes only the fields the game owns; the shell byte, vibration and volume bytes keep what the
// record already holds.
void options_to_card_record() {
    uint8_t* c = card_record;
    c[kCardOptions] = options_byte;
    c[kCardOptions2] = second_option_byte;
    c[kCardContinueAllowed] = continue_allowed;
    c[kCardBestStage] = best_stage;
    c[kCardMusicVariant] = music_variant;
    c[kCardDisplayLayout] = display_layout_saved;
    std::memcpy(c + kCardHighScores, high_scores, kHighScoreTableBytes);
    c[kCardBestRatio] = best_ratio;
    put16(c + kCardSoundOutput, card_sound_output);
    put16(c + kCardAdjustX, static_cast<uint16_t>(card_adjust_x));
    put16(c + kCardAdjustY, static_cast<uint16_t>(card_adjust_y));
    key_tables_to_card();
}

}  // namespace vantrel
