// Type 53, the puff path: the rising cloud from the object's own place, the
// foot path under the owner, the wait of the other sub-types, mirroring by
// `param`, hidden points and the end code.
#include <gtest/gtest.h>

#include <string>

#include "games/galvo/engine/effects/puff_paths.h"
#include "games/galvo/tests/effects/effects_guard.h"

namespace galvo {
namespace {

using PuffPathTest = EffectsGuard;

constexpr uint8_t kPath = 53;

// Spawns the path and sets its fields before its first frame. The owner may stay null for sub-type
// 0, which starts from the object's own position; the foot path tests pass a fighter. A param of 1
// keeps the x offsets as they are in the table, 0 negates them.
EffectObject& path(uint8_t subtype, uint8_t param, FighterRecord* owner = nullptr) {
    EffectObject& o = *EffectsGuard::spawn(kPath, subtype);
    o.param = param;
    o.owner = owner;
    return o;
}

TEST_F(PuffPathTest, TheRisingPathShowsFourPuffsInTurnRisingAsTheirImagesRun) {
    // Four puffs at x offsets 0, 48, 24, 64 in turn; each rises 0, 15, 24, 29,
    // 32, 33 with image codes 1-5.
    const int kX[4] = {0, 48, 24, 64};
    // Indexed by k / 4, as all four puffs share one height before the next step, while the x
    // offset goes by k % 4. Point 5 is therefore at x 100 + 48 = 148 and y 50 + 15 = 65, with code
    // 2.
    const int kRise[6] = {0, 15, 24, 29, 32, 33};
    const int kCode[6] = {1, 2, 3, 4, 5, 5};
    EffectObject& o = path(0, 1);
    o.set_x_px(100);
    o.set_y_px(50);
    frame();  // the start
    for (int k = 0; k < 24; ++k) {
        frame();
        ASSERT_EQ(o.in_use, 1) << "point " << k;
        EXPECT_EQ(o.x_px(), 100 + kX[k % 4]) << "point " << k;
        EXPECT_EQ(o.y_px(), 50 + kRise[k / 4]) << "point " << k;
        EXPECT_TRUE(listed(o)) << "point " << k;
        EXPECT_EQ(kRisingPath[k].code, kCode[k / 4]);
    }
    int shown = 0;
    // Points 24-31 are the hidden tail: the object stays in use through them, and the frame after
    // the 32nd point frees it.
    for (int k = 24; k < 32; ++k) {
        frame();
        shown += listed(o);
    }
    EXPECT_EQ(shown, 0) << "code 0 draws nothing";
    EXPECT_EQ(o.in_use, 1) << "32 points";
    frame();
    EXPECT_EQ(o.in_use, 0) << "the end code frees it";
}

TEST_F(PuffPathTest, ParamZeroMirrorsThePathsOffsets) {
    EffectObject& o = path(0, 0);
    o.set_x_px(100);
    frame();
    frame();
    frame();
    // The three frames are the start, point 0 with offset 0, and point 1 with offset 48. Point 1
    // is the first that can show the mirroring, at x 52.
    EXPECT_EQ(o.x_px(), 100 - 48);
}

TEST_F(PuffPathTest, TheFootPathFollowsItsOwnerCloseUnderItsFeet) {
    fighters[0].set_x_px(200);
    fighters[0].set_y_px(40);
    EffectObject& o = path(2, 1, &fighters[0]);
    frame();
    EXPECT_EQ(o.state, 1) << "sub-type 2 takes the foot path at once";
    std::string codes;
    for (int k = 0; k < 12; ++k) {
        // The owner moves a pixel before each frame, so a path that kept the anchor from its start
        // would be off from point 1 on.
        fighters[0].set_x_px(200 + k);
        frame();
        ASSERT_EQ(o.in_use, 1);
        const int dy = o.y_px() - 40;
        EXPECT_GE(dy, -16) << "point " << k;
        EXPECT_LE(dy, -10) << "point " << k;
        EXPECT_EQ(o.x_px() - (200 + k), kFootPath[k].dx) << "the anchor moves with the owner";
        // Codes are gathered as digits so that one search after the loop can show that only 1 and
        // 2 occur.
        codes += char('0' + kFootPath[k].code);
        EXPECT_TRUE(listed(o));
    }
    EXPECT_EQ(codes.find_first_not_of("12"), std::string::npos);
    frame();
    EXPECT_EQ(o.in_use, 0);
}

TEST_F(PuffPathTest, OtherSubTypesWaitForTheTimersLowByteToReachOne) {
    EffectObject& o = path(1, 1, &fighters[0]);
    // The high byte is set to show that it plays no part: the whole word is 4613, which would
    // outlast the 300-frame limit below.
    effect_fields(&o).timer = 0x1205;  // low byte 5
    int waited = 0;
    while (o.state == 0 && waited < 300) {
        frame();
        ++waited;
    }
    EXPECT_EQ(waited, 4) << "5 counts down to 1 in four frames";
    // The frame that ends the wait only changes state; the first point is placed and drawn in the
    // next one.
    frame();
    EXPECT_TRUE(listed(o)) << "then the foot path";
    EXPECT_EQ(o.y_px() - fighters[0].y_px(), kFootPath[0].dy);
}

}  // namespace
}  // namespace galvo
