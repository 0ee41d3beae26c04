// The tallies: after every stage the shot-down ratio with its bonus and the
// loop bonus; after the last ship or the ending the game's count, ratio and
// the best ratio so far. Both type their lines out a cell at a time.
#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"

namespace vantrel {

namespace {

constexpr uint8_t kPercentCode = 41;

// The ratio bonus table by (percent - 50) / 5: digits 3 and 4 of the bonus.
constexpr uint8_t kRatioBonus[10][2] = {{kBlankCode, 1}, {kBlankCode, 1}, {kBlankCode, 2}, {kBlankCode, 2},
                                        {kBlankCode, 3}, {kBlankCode, 3}, {kBlankCode, 4}, {kBlankCode, 5},
                                        {1, 0},          {2, 0}};

// A blank in the bonus table is a leading zero that is not drawn; for the sum it has to count as
// 0.
uint8_t digit(uint8_t cell) { return cell == kBlankCode ? 0 : cell; }

// Blank cells get the same wait and sound as the others here, unlike in type_digits.
void type_cells(uint16_t address, const uint8_t* cells, int n) {
    for (int i = 0; i < n; ++i) type_tile(static_cast<uint16_t>(address + kLineStep * i), cells[i]);
}

void line_end() {
    task_sleep(10);
    play_sound(27);
    task_sleep(40);
}

}  // namespace

// A line is a cell count, the address low byte first, then the codes. With the bytes 3, 0x40, 0x10
// and three codes, typing starts at 0x1040 and the returned pointer is 6 bytes on, at the next
// line.
const uint8_t* type_line(const uint8_t* line, int wait) {
    const int n = line[0];
    const auto address = static_cast<uint16_t>(line[1] | line[2] << 8);
    for (int i = 0; i < n; ++i) {
        task_sleep(wait);
        const uint8_t code = line[3 + i];
        text_fill_line(static_cast<uint16_t>(address + kLineStep * i), 1, code);
        // A blank takes its wait like any other cell but makes no sound.
        if (code != kBlankCode) play_sound(9);
    }
    return line + 3 + n;
}

// The first byte is the wait before each cell, used for all lines of the text. The lines follow
// back to back until one with a count of 0, so a text without that closing 0 would run on into
// whatever lies behind it.
void type_text(const uint8_t* text) {
    for (const uint8_t* p = text + 1; *p != 0;) p = type_line(p, text[0]);
}

void type_digits(uint16_t address, const uint8_t* digits, int n) {
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<uint16_t>(address + kLineStep * i);
        // Blanks are written at once, without wait or sound, so the typing seems to begin at the
        // first real digit.
        if (digits[i] == kBlankCode) {
            text_fill_line(at, 1, kBlankCode);
            continue;
        }
        task_sleep(10);
        text_fill_line(at, 1, digits[i]);
        play_sound(9);
    }
}

void type_tile(uint16_t address, uint8_t code) {
    task_sleep(10);
    text_fill_line(address, 1, code);
    play_sound(9);
}

// Fills the bonus as 8 digits, most significant first, so digit 3 counts ten thousands and digit 4
// thousands. A ratio of 87 takes row (87 - 50) / 5 = 7 and gives 5,000; 95 takes row 9 and gives
// 20,000; 100 or more gives 50,000. Below 50 all digits stay 0.
void ratio_bonus(uint32_t ratio, uint8_t* bonus) {
    for (int i = 0; i < kScoreDigits; ++i) bonus[i] = 0;
    if (ratio < 50) return;
    if (ratio >= 100) {
        bonus[3] = 5;
        return;
    }
    // The two returns above keep the ratio within 50-99, so the row is 0-9.
    const auto& row = kRatioBonus[(ratio - 50) / 5];
    bonus[3] = digit(row[0]);
    bonus[4] = digit(row[1]);
}

void stage_tally_task() {
    if ((stage_index & 3) == 3) play_sound(21);
    const uint32_t ratio = percent(kills_stage, counted_stage);
    uint8_t ratio_cells[3];
    decimal_cells(static_cast<int>(ratio), ratio_cells);
    uint8_t kills[8];
    to_decimal(kills_stage, kills);
    type_text(data::kRatioText);
    type_cells(data::kRatioCells, ratio_cells, 3);
    type_tile(data::kRatioPercentCell, kPercentCode);
    task_sleep(10);
    play_sound(27);
    uint8_t bonus[kScoreDigits];
    ratio_bonus(ratio, bonus);
    if (ratio < 50) {
        type_text(data::kNoBonusText);
    } else if (ratio < 100) {
        const auto& row = kRatioBonus[(ratio - 50) / 5];
        // The figure is drawn from the raw row, blanks included, before the text is typed: a ratio
        // of 72 takes row 4 and shows a blank and a 3.
        text_fill_line(data::kBonusFigureCells, 1, row[0]);
        text_fill_line(static_cast<uint16_t>(data::kBonusFigureCells + kLineStep), 1, row[1]);
        type_text(data::kBonusText);
        add_score(bonus);
        extend_check();
    } else {
        type_text(data::kFullRatioText);
        add_score(bonus);
        extend_check();
    }
    if (loops_left != 0) {
        // The array still holds the ratio bonus, which would be added a second time if it were not
        // zeroed first.
        for (uint8_t& d : bonus) d = 0;
        // Each loop left is worth 1,000: 3 loops put 0 and 3 into digits 3 and 4, which makes
        // 3,000.
        bonus[3] = static_cast<uint8_t>(loops_left / 10 % 10);
        bonus[4] = static_cast<uint8_t>(loops_left % 10);
        text_fill_line(data::kLoopCountCell, 1, bonus[4]);
        type_text(data::kLoopBonusText);
        add_score(bonus);
        extend_check();
    }
    task_sleep(60);
    // Set last, because stage_clear goes on once this bit and the landing bit are both there. It
    // is ORed in so that a landing already reported is kept.
    stage_end_flags |= kTallyDone;
    task_exit();
}

// The best ratio is a percentage: a ratio above 100 (more planes shot down
// than counted in) is kept as 100.
void final_tally_task() {
    retreat = 1;
    text_block_list(data::kTallyLayout);
    uint32_t ratio = percent(kills_game, counted_game);
    if (ratio > 100) ratio = 100;
    uint8_t ratio_cells[3];
    decimal_cells(static_cast<int>(ratio), ratio_cells);
    uint8_t best_cells[3];
    // These cells are made before best_ratio is raised, so the screen shows the best from before
    // this game: with 80 stored and a ratio of 92, it types 80 and keeps 92.
    decimal_cells(best_ratio, best_cells);
    if (ratio >= best_ratio) best_ratio = static_cast<uint8_t>(ratio);
    uint8_t kills[8];
    to_decimal(kills_game, kills);
    type_text(data::kShotDownText);
    type_digits(data::kShotDownCells, kills, 8);
    line_end();
    type_text(data::kFinalRatioText);
    type_cells(data::kFinalRatioCells, ratio_cells, 3);
    type_tile(data::kFinalRatioPercentCell, kPercentCode);
    line_end();
    type_text(data::kBestRatioText);
    type_cells(data::kBestRatioCells, best_cells, 3);
    type_tile(data::kBestRatioPercentCell, kPercentCode);
    line_end();
    // The same bit as after a stage, set once all three lines have been typed.
    stage_end_flags |= kTallyDone;
    task_exit();
}

}  // namespace vantrel
