// The shared helpers: decimal digit arithmetic, the extra lives a score
// brings by the options, the input of the player in control, the parity
// test and the release of an object's sprite entry.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"

namespace {

using namespace vantrel;
using Bytes = std::vector<uint8_t>;

TEST(Digits, AddAndSubtractWithDecimalCarry) {
    const struct {
        Bytes a, b, sum, difference;
    } cases[] = {
        {{0, 9, 9}, {0, 0, 1}, {1, 0, 0}, {0, 9, 8}},
        {{1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 9, 9}},
        {{9, 9, 9}, {0, 0, 1}, {0, 0, 0}, {9, 9, 8}},  // the carry out of the first digit is lost
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {9, 9, 9}},
    };
    for (const auto& c : cases) {
        Bytes a = c.a;
        digits_add(&a[2], &c.b[2], 3);
        EXPECT_EQ(a, c.sum);
        a = c.a;
        digits_sub(&a[2], &c.b[2], 3);
        EXPECT_EQ(a, c.difference);
    }
}

// The score (in ten-thousands) step by step, and the ships after each step.
std::vector<int> lives_along(uint8_t options, const std::vector<int>& scores) {
    options_byte = options;
    play_flags = kInPlay;
    player_flags = 0;
    lives = 3;
    next_extend[0] = (options & 0x10) != 0 ? 0 : 1;
    next_extend[1] = (options & 0x10) != 0 ? 8 : 0;
    std::vector<int> out;
    for (int s : scores) {
        std::memset(player_score[0], 0, kScoreDigits);
        player_score[0][1] = static_cast<uint8_t>(s / 100);
        player_score[0][2] = static_cast<uint8_t>(s / 10 % 10);
        player_score[0][3] = static_cast<uint8_t>(s % 10);
        EXPECT_EQ(extend_check(), 0);
        out.push_back(lives);
    }
    play_flags = 0;
    return out;
}

TEST(Extends, TheOptionsChooseTheScoresOfTheExtraShips) {
    // First at 30,000, then every 100,000.
    EXPECT_EQ(lives_along(0x00, {2, 3, 4, 9, 10, 19, 20}), (std::vector<int>{3, 4, 4, 4, 5, 5, 6}));
    // First at 20,000.
    EXPECT_EQ(lives_along(0x20, {1, 2, 3}), (std::vector<int>{3, 4, 4}));
    // Every 80,000: at 80,000, 160,000, 240,000.
    EXPECT_EQ(lives_along(0x10, {7, 8, 15, 16, 24}), (std::vector<int>{4, 5, 5, 6, 7}));
    // From a million on, no more.
    EXPECT_EQ(lives_along(0x00, {3, 120}), (std::vector<int>{4, 4}));
}

TEST(PlayerInput, TheInputOfThePlayerInControl) {
    input_byte[0] = 0xFE;  // right
    input_byte[1] = 0xEF;  // shot
    play_flags = kInPlay;
    const struct {
        uint8_t options, current, pressed;
    } cases[] = {{0x00, 1, 0x01}, {0x00, 2, 0x01}, {0x08, 1, 0x01}, {0x08, 2, 0x10}};
    for (const auto& c : cases) {
        options_byte = c.options;
        current_player = c.current;
        EXPECT_EQ(player_read_input(), c.pressed) << int(c.options) << "/" << int(c.current);
    }
    play_flags = 0;
    EXPECT_EQ(player_read_input(), demo_next_input()) << "outside a game: the demo's input";
    current_player = 1;
}

TEST(Parity, EvenCountsOfSetBits) {
    const int cases[][2] = {{0x00, 1}, {0x03, 1}, {0x07, 0}, {0x80, 0}, {0xFF, 1}};
    for (const auto& c : cases) EXPECT_EQ(parity_even(static_cast<uint8_t>(c[0])), c[1]) << c[0];
}

TEST(ObjectSlots, AReleaseFreesTheEntryOfTheCode) {
    std::memset(sprite_slot_used, 0x81, sizeof sprite_slot_used);
    object_slot_release(0x8D);  // entry 3 (bits 2-6)
    EXPECT_EQ(sprite_slot_used[3], 0x01);
    EXPECT_EQ(sprite_slot_used[2], 0x81);
    EXPECT_EQ(sprite_slot_used[31], 0x81);
}

}  // namespace
