// The card record: the game's options, key assignments and high-score table
// in the earlier edition's memory-card layout (main's card_record), the game
// variables that mirror it, and the three copies between them. The game
// interface carries the record to and from the shell's settings block.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kCardRecordSize = 440;

// Offsets in the record (fields not listed are not used).
constexpr int kCardSoundOutput = 0;   // 16-bit: 0 mono, other stereo
constexpr int kCardAdjustX = 2;       // s16, added to every screen x
constexpr int kCardAdjustY = 4;       // s16, subtracted from every screen y
constexpr int kCardShellByte = 6;     // a shell setting carried through
constexpr int kCardOptions = 9;       // options_byte
constexpr int kCardOptions2 = 12;     // the second option byte
constexpr int kCardHighScores = 15;   // 25 entries of 16 bytes
constexpr int kCardBestRatio = 415;
constexpr int kCardKeysPlayer1 = 416;  // 8 action indices, key-table order
constexpr int kCardKeysPlayer2 = 424;
constexpr int kCardMusicVariant = 433;
constexpr int kCardDisplayLayout = 434;
constexpr int kCardContinueAllowed = 435;
constexpr int kCardBestStage = 436;
constexpr int kCardVibration = 437;
constexpr int kCardMusicVolume = 438;  // 0-8
constexpr int kCardEffectVolume = 439;  // 0-8

constexpr int kHighScoreTableBytes = 400;
constexpr uint8_t kEmptyTableMark = 0xFF;
constexpr uint8_t kDefaultBestRatio = 30;
constexpr uint8_t kDefaultOptions = 0xF8;
constexpr uint8_t kDefaultOptions2 = 0xFF;
constexpr int kStageCount = 32;

// The game's copies of the record's fields.
// options_byte: bits 7-6 lives setting, bit 5 first extra ship at 20,000
// (else 30,000), bit 4 further ones every 80,000 (else 100,000), bit 3 pad 2
// steers player 2. second_option_byte: bits 6-5 the game level.
extern uint8_t options_byte;
extern uint8_t second_option_byte;
extern uint8_t music_variant;
extern uint8_t continue_allowed;
// The highest stage reached (0-31): the top of the stage-select range.
extern uint8_t best_stage;
// The best shot-down percentage of the final tallies.
extern uint8_t best_ratio;
// The display layout as the first pass loaded it: what a store writes back,
// and what a later pass takes back.
extern uint8_t display_layout_saved;
// Fields 0, 2 and 4 as the last refill of the record gave them.
extern uint16_t card_sound_output;
extern int16_t card_adjust_x;
extern int16_t card_adjust_y;

// The first pass's load: options, key tables, the high-score table and the
// display layout from card_record (an empty table gives the defaults).
void options_from_card_record();
// The load after the shell has refilled the record: as above, but the
// display layout stays, fields 0, 2 and 4 are kept, the table is taken as it
// is and both players' scores are cleared.
void card_record_to_options();
// The reverse copy, before the shell saves the record.
void options_to_card_record();
// Both players' key tables from the action indices at 416 and 424.
void key_tables_from_card();

// The default high-score table (400 bytes): place i, a score counting down
// from 3,700, blank names, the first ten from the built-in entries.
void card_default_table(uint8_t* table);
// The top-score digits from the table's entry whose place is 0.
void top_score_from_table();

// The stage-select switch of the game's options in the shell's settings
// block: non-zero when a new game starts with the stage select.
int32_t stage_select_switch();

}  // namespace vantrel
