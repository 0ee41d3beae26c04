// The score commands: adding a score value to a player and the pair score
// (BCD, capped at 99999990), keeping the top score, clearing and printing
// the score groups; and the BCD byte addition they and the extra lives use.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kScoreValues = 105;
// Entry n of the score value table as 4 BCD bytes (entry 0 is loop_bonus).
const uint8_t* score_value(unsigned n);
// The points of entries 1..104 as the table gives them.
extern const uint32_t kScorePoints[kScoreValues];

// One BCD byte sum with the carry in and out (cpu.carry).
uint8_t bcd_add_byte(uint8_t first, uint8_t second);
// a = a + b in BCD with the carry; carry = 1 when the sum reached 100.
void tr_bcd_add_byte();

void tr_cmd_add_score();     // 4: b = index, bit 7 = player 2
void tr_cmd_clear_scores();  // 5: b = mask of groups 0..7
void tr_cmd_print_scores();  // 6: b = mask of the four score lines
void tr_print_score_lines();

// The score group table (commands 5 and 6).
void tr_clear_score_p1();
void tr_clear_score_p2();
void tr_clear_pair_score();
void tr_clear_spare_a();
void tr_clear_spare_b();
void tr_clear_top_score();
void tr_clear_spare_c();
void tr_print_score_p1();
void tr_print_score_p2();
void tr_print_pair_score();
void tr_print_top_score();

}  // namespace pellam
