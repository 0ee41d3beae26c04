// The pop-up shooters through the object pass: the shared count $1AF8
// holds a shooter back at the difficulty's limit; a destroyed shooter scores
// and on stage 0 comes back at home with fresh hit points after its delay,
// on another stage it is deleted; $1EB7 set removes an active shooter and
// no pellet.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "games/morevant/program/enemies/stationary/popup_shooters.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kHomeX = 0x0200, kHomeY = 0x0100;
constexpr uint8_t kHitPoints = 2;

struct PopLook {
    int frame = 0;
    uint32_t slot = 0;
    int attack_on = 0;        // the first frame with the phase past 0
    int lower_count_on = 0;   // $1AF8 set to 0 at this frame
    int kill_on = 0;          // hit points emptied (and moved off home) at this frame
    int back_on = 0;          // the first frame at home again after the kill
    uint8_t hit_points_back = 0;
    int clear_out_on = 0;     // $1EB7 set at this frame
    std::vector<uint32_t> pellets;
};
PopLook& pl() {
    static PopLook l;
    return l;
}

void look() {
    PopLook& l = pl();
    ++l.frame;
    const uint32_t s = l.slot;
    if (obj::at(s, obj::kState) != 0) obj::at(s, obj::kRunFlags) |= 0x40;
    for (uint32_t p : l.pellets)
        if (obj::at(p, obj::kState) != 0) obj::at(p, obj::kRunFlags) |= 0x40;
    if (l.attack_on == 0 && obj::at(s, 0x39) != 0) l.attack_on = l.frame;
    if (l.lower_count_on != 0 && l.frame == l.lower_count_on) cells::b(kShooterCount) = 0;
    if (l.kill_on != 0 && l.frame == l.kill_on) {
        obj::at(s, obj::kHitPoints) = 0;
        obj::at(s, obj::kState) = 0x8C;
        obj::at(s, obj::kDrawFlags) |= 0x80;
        obj::at(s, obj::kRunFlags) &= 0x7F;
        obj::set_at_w(s, obj::kX, kHomeX + 5);
    }
    if (l.kill_on != 0 && l.frame > l.kill_on && l.back_on == 0 && obj::at(s, obj::kState) != 0 &&
        obj::at_w(s, obj::kX) == kHomeX && obj::at(s, 0x39) == 0) {
        l.back_on = l.frame;
        l.hit_points_back = obj::at(s, obj::kHitPoints);
    }
    if (l.clear_out_on != 0 && l.frame == l.clear_out_on) cells::b(kShootersOut) = 1;
}

class PopupRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        pl() = PopLook{};
        each_frame() = look;
    }
    // Cycle A (variant 1: no wander), two marker steps in the opening, a
    // limit of 1 shooter, a hidden delay of 20 frames, score entry 23 of
    // 100 points; the player within range.
    static void popup_tables(uint8_t stage, uint8_t count, uint8_t variant = 1) {
        stage_start();
        cells::b(0x028D) = stage;
        cells::b(kShooterCount) = count;
        rom_byte(0, kPopupLimits, 1);
        rom_word(0, kPopupHiddenDelays, 20);
        rom_word(0, 0xA88E + 0x12, 0x0040);
        rom_byte(3, 0xF126 + 4 * kPopupType, kHitPoints);
        rom_byte(0, 0xA783 + 16 + 5, 1);
        step_script(0x21, 0xCA, 0x2400, {0x20});
        step_script(0x21, 0xCC, 0x2410, {2, 0x71, 2, 0x71, 2, 0x71, 0x20});
        step_script(0x21, 0xCE, 0x2440, {0x20});
        step_script(0x21, 0xD2, 0x2450, {0x20});
        step_script(0x21, 0xD4, 0x2480, {0x20});
        step_script(0x20, 0x78, 0x2460, {3, 0x70});
        obj::set_at_w(obj::slot(0), obj::kX, kHomeX);
        pl().slot = place(kPopupType, variant, kHomeX, kHomeY);
    }
};

TEST_F(PopupRunTest, AtTheLimitOfTheSharedCountAShooterWaits) {
    pl().lower_count_on = 30;
    test_program().arm = [] { popup_tables(0, 1); };
    run_fresh(40);
    EXPECT_GT(pl().attack_on, 30) << "not before the count came down";
    EXPECT_NE(pl().attack_on, 0);
    EXPECT_EQ(cells::b(kShooterCount), 1) << "counted while it attacks";
}

TEST_F(PopupRunTest, DestroyedOnStage0ItComesBackAtHomeWithFreshHitPoints) {
    pl().kill_on = 20;
    test_program().arm = [] { popup_tables(0, 0); };
    run_fresh(150);
    const PopLook& l = pl();
    EXPECT_EQ(score_value(), 100u);
    // The destruction script (3 frames), the delay of 20, the 60 of the
    // return.
    EXPECT_GE(l.back_on - l.kill_on, 3 + 20 + 60);
    EXPECT_EQ(l.hit_points_back, kHitPoints);
    EXPECT_EQ(obj::at_w(l.slot, obj::kY), kHomeY);
}

TEST_F(PopupRunTest, DestroyedOnAnotherStageItIsDeleted) {
    pl().kill_on = 20;
    test_program().arm = [] { popup_tables(1, 0); };
    run_fresh(60);
    EXPECT_EQ(obj::at(pl().slot, obj::kState), 0);
    EXPECT_EQ(cells::b(kShooterCount), 0) << "counted down as it hid";
    EXPECT_EQ(score_value(), 100u);
}

TEST_F(PopupRunTest, TheClearOutFlagRemovesActiveShootersAndNoPellets) {
    pl().clear_out_on = 30;
    test_program().arm = [] {
        popup_tables(0, 0);
        for (int i = 0; i < 2; ++i) pl().pellets.push_back(place(kPelletType, 1, kHomeX, kHomeY));
    };
    run_fresh(40);
    EXPECT_NE(pl().attack_on, 0);
    EXPECT_EQ(obj::at(pl().slot, obj::kState), 0) << "the active shooter removed";
    EXPECT_EQ(cells::b(kShooterCount), 0);
    for (uint32_t p : pl().pellets) EXPECT_NE(obj::at(p, obj::kState), 0) << "the pellets stay";
}

// Cycle B (variant 3: no wander): a hold of 256 frames in phase 3, 60 in
// phase 4, then the fan of five
// variant-0 pellets (directions 0-4) and the ring of eight variant-1 ones
// (0-7), +0x12 left at 8; it comes back with its variant again.
struct CycleB {
    int frame = 0;
    int phase3_on = 0, phase4_on = 0, fired_on = 0;
    std::vector<std::pair<uint8_t, uint8_t>> pellets;  // (variant, direction) in slot order at their first frame
    uint8_t direction_after = 0xFF;
    uint8_t variant_back = 0xFF;
};
CycleB& cb() {
    static CycleB c;
    return c;
}

void look_b() {
    CycleB& c = cb();
    ++c.frame;
    const uint32_t s = pl().slot;
    const uint8_t phase = obj::at(s, 0x39);
    if (obj::at(s, obj::kState) != 0) obj::at(s, obj::kRunFlags) |= 0x40;
    if (phase == 3 && c.phase3_on == 0) c.phase3_on = c.frame;
    if (phase == 4 && c.phase4_on == 0) c.phase4_on = c.frame;
    if (c.pellets.empty()) {
        c.fired_on = c.frame;
        for (uint32_t p : slots_of_type(kPelletType)) c.pellets.emplace_back(obj::at(p, obj::kParameter), obj::at(p, obj::kFacing));
        if (!c.pellets.empty()) c.direction_after = obj::at(s, obj::kFacing);
    }
    if (!c.pellets.empty() && c.variant_back == 0xFF && obj::at_w(s, obj::kX) == kHomeX && phase == 0 &&
        (obj::at(s, obj::kDrawFlags) & 0x10) == 0 && obj::at(s, obj::kParameter) != 0)
        c.variant_back = obj::at(s, obj::kParameter);
}

TEST_F(PopupRunTest, CycleBHoldsFiresTheFanAndTheRingAndComesBack) {
    cb() = CycleB{};
    each_frame() = look_b;
    test_program().arm = [] { popup_tables(0, 0, 3); };
    run_fresh(480);
    const CycleB& c = cb();
    EXPECT_EQ(c.phase4_on - c.phase3_on, 256);
    EXPECT_EQ(c.fired_on - c.phase4_on, 60);
    std::vector<std::pair<uint8_t, uint8_t>> want;
    for (uint8_t d = 0; d < 5; ++d) want.emplace_back(0, d);
    for (uint8_t d = 0; d < 8; ++d) want.emplace_back(1, d);
    std::vector<std::pair<uint8_t, uint8_t>> got = c.pellets;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(c.direction_after, 8);
    EXPECT_EQ(c.variant_back, 3) << "the variant back from +0x31";
}

}  // namespace
}  // namespace morevant::test
