// The score commands.
#include "games/pellam/program/stage/score_commands.h"

#include <cstring>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/stage/screen_commands.h"
#include "shell/platform/game_interface.h"

namespace pellam {

// Scores are kept as four BCD bytes, highest digits first, and a points table converted once to
// that form supplies the amounts to add. Each command takes its argument in cpu.b: adding raises
// one player's score and the pair score, follows the top score and reprints the lines, while
// clearing and printing walk the bits of a mask through kScoreGroups. cpu.carry links the byte
// sums, so it must be 0 before the lowest byte is added.
const uint32_t kScorePoints[kScoreValues] = {
    0,     10,    20,    30,    40,    50,    60,    70,    80,    1000,  2000,  3000,  4000,  5000,  6000,
    7000,  8000,  9000,  10000, 500,   1000,  100,   50,    50,    50,    50,    200,   3000,  4000,  5000,
    6000,  7000,  8000,  150,   150,   50,    1000,  9000,  10000, 500,   500,   1000,  20000, 500,   1000,
    1500,  2000,  1000,  30,    5000,  90,    100,   30000, 20,    40,    60,    80,    100,   120,   140,
    160,   2000,  4000,  6000,  8000,  10000, 12000, 14000, 16000, 18000, 20000, 1000,  2000,  200,   100,
    100,   100,   100,   400,   6000,  8000,  10000, 12000, 14000, 16000, 300,   300,   100,   2000,  18000,
    20000, 1000,  1000,  2000,  40000, 1000,  2000,  3000,  4000,  2000,  60,    10000, 180,   200,   60000,
};

namespace {

constexpr uint8_t kScoreCap[4] = {0x99, 0x99, 0x99, 0x90};

// The table in the program's form: 4 BCD bytes an entry.
struct ScoreTableBcd {
    uint8_t values[kScoreValues][4];
};

const ScoreTableBcd& score_table() {
    static const ScoreTableBcd table = [] {
        ScoreTableBcd t{};
        for (int n = 0; n < kScoreValues; ++n) {
            // From entry 53 on, the points are twice those 52 entries earlier (30000 at 52, 60000
            // at 104); changing one value alone breaks that pairing.
            uint32_t v = kScorePoints[n];
            for (int i = 3; i >= 0; --i) {
                // Two decimal digits fill a byte, last byte first: 1500 gives 0x00, then 0x15,
                // then zeros, so the entry reads 00 00 15 00.
                t.values[n][i] = static_cast<uint8_t>((v % 10) | ((v / 10) % 10) << 4);
                v /= 100;
            }
        }
        return t;
    }();
    return table;
}

// score += value (4 BCD bytes, lowest byte first); a carry out of the
// highest byte caps it at 99999990.
void bcd_add4(uint8_t* score, const uint8_t* value) {
    // A carry left by an earlier sum would otherwise enter the lowest byte. 9950 + 60 runs 50 + 60
    // = 10 carry 1, 99 + 0 + 1 = 00 carry 1, then 01: 00 01 00 10.
    cpu.carry = 0;
    for (int i = 3; i >= 0; --i) score[i] = bcd_add_byte(score[i], value[i]);
    if (cpu.carry) std::memcpy(score, kScoreCap, 4);
}

void print_line(int row, int column, const uint8_t* score) {
    cpu.x = tile_codes() + tile_cell(row, column);
    cpu.y = const_cast<uint8_t*>(score);
    cpu.b = mem.text_colour;
    tr_print_score8();
}

uint8_t* score1() { return mem.score_p1; }
// Player 2's four score bytes start 2 bytes into the field; adding, clearing and printing all rely
// on this one offset.
uint8_t* score2() { return mem.score_p2 + 2; }

const Routine kScoreGroups[12] = {
    tr_clear_score_p1,  tr_clear_score_p2,  tr_clear_pair_score, tr_clear_spare_a,
    tr_clear_spare_a,   tr_clear_spare_b,   tr_clear_top_score,  tr_clear_spare_c,
    tr_print_score_p1,  tr_print_score_p2,  tr_print_pair_score, tr_print_top_score,
};

}  // namespace

// The command's seven index bits reach 127, so 105 to 127 give null and the caller has to test for
// it.
const uint8_t* score_value(unsigned n) {
    if (n == 0) return mem.loop_bonus;
    return n < static_cast<unsigned>(kScoreValues) ? score_table().values[n] : nullptr;
}

uint8_t bcd_add_byte(uint8_t first, uint8_t second) {
    // Both bytes must be valid BCD. 0x58 + 0x47 with the carry set is 106, which returns 0x06 and
    // sets the carry again.
    const unsigned s = (first >> 4) * 10 + (first & 0x0F) + (second >> 4) * 10 + (second & 0x0F) + (cpu.carry ? 1 : 0);
    cpu.carry = s >= 100 ? 1 : 0;
    const unsigned r = s % 100;
    return static_cast<uint8_t>((r / 10) << 4 | (r % 10));
}

void tr_bcd_add_byte() { cpu.a = bcd_add_byte(cpu.a, cpu.b); }

void tr_cmd_add_score() {
    tr_push_ref(cpu.u);
    const uint8_t arg = cpu.b;
    const uint8_t* value = score_value(arg & 0x7F);
    if (mem.in_play != 0 && value != nullptr) {
        // Pulled again by the bit 7 test below, so the stack is level when u is pulled. The
        // printers in between overwrite cpu.b.
        tr_push_byte(arg);
        const bool p2 = (arg & 0x80) != 0;
        uint8_t* target = p2 ? score2() : score1();
        uint8_t v[4];
        std::memcpy(v, value, 4);  // entry 0 is loop_bonus, which may be the pair score's neighbour
        bcd_add4(target, v);
        bcd_add4(mem.pair_score, v);
        // Byte 1 holds the hundred-thousands and ten-thousands digits: 0x05 stands for 50000 and
        // 0x10 for 100000.
        if (target[1] >= 0x10) game_event_hook(3, 1);
        else if (target[1] >= 0x05) game_event_hook(2, 1);
        const uint32_t t = static_cast<uint32_t>(be16(target)) << 16 | be16(target + 2);
        const uint32_t top = static_cast<uint32_t>(be16(mem.top_score)) << 16 | be16(mem.top_score + 2);
        // Packed BCD compares in the same order as the numbers it holds. An equal score also takes
        // over the top, so the owner is the last to reach it.
        if (t >= top) {
            mem.top_owner = p2 ? 1 : 0;
            std::memcpy(mem.top_score, target, 4);
            tr_print_top_score();
        }
        tr_print_score_p1();
        if (mem.two_player_flag) tr_print_pair_score();
        if (tr_pull_byte() & 0x80) {
            tr_print_score_p2();
            tr_print_pair_score();
        }
    }
    cpu.u = tr_pull_ref();
}

void tr_cmd_clear_scores() {
    if (mem.in_play == 0) return;
    // Bit i runs group i: 0x45 has bits 0, 2 and 6 set and clears player 1, the pair score and the
    // top score.
    const uint8_t mask = cpu.b;
    for (int i = 0; i < 8; ++i) {
        if (!(mask >> i & 1)) continue;
        tr_push_byte(mask);
        tr_push_byte(static_cast<uint8_t>(i));
        kScoreGroups[i]();
        tr_pull_byte();
        tr_pull_byte();
    }
}

void tr_cmd_print_scores() {
    // Copied first because each printer loads cpu.b with the text colour.
    const uint8_t mask = cpu.b;
    for (int i = 0; i < 4; ++i)
        if (mask >> i & 1) kScoreGroups[8 + i]();
}

void tr_print_score_lines() {
    if (mem.two_players & 1) {
        tr_print_pair_score();
        tr_print_score_p2();
    }
    tr_print_score_p1();
    mem.screen_busy = 0;
}

void tr_clear_score_p1() { std::memset(score1(), 0, 4); }
void tr_clear_score_p2() { std::memset(score2(), 0, 4); }
void tr_clear_pair_score() { std::memset(mem.pair_score, 0, 4); }
void tr_clear_spare_a() { std::memset(mem.score_spare_a, 0, 4); }
void tr_clear_spare_b() { std::memset(mem.score_spare_b, 0, 4); }
void tr_clear_top_score() { std::memset(mem.top_score, 0, 4); }
void tr_clear_spare_c() { std::memset(mem.score_spare_c, 0, 4); }
void tr_print_score_p1() { print_line(2, 2, score1()); }
void tr_print_score_p2() { print_line(2, 23, score2()); }
void tr_print_pair_score() { print_line(4, 13, mem.pair_score); }
void tr_print_top_score() { print_line(2, 13, mem.top_score); }

}  // namespace pellam
