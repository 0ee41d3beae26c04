// Type 35, the puffs and stars that stay with a fighter: placement with the
// jitter, following the owner, the 30-frame life, the blink, the three stars
// of a stunned fighter, the one-shot puffs' offsets.
#include <gtest/gtest.h>

#include <string>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/tests/effects/effects_guard.h"
#include "games/galvo/tests/effects/random_draws.h"

namespace galvo {
namespace {

using FighterPuffsTest = EffectsGuard;

constexpr uint8_t kPuffs = 35;
// One random byte serves both axes: bits 0-2 pick the x entry and bits 3-5 the y entry. Byte 0x08
// gives x entry 0 and y entry 1, so (-2, 2).
constexpr int kJitter[8] = {-2, 2, 0, -2, 2, 0, -2, 2};

// A looping one-frame animation, flagged or not, for lives that only the
// count or the flag ends.
AnimFrameLinked g_endless;
// There is one shared frame, and each call rewrites it, so an object still playing it sees the new
// flags too. The frame links to itself, so the animation has no last frame of its own.
AnimFrameLinked* endless(int16_t flags = 0) {
    g_endless = AnimFrameLinked{};
    g_endless.duration = 1;
    g_endless.attribute = flags;
    g_endless.next = &g_endless;
    return &g_endless;
}

// The result of `spawn` is used unchecked, so a slot must be free; the tests with several cases
// reset the pools before each one.
EffectObject& puff(uint8_t subtype, FighterRecord& owner, int8_t variant = 0) {
    EffectObject& o = *EffectsGuard::spawn(kPuffs, subtype);
    o.owner = &owner;
    effect_fields(&o).variant = variant;
    return o;
}

// Leaves `dizzy` and the action alone; the star tests must set both themselves or their stars end.
void place_owner(FighterRecord& f, int x, int y, uint8_t facing, uint8_t character = 0) {
    f.set_x_px(x);
    f.set_y_px(y);
    f.facing = facing;
    f.character = character;
}

struct Jitter {
    int dx, dy;
};
// Sets the random state for a known next draw; returns what it adds.
Jitter known_jitter() {
    // Entries 2 and 5 of the table are zero. Asking for a byte that avoids them on both axes means
    // that a puff placed without jitter cannot pass.
    random_state = state_for([](uint8_t r) { return kJitter[r & 7] != 0 && kJitter[(r >> 3) & 7] != 0; });
    // The draw is made on a copy, so `random_state` is not moved on and the puff's own draw gets
    // the same byte.
    uint16_t s = random_state;
    const uint8_t r = draw_from(s);
    return {kJitter[r & 7], kJitter[(r >> 3) & 7]};
}

TEST_F(FighterPuffsTest, AttachedPuffsSitAtTheCharactersOffsetMirroredByFacingWithOneJitterDraw) {
    // Facing 1 takes the offset as it is and facing 0 negates x: the head puff of an owner at 200
    // sits at 235 or 165 before the jitter, and y is 40 + 84 = 124 both ways.
    struct Case {
        uint8_t subtype;
        uint8_t facing;
        int dx, dy;  // character 0: head (35, 84), chest (1, 66)
    } const kCases[] = {{0, 1, 35, 84}, {0, 0, -35, 84}, {1, 1, 1, 66}, {1, 0, -1, 66}};
    for (const Case& c : kCases) {
        // `frame` runs the whole pool, so a puff left from the previous case would run along with
        // the new one.
        obj_pools_reset();
        place_owner(fighters[0], 200, 40, c.facing);
        const Jitter j = known_jitter();
        uint16_t after = random_state;
        draw_from(after);
        EffectObject& o = puff(c.subtype, fighters[0]);
        frame();
        EXPECT_EQ(o.x_px(), 200 + c.dx + j.dx) << "sub-type " << int(c.subtype) << " facing " << int(c.facing);
        EXPECT_EQ(o.y_px(), 40 + c.dy + j.dy) << "sub-type " << int(c.subtype) << " facing " << int(c.facing);
        EXPECT_EQ(o.facing, c.facing);
        EXPECT_EQ(random_state, after) << "one draw for both axes";
    }
}

TEST_F(FighterPuffsTest, AttachedPuffsFollowTheOwnerOnTheSidesLayerAndLastThirtyFrames) {
    for (int side = 0; side < 2; ++side) {
        obj_pools_reset();
        place_owner(fighters[side], 100, 40, 1);
        EffectObject& o = puff(1, fighters[side]);
        frame();
        // Replaces the puff's own animation once it has started, so that no flagged frame can end
        // it before the count does.
        obj_anim_set(endless(), &o);
        // Read after the start frame, so the jitter is already in it. The exact +7 and -5 below
        // show that following the owner keeps the first jitter and draws no new one.
        const int x0 = o.x_px(), y0 = o.y_px();
        fighters[side].set_x_px(107);
        fighters[side].set_y_px(35);
        frame();
        EXPECT_EQ(o.x_px(), x0 + 7);
        EXPECT_EQ(o.y_px(), y0 - 5);
        EXPECT_EQ(o.layer, side == 1 ? 5 : 4);
        EXPECT_TRUE(listed(o)) << "sub-type 1 is always drawn";
        // Starts at 1 because the frame that followed the owner's move already counts as one run.
        // The limit of 100 only stops the loop if the puff does not end.
        int runs = 1;
        while (o.state == 1 && runs < 100) {
            frame();
            ++runs;
        }
        EXPECT_EQ(runs, 30) << "the count of 30 ends it";
    }
}

TEST_F(FighterPuffsTest, AnAttachedPuffEndsOnAFlaggedFrameAndTheHeadPuffSkipsEveryThirdFrame) {
    place_owner(fighters[0], 100, 40, 1);
    EffectObject& o = puff(0, fighters[0]);
    frame();
    obj_anim_set(endless(), &o);
    std::string seen;
    for (int i = 0; i < 9; ++i) {
        frame();
        seen += listed(o) ? 'd' : '-';
    }
    EXPECT_EQ(seen, "dd-dd-dd-");
    // The end takes two frames: the flagged one moves the state to 2, and the next one frees the
    // record.
    obj_anim_set(endless(1), &o);  // the current frame's flag byte
    frame();
    EXPECT_EQ(o.state, 2);
    frame();
    EXPECT_EQ(o.in_use, 0);
}

TEST_F(FighterPuffsTest, StarsWaitAFrameThenStartFromTheirRowAroundTheAnchor) {
    struct Row {
        // `star` goes up by 8 from one row to the next. The offsets are in pixels from the anchor,
        // the speeds in 1/256 pixel per frame.
        int16_t star;
        int x_offset, vx, y_offset, vy;
    } const kRows[] = {{0, 0, -2048, -10, 0}, {8, -39, 768, 8, 320}, {16, 26, 1280, 6, -320}};
    for (const Row& r : kRows) {
        obj_pools_reset();
        place_owner(fighters[1], 150, 40, 0);
        fighters[1].dizzy = 1;
        fighters[1].action() = 7;
        EffectObject& o = puff(2, fighters[1]);
        effect_work<PuffWork>(&o).star = r.star;
        // Compared after both the waiting frame and the start frame, so a draw in either would
        // show.
        const uint16_t before = random_state;
        frame();
        EXPECT_EQ(o.state, 0) << "the start waits one frame";
        frame();
        ASSERT_EQ(o.state, 1);
        EXPECT_EQ(random_state, before) << "the star's place has no jitter";
        // Star anchor of character 0: (0, 87), mirrored for facing left.
        const PuffWork& w = effect_work<PuffWork>(&o);
        EXPECT_EQ(w.anchor_x, 150);
        EXPECT_EQ(w.anchor_y, 127);
        // The start frame places the star but does not move it yet. Star 8 stands at 150 - 39 =
        // 111 and 127 + 8 = 135, with its speed still exactly that of the row.
        EXPECT_EQ(o.x_px(), 150 + r.x_offset) << "star " << r.star;
        EXPECT_EQ(o.y_px(), 127 + r.y_offset) << "star " << r.star;
        EXPECT_EQ(o.vx, r.vx);
        EXPECT_EQ(o.vy, r.vy);
    }
}

TEST_F(FighterPuffsTest, AStarSteersTowardItsAnchorAndFacesByItsDirection) {
    place_owner(fighters[0], 150, 40, 1);
    fighters[0].dizzy = 1;
    fighters[0].action() = 10;
    EffectObject& o = puff(2, fighters[0]);
    effect_work<PuffWork>(&o).star = 0;
    frame();
    frame();
    // Row 0 starts on the anchor with vx -2048: x is not left of the anchor,
    // so vx falls to -2304; y is below the anchor (-10), so vy rises to 64.
    const int32_t x0 = o.x, y0 = o.y;
    frame();
    // Each frame changes the speed by 256 in x and 64 in y toward the anchor, and the new speed
    // already moves the star in the same frame. Positions have 16 fraction bits and speeds 8,
    // hence the shift: -2304 is 9 pixels to the left, 64 a quarter pixel up.
    EXPECT_EQ(o.vx, -2304);
    EXPECT_EQ(o.vy, 64);
    EXPECT_EQ(o.x, x0 + (-2304 << 8));
    EXPECT_EQ(o.y, y0 + (64 << 8));
    EXPECT_EQ(o.facing, 1) << "moving left it faces right";
    EXPECT_EQ(o.layer, 0) << "behind the fighter";
    EXPECT_TRUE(listed(o));
    // Moving right: front, layer 2, facing left.
    o.vx = 2048;
    // Forty pixels left of the anchor, so the pull is to the right and adds to the speed: 2048 +
    // 256 = 2304.
    o.set_x_px(effect_work<PuffWork>(&o).anchor_x - 40);
    frame();
    EXPECT_EQ(o.vx, 2304);
    EXPECT_EQ(o.facing, 0);
    EXPECT_EQ(o.layer, 2);
}

TEST_F(FighterPuffsTest, AStarOfVariantZeroAlternatesPalettes11And14EveryTwoFrames) {
    place_owner(fighters[0], 150, 40, 1);
    fighters[0].dizzy = 1;
    fighters[0].action() = 7;
    EffectObject& o = puff(2, fighters[0], 0);
    frame();
    frame();
    // The counter is not set by the fixture, and the two frames above have moved it on. Without
    // this the expected list could begin in the middle of a pair.
    game_frames_until(3, 0);  // a frame whose counter is a multiple of 4
    const int16_t kExpected[] = {11, 11, 14, 14, 11, 11, 14, 14};
    for (int16_t want : kExpected) {
        frame();
        // The drawer takes the object's palette only with this set; otherwise the item's own
        // palette would be used.
        EXPECT_EQ(o.own_palette, 1);
        EXPECT_EQ(o.palette, want);
    }
}

TEST_F(FighterPuffsTest, AStarEndsOnceItsFighterIsNotStunnedInAction7Or10) {
    struct Case {
        // Actions 8 and 9 lie between the two that keep the star, so a range check from 7 to 10
        // would fail here. The last row shows that the action alone is not enough without `dizzy`.
        uint8_t dizzy, action;
        bool stays;
    } const kCases[] = {{1, 7, true}, {1, 10, true}, {1, 0, false}, {1, 8, false}, {1, 9, false}, {0, 7, false}};
    for (const Case& c : kCases) {
        obj_pools_reset();
        place_owner(fighters[0], 150, 40, 1);
        fighters[0].dizzy = 1;
        fighters[0].action() = 7;
        EffectObject& o = puff(2, fighters[0]);
        effect_work<PuffWork>(&o).star = 8;
        frame();
        frame();
        // Changed only after the waiting and start frames, so the case tests the end of a running
        // star and not a refused start.
        fighters[0].dizzy = c.dizzy;
        fighters[0].action() = c.action;
        frame();
        EXPECT_EQ(o.state, c.stays ? 1 : 2) << "dizzy " << int(c.dizzy) << " action " << int(c.action);
    }
}

TEST_F(FighterPuffsTest, TheOneShotPuffOfCharacter2HasItsOwnOffset) {
    struct Case {
        uint8_t character, facing;
        int dx, dy;
    } const kCases[] = {{2, 1, -32, 69}, {2, 0, 32, 69}, {0, 1, -37, 82}, {7, 0, 37, 82}, {11, 1, -37, 82}};
    for (const Case& c : kCases) {
        obj_pools_reset();
        place_owner(fighters[0], 120, 40, c.facing, c.character);
        const Jitter j = known_jitter();
        EffectObject& o = puff(3, fighters[0]);
        frame();
        EXPECT_EQ(o.x_px(), 120 + c.dx + j.dx) << "character " << int(c.character);
        EXPECT_EQ(o.y_px(), 40 + c.dy + j.dy) << "character " << int(c.character);
        EXPECT_EQ(o.facing, c.facing);
        EXPECT_EQ(o.layer, 0);
    }
}

TEST_F(FighterPuffsTest, TheImpactPuffReversesItsFacingBlinksAndEndsWithItsAnimation) {
    // The owner is not placed: this puff keeps the position it is given and adds only the jitter.
    EffectObject& o = puff(4, fighters[0]);
    o.facing = 1;
    o.set_x_px(90);
    o.set_y_px(70);
    const Jitter j = known_jitter();
    frame();
    EXPECT_EQ(o.facing, 0);
    EXPECT_EQ(o.x_px(), 90 + j.dx);
    EXPECT_EQ(o.y_px(), 70 + j.dy);
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        frame();
        seen += listed(o) ? 'd' : '-';
    }
    // The start frame is not recorded. From the next one on, every third frame is skipped, as with
    // the head puff.
    EXPECT_EQ(seen, "dd-dd-");
    // The limit keeps a puff that does not end from hanging the test; the check below then fails
    // instead.
    for (int i = 0; i < 30 && o.in_use; ++i) frame();
    EXPECT_EQ(o.in_use, 0);
}

}  // namespace
}  // namespace galvo
