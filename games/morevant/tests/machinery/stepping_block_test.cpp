// The stepping block through the object pass: 16 pixels out and back for
// variant 0, 24 for a non-zero variant, in 8-pixel steps (out on a step's
// first frame, back on its last), held still while fully out; its solid
// body's parameter by variant; its release only left of the camera and out
// of view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/stepping_block.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0300, kY = 0x0100;

struct StepSeen {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0;
    std::vector<uint16_t> ys;
    bool in_view = true;
    void (*each)() = nullptr;
};
StepSeen& st() {
    static StepSeen s;
    return s;
}

class StepRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        st() = StepSeen{};
        each_frame() = [] {
            StepSeen& s = st();
            ++s.frame;
            if (s.each != nullptr) s.each();
            if (obj::at(s.slot, obj::kState) == 0) {
                if (s.gone_on == 0) s.gone_on = s.frame;
                return;
            }
            if (s.in_view) obj::at(s.slot, obj::kRunFlags) |= 0x40;
            s.ys.push_back(obj::at_w(s.slot, obj::kY));
        };
    }
    // No y velocity (the steps alone move it), a hold of 10 frames, short
    // middle animations (each ends at once: 0x70 after its first tick).
    static void block_tables(uint8_t variant) {
        stage_start();
        for (const uint8_t low : {0xCA, 0xCC, 0xCE}) step_script(0x21, low, 0x2400, {8});
        step_script(0x22, 0x12, 0x2400, {8});
        step_script(0x22, 0x40, 0x2410, {0x71});
        for (const uint32_t t : {kStepOutScripts, kStepHeldScripts, kStepBackScripts}) rom_word(0, t + variant, 0x2240);
        rom_bytes(0, 0xA5FD + 0x3C, {0, 0, 0});
        rom_byte(0, kStepHolds, 10);
        rom_word(0, 0xA88E + 0x22, 0x40);
        cells::set_w(0x15E1, 0x0260);
        cells::set_w(0x15DD, 0x0000);
        cells::set_w(kPlayerX, kX);
        st().slot = place(kSteppingBlockType, variant, kX, kY);
    }
};

TEST_F(StepRunTest, AVariantZeroBlockSteps16PixelsOutAndBack) {
    test_program().arm = [] { block_tables(0); };
    run_fresh(200);
    const StepSeen& s = st();
    const uint16_t deepest = *std::max_element(s.ys.begin(), s.ys.end());
    EXPECT_EQ(deepest, kY + 16);
    // Out: frame 2 its first wait ends, 60 frames, then steps of 8 frames:
    // the first step's look alone (frame 62), +8 at 70 and at 78.
    EXPECT_EQ(s.ys[68], kY);
    EXPECT_EQ(s.ys[69], kY + 8);
    EXPECT_EQ(s.ys[77], kY + 16);
    // Back to its place after being fully out.
    const auto out = std::find(s.ys.begin(), s.ys.end(), kY + 16);
    EXPECT_NE(std::find(out, s.ys.end(), kY), s.ys.end());
}

TEST_F(StepRunTest, ANonZeroVariantSteps24Pixels) {
    test_program().arm = [] { block_tables(1); };
    run_fresh(200);
    const StepSeen& s = st();
    EXPECT_EQ(*std::max_element(s.ys.begin(), s.ys.end()), kY + 24);
    EXPECT_EQ(obj::at(s.slot, kStepSolid), 11);
}

TEST_F(StepRunTest, TheSolidBodysParameterByVariant) {
    const uint8_t expected[5] = {10, 11, 11, 12, 12};
    for (uint8_t v = 0; v < 5; ++v) {
        static uint8_t variant;
        variant = v;
        st() = StepSeen{};
        test_program().arm = [] { block_tables(variant); };
        run_fresh(2);
        EXPECT_EQ(obj::at(st().slot, kStepSolid), expected[v]) << int(v);
    }
}

// Left of the camera from frame 70 (moving, its hook on); out of view from
// frame 80: released then.
TEST_F(StepRunTest, ItIsReleasedOnlyLeftOfTheCameraAndOutOfView) {
    test_program().arm = [] {
        block_tables(0);
        st().each = [] {
            StepSeen& s = st();
            if (s.frame == 70) cells::set_w(0x15DD, kX + 1);
            if (s.frame == 80) s.in_view = false, obj::at(s.slot, obj::kRunFlags) &= 0xBF;
        };
    };
    run_fresh(100);
    EXPECT_EQ(st().gone_on, 81);
}

}  // namespace
}  // namespace morevant::test
