// The large bomber: its start and rise, the weave and swing modes, the climb
// away, its parts and sprite phases, the blink and hit flash, and its
// destruction: the burning phases, the fall, the big explosion and the score.
#include <gtest/gtest.h>

#include <vector>

#include "games/vantrel/data/enemy_looks.h"
#include "games/vantrel/data/large_bomber_data.h"
#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;

// Drives one large bomber in row 0 step by step and reads the results from its object, its three
// parts and the sprite table. A test either takes large() through the real start and rise, or uses
// flying() to drop the bomber straight into a chosen mode. Both rely on the same fixed entries, 4
// for the body and 8 to 10 for the parts, which all_free() looks at once the bomber is gone.
class LargeBomberTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        enemy_fire_flags = kFireStop;
        player_x = 20;
        player_y = 10;
    }
    // A large bomber in row 0 on entry 4, its parts on entries 8-10.
    static EnemyObject& large() {
        EnemyObject& o = place(0, 0x41, 0x00, 0, 0, 4);
        for (int i = 0; i < 3; ++i) {
            // The first field holds the entry number times 4, so 32, 36 and 40 name entries 8, 9
            // and 10. The same entries are marked used with bit 0x80, so that a later release has
            // something to clear.
            large_bomber_parts[i] = SpriteSlot{static_cast<uint8_t>((8 + i) * 4), 0, 0, 0, 0};
            sprite_slot_used[8 + i] = 0x80;
        }
        large_bomber_mark = 1;
        return o;
    }
    // A large bomber flying at (x, y) in the mode.
    static EnemyObject& flying(int x, int y, uint8_t mode) {
        // Skips the start and the rise by writing state 2 directly, so the fields that flight
        // depends on are filled in by hand here.
        EnemyObject& o = large();
        large_bomber_set_x(o, static_cast<uint8_t>(x));
        large_bomber_set_y(o, static_cast<unsigned>(y));
        large_bomber_set_phase(o);
        o.state = 2;
        o.c21 = mode;
        o.timer16 = 360;
        o.b36 = o.b37 = 1;
        // The first byte of the table goes into c22 and the pointer is left on the second, so
        // reading continues without taking the first byte twice. script and c25 are paired in the
        // same way.
        o.path = kLargeSwings[0] + 1;  // pattern 0's swings
        o.c22 = kLargeSwings[0][0];
        o.script = kLargeSwings[3] + 1;
        o.c25 = kLargeSwings[3][0];
        return o;
    }
    // The sprite's y has nine bits, the top one kept in attr: 448 is 256 with a low byte of 192.
    static int y9(const SpriteSlot& s) { return ((s.attr & kAttrY8) != 0 ? 256 : 0) + s.y; }
    static bool all_free() {
        for (int e : {4, 8, 9, 10})
            if ((sprite_slot_used[e] & 0x80) != 0) return false;
        return true;
    }
};

TEST_F(LargeBomberTest, ItStartsBelowTheBottomEdgeInFourSprites) {
    struct Case {
        uint8_t frame, stage;
        int x;
        uint8_t stop, pattern, swings;
    };
    // The expected values follow the inputs: x is 48 plus the frame count without bit 7 (130 gives
    // 48 + 2 = 50), and the stop is 144 less 8 per stage index (stage 4 gives 112).
    const Case cases[] = {{5, 1, 53, 136, 1, 2}, {130, 4, 50, 112, 2, 4}, {3, 2, 51, 128, 0, 1}};
    for (const Case& c : cases) {
        vantrel_test::enemy_state_reset();
        enemy_fire_flags = kFireStop;
        frame_counter = c.frame;
        stage_index = c.stage;
        // A nonzero digit beforehand, so that the 0 expected below shows that the start clears it.
        award_digits[3] = 9;
        EnemyObject& o = large();
        large_bomber_step(0);
        EXPECT_EQ(o.sprite.x, c.x);
        // In nine bits 448 stands for -64, since 512 - 64 = 448.
        EXPECT_EQ(object_y9(o), 448);
        EXPECT_EQ(o.c29, c.stop);
        EXPECT_EQ(o.path_id, c.pattern);
        EXPECT_EQ(o.b36, c.swings);
        EXPECT_EQ(o.b37, c.swings);
        EXPECT_EQ(o.state, 1);
        EXPECT_EQ(o.timer16, 360);
        EXPECT_EQ(award_digits[3], 0);
        EXPECT_EQ(counted_game[0], 1);
        // Body 24 (32 wide), parts 16, 4 (64 wide) and 0 at x, x - 16, x + 8
        // and 16, 32, 48 lines above.
        EXPECT_EQ(sprite_table[4].code, 24);
        EXPECT_EQ(sprite_table[4].attr & 0xE0, 0x60);
        const int codes[3] = {16, 4, 0}, highs[3] = {0x60, 0xA0, 0x20}, dx[3] = {0, -16, 8};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sprite_table[8 + i].code, codes[i]);
            EXPECT_EQ(sprite_table[8 + i].attr & 0xE0, highs[i]);
            EXPECT_EQ(sprite_table[8 + i].x, (c.x + dx[i]) & 0xFF);
            // The highest part is at 448 + 48 = 496, still below 512, so the nine-bit y needs no
            // wrap here.
            EXPECT_EQ(y9(large_bomber_parts[i]), 448 + 16 * (i + 1));
        }
    }
}

TEST_F(LargeBomberTest, ItRisesUntilItIsWhollyOnThePlayfield) {
    EnemyObject& o = large();
    large_bomber_step(0);
    int frames = 0;
    // The limit ends the loop if the rise never finishes; the step that started the bomber is not
    // counted.
    while (o.state == 1 && frames < 200) {
        large_bomber_step(0);
        ++frames;
    }
    EXPECT_EQ(frames, 64);  // y -64 to 0
    EXPECT_EQ(object_y9(o), 0);
    EXPECT_EQ(o.c21, 0);
    EXPECT_EQ(o.c23, 0);
}

TEST_F(LargeBomberTest, UndamagedItWeavesSwingsForSixSecondsAndClimbsAway) {
    for (uint8_t frame : {0, 1, 2, 64 + 1}) {
        vantrel_test::enemy_state_reset();
        // The fire stop and the player's place are set again after the reset, so that every round
        // begins under the same conditions as the first.
        enemy_fire_flags = kFireStop;
        player_x = 20;
        player_y = 10;
        frame_counter = frame;
        EnemyObject& o = large();
        std::vector<std::pair<int, int>> modes;  // (mode, frame it began)
        int f = 0;
        // 255 is none of the expected modes, so mode 0 is recorded as a change too.
        uint8_t last = 255;
        int min_x = 255, max_x = 0;
        while (o.status != 0 && f < 3000) {
            large_bomber_step(0);
            if (o.status != 0 && o.state >= 2) {
                if (o.c21 != last) modes.emplace_back(o.c21, f);
                last = o.c21;
                min_x = std::min<int>(min_x, o.sprite.x);
                max_x = std::max<int>(max_x, o.sprite.x);
            }
            ++f;
        }
        ASSERT_LT(f, 3000) << int{frame};
        // Must be an ASSERT, because the lines below index modes up to 4.
        ASSERT_EQ(modes.size(), 5u) << int{frame};
        for (int m = 0; m < 5; ++m) EXPECT_EQ(modes[m].first, m) << int{frame};
        EXPECT_EQ(modes[4].second - modes[3].second, 360) << int{frame};
        EXPECT_EQ(o.family & 0x80, 0x80);
        EXPECT_EQ(large_bomber_mark, 0);
        EXPECT_TRUE(all_free());
        // The wings stay on the playfield while it swings.
        EXPECT_GE(min_x, 16) << int{frame};
        // The wing part is 64 wide and starts at x - 16, so it begins at 0 for x 16 and ends at
        // 248 for x 200.
        EXPECT_LE(max_x, 200) << int{frame};
    }
}

TEST_F(LargeBomberTest, TheWeaveBeginsTowardTheFarSide) {
    for (int x : {111, 112}) {
        // At y 137 the bomber is already past its stop of 136, so a single step ends mode 0. The
        // two x values lie on either side of the dividing line at 112.
        EnemyObject& o = flying(x, 137, 0);
        o.c29 = 136;
        large_bomber_step(0);
        EXPECT_EQ(o.c21, 1);
        EXPECT_EQ(o.c23, x >= 112 ? 10 : 9);
        EXPECT_EQ(o.status & 0x10, 0);
    }
}

TEST_F(LargeBomberTest, RetreatDuringTheRiseTurnsItAwayAtOnce) {
    EnemyObject& o = flying(100, 40, 0);
    o.c29 = 136;
    retreat = 1;
    large_bomber_step(0);
    EXPECT_EQ(o.c21, 4);
    // The step that turned it away counts as well: 216 steps take y from 40 to 256.
    int frames = 1;
    while (o.status != 0 && frames < 400) {
        large_bomber_step(0);
        ++frames;
    }
    EXPECT_EQ(frames, 256 - 40);  // climbing a line a frame until past the top
    EXPECT_EQ(large_bomber_mark, 0);
    EXPECT_TRUE(all_free());
}

TEST_F(LargeBomberTest, ItsWingsBlinkAndAllFourFlashWhenNearlyDestroyed) {
    EnemyObject& o = flying(100, 150, 3);
    std::vector<int> wings, flash;
    for (int f = 0; f < 8; ++f) {
        large_bomber_step(0);
        wings.push_back(large_bomber_parts[1].attr & 1);
    }
    EXPECT_EQ(wings, (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 0}));
    o.blink = 0x02;
    for (int f = 0; f < 14; ++f) {
        large_bomber_step(0);
        // Bit 1 comes from the body and bit 0 from part 0, so 3 means that both flash in the same
        // frame; 1 or 2 would mean that they had come apart.
        flash.push_back((o.sprite.attr & 2) | (large_bomber_parts[0].attr & 2) >> 1);
    }
    EXPECT_EQ(flash, (std::vector<int>{0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 0}));
}

TEST_F(LargeBomberTest, ShotDownItBurnsFallsExplodesAndShowsItsScore) {
    large_bombers_shot = 3;
    EnemyObject& o = flying(100, 150, 3);
    o.colour = 1;
    o.status |= kObjHit;
    escort(escort_left, 100, 170);  // in its way the whole time
    player_x = 200;
    std::vector<int> phases;
    int f = 0;
    for (; f < 62; ++f) {
        enemy_object_step(0);
        // Records a phase only when it changes, so the list shows the order of the phases and not
        // their lengths.
        if (phases.empty() || phases.back() != large_bomber_phase) phases.push_back(large_bomber_phase);
    }
    EXPECT_EQ(phases, (std::vector<int>{7, 8, 9, 10, 8, 9, 10, 11, 12, 2}));
    EXPECT_EQ(o.c21, 5);  // going down
    EXPECT_EQ(o.status & 0x1E, 0x18);
    EXPECT_EQ(large_bomber_parts[0].attr & 15, 2);
    EXPECT_EQ(sprite_table[4].attr & 15, 7);  // the body keeps colour + 6
    // Going down: phases 3-6 every 22 frames, then the big explosion.
    const int y_down = object_y9(o);
    int frames = 0;
    while (o.c21 == 5 && frames < 200) {
        // A new shot every frame keeps the hit test busy during the whole fall.
        shoot(0, 104, 180);
        enemy_object_step(0);
        ++frames;
        ASSERT_EQ(o.hits, 0);                      // it cannot be hit
        ASSERT_EQ(escort_left.flags & 0x04, 0);    // nor does it ram
    }
    // Phase 2 has 8 frames left at this point, then four phases of 22 follow, 96 frames in all.
    EXPECT_EQ(frames, 8 + 22 * 4);
    EXPECT_EQ(object_y9(o), y_down - frames);
    EXPECT_EQ(sprite_table[9].code, kBigExplosionPairs[0][0]);
    EXPECT_EQ(sprite_table[8].code, kBigExplosionPairs[0][1]);
    // An entry with x 0 is not drawn, so this is how an unused part is hidden.
    EXPECT_EQ(sprite_table[10].x, 0);  // part 2 hidden
    EXPECT_EQ(sprite_table[9].x, sprite_table[8].x);
    // Ten pairs 7 frames apart, then the score picture.
    for (int k = 1; k < 10; ++k) {
        for (int s = 0; s < 7; ++s) enemy_object_step(0);
        EXPECT_EQ(sprite_table[9].code, kBigExplosionPairs[k][0]) << k;
    }
    for (int s = 0; s < 7; ++s) enemy_object_step(0);
    EXPECT_EQ(o.c21, 7);
    EXPECT_EQ(large_bombers_shot, 4);
    // The picture is chosen by the count before this bomber is added: the count goes from 3 to 4,
    // but look 3 is shown.
    EXPECT_EQ(sprite_table[8].code, kLargeScoreLooks[3].left);
    EXPECT_EQ(sprite_table[4].code, kLargeScoreLooks[3].right);
    EXPECT_EQ(sprite_table[4].x, sprite_table[8].x + 16);
    EXPECT_EQ(sprite_table[4].y, sprite_table[8].y);
    EXPECT_EQ(sprite_table[4].attr & 15, 14);
    EXPECT_EQ(sprite_table[9].x, 0);  // part 1 hidden
    // The score stays for 64 steps: after 63 the object is still active, and the next one frees it
    // with its entries.
    for (int s = 0; s < 63; ++s) enemy_object_step(0);
    EXPECT_EQ(o.status & kObjActive, kObjActive);
    enemy_object_step(0);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(large_bomber_mark, 0);
    EXPECT_TRUE(all_free());
    EXPECT_EQ(sprite_table[4].x, 0);
    EXPECT_EQ(sprite_table[8].x, 0);
}

TEST_F(LargeBomberTest, TheCountOfLargeBombersShotStopsAtFourteen) {
    large_bombers_shot = 14;
    EnemyObject& o = flying(100, 150, 6);
    // Puts the explosion on its last pair with one frame left, so that one step brings up the
    // score. The count stays at 14, which is also the look shown.
    o.c30 = 9;
    o.c24 = 1;
    large_bomber_step(0);
    EXPECT_EQ(o.c21, 7);
    EXPECT_EQ(large_bombers_shot, 14);
    EXPECT_EQ(sprite_table[8].code, kLargeScoreLooks[14].left);
}

}  // namespace
