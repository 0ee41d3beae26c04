// The first edition's credits of a run without a round lost: its ending
// data (list A's object files, then the font, the colours and stages 5 to
// 8), four scenes with their stage numbers 5, 7, 6 and 4, the eight
// portraits and the scene's sprites, the closing's font sprites, the skip,
// and the end of the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/ending/ending_fixture.h"
#include "games/qv2/program/ending/credit_scenes.h"

namespace qv2 {
namespace {

using namespace galvo;

// The stage numbers the scenes showed.
std::set<int> seen_stages;

// Keeps copies of the scene state, the skip flag and both pads, since the tests below step the
// credits and set the pads directly.
class Qv2CreditScenes : public EndingFlowTest {
protected:
    void SetUp() override {
        EndingFlowTest::SetUp();
        // Copied after the base set-up, so the values put back are the ones that set-up left.
        scenes_kept_ = credit_scenes;
        skip_kept_ = skip_flag;
        std::memcpy(pads_kept_, pad_states, sizeof pads_kept_);
    }
    void TearDown() override {
        // Put back before the base fixture's own tear-down, the reverse of the set-up order.
        credit_scenes = scenes_kept_;
        skip_flag = skip_kept_;
        std::memcpy(pad_states, pads_kept_, sizeof pads_kept_);
        EndingFlowTest::TearDown();
    }
    CreditScenesState scenes_kept_{};
    uint8_t skip_kept_ = 0;
    PadState pads_kept_[2]{};
};

TEST_F(Qv2CreditScenes, TheCreditsReadListAThenTheStagesShowFourScenesAndEndTheEnding) {
    Watch w;
    // The hook captures nothing and writes to the namespace-level set. It samples only frames at
    // step 3, sub-step 1, detail 1, and the set folds a scene's many frames into one entry.
    before_frame = [] {
        if (game_flow.step == 3 && game_flow.sub_step == 1 && game_flow.detail == 1) seen_stages.insert(palette_set_number);
    };
    seen_stages.clear();
    const std::vector<std::string> files = play_ending(3, false, w);
    std::vector<std::string> credits;
    // `rfind(prefix, 0) == 0` is a starts-with test. The filter also lets through names that the
    // expected list lacks, such as G_END11.PSC, so reading one of them fails the comparison.
    for (const std::string& f : files)
        if (f.rfind("MOJI", 0) == 0 || f.rfind("Z_", 0) == 0 || f.rfind("QURA", 0) == 0 || f.rfind("GURA", 0) == 0 ||
            f == "G_END11.PSC")
            credits.push_back(f);
    EXPECT_EQ(credits, (std::vector<std::string>{"Z_END11.PSC", "QURAOBJ.PAT", "QURAOBJ.PSR", "MOJIQZ3.PSR",
                                                  "Z_ESRCOL.PSC", "Z_STAGE5.DAT", "Z_STAGE6.DAT", "Z_STAGE7.DAT",
                                                  "Z_STAGE8.DAT"}))
        << "list A, then list B and the stages; none of GALVO's roll call";
    // A set compares which numbers were shown, not their order or how often they came.
    EXPECT_EQ(seen_stages, (std::set<int>{4, 5, 6, 7}));
    bool closing = false;
    for (const Frame& f : w.frames) closing = closing || (f.step == 3 && f.sub_step == 2);
    EXPECT_TRUE(closing) << "the closing ran";
    EXPECT_TRUE(handed_to_game_task) << "the ending ended";
    // Cleared so that no later frame adds to `seen_stages`.
    before_frame = nullptr;
}

TEST_F(Qv2CreditScenes, EachSceneSpawnsTheEightPortraitsAndItsOwnSprites) {
    // The counts match the lists below: eleven sprites over eight sub-types, with 0, 1 and 2 each
    // used in two scenes.
    const int extras[kCreditScenes] = {3, 2, 4, 2};
    const std::vector<int> sub_types[kCreditScenes] = {{0, 1, 2}, {3, 4}, {5, 6, 7, 0}, {1, 2}};
    for (int scene = 0; scene < kCreditScenes; ++scene) {
        // Emptied for each scene, or the objects of the scene before would be counted again.
        obj_pools_reset();
        credit_scene_objects(scene);
        credit_objects_run();
        int portraits = 0;
        std::vector<int> sprites;
        for (const EffectObject& o : effect_pool) {
            if (!o.in_use) continue;
            if (o.type == kCreditPortraitType) {
                ++portraits;
                const int i = o.sub_type;
                // An assertion, not an expectation, because `i` indexes `xs` next and the test
                // must stop on a larger value.
                ASSERT_LT(i, 8);
                // Two rows of four, 48 pixels apart: sub-type 5 stands at (264, 128), under
                // sub-type 1 at (264, 0).
                const int xs[8] = {216, 264, 312, 360, 216, 264, 312, 360};
                EXPECT_EQ(o.x_px(), xs[i]);
                EXPECT_EQ(o.y_px(), i < 4 ? 0 : 128);
                EXPECT_EQ(o.layer, 2);
            } else if (o.type == kCreditSpriteType) {
                const int s = o.sub_type;
                sprites.push_back(s);
                // The two groups split the eight sub-types between them: 0, 1, 3 and 7 have facing
                // 1 and layer 2, and the rest have facing 0 and layer 3. Sub-type 5, for example,
                // is at (152, 98) in layer 3.
                const bool right = s == 0 || s == 1 || s == 3 || s == 7;
                const bool layer3 = s == 2 || s == 4 || s == 5 || s == 6;
                EXPECT_EQ(o.facing, right ? 1 : 0) << "sub-type " << s;
                EXPECT_EQ(o.layer, layer3 ? 3 : 2) << "sub-type " << s;
                const int xs[8] = {40, 48, 160, 56, 152, 152, 152, 48}, ys[8] = {80, 40, 40, 48, 80, 98, 40, 40};
                EXPECT_EQ(o.x_px(), xs[s]);
                EXPECT_EQ(o.y_px(), ys[s]);
            }
        }
        // Both lists are sorted because the pool's order is not under test; scene 2's {5, 6, 7, 0}
        // is compared as {0, 5, 6, 7}.
        std::sort(sprites.begin(), sprites.end());
        std::vector<int> expected = sub_types[scene];
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(portraits, 8) << "scene " << scene;
        EXPECT_EQ(int(sprites.size()), extras[scene]) << "scene " << scene;
        EXPECT_EQ(sprites, expected) << "scene " << scene;
        EXPECT_EQ(credit_scenes.done, 1);
    }
}

TEST_F(Qv2CreditScenes, TheClosingPlacesEightFontSpritesAtEightyFramesLeftAndEndsTheEnding) {
    game_flow.step = 3, game_flow.sub_step = 2, game_flow.detail = 0;
    palette_fade_running = 0;
    // Blanked first, so a non-zero page later shows that the closing placed the sprite.
    for (int i = 0; i < 8; ++i) text_entries[kClosingSpriteEntry + i].page = 0;
    credits_closing_step();  // the fade in
    credits_closing_step();  // the first text, 120 frames
    EXPECT_EQ(credit_scenes.timer, 120);
    // These 39 calls take the timer from 120 to 81, the last frame before the sprites appear; the
    // single call after the check brings it to 80.
    for (int f = 0; f < 120 - 80 - 1; ++f) credits_closing_step();
    EXPECT_EQ(text_entries[kClosingSpriteEntry].page, 0) << "not before 80 frames are left";
    credits_closing_step();
    EXPECT_EQ(credit_scenes.timer, 80);
    for (int i = 0; i < 8; ++i) {
        const TextEntry& e = text_entries[kClosingSpriteEntry + i];
        EXPECT_NE(e.page, 0);
        // The sprites run from x 128 to 240 at y 136. The first seven codes wrap in eight bits, 0
        // - 64 giving 192 and so on up to 198, and the eighth is 94.
        EXPECT_EQ(e.x, 128 + 16 * i);
        EXPECT_EQ(e.y, 256 - 120);
        EXPECT_EQ(e.code, i < 7 ? uint8_t(i - 64) : 94) << "sprite " << i;
    }
    for (int f = 0; f < 80; ++f) credits_closing_step();
    EXPECT_EQ(credit_scenes.fade_flag, 1);
    // The test clears the running fade by hand, and the next closing step then moves the flow to
    // step 4.
    palette_fade_running = 0;
    credits_closing_step();
    EXPECT_EQ(game_flow.step, 4) << "the engine's end of the ending";
    EXPECT_EQ(game_flow.sub_step, 0);
}

TEST_F(Qv2CreditScenes, AButtonAboveTheLowestTwoOnAPlayingSideSkips) {
    // Bits 0 and 1 alone don't skip (0x0003), while 0x0004 and 0x8000 do. The 0x0040 rows hold a
    // button above those two, but one has no pad-driven side and the other is in the demo, so
    // neither skips.
    struct Case {
        bool pad_driven, demo;
        uint16_t held;
        uint8_t skip;
    } const cases[] = {{true, false, 0x0004, 1}, {true, false, 0x0003, 0}, {false, false, 0x0040, 0},
                       {true, true, 0x0040, 0},  {true, false, 0x8000, 1}};
    for (const Case& c : cases) {
        // Cleared for each case so that a skip from an earlier row can't carry over.
        skip_flag = 0;
        demo_flag = c.demo;
        fighters[0].pad_driven = c.pad_driven, fighters[1].pad_driven = 0;
        // Side 1 holds every button but is not pad-driven, so the rows expecting 0 would fail if
        // its pad counted.
        pad_states[0].held = c.held, pad_states[1].held = 0xFFFF;
        credit_skip_check();
        EXPECT_EQ(skip_flag, c.skip) << "held " << std::hex << c.held;
    }
}

}  // namespace
}  // namespace qv2
