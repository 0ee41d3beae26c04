// Destruction: the small planes' and the two-sprite bombers' explosions frame
// by frame, the bonus plane asked for every 200 kills after stage 0, the
// group bonus and the item a completed group leaves.
#include <gtest/gtest.h>

#include <vector>

#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// The sprite code of `entry` on each frame of the destruction, -1 once the
// object is gone (freed, or turned into an item).
std::vector<int> explosion_codes(int row, int entry, int frames) {
    // The codes are read after the step, so the first entry already shows the explosion's first
    // picture. Stepping stops once the hit bit clears; otherwise an item left in the row would be
    // stepped as if it were still exploding.
    std::vector<int> codes;
    for (int f = 0; f < frames; ++f) {
        EnemyObject& o = enemy_objects[row];
        if ((o.status & kObjHit) != 0) destruction_step(row);
        codes.push_back((o.status & kObjHit) != 0 ? sprite_table[entry].code : -1);
    }
    return codes;
}

TEST_F(EnemyTest, ASmallPlaneExplodesInSixFramesFourFramesApartThenIsFreed) {
    EnemyObject& o = place(2, 0x03, 0x40, 80, 90, 7);
    o.sprite.attr = 5;
    const std::vector<int> codes = explosion_codes(2, 7, 24);
    // The first picture is seen for two frames and the next five for four each: 2 + 5 * 4 = 22.
    // The 23rd step frees the object, and the 24th entry shows that it stays gone.
    std::vector<int> expected = {216, 216};
    for (int code = 217; code <= 221; ++code)
        for (int f = 0; f < 4; ++f) expected.push_back(code);
    expected.push_back(-1);
    expected.push_back(-1);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(entry_taken(7));
    // Freeing clears the drawn x as well as releasing the entry.
    EXPECT_EQ(sprite_table[7].x, 0);
}

TEST_F(EnemyTest, TheExplosionTakesPalette14AndKeepsTheNinthBitOfY) {
    EnemyObject& o = place(0, 0x03, 0x00, 80, 256 + 250, 7);
    // Or-ing keeps the ninth bit that place() stored for y 506; a plain assignment would lose it.
    // The 0x23 stands for old attribute bits that must not survive beside palette 14.
    o.sprite.attr |= 0x23;
    destruction_step(0);
    EXPECT_EQ(o.sprite.attr, kAttrY8 | 14);
    EXPECT_EQ(o.status & (kObjDestroying | kObjFlag4), kObjDestroying | kObjFlag4);
}

TEST_F(EnemyTest, AFormationFlyerShotDownIsReplacedByTheStream) {
    stream_target = 3;
    stream_count = 3;
    place(0, 0x03, kFormationFlyer, 80, 90, 7);
    explosion_codes(0, 7, 24);
    // The loss takes one off the count and the replacement puts it back, so 3 here goes together
    // with one pending flyer.
    EXPECT_EQ(stream_count, 3);
    EXPECT_EQ(stream_pending, 1);
    // With the stream stopped (no flyers wanted) none is sent.
    stream_target = 0;
    // The first half left a request behind. The count is still 3, so the 2 expected below is the
    // loss alone, with no replacement.
    stream_pending = 0;
    place(0, 0x03, kFormationFlyer, 80, 90, 7);
    explosion_codes(0, 7, 24);
    EXPECT_EQ(stream_count, 2);
    EXPECT_EQ(stream_pending, 0);
}

struct BonusCountCase {
    const char* what;
    int stage;
    uint8_t family;
    int kills;
    // Expected values once all the kills are made; the countdown starts from the 200 set by the
    // fixture.
    uint8_t request, count, countdown;
};

// The countdown reloads on reaching its end: 199 kills leave 1, while 200 and 400 both leave 200
// and differ only in the count.
const BonusCountCase kBonusCountCases[] = {
    {"199 kills after stage 0 ask for nothing yet", 1, 0x00, 199, 0, 0, 1},
    {"the 200th kill asks for a bonus plane", 1, 0x00, 200, 1, 1, 200},
    {"swooping and flank planes count too", 5, 0x80, 200, 1, 1, 200},
    {"400 kills ask twice", 3, 0x40, 400, 1, 2, 200},
    {"stage 0 counts nothing", 0, 0x00, 250, 0, 0, 200},
    {"two-sprite bombers count nothing", 2, 0xC0, 250, 0, 0, 200},
};

class BonusCount : public EnemyTest, public ::testing::WithParamInterface<BonusCountCase> {};

TEST_P(BonusCount, EveryTwoHundredKillsAfterStageZeroAskForABonusPlane) {
    const BonusCountCase& c = GetParam();
    stage_index = static_cast<uint8_t>(c.stage);
    for (int k = 0; k < c.kills; ++k) {
        EnemyObject& o = place(0, 0x03, c.family, 80, 90, 7);
        // One step is enough, because the kill is counted on the first step of the destruction.
        // Clearing the status then empties the row for the next plane without playing out the
        // explosion.
        destruction_step(0);
        o.status = 0;
    }
    // Only bit 0 of the request is compared.
    EXPECT_EQ(bonus_plane_request & 1, c.request) << c.what;
    EXPECT_EQ(bonus_plane_count, c.count) << c.what;
    EXPECT_EQ(bonus_plane_countdown, c.countdown) << c.what;
}

// Cases are named by index because the descriptions contain spaces, which a test name may not
// have.
INSTANTIATE_TEST_SUITE_P(Cases, BonusCount, ::testing::ValuesIn(kBonusCountCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EnemyTest, ATwoSpriteBomberExplodesInTenPairsThenShowsItsScore) {
    EnemyObject& o = place(1, 0x03, 0xC0, 90, 100, 8);
    // place() gives an object one sprite only, so the second is set up by hand: its slot is the
    // entry times 4, and entry 9 has to be marked as taken.
    o.sprite2.slot = 9 * 4;
    sprite_slot_used[9] = 0x80;
    o.sprite2.x = 74;
    o.sprite2.y = 116;
    o.sprite.attr = 0x55;
    o.sprite2.attr = 0x15;
    o.colour = 1;
    o.score_class = 1;
    destruction_step(1);
    EXPECT_EQ(sprite_table[8].code, 234);
    EXPECT_EQ(sprite_table[9].code, 232);
    // The second sprite started at x 74, so 90 shows that the first step moved it.
    EXPECT_EQ(sprite_table[9].x, 90);
    // The high digit of the old attribute stays and the low 5 is replaced: 0x50 + colour 1 + 38 =
    // 0x77.
    EXPECT_EQ(sprite_table[8].attr, 0x50 + 1 + 38);
    EXPECT_EQ(sprite_table[9].attr, 0x10 + 1 + 38);
    // Every 5 frames (the first after 3) the next pair, second sprite first.
    std::vector<std::pair<int, int>> pairs;
    for (int f = 1; f <= 3 + 5 * 7; ++f) {
        destruction_step(1);
        // Samples fall on frames 3, 8, 13 and so on up to 38, which makes eight pairs; the frames
        // between are not checked.
        if (f == 3 || (f > 3 && (f - 3) % 5 == 0)) pairs.emplace_back(sprite_table[9].code, sprite_table[8].code);
    }
    using Pairs = std::vector<std::pair<int, int>>;
    const Pairs expected = {{236, 238}, {232, 234}, {240, 242}, {232, 234},
                            {236, 238}, {240, 242}, {244, 246}, {248, 250}};
    EXPECT_EQ(pairs, expected);
    // Five frames on, the score picture: 1500 (class 1) beside 16 to the right.
    for (int f = 0; f < 5; ++f) destruction_step(1);
    EXPECT_EQ(sprite_table[8].code, 176);
    EXPECT_EQ(sprite_table[9].code, 215);
    EXPECT_EQ(sprite_table[8].attr & 15, 14);
    EXPECT_EQ(sprite_table[9].x, 90 + 16);
    EXPECT_EQ(sprite_table[9].y, sprite_table[8].y);
    // Shown 20 frames, then both sprites go.
    for (int f = 0; f < 19; ++f) destruction_step(1);
    EXPECT_EQ(o.status & kObjActive, kObjActive);
    // The step that drew the score was the first of the 20 frames and the 19 above complete them,
    // so this one frees the object.
    destruction_step(1);
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(entry_taken(8));
    EXPECT_FALSE(entry_taken(9));
    EXPECT_EQ(sprite_table[8].x, 0);
    EXPECT_EQ(sprite_table[9].x, 0);
}

// ---- Groups -------------------------------------------------------------------------

// The group record (members still to be shot, still present), where a
// 32-bit reference can point: in the program's image.
uint8_t record[2];

// All members point at the one shared record, which outlives each test, so members() must run
// before destroy() to set its counts.
class GroupTest : public EnemyTest {
protected:
    // Members 0..n-1 of a group in rows 0..n-1, each hit.
    void members(int n, uint8_t group, uint8_t motion) {
        record[0] = record[1] = static_cast<uint8_t>(n);
        for (int i = 0; i < n; ++i) {
            // Row i owns entry 4 + i; destroy() relies on the same sum.
            EnemyObject& o = place(i, 0x03, 0x00, 40 + 20 * i, 120, 4 + i);
            o.group = group;
            o.motion = motion;
            o.script = record;
        }
    }
    // 23 frames is exactly the length of a small plane's explosion, including the step that frees
    // it or turns it into an item.
    void destroy(int row) { explosion_codes(row, 4 + row, 23); }
};

TEST_F(GroupTest, TheLastMemberShotPaysTheGroupBonusAndLeavesItsItem) {
    struct Case {
        uint8_t group;
        bool cheat;
        long bonus;
        uint8_t code;
    };
    for (const Case c : {Case{40, false, 500, 178}, Case{40, true, 1000, 178}, Case{100, false, 1000, 176},
                         Case{100, true, 2000, 176}}) {
        // Each case starts afresh, since the one before leaves an item in row 2 and a score.
        vantrel_test::enemy_state_reset();
        set_cheat(0, c.cheat);
        members(3, c.group, 3);
        destroy(0);
        destroy(1);
        EXPECT_EQ(record[0], 1);
        EXPECT_EQ(record[1], 1);
        // Taken with one member left, so the difference is what the last destruction pays.
        const long before = score();
        destroy(2);
        EXPECT_EQ(score() - before, c.bonus) << int{c.group} << c.cheat;
        EnemyObject& last = enemy_objects[2];
        EXPECT_EQ(last.status, 0x81);  // an active item in the same slot
        EXPECT_EQ(last.state, 0);
        EXPECT_EQ(last.c23, 20);
        EXPECT_EQ(sprite_table[6].code, c.code);
        EXPECT_EQ(sprite_table[6].attr, 78);
        EXPECT_EQ(record[0], 0);
        EXPECT_EQ(record[1], 0);
        EXPECT_EQ(group_gone, 0);
    }
}

// The motion given to the members selects the item; `effect` is what the same field holds once the
// object has become that item.
struct EffectCase {
    const char* what;
    uint8_t group, motion, taken;
    uint8_t effect, picture;
};

// In `taken`, 1 blocks the escorts and 2 the powered shot, while 3 leaves the fire stop available.
// A blocked item becomes effect 6 with picture 199.
const EffectCase kEffectCases[] = {
    {"the extra ship, marked", 40, 4, 0, 0x84, 31},
    {"the escorts", 40, 2, 0, 2, 47},
    {"the escorts already won give nothing", 40, 2, 1, 6, 199},
    {"the powered shot", 40, 1, 0, 1, 63},
    {"the powered shot already won gives nothing", 40, 1, 2, 6, 199},
    {"the fire stop", 40, 3, 3, 3, 59},
    {"destroy all", 40, 0, 0, 0, 15},
    {"a large group's extra loop", 100, 5, 0, 5, 198},
    {"a large group's anything else gives nothing", 100, 2, 0, 6, 199},
};

class GroupEffect : public GroupTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(GroupEffect, TheDroppedItemDependsOnTheGroupAndWhatWasWon) {
    const EffectCase& c = GetParam();
    powerup_taken = c.taken;
    // With a single member, the first destruction already completes the group.
    members(1, c.group, c.motion);
    destroy(0);
    const EnemyObject& item = enemy_objects[0];
    EXPECT_EQ(item.motion, c.effect) << c.what;
    EXPECT_EQ(item.c24, c.picture) << c.what;
    EXPECT_EQ(item.status, 0x81) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupEffect, ::testing::ValuesIn(kEffectCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(GroupTest, AGroupThatPartlyLeftPaysNoBonusAndItsLastMemberSetsGroupGone) {
    members(2, 40, 3);
    // The shot takes the counts from 2 and 1 to 1 and 0. Nobody is left, but one member was never
    // shot, so there is neither bonus nor item.
    record[1] = 1;  // one member has left the playfield
    destroy(0);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(enemy_objects[0].status, 0);
    EXPECT_EQ(record[1], 0);
    EXPECT_EQ(group_gone, 1);
}

}  // namespace
