// The random word's steps, the choice of a target by the players in play, the
// 32-way directions, and the 8-digit decimal numbers' arithmetic.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "games/mira2/framework/common/helpers.h"

namespace {

using namespace mira2;

// The steps are fixed by the starting word, and kTargets below relies on the same three values.
TEST(RandNext, FromZeroGivesTheGamesSequence) {
    // The expected values hold from a random word of 0, which the clear gives.
    game_state_clear();
    const uint16_t expected[] = {14163, 19442, 45838};
    for (const uint16_t value : expected) {
        rand_next();
        EXPECT_EQ(game_state.random, value);
    }
    game_state_clear();
}

// The whole pixel goes in the upper 16 bits and the fraction is 0: 100 becomes 6553600.
// Multiplying also serves the negative coordinates of the off-screen case.
ObjectHead at(int x, int y) { return ObjectHead{128, 0, 0, x * 65536, y * 65536}; }

struct DirectionCase {
    const char* name;
    int bx, by;  // the target, from (100, 100)
    int expected;
};

// Steps grow clockwise on a screen whose y runs downwards, 8 to a quarter turn. Mirrored cases
// keep their distance from the nearest axis: a slope of 1/2 is 2 steps off, so it gives 2, 8 + 2 =
// 10, 16 - 2 = 14 and so on round to 32 - 2 = 30. The last case is 300 left and 400 up, a slope of
// 3/4, so 24 - 3 = 21.
const DirectionCase kDirections[] = {
    {"the same point", 100, 100, 4},
    {"straight right", 160, 100, 0},
    {"straight below", 100, 160, 8},
    {"straight left", 40, 100, 16},
    {"straight above", 100, 40, 24},
    {"right and a little below (1/10)", 200, 110, 0},
    {"right and below at 1/4", 200, 125, 1},
    {"right and below at 1/2", 200, 150, 2},
    {"right and below at 3/4", 200, 175, 3},
    {"right and below at the diagonal", 200, 200, 4},
    {"below and a little right at 3/4", 175, 200, 5},
    {"below and right at 1/4", 125, 200, 7},
    {"right and above at 1/2", 200, 50, 30},
    {"above and right at 1/2", 150, 0, 26},
    {"left and below at 1/2", 0, 150, 14},
    {"below and left at 1/2", 50, 200, 10},
    {"left and above at 1/2", 0, 50, 18},
    {"above and left at 1/2", 50, 0, 22},
    {"a point off screen to the left and above", -200, -300, 21},
};

TEST(DirectionTo, GivesTheStepOfThe32WayTurn) {
    const ObjectHead a = at(100, 100);
    for (const DirectionCase& c : kDirections) {
        const ObjectHead b = at(c.bx, c.by);
        EXPECT_EQ(direction_to(&a, &b), c.expected) << c.name;
    }
    // A null target gives 0, which a caller cannot tell from straight right.
    EXPECT_EQ(direction_to(&a, nullptr), 0);
}

TEST(DirectionTo, ReadsOnlyTheWholePixels) {
    const ObjectHead a = at(100, 100);
    ObjectHead b = at(160, 100);
    // 100 * 65536 + 65535 still has 100 in its upper half; one more would make it 101.
    b.y += 0xFFFF;  // a fraction below the line stays on it
    EXPECT_EQ(direction_to(&a, &b), 0);
}

struct TargetCase {
    const char* name;
    bool p1, p2, p3;
    uint16_t random_before;  // its next value's low nibble picks the entry
    int expected;            // player 1-3, 0 the default target
};

// The random word after 0 is 14163 (nibble 3), after 14163 it is 19442
// (nibble 2), after 19442 it is 45838 (nibble 14).
const TargetCase kTargets[] = {
    {"no player: the default target", false, false, false, 0, 0},
    {"player 1 alone", true, false, false, 0, 1},
    {"player 2 alone", false, true, false, 0, 2},
    {"player 3 alone", false, false, true, 0, 3},
    {"players 1 and 2, nibble 3", true, true, false, 0, 1},
    {"players 1 and 2, nibble 14", true, true, false, 19442, 2},
    {"players 1 and 3, nibble 14", true, false, true, 19442, 3},
    {"players 2 and 3, nibble 2", false, true, true, 14163, 2},
    {"all three, nibble 3", true, true, true, 0, 1},
    {"all three, nibble 14", true, true, true, 19442, 3},
};

// In the rows with two or three players, nibbles 2 and 3 land on the lowest-numbered player in
// play and 14 on the highest.
TEST(PickTargetPlayer, ChoosesAmongThePlayersInPlayByTheRandomNibble) {
    for (const TargetCase& c : kTargets) {
        game_state_clear();
        game_state.players[0].head.state = c.p1 ? 1 : 0;
        game_state.players[1].head.state = c.p2 ? 1 : 0;
        game_state.players[2].head.state = c.p3 ? 1 : 0;
        // Set after the clear, which would put it back to 0. 19442 here steps to 45838, or 0xB30E,
        // whose low nibble is 14.
        game_state.random = c.random_before;
        const ObjectHead* target = pick_target_player();
        // The default target belongs to no player, so it is known by its contents: state 128 at
        // pixel (192, 128).
        if (c.expected == 0) {
            ASSERT_NE(target, nullptr) << c.name;
            EXPECT_EQ(target->state, 128) << c.name;
            EXPECT_EQ(target->x, 192 * 65536) << c.name;
            EXPECT_EQ(target->y, 128 * 65536) << c.name;
        } else {
            // The address is compared, so the result must be the player's own head and not a copy
            // of it.
            EXPECT_EQ(target, &game_state.players[c.expected - 1].head) << c.name;
        }
    }
    game_state_clear();
}

}  // namespace

namespace {

using Number = std::array<uint8_t, mira2::kDecimalDigits>;

// The digits of a value below 100000000, most significant first.
constexpr Number number(uint32_t v) {
    Number n{};
    // Filled from the last digit back, one digit a byte, with zeros in front: 1234 gives 0 0 0 0 1
    // 2 3 4.
    for (int i = mira2::kDecimalDigits - 1; i >= 0; --i) {
        n[i] = static_cast<uint8_t>(v % 10);
        v /= 10;
    }
    return n;
}

TEST(Bcd8, CompareTellsWhetherTheSecondIsSmallerEqualOrGreater) {
    EXPECT_EQ(mira2::bcd8_compare(number(100000).data(), number(99999).data()), 0);
    EXPECT_EQ(mira2::bcd8_compare(number(70000).data(), number(70000).data()), 1);
    EXPECT_EQ(mira2::bcd8_compare(number(10).data(), number(11).data()), 2);
    EXPECT_EQ(mira2::bcd8_compare(number(0).data(), number(99999999).data()), 2);
}

struct SumCase {
    const char* name;
    uint32_t acc, n;
    // Both are taken modulo 100000000, so 99999999 + 2 leaves 1.
    uint32_t sum, difference;
};

const SumCase kSums[] = {
    {"no carry", 1200, 34, 1234, 1166},
    {"a carry through every digit", 99999, 1, 100000, 99998},
    {"a score past a bonus", 69950, 100, 70050, 69850},
    {"equal numbers", 500, 500, 1000, 0},
    {"the sum wraps past the largest number; the difference below 0", 99999999, 2, 1, 99999997},
    {"zero", 0, 0, 0, 0},
};

TEST(Bcd8, AddAndSubtractDigitByDigitLosingTheTopCarry) {
    for (const SumCase& c : kSums) {
        Number acc = number(c.acc);
        mira2::bcd8_add(acc.data(), number(c.n).data());
        EXPECT_EQ(acc, number(c.sum)) << c.name;
        // bcd8_add wrote its sum over acc, so the first operand is built again before the
        // subtraction.
        acc = number(c.acc);
        mira2::bcd8_sub(acc.data(), number(c.n).data());
        EXPECT_EQ(acc, number(c.difference)) << c.name;
    }
    // 1 - 2 borrows through all eight digits and leaves a 9 in each.
    Number small = number(1);
    mira2::bcd8_sub(small.data(), number(2).data());
    EXPECT_EQ(small, number(99999999));  // a borrow out of the top digit is lost
}

}  // namespace
