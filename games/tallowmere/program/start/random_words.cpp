/*
 * Steps a 16-bit shift register by one bit, then carries a running sum through eight work-RAM
 * words, each result feeding the next word. The state lives in work RAM between calls.
 */
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/start/random_words.h"

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {
namespace {

constexpr uint8_t kAddends[kRandomWordCount] = {1, 3, 5, 7, 11, 13, 17, 19};

uint16_t word_cell(int k) { return static_cast<uint16_t>(kRandomWords + 2 * k); }

}  // namespace

void random_step() {
    m68k_load_a5();
    uint16_t w = a5_rw(kRandom16);
    // A register of 0 would feed back 0 for ever. The seed 0x2472 has bit 1 set and bit 9 clear,
    // so f is 1 and the next value is 0x9239.
    if (w == 0) {
        w = kRandomSeed;
        a5_ww(kRandom16, w);
    }
    const uint16_t f = ((w >> 1) ^ (w >> 9)) & 1u;
    // A rotate right through X with X = f: X then holds the old bit 0.
    M68kRegs.X = w & 1;
    a5_ww(kRandom16, static_cast<uint16_t>(w >> 1 | f << 15));
    uint16_t s = 0;
    for (int k = 0; k < kRandomWordCount; ++k) {
        s = static_cast<uint16_t>(s + a5_rw(word_cell(k)));
        // The low byte is added without a carry: 0x12FF plus 1 gives 0x1200.
        s = static_cast<uint16_t>((s & 0xFF00u) | ((s + kAddends[k]) & 0xFFu));
        a5_ww(word_cell(k), s);
    }
}

void random_words_clear() {
    for (int k = 0; k < kRandomWordCount; ++k) a5_ww(word_cell(k), 0);
}

void stage_flags_clear() {
    a5_ww(kThiefPresent, 0);
    a5_wb(kBossFight, 0);
    for (uint16_t cell = 0x8F3A; cell <= 0x8F44; cell += 2) a5_ww(cell, 0);
}

}  // namespace tallowmere
