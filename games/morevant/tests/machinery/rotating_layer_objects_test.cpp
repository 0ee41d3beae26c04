// The pop-up hazard, the drifter and the debris piece through the object
// pass: the hazard shown and harmful by phase (touches only in the harmful
// phase, hidden in the last), its end after a cycle out of view; the
// drifter's 41 frames a pixel a frame in the layer; the debris piece's
// mirror toggled from what it was made with, and its 127 frames.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/rotating_layer_objects.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0200, kY = 0x0100;

// What the frame hook saw during one run. An entry is appended to the vectors only while the slot
// is live, so index i holds frame i + 1.
struct LayerSeen {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0, hits = 0;
    std::vector<uint8_t> shown, harmful;
    std::vector<int> hit_frames;
    std::vector<uint16_t> layer_ys;
    std::vector<uint8_t> facings;
    bool in_view = true;
    void (*each)() = nullptr;
};
// The hook and set-up lambdas capture nothing, so they share the record through this static; it
// outlives a run and must be reset before the next one.
LayerSeen& ly() {
    static LayerSeen s;
    return s;
}

class LayerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        ly() = LayerSeen{};
        each_frame() = [] {
            LayerSeen& s = ly();
            ++s.frame;
            if (s.each != nullptr) s.each();
            // State 0x8C counts as a hit. State and flag bit 7 are put back at once, so a hit is
            // not counted again in later frames.
            if (cells::b(kPlayerState) == 0x8C) {
                s.hit_frames.push_back(s.frame);
                cells::b(kPlayerState) = 0;
                cells::b(kPlayerFlags) &= 0x7F;
            }
            // Returning before the pushes makes back() the value of the last live frame, and
            // gone_on the first frame without the object.
            if (obj::at(s.slot, obj::kState) == 0) {
                if (s.gone_on == 0) s.gone_on = s.frame;
                return;
            }
            // Bit 0x40 is forced every frame, after each() has run, so a change of in_view there
            // takes effect in the same frame.
            if (s.in_view) {
                obj::at(s.slot, obj::kRunFlags) |= 0x40;
            } else {
                obj::at(s.slot, obj::kRunFlags) &= 0xBF;
            }
            s.shown.push_back(obj::at(s.slot, kHazardShown));
            s.harmful.push_back(obj::at(s.slot, kHazardHarmful));
            s.layer_ys.push_back(obj::at_w(s.slot, kLayerY));
            s.facings.push_back(obj::at(s.slot, obj::kFacing));
        };
    }
    static void tables() {
        stage_start();
        for (const uint8_t low : {0xB8, 0xAA, 0xA8, 0xB2}) step_script(0x21, low, 0x2400, {8});
        step_script(0x22, 0x06, 0x2400, {8});
        // Single-entry lists fix the harmful phase at 40 frames and the hidden one at 30, which
        // the frame sums below rely on.
        pick_list(kHarmfulTimes, {40});
        pick_list(kHiddenTimes, {30});
        rom_words(0, 0xA852 + 40, {0x40, 0x40});
        rom_bytes(0, kPlayerBoxes + 2 * kPopupHazardType, {16, 16});
        rom_bytes(0, kPlayerBoxes + 2 * kDrifterType, {16, 16});
        cells::b(kPlayerSpareHits) = 100;
        cells::set_w(0x14D8, 0);
        cells::set_w(kPlayerX, kX);
        cells::set_w(kPlayerY, kY);
        cells::set_w(kPlayerTouchY, kY);
    }
};

TEST_F(LayerRunTest, ThePopUpHazardHurtsOnlyInItsHarmfulPhase) {
    test_program().arm = [] {
        tables();
        ly().slot = place(kPopupHazardType, 0, kX, kY);
        ly().each = [] {
            // Frame 150 falls in the second 14-frame phase (140 to 153), so the object is out of
            // view well before its cycle ends at frame 184.
            if (ly().frame == 150) ly().in_view = false;
        };
    };
    run_fresh(260);
    const LayerSeen& s = ly();
    // Frame 2 finds the player near: shown 84 frames, 14, harmful 40, 14,
    // hidden 30; out of view by then: the cycle's end deletes it.
    ASSERT_GE(s.shown.size(), 180u);
    EXPECT_EQ(s.shown[1], 1);
    EXPECT_EQ(s.harmful[1 + 84 + 14 - 1], 0);
    EXPECT_EQ(s.harmful[1 + 84 + 14], 1);
    EXPECT_EQ(s.harmful[1 + 84 + 14 + 40], 0);
    EXPECT_EQ(s.shown[1 + 84 + 14 + 40 + 14], 0);
    EXPECT_EQ(s.gone_on, 2 + 84 + 14 + 40 + 14 + 30);
    // Without this an empty list would pass the loop. The flag is recorded set in frames 100 to
    // 139; hits are expected one frame later, in 101 to 140.
    ASSERT_FALSE(s.hit_frames.empty());
    for (int f : s.hit_frames) {
        EXPECT_GT(f, 2 + 84 + 14) << f;
        EXPECT_LE(f, 2 + 84 + 14 + 40) << f;
    }
}

TEST_F(LayerRunTest, TheDrifterDriftsFortyOneFramesAndEnds) {
    for (const uint8_t down : {0, 1}) {
        static uint8_t d;
        // Assigned separately because a static's initialiser would run only on the first pass of
        // the loop.
        d = down;
        ly() = LayerSeen{};
        test_program().arm = [] {
            tables();
            ly().slot = place(kDrifterType, d, kX, kY);
            obj::set_at_w(ly().slot, kLayerY, 0x0300);
            cells::set_w(kPlayerX, 0x0000);
        };
        run_fresh(50);
        const LayerSeen& s = ly();
        EXPECT_EQ(s.gone_on, 42) << int(down);
        // The last entry is from frame 41, 40 pixels from the start: 0x0328 for parameter 1,
        // 0x02D8 for parameter 0.
        EXPECT_EQ(s.layer_ys.back(), down != 0 ? 0x0300 + 40 : 0x0300 - 40) << int(down);
    }
}

TEST_F(LayerRunTest, TheDebrisMirrorTogglesFromItsStartingValue) {
    const struct {
        uint8_t parameter, facing, facing_after;
    } cases[] = {{4, 1, 2}, {4, 2, 3}, {1, 1, 0}};
    for (const auto& c : cases) {
        static uint8_t p, f;
        p = c.parameter, f = c.facing;
        // SetUp runs once per test, not per case; a gone_on left from the previous case would
        // never be overwritten.
        ly() = LayerSeen{};
        test_program().arm = [] {
            tables();
            ly().slot = place(kDebrisPieceType, p, kX, kY);
            obj::at(ly().slot, obj::kFacing) = f;
        };
        run_fresh(140);
        ASSERT_FALSE(ly().facings.empty());
        EXPECT_EQ(ly().facings.front(), c.facing_after);
        EXPECT_EQ(ly().gone_on, 128);
    }
}

}  // namespace
}  // namespace morevant::test
