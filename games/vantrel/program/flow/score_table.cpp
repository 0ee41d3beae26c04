// The high-score table: 25 records ordered by their place bytes, the packed scores and their comparison, the insertion of a new
// record, and the table's rows on screen.
#include "games/vantrel/program/flow/score_table.h"

#include <cstring>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/text.h"

namespace vantrel {

// The records are never sorted: a record's rank is its place byte, 0 for the best, and readers go
// through find_place. Scores being played are kept one digit a byte with the highest first, while
// records pack two digits a byte. score_insert renumbers the places and reuses the last record,
// and draw_page looks up five places in a row and draws them.
ScoreEntry high_scores[kScoreEntries] = {};
uint8_t top_score[kScoreDigits] = {};
uint8_t player_score[2][kScoreDigits] = {};

void high_scores_reset() {
    card_default_table(reinterpret_cast<uint8_t*>(high_scores));
    // Takes the top score from array record 0, so the default table must have its best score
    // there.
    bcd_to_digits(high_scores[0].score, top_score);
}

// Digits must be 0 to 9; 1 and 2 become 0x12.
void score_to_bcd(const uint8_t* digits, uint8_t* bcd) {
    for (int i = 0; i < 4; ++i) bcd[i] = static_cast<uint8_t>(digits[2 * i] << 4 | digits[2 * i + 1]);
}

void bcd_to_digits(const uint8_t* bcd, uint8_t* digits) {
    for (int i = 0; i < 4; ++i) {
        digits[2 * i] = bcd[i] >> 4;
        digits[2 * i + 1] = bcd[i] & 0x0F;
    }
}

// Returns 1 when a is the greater number, judged at the first differing byte, and 0 when they are
// equal.
int bcd_less(const uint8_t* a, const uint8_t* b, int n) {
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return b[i] < a[i] ? 1 : 0;
    return 0;
}

ScoreEntry* find_place(int place) {
    for (ScoreEntry& e : high_scores)
        if (e.place == place) return &e;
    return nullptr;
}

void score_insert(int place) {
    // Parked at 254, the last record becomes 255 in the loop below and is found there for reuse.
    // Inserting at 3 moves 3 to 23 up to 4 to 24.
    if (ScoreEntry* last = find_place(kScoreEntries - 1)) last->place = 254;
    for (ScoreEntry& e : high_scores)
        if (e.place >= place) e.place = static_cast<uint8_t>(e.place + 1);
    ScoreEntry* e = find_place(255);
    if (e == nullptr) return;
    e->place = static_cast<uint8_t>(place);
    score_to_bcd(entry_player_score, e->score);
    std::memset(e->name, kBlankCode, sizeof e->name);
    e->stages = static_cast<uint8_t>(stage_counter + 1 > 33 ? 33 : stage_counter + 1);
}

// One row: the place (tens blank when 0), the 8 score digits (leading zeros
// blank but for the last three), the name, the stages (tens blank when 0).
void draw_entry(const ScoreEntry& e, uint16_t address) {
    auto put = [&address](uint8_t code) {
        text_fill_line(address, 1, code);
        address = static_cast<uint16_t>(address + kLineStep);
    };
    const int place = e.place + 1;
    put(place >= 10 ? static_cast<uint8_t>(place / 10) : kBlankCode);
    put(static_cast<uint8_t>(place % 10));
    put(kBlankCode);
    bool leading = true;
    for (int i = 0; i < kScoreDigits; ++i) {
        const uint8_t d = (i & 1) == 0 ? e.score[i / 2] >> 4 : e.score[i / 2] & 0x0F;
        // A score of 00000120 shows four blanks, a fifth blank and then 120; a score of 0 still
        // shows 000.
        if (d != 0 || i >= kScoreDigits - 3) leading = false;
        put(leading ? kBlankCode : d);
    }
    put(kBlankCode);
    for (uint8_t c : e.name) put(c);
    put(kBlankCode);
    put(e.stages >= 10 ? static_cast<uint8_t>(e.stages / 10) : kBlankCode);
    put(static_cast<uint8_t>(e.stages % 10));
}

void draw_page(int first) {
    for (int i = 0; i < 5; ++i)
        if (const ScoreEntry* e = find_place(first + i))
            draw_entry(*e, data::cell(data::kTableFirstRow + data::kTableRowStep * i, 2));
}

void draw_top5() { draw_page(0); }

}  // namespace vantrel
