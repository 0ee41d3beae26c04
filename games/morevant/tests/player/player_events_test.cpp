// The player's event set-ups: the ending walker read back only when its
// spawn took a slot (a failed spawn leaves every live object as it was),
// the hit's outcome (hit points 0 is no death; the six armour pieces of
// entries 5 down to 0; the stun ended, the power bit gone), the
// transformation's hold of system tasks 1-6 and their own states back, the
// special move's trigger only in form 4, and a move after a hit keeping
// group B.
#include <gtest/gtest.h>

#include "games/morevant/program/objects/hitter_groups.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_events.h"
#include "games/morevant/tests/player/player_fixture.h"

namespace morevant::test {
namespace {

using PlayerEventsTest = PlayerRoutineTest;

TEST_F(PlayerEventsTest, TheWalkerIsReadBackOnlyWhenItsSpawnTookASlot) {
    xr_init_object_slots();
    use_slot(0);
    cells::set_w(0x15DD, 0x0300);
    // Every general slot taken: the list's entries stay where they were.
    uint16_t taken = 0;
    for (int k = 0; k < 31; ++k) xr_alloc_object_slot(taken);
    const uint32_t stale = cells::w(0x13F1);  // the entry a read-back above the emptied index names
    obj::at(stale, obj::kState) = 8;
    obj::set_at_w(stale, 0x2D, 0x1234);
    obj::set_at_w(stale, obj::kX, 0x0555);
    obj::set_at_w(0x043C, 0x35, 0xBEEF);
    b(0x1EB7) = 7;
    xr_player_ending_spawn_walker();
    EXPECT_EQ(obj::at_w(stale, 0x2D), 0x1234) << "a live object untouched";
    EXPECT_EQ(obj::at_w(stale, obj::kX), 0x0555);
    EXPECT_EQ(obj::at_w(0x043C, 0x35), 0xBEEF);
    EXPECT_EQ(b(0x1EB7), 7);
    // One slot free again: the walker is made there and found.
    xr_init_object_slots();
    use_slot(0);
    for (int k = 0; k < 30; ++k) xr_alloc_object_slot(taken);
    xr_player_ending_spawn_walker();
    const uint32_t walker = obj::at_w(0x043C, 0x35);
    EXPECT_EQ(obj::at(walker, obj::kType), 0xB3);
    EXPECT_EQ(obj::at(walker, obj::kState), 12);
    EXPECT_EQ(obj::at(walker, obj::kParameter), 0x16);
    EXPECT_EQ(obj::at_w(walker, 0x2D), 0);
    EXPECT_EQ(obj::at_w(walker, obj::kX), 0x0300 + 0xC0);
    EXPECT_EQ(b(0x1EB7), 0);
}

TEST_F(PlayerEventsTest, AHitWithHitPointsZeroCostsTheArmourInSixPieces) {
    xr_init_object_slots();
    use_slot(0);
    for (uint32_t n = 0; n < 6; ++n)
        rom_words(0, 0xBA8A + 4 * n, {static_cast<uint16_t>(0x10 * n), static_cast<uint16_t>(0xFFF0 - n)});
    obj::set_w(obj::kX, 0x0200);
    obj::set_w(obj::kY, 0x00C0);
    obj::f(obj::kHitPoints) = 0;
    b(0x14BA) = 2;
    b(0x14DD) = 1;
    b(0x14D3) = 0x05;
    b(0x14F2) = 1;
    xr_player_hit_resolve();
    EXPECT_EQ(*reg_a.w, 0) << "no death";
    EXPECT_EQ(b(0x14BA), 1) << "the form to return to";
    EXPECT_EQ(b(0x14D3), 0x04) << "the power bit gone";
    EXPECT_EQ(b(0x14F2), 0) << "the stun over";
    EXPECT_EQ(b(0x14F7), 1);
    EXPECT_EQ(obj::f(obj::kScriptWanted), 9);
    EXPECT_EQ(obj::f(obj::kHitCode), 0xFF);
    EXPECT_EQ(b(0x1447), 8 - 6);
    for (int i = 0; i < 6; ++i) {
        const uint32_t s = 0x0707 + 65 * static_cast<uint32_t>(i);
        const uint32_t n = 5 - static_cast<uint32_t>(i);  // the first slot takes entry 5
        EXPECT_EQ(obj::at(s, obj::kType), 0x1F) << i;
        EXPECT_EQ(obj::at(s, obj::kScriptIndex), 2 * n) << i;
        EXPECT_EQ(obj::at_w(s, obj::kX), 0x0200 + 0x10 * n) << i;
        EXPECT_EQ(obj::at_w(s, obj::kY), static_cast<uint16_t>(0x00C0 + 0xFFF0 - n)) << i;
        EXPECT_EQ(obj::at(s, obj::kDrawFlags) & 0x80, 0x80) << i;
    }
    obj::f(obj::kHitPoints) = 0xFF;
    b(0x14BA) = 3;
    xr_player_hit_resolve();
    EXPECT_EQ(*reg_a.w, 1) << "negative hit points: death";
    EXPECT_EQ(b(0x14BA), 0);
}

TEST_F(PlayerEventsTest, TheTransformationHoldsTasksOneToSixAndGivesEachItsStateBack) {
    const uint8_t states[7] = {8, 0, 1, 4, 12, 0, 8};
    for (uint32_t t = 0; t < 7; ++t) b(0x004E + 24 * t) = states[t];
    xr_player_transform_start();
    EXPECT_EQ(b(0x004E), 8) << "task 0 runs on";
    for (uint32_t t = 1; t < 7; ++t) EXPECT_EQ(b(0x004E + 24 * t), 2) << t;
    EXPECT_EQ(b(0x1170), 12);
    EXPECT_EQ(b(0x1176), 0x1A);
    EXPECT_EQ(obj::f(obj::kScriptWanted), 0x12);
    b(0x1F95) = 1;
    xr_player_transform_end();
    for (uint32_t t = 0; t < 7; ++t) EXPECT_EQ(b(0x004E + 24 * t), states[t]) << t;
    EXPECT_EQ(b(0x1F95), 0);
    EXPECT_EQ(obj::f(obj::kHitCode), 0);
}

TEST_F(PlayerEventsTest, TheSpecialMoveStartsOnlyInFormFour) {
    b(0x14E3) = 1;
    for (uint8_t form : {0, 3, 5, 8}) {
        b(0x14BA) = form;
        xr_player_special_move_trigger();
        EXPECT_EQ(b(0x0276), 0) << int(form);
        EXPECT_EQ(obj::f(obj::kHitCode), 0) << int(form);
    }
}

TEST_F(PlayerEventsTest, AMoveAfterAHitKeepsGroupBAndTakesTheHitsMark) {
    b(0x1447) = 5;
    b(0x0707) = 8;
    b(0x14F7) = 1;
    xr_clear_player_hitters();
    EXPECT_EQ(b(0x1447), 5);
    EXPECT_EQ(b(0x0707), 8);
    EXPECT_EQ(b(0x14F7), 0);
    xr_clear_player_hitters();
    EXPECT_EQ(b(0x1447), 8);
    EXPECT_EQ(b(0x0707), 0);
}

TEST_F(PlayerEventsTest, MoveTwoWithGroupBFullAnswersZeroWithTheFlagAlreadySet) {
    for (int i = 0; i < 8; ++i) b(0x0707 + 65 * static_cast<uint32_t>(i)) = 8;
    b(0x1F98) = 0;
    obj::f(obj::kHitCode) = 0;
    xr_player_special_move_2_start();
    EXPECT_EQ(*reg_a.w, 0);
    EXPECT_EQ(b(0x1F98), 1);
    EXPECT_EQ(b(0x14F8), 0) << "its value kept";
    EXPECT_EQ(obj::f(obj::kHitCode), 0) << "the control flags untouched";
}

}  // namespace
}  // namespace morevant::test
