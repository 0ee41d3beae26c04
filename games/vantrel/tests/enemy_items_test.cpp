// Power-up items: the pick-up and its 1000 points, the seven effects, the
// item's flight and the fire stop's fifteen seconds.
#include <gtest/gtest.h>

#include <functional>

#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// Each test writes an item into an object slot and calls item_step for its row once a frame, then
// reads the game's globals and the sprite table. An item placed at the ship's own position is
// taken by its first step. Progress lives in the slot: motion holds the effect with its flag bits,
// and c21 to c24 are counters. The effect table runs one arrange, one step and one check per case,
// and the scripted test resets the global state between its two rounds.
class ItemTest : public EnemyTest {
public:
    // Public, since the arrange functions of the case table are not members and reach the cheats
    // through this.
    void cheat(int n, bool on) { set_cheat(n, on); }

protected:
    // An item of the effect in `row`, its picture shown, away from the ship
    // unless `on_ship`.
    static EnemyObject& item(int row, uint8_t motion, bool on_ship, int entry = 10) {
        EnemyObject& o = on_ship ? place(row, 0x81, 0, player_x, player_y, entry) : place(row, 0x81, 0, 30, 200, entry);
        o.motion = motion;
        o.sprite.code = 47;
        o.sprite.attr = 14;
        return o;
    }
};

TEST_F(ItemTest, TouchingAnItemPays1000EvenWithCheatZeroAndShowsTheScore) {
    set_cheat(0, true);
    // Old digits that must not leak into the new award, or the score would differ from 1000.
    award_digits[0] = 7;  // left over from an earlier destroy-all
    award_digits[7] = 5;
    EnemyObject& o = item(3, kEffectNothing | 0x10, true);
    item_step(3);
    EXPECT_EQ(score(), 1000);
    EXPECT_EQ(o.state, 1);
    EXPECT_EQ(o.c21, 48);
    // The touch clears bit 4, which marks a scripted flight, and sets bit 3; the effect itself
    // stays.
    EXPECT_EQ(o.motion, kEffectNothing | 0x08);
    EXPECT_EQ(sprite_table[10].code, 176);
    EXPECT_EQ(sprite_table[10].attr, 78);
    // The score stays 48 frames, then the slot is cleared.
    for (int f = 0; f < 47; ++f) item_step(3);
    // The touching step set c21 to 48 without counting itself, so 47 more steps leave one frame to
    // go.
    EXPECT_EQ(o.status, 0x81);
    item_step(3);
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(entry_taken(10));
    EXPECT_EQ(sprite_table[10].x, 0);
}

struct EffectCase {
    const char* what;
    uint8_t motion;
    // Runs before the item is placed; check runs after a single step and so sees the effect in its
    // first frame.
    std::function<void(ItemTest&)> arrange;
    std::function<void()> check;
};

const EffectCase kEffectCases[] = {
    {"the powered shot", kEffectPoweredShot, [](ItemTest&) {},
     [] {
         EXPECT_EQ(powered_shot & 0x80, 0x80);
         EXPECT_EQ(powerup_taken, 2);
     }},
    {"the escorts", kEffectEscorts, [](ItemTest&) { escort_right.flags = 0x83; },
     [] {
         EXPECT_EQ(escort_left.flags, 0);
         EXPECT_EQ(escort_right.flags, 64);
         EXPECT_EQ(escort_pending, 3);
         EXPECT_EQ(powerup_taken, 1);
     }},
    {"the fire stop", kEffectFireStop, [](ItemTest&) {},
     [] {
         EXPECT_EQ(enemy_fire_flags & kFireStop, kFireStop);
         EXPECT_EQ(fire_stop_seconds, 15);
         EXPECT_EQ(fire_stop_frames, 60);
         // Marks this item as the one that counts the stop down, so its slot must live until the
         // time is up.
         EXPECT_EQ(enemy_objects[0].c22, 1);
     }},
    {"the extra ship", kEffectExtraShip, [](ItemTest&) {},
     [] {
         EXPECT_EQ(lives, 4);
         EXPECT_EQ(extra_life_shown, 0);
     }},
    {"the extra ship a group left", kEffectExtraShip | 0x80, [](ItemTest&) {},
     [] {
         EXPECT_EQ(lives, 4);
         EXPECT_EQ(extra_life_shown, 1);
     }},
    {"the extra loop", kEffectExtraLoop, [](ItemTest&) {}, [] { EXPECT_EQ(loops_left, 3); }},
    {"the extra loop with cheat 2 in a game", kEffectExtraLoop, [](ItemTest& t) { t.cheat(2, true); },
     [] { EXPECT_EQ(loops_left, 2); }},
    {"the extra loop with cheat 2 in the demonstration", kEffectExtraLoop,
     [](ItemTest& t) {
         t.cheat(2, true);
         // With play_flags 0 this is the demonstration, where cheat 2 does not hold back the loop:
         // 2 becomes 3.
         play_flags = 0;
     },
     [] { EXPECT_EQ(loops_left, 3); }},
    {"nothing", kEffectNothing, [](ItemTest&) {},
     [] {
         EXPECT_EQ(lives, 3);
         EXPECT_EQ(loops_left, 2);
         EXPECT_EQ(powerup_taken, 0);
         EXPECT_EQ(enemy_fire_flags, 0);
     }},
};

class ItemEffect : public ItemTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ItemEffect, TakesEffectWhenTouched) {
    const EffectCase& c = GetParam();
    loops_left = 2;
    c.arrange(*this);
    item(0, c.motion, true);
    item_step(0);
    c.check();
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemEffect, ::testing::ValuesIn(kEffectCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ItemTest, DestroyAllDestroysEveryEnemyPastItsStartAndPaysForEach) {
    // Cheat 0 doubles what the kills pay but not the item's own 1000: 1000 + 2 * 5300 = 11600.
    set_cheat(0, true);
    live_enemy_count = 10;
    struct Target {
        uint8_t status, family, state, c21;
        bool destroyed;
    };
    // Status and family together give the kind; state and c21 decide whether it can still be
    // destroyed. The two large bombers here differ only in c21: with 3 it is destroyed, with 5 it
    // is passed over.
    const Target targets[] = {
        {0x01, 0x00, 2, 0, true},    // path plane: 50
        {0x01, 0x40, 2, 0, true},    // swooping plane: 100
        {0x01, 0x80, 3, 0, true},    // flank plane: 150
        {0x01, 0xC0, 1, 0, true},    // two-sprite bomber: 1000
        {0x41, 0x00, 2, 3, true},    // large bomber swinging: 2000
        {0x41, 0x40, 1, 1, true},    // giant bomber firing: 2000
        {0x41, 0x00, 2, 5, false},   // large bomber already going down
        {0x01, 0x00, 0, 0, false},   // still in its start state
        {0x07, 0x00, 2, 0, false},   // already exploding
        {0x81, 0x00, 1, 0, false},   // a power-up item
        {0xC1, 0x00, 2, 0, false},   // the bonus plane
    };
    int row = 1;
    for (const Target& t : targets) {
        EnemyObject& o = place(row, t.status, t.family, 20 + 10 * row, 150, row + 3);
        o.state = t.state;
        o.c21 = t.c21;
        ++row;
    }
    EnemyShot& flying = enemy_shot(0, 50, 100, 20);
    EnemyShot& reserved = enemy_shot(1, 60, 100, 21);
    reserved.status |= kShotReserved;
    item(0, kEffectDestroyAll, true);
    item_step(0);
    EXPECT_EQ(score(), 1000 + 2 * (50 + 100 + 150 + 1000 + 2000 + 2000));
    row = 1;
    for (const Target& t : targets) {
        // A target that came in with the hit bit keeps it, so the bit alone does not show that
        // this item destroyed it.
        EXPECT_EQ((enemy_objects[row].status & kObjHit) != 0, t.destroyed || (t.status & kObjHit) != 0) << row;
        ++row;
    }
    EXPECT_EQ(live_enemy_count, 4);
    EXPECT_EQ(flying.status & kShotCancelled, kShotCancelled);
    EXPECT_EQ(reserved.status & kShotCancelled, 0);
}

TEST_F(ItemTest, TheItemPictureReplacesTheGroupBonus20FramesAfterTheDrop) {
    EnemyObject& o = item(0, kEffectEscorts, false);
    o.sprite.code = 178;
    o.sprite.attr = 78;
    o.c23 = 20;
    o.c24 = 47;
    for (int f = 0; f < 19; ++f) item_step(0);
    EXPECT_EQ(sprite_table[10].code, 178);
    item_step(0);
    EXPECT_EQ(sprite_table[10].code, 47);
    EXPECT_EQ(sprite_table[10].attr, 14);
}

TEST_F(ItemTest, AnItemDriftsWithTheGroundUntilItIsLostBelowTheBottomEdge) {
    EnemyObject& o = item(0, kEffectEscorts, false);
    object_set_y9(o, 2);
    int frames = 0;
    while (o.status != 0 && frames < 100) {
        // Gives 1 on even frames and 3 on odd ones, and bit 1 is what moves the ground. Eighteen
        // odd frames take y from 2 to -16; the step that then loses the item does not scroll.
        scroll_control = static_cast<uint8_t>(1 | ((frames & 1) << 1));  // a line every second frame
        item_step(0);
        ++frames;
    }
    // A line every second frame: y -16 after 36 frames, lost on the next.
    EXPECT_EQ(frames, 37);
    EXPECT_EQ(o.motion & 0x08, 0x08);
    EXPECT_EQ(group_gone, 1);
    EXPECT_FALSE(entry_taken(10));
}

// A scripted item's steps: (dy, dx, next duration, heading).
const uint8_t kItemScript[] = {1, 2, 3, 5, 0, static_cast<uint8_t>(-1), 0, 0};

TEST_F(ItemTest, AScriptedItemFollowsItsStepsMirroredWithBit5) {
    for (bool mirrored : {false, true}) {
        vantrel_test::enemy_state_reset();
        // Bit 4 selects flight by script instead of drifting with the ground, and bit 5 turns each
        // dx round.
        EnemyObject& o = item(0, static_cast<uint8_t>(kEffectEscorts | 0x10 | (mirrored ? 0x20 : 0)), false);
        o.sprite.x = 100;
        object_set_y9(o, 100);
        o.path = kItemScript;
        // A step carries only the duration of the one after it, so the first duration is set here:
        // 2 frames of (1, 2), then 3 of (0, -1).
        o.c24 = 2;
        const int sign = mirrored ? -1 : 1;
        item_step(0);
        item_step(0);
        EXPECT_EQ(o.sprite.x, 100 + sign * 4);
        EXPECT_EQ(o.sprite.y, 102);
        EXPECT_EQ(o.heading, 5);
        for (int f = 0; f < 3; ++f) item_step(0);
        EXPECT_EQ(o.sprite.x, 100 + sign * 1);
        EXPECT_EQ(o.sprite.y, 102);
        // The last step holds.
        for (int f = 0; f < 10; ++f) item_step(0);
        // A next duration of 0 never runs out: from 101, ten more frames of -1 give 91, or 109
        // when mirrored.
        EXPECT_EQ(o.sprite.x, 100 - sign * 9);
        EXPECT_EQ(sprite_table[10].x, o.sprite.x);
    }
}

TEST_F(ItemTest, TheFireStopLastsFifteenSecondsAndASecondItemRestartsIt) {
    EnemyObject& first = item(0, kEffectFireStop, true, 10);
    item_step(0);
    ASSERT_EQ(first.c22, 1);
    for (int f = 0; f < 300; ++f) item_step(0);  // five seconds
    EXPECT_EQ(fire_stop_seconds, 10);
    EXPECT_FALSE(entry_taken(10));  // its score picture went after 48 frames
    EXPECT_EQ(first.status, 0x81);  // it keeps the timer

    EnemyObject& second = item(1, kEffectFireStop, true, 11);
    item_step(1);
    // The first item goes on keeping the time and the second only refills it. If both counted, the
    // stop would run out too early.
    EXPECT_EQ(second.c22, 0);
    EXPECT_EQ(fire_stop_seconds, 15);
    for (int f = 0; f < 48; ++f) {
        item_step(0);
        item_step(1);
    }
    EXPECT_EQ(second.status, 0);
    EXPECT_FALSE(entry_taken(11));

    int frames = 48;
    while (first.status != 0 && frames < 2000) {
        ASSERT_EQ(enemy_fire_flags & kFireStop, kFireStop);
        item_step(0);
        ++frames;
    }
    EXPECT_EQ(frames, 15 * 60);
    EXPECT_EQ(enemy_fire_flags & kFireStop, 0);
}

TEST_F(ItemTest, AStageStartWhileTheFireStopRunsEndsItSoThePlanesFireAgain) {
    // The ship is lost two seconds after taking the item: the stage starts
    // again, its slots cleared with the item that kept the timer.
    item(0, kEffectFireStop, true, 10);
    for (int f = 0; f < 120; ++f) item_step(0);
    ASSERT_EQ(enemy_fire_flags & kFireStop, kFireStop);
    // This clears the slot of the item that would have ended the stop, so the flag must go with it
    // or it would stay set with nothing left to count it down.
    enemy_tables_clear();
    EXPECT_EQ(enemy_fire_flags & kFireStop, 0);

    EnemyObject& plane = place(1, 0x01, 0, 108, 200, 6);
    plane.heading = 8;
    plane.fire_timer = 1;
    EXPECT_EQ(enemy_fire(plane, 112, 116, 200), 0);
    // A fire-stop item taken in the new stage keeps the timer again.
    item(2, kEffectFireStop, true, 11);
    item_step(2);
    EXPECT_EQ(enemy_objects[2].c22, 1);
    EXPECT_EQ(fire_stop_seconds, 15);
}

}  // namespace
