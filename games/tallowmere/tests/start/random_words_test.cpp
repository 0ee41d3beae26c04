// The random words: the two steps from eight zero words, the seed a zero
// first word takes, X after the rotate, and the stage flags' clear.
#include <gtest/gtest.h>

#include "games/tallowmere/program/start/random_words.h"
#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

class RandomWordsTest : public RecordsTest {};

// Returns a copy of the words, which sit two bytes apart, so a snapshot taken after one step
// survives the next.
std::vector<uint16_t> words() {
    std::vector<uint16_t> w;
    for (int k = 0; k < kRandomWordCount; ++k) w.push_back(a5_rw(static_cast<uint16_t>(kRandomWords + 2 * k)));
    return w;
}

TEST_F(RandomWordsTest, TwoStepsFromZeroWords) {
    random_words_clear();
    random_step();
    EXPECT_EQ(words(), (std::vector<uint16_t>{0x923A, 0x923D, 0x9242, 0x9249, 0x9254, 0x9261, 0x9272, 0x9285}));
    EXPECT_EQ(M68kRegs.X, 0) << "the seed's bit 0";
    random_step();
    // From the second word on, each is its old value plus the new word before it plus an odd prime
    // (3, 5, 7, 11 and so on), kept to 16 bits: 0x923D + 0x491E + 3 = 0xDB5E, then 0x9242 + 0xDB5E
    // + 5 wraps to 0x6DA5.
    EXPECT_EQ(words(), (std::vector<uint16_t>{0x491E, 0xDB5E, 0x6DA5, 0xFFF5, 0x9254, 0x24C2, 0xB745, 0x49DD}));
}

TEST_F(RandomWordsTest, ClearingRestartsTheSameSequence) {
    std::vector<std::vector<uint16_t>> first, second;
    for (auto* run : {&first, &second}) {
        for (int k = 0; k < kRandomWordCount; ++k) a5_ww(static_cast<uint16_t>(kRandomWords + 2 * k), 0x1111 * k);
        random_words_clear();
        for (int i = 0; i < 100; ++i) {
            random_step();
            // Keeps all eight words after every step, so a difference midway shows even if the
            // last states agree.
            run->push_back(words());
        }
    }
    EXPECT_EQ(first, second);
}

TEST_F(RandomWordsTest, StageFlagsClearKeepsTheSecondStartParameter) {
    for (uint16_t cell = 0x8F34; cell <= 0x8F47; ++cell) a5_wb(cell, 0xA5);
    stage_flags_clear();
    for (uint16_t cell = 0x8F34; cell <= 0x8F47; ++cell) {
        // 0x8F38 must survive between the two cleared ranges; the cells at both ends catch a clear
        // that runs too far.
        const bool cleared = (cell >= 0x8F36 && cell <= 0x8F37) || (cell >= 0x8F39 && cell <= 0x8F45);
        EXPECT_EQ(a5_b(cell), cleared ? 0 : 0xA5) << std::hex << cell;
    }
}

}  // namespace
}  // namespace tallowmere_test
