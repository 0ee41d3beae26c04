// Hit reactions short of a knock-down: who staggers, the stagger's end and
// its attack, the knock-backs in a row, the daze around the kept X, being
// held while the holder writes itself, the trap's bites, time-out and mashes,
// and the mash rule.
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/tallowmere/program/players/player_hits.h"
#include "games/tallowmere/tests/players/players_fixture.h"

namespace tallowmere_test {
namespace {

using PlayerHits = PlayersTest;

// A class outside two to four is sent on to the knock-back, and its set-up runs in the same frame,
// so the mode reads 4, 8, 2, 0. A player at height 20 is sent to the knock-down, which still waits
// in state 0 after that frame.
TEST_F(PlayerHits, OnlyClassesTwoToFourStaggerAndOnlyOnTheGround) {
    struct Case {
        int c;
        int16_t height;
        std::vector<int> mode;
    };
    const Case kCases[] = {
        {0, 0, {4, 8, 2, 0}},  {1, 0, {4, 8, 2, 0}},  {2, 0, {4, 0, 2, 0}}, {3, 0, {4, 0, 2, 0}},
        {4, 0, {4, 0, 2, 0}},  {0, 20, {4, 12, 0, 0}}, {3, 20, {4, 12, 0, 0}},
    };
    for (const Case& k : kCases) {
        const uint32_t p = player(0, k.c);
        mode(p, 4, 0);
        set_pw(p, pl::kYPixel, static_cast<uint16_t>(k.height));
        // With three knock-backs already counted, classes 0 and 1 would go to 4, 12 instead of 4,
        // 8, so the count starts at zero.
        set_pb(p, pl::kKnockbacks, 0);
        sounds();
        frame();
        EXPECT_EQ(mode_of(p), k.mode) << "class " << k.c << " height " << k.height;
        // Rows with sub-mode 0 are the ones that stagger; the others have left for another
        // reaction, so its sound and timer are not expected there.
        if (k.mode[1] == 0) {
            EXPECT_EQ(sounds(), std::vector<int>{34});
            EXPECT_EQ(pb(p, pl::kTimer), 15);
        }
    }
}

TEST_F(PlayerHits, AStaggerSlidesBackSixteenFramesThenStandsProtectedWithoutBlinking) {
    for (uint8_t facing : {0, 0x20}) {
        const uint32_t p = player(0, 2);
        mode(p, 4, 0);
        set_pb(p, pl::kFacing, facing);
        set_pw(p, pl::kXPixel, 200);
        frame();
        const int sign = facing != 0 ? -1 : 1;
        // The first frame already applies the slowing once: facing 0 starts at -640 and reads
        // -616, facing 0x20 reads 616.
        EXPECT_EQ(pws(p, pl::kVx), sign * (-640 + 24));
        EXPECT_EQ(pws(p, pl::kAx), sign * 24);
        // Fifteen frames have run by here and the stagger still holds; the sixteenth, below, ends
        // it.
        frames(14);
        EXPECT_EQ(pb(p, pl::kMode), 4);
        EXPECT_EQ(pws(p, pl::kXPixel) < 200, facing == 0);
        frame();
        EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0}));
        EXPECT_EQ(pb(p, pl::kProtect), 40);
        // The protection time would otherwise hide and show the player by turns; this mark keeps
        // the player shown.
        EXPECT_EQ(pb(p, pl::kSteady), 1);
        // Sixteen steps of 24 take only 384 off the 640, so the slide does not stop by itself and
        // the end has to clear both words.
        EXPECT_EQ(pw(p, pl::kVx), 0);
        EXPECT_EQ(pw(p, pl::kAx), 0);
    }
}

TEST_F(PlayerHits, PushOneEndsAStaggerFromItsFifthFrameWithAnAttack) {
    for (int press_frame : {4, 5}) {
        const uint32_t p = player(0, 2);
        mode(p, 4, 0);
        set_pb(p, pl::kAttacksAlive, 0);
        set_pw(p, pl::kAttackSteps, 0);
        effects_keep();
        attacks_clear();
        for (int f = 1; f <= press_frame; ++f) {
            // The press is new only in its own frame, with nothing held before it. In frame 4 it
            // is ignored, in frame 5 it ends the stagger and makes the attack at once.
            input(0, f == press_frame ? kInPush1 : 0, 0);
            frame();
        }
        if (press_frame == 4) {
            EXPECT_EQ(pb(p, pl::kMode), 4);
            EXPECT_EQ(attacks_of_type(0), 0);
        } else {
            EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0}));
            EXPECT_EQ(attacks_of_type(0), 1);
            EXPECT_EQ(pw(p, pl::kAttackSteps), 4);
        }
    }
}

TEST_F(PlayerHits, TheFourthKnockBackInARowOrOneWithoutVitalityOrInTheAirKnocksDown) {
    struct Case {
        uint8_t before;
        int16_t vitality, height;
        bool down;
    };
    // The limit lies between counts 2 and 3: from 2 the knock-back becomes the third and still
    // slides, from 3 it would be the fourth and knocks down. The last two rows reach the
    // knock-down with a count of 0, by vitality and by height alone.
    for (const Case c : {Case{0, 40, 0, false}, Case{2, 40, 0, false}, Case{3, 40, 0, true}, Case{0, 0, 0, true},
                         Case{0, 40, 8, true}}) {
        const uint32_t p = player(0, 0);
        mode(p, 4, 8);
        set_pb(p, pl::kKnockbacks, c.before);
        set_pw(p, pl::kVitality, static_cast<uint16_t>(c.vitality));
        set_pw(p, pl::kYPixel, static_cast<uint16_t>(c.height));
        // Starts above zero so that the zero expected after a knock-back shows that the attack
        // steps were cleared.
        set_pw(p, pl::kAttackSteps, 3);
        sounds();
        frame();
        if (c.down) {
            EXPECT_EQ(mode_of(p), (std::vector<int>{4, 12, 0, 0})) << int{c.before} << " " << c.vitality;
            EXPECT_EQ(pb(p, pl::kKnockbacks), 0);
        } else {
            EXPECT_EQ(mode_of(p), (std::vector<int>{4, 8, 2, 0}));
            EXPECT_EQ(pb(p, pl::kKnockbacks), c.before + 1);
            // Unlike the stagger's first frame, this one leaves the full speed, with the 80 not
            // yet added, because the player first stands still for some frames.
            EXPECT_EQ(pws(p, pl::kVx), -1536);
            EXPECT_EQ(pws(p, pl::kAx), 80);
            EXPECT_EQ(pw(p, pl::kAttackSteps), 0);
            EXPECT_EQ(sounds(), std::vector<int>{48});
        }
    }
}

TEST_F(PlayerHits, AKnockBackSlidesThenDazesAroundTheXWhereItStopped) {
    const uint32_t p = player(0, 3);
    mode(p, 4, 8);
    set_pb(p, pl::kFacing, 0x20);
    set_pw(p, pl::kXPixel, 300);
    frame();
    EXPECT_EQ(pws(p, pl::kVx), 1536);
    frames(6);  // six frames still
    EXPECT_EQ(pws(p, pl::kXPixel), 300);
    EXPECT_EQ(pb(p, pl::kKnockbackStart), 1);
    ASSERT_GT(frames_until([&] { return pb(p, pl::kState) == 4; }, 100), 0);
    // The daze stores the whole X, fraction included, in the long at kVx. Until the daze ends that
    // long is a position and must not be read as a speed.
    const uint32_t kept = plong(p, pl::kX);
    EXPECT_EQ(plong(p, pl::kVx), kept);
    EXPECT_GT(pws(p, pl::kXPixel), 300);
    const int16_t x = pws(p, pl::kXPixel);
    const int n = frames_until(
        [&] {
            EXPECT_LE(std::abs(pws(p, pl::kXPixel) - x), 3);
            return pb(p, pl::kMode) == 2;
        },
        200);
    ASSERT_GT(n, 0);
    EXPECT_EQ(plong(p, pl::kX), kept);
    // Left in place, the kept X would be taken for a speed once the player is back in control: an
    // X pixel of 340 would read as a speed of 340.
    EXPECT_EQ(plong(p, pl::kVx), 0u);
    EXPECT_EQ(pb(p, pl::kProtect), 100);
}

TEST_F(PlayerHits, AKnockBackAfterAJumpKeepsThePlayerOnTheGround) {
    const uint32_t p = player(0, 2);
    mode(p, 4, 8);
    set_pw(p, pl::kAy, static_cast<uint16_t>(-42));  // left by the jump's landing
    set_pw(p, pl::kVy, 0);
    frame();
    ASSERT_EQ(pb(p, pl::kState), 2);
    for (int i = 0; i < 30 && pb(p, pl::kState) == 2; ++i) {
        frame();
        // The whole long is compared, so even a drift of a fraction of a pixel below the ground
        // fails.
        EXPECT_EQ(plong(p, pl::kY), 0u) << "frame " << i;
    }
}

TEST_F(PlayerHits, AHeldPlayerMashesWhileTheHolderHoldsAndStandsWhenItLetsGo) {
    const uint32_t holder = a5_address(kListASlots);
    obj_set_b(holder, obj::active, 1);
    struct Case {
        uint8_t state, sub_state;
        bool turns;
    };
    // The state the hold is entered with picks the sub-state of the common state 6: 0 gives 0, 2
    // gives 1 and 4 gives 2. Only the last two let the player turn.
    for (const Case c : {Case{0, 0, false}, Case{2, 1, true}, Case{4, 2, true}}) {
        const uint32_t p = player(0, 1);
        mode(p, 4, 4, c.state);
        set_pb(p, pl::kFacing, 0x20);
        set_pl(p, pl::kHolder, holder);
        frame();
        EXPECT_EQ(mode_of(p), (std::vector<int>{4, 4, 6, c.sub_state}));
        EXPECT_EQ(pb(p, pl::kTimer), 255);
        for (int i = 0; i < 6; ++i) {
            // Each frame uses the holder up, so a hold lasts only while it is written again before
            // every frame.
            set_pl(p, pl::kHolder, holder);
            // Even frames press right and odd frames release it, so six frames make three new
            // presses and a mash count of 3.
            input(0, i % 2 == 0 ? kInRight : 0, i % 2 == 0 ? 0 : kInRight);
            frame();
        }
        EXPECT_EQ(pb(p, pl::kMode), 4);
        EXPECT_EQ(pb(p, pl::kMashCount), 3);
        EXPECT_EQ(pb(p, pl::kFacing), c.turns ? 0 : 0x20) << "sub-state " << int{c.sub_state};
        EXPECT_EQ(plong(p, pl::kHolder), 0u);  // read and cleared each frame
        frame();                                // the holder did not write itself again
        EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0}));
        EXPECT_EQ(pb(p, pl::kProtect), 100);
        EXPECT_EQ(pb(p, pl::kMashCount), 0);
    }
}

TEST_F(PlayerHits, AHolderThatIsNoObjectOfTheImageOrIsInactiveHoldsNothing) {
    const uint32_t inactive = a5_address(kListASlots + kObjectBytes);
    // Three ways to hold nothing: an address outside the image, a slot that is not active, and an
    // address inside the image with only four bytes left, too few for an object.
    for (uint32_t holder : {0x00000010u, inactive, image_address(kM68kImageBytes - 4)}) {
        const uint32_t p = player(0, 1);
        mode(p, 4, 4, 6, 0);
        set_pl(p, pl::kHolder, holder);
        frame();
        EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0})) << std::hex << holder;
    }
}

TEST_F(PlayerHits, ATrapBitesEveryEighthFrameFromTwoNinetyNineAndBreaksAtThreeSixty) {
    const uint32_t p = player(0, 2);
    mode(p, 2, 12);
    frame();
    EXPECT_EQ(pw(p, pl::kTrapTimer), 360);
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 12, 2, 0}));
    // The timer goes from 360 to 296 without a bite. The next frame finds 296, below 300 and a
    // multiple of 8, and bites.
    frames(64);
    EXPECT_EQ(pw(p, pl::kVitality), 40);
    frame();  // the timer from 296: the first bite
    EXPECT_EQ(pw(p, pl::kVitality), 39);
    frames(8);
    EXPECT_EQ(pw(p, pl::kVitality), 38);
    sounds();
    effects_keep();
    // After the set-up, 73 frames have run, so 286 more bring the timer to 1 and the next frame is
    // the time-out.
    frames(360 - 73 - 1);
    EXPECT_EQ(pb(p, pl::kMode), 2);
    EXPECT_EQ(pw(p, pl::kTrapTimer), 1);
    frame();
    // 37 bites (timer values 296, 288, ..., 8); out at once, no break animation.
    EXPECT_EQ(pw(p, pl::kVitality), 3);
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(pb(p, pl::kProtect), 8);
    EXPECT_EQ(pb(p, pl::kSteady), 1);
    EXPECT_EQ(effects_made(4), 8);
    EXPECT_EQ(sounds(), std::vector<int>{113});
}

TEST_F(PlayerHits, ATrapInTheAirFallsToTheGroundThenShakesAsLongAsItFell) {
    const uint32_t p = player(0, 2);
    mode(p, 2, 12);
    set_pw(p, pl::kYPixel, 20);
    set_pw(p, pl::kVy, 300);
    frame();
    EXPECT_EQ(pws(p, pl::kVy), 0);
    EXPECT_EQ(pws(p, pl::kAy), -16);
    // The trap drops the upward speed of 300 and lifts the player from 20 to 21; the fall then
    // starts from rest.
    EXPECT_EQ(pws(p, pl::kYPixel), 21);
    int fell = 0;
    while (pws(p, pl::kAy) != 0 && fell < 200) {
        frame();
        ++fell;
    }
    EXPECT_EQ(plong(p, pl::kY), 0x10000u);
    // The fall counts its frames in the timer, and the shake that follows counts the same number
    // down.
    EXPECT_EQ(pb(p, pl::kTimer), fell);
    // Heights -3 to 3 for the fall's length, back to 1.0 at the end.
    for (int i = 0; i < fell - 1; ++i) {
        frame();
        EXPECT_LE(std::abs(pws(p, pl::kYPixel)), 3);
    }
    frame();
    EXPECT_EQ(plong(p, pl::kY), 0x10000u);
    frames(3);
    EXPECT_EQ(plong(p, pl::kY), 0x10000u);
    EXPECT_EQ(pb(p, pl::kTimer), 0);
    // On the ground the trap lifts the player one pixel and nothing falls.
    const uint32_t q = player(1, 2);
    mode(q, 2, 12);
    frames(5);
    EXPECT_EQ(plong(q, pl::kY), 0x10000u);
}

TEST_F(PlayerHits, ATrapThatTakesTheLastVitalityKnocksDown) {
    const uint32_t p = player(0, 2);
    set_pw(p, pl::kVitality, 2);
    mode(p, 2, 12);
    frame();
    frames(65 + 8);  // bites at the 65th and 73rd frames of the trap
    EXPECT_EQ(mode_of(p), (std::vector<int>{4, 12, 0, 0}));
    // Not the 287 that 73 frames would leave: the last bite sets the timer to 1, which still
    // counts as a running trap, so the knock-down's first frame finds one to break.
    EXPECT_EQ(pw(p, pl::kTrapTimer), 1);
    effects_keep();
    frame();  // the knock-down clears the trap with its debris
    EXPECT_EQ(pw(p, pl::kTrapTimer), 0);
    EXPECT_EQ(effects_made(4), 8);
}

TEST_F(PlayerHits, EightMashesOrTheStageEndBreakATrapEarly) {
    const uint32_t p = player(0, 2);
    mode(p, 2, 12);
    frame();
    // Each press needs a release before the next, so the eighth falls at i = 14, within the limit
    // of 16 frames.
    for (int i = 0; i < 16 && pb(p, pl::kState) == 2; ++i) {
        input(0, i % 2 == 0 ? kInPush1 : 0, i % 2 == 0 ? 0 : kInPush1);
        frame();
    }
    // Mashing out passes through state 4 before control returns, while the time-out goes straight
    // to 2, 0, 0, 0.
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 12, 4, 0}));
    EXPECT_EQ(pb(p, pl::kMashCount), 8);
    ASSERT_GT(frames_until([&] { return pb(p, pl::kSubMode) == 0; }, 200), 0);
    EXPECT_EQ(pb(p, pl::kProtect), 8);
    EXPECT_EQ(pw(p, pl::kTrapTimer), 0);

    const uint32_t q = player(1, 2);
    mode(q, 2, 12);
    frame();
    a5_wb(kStageEndSignal, 1);
    frame();
    EXPECT_EQ(pb(q, pl::kState), 4);
}

TEST_F(PlayerHits, TheMashRuleCountsNewPressesAndForgetsThemAfterEightFrames) {
    const uint32_t p = player(0);
    struct Step {
        uint8_t now, last;
        bool mash;
        int timer, count;
    };
    // A new press sets the timer to 8 and adds one; a held button or the bit 0x40 does neither and
    // the timer runs on. After the second press eight frames without another take it from 8 to 0,
    // and only then is the count of 2 dropped.
    const Step kSteps[] = {
        {kInUp, 0, true, 8, 1},      {kInUp, kInUp, false, 7, 1}, {0x40, 0, false, 6, 1},  {kInPush2, 0, true, 8, 2},
        {0, kInPush2, false, 7, 2},  {0, 0, false, 6, 2},         {0, 0, false, 5, 2},     {0, 0, false, 4, 2},
        {0, 0, false, 3, 2},         {0, 0, false, 2, 2},         {0, 0, false, 1, 2},     {0, 0, false, 0, 0},
    };
    for (const Step& s : kSteps) {
        input(0, s.now, s.last);
        EXPECT_EQ(player_mash(p), s.mash);
        EXPECT_EQ(pb(p, pl::kMashTimer), s.timer);
        EXPECT_EQ(pb(p, pl::kMashCount), s.count);
    }
    // The count stops at 127, the highest value of a signed byte, instead of going on to 128.
    set_pb(p, pl::kMashCount, 127);
    input(0, kInRight, 0);
    player_mash(p);
    EXPECT_EQ(pb(p, pl::kMashCount), 127);
}

}  // namespace
}  // namespace tallowmere_test
