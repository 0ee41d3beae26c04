// The descending platform and its debris: the bob with the stage's offset
// until the player's x low byte reaches 160, then eight pieces at once, the
// descent with its one-pixel shake for 508 frames and the end; pieces left
// out when no slot is free; the hold of the player on its top by case; a
// piece's delay, its script by the list's value (a value beyond 3 taking the
// first script) and its fall until out of view.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/descending_platform.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

struct SinkSeen {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0, shed_on = 0;
    size_t pieces = 0;
    std::vector<uint16_t> xs;
    std::vector<uint32_t> ys;  // 24-bit
    std::vector<uint16_t> scripts;
    void (*each)() = nullptr;
};
SinkSeen& sk() {
    static SinkSeen s;
    return s;
}

void look() {
    SinkSeen& s = sk();
    ++s.frame;
    if (s.each != nullptr) s.each();
    const size_t n = slots_of_type(kDebrisType).size();
    if (s.shed_on == 0 && n != 0) s.shed_on = s.frame, s.pieces = n;
    // The platform's pieces kept in view (a piece's own test sets its view).
    if (obj::at(s.slot, obj::kType) != kDebrisType)
        for (uint32_t p : slots_of_type(kDebrisType)) obj::at(p, obj::kRunFlags) |= 0x40;
    if (obj::at(s.slot, obj::kState) == 0) {
        if (s.gone_on == 0) s.gone_on = s.frame;
        return;
    }
    s.xs.push_back(obj::at_w(s.slot, obj::kX));
    s.ys.push_back(obj::at_l(s.slot, obj::kPosY) & 0xFFFFFF);
    s.scripts.push_back(obj::at_w(s.slot, obj::kScript));
}

class SinkerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        sk() = SinkSeen{};
        each_frame() = look;
    }
    static void sinker_tables() {
        stage_start();
        step_script(0x21, 0xDA, 0x2400, {8});
        step_script(0x21, 0xDC, 0x2410, {8});
        pick_list(kDebrisDelayList, {200});
        pick_list(kDebrisScriptList, {0});
        cells::set_l(kStageBob, 0x000300);
        cells::set_w(kPlayerX, 0x019F);
    }
};

// The player at x low byte 0x9F (x 0x019F) until frame 10, then 0x00A0.
TEST_F(SinkerRunTest, ItBobsUntilThePlayersLowByteReaches160ThenShedsEightPieces) {
    test_program().arm = [] {
        sinker_tables();
        sk().slot = place(kSinkerType, 0, 0x0200, 0x0100);
        sk().each = [] {
            SinkSeen& s = sk();
            if (s.frame == 5) cells::set_l(kStageBob, 0x000500);
            if (s.frame == 10) cells::set_w(kPlayerX, 0x00A0);
        };
    };
    run_fresh(530);
    const SinkSeen& s = sk();
    ASSERT_GE(s.ys.size(), 20u);
    EXPECT_EQ(s.ys[0], 0x010300u);  // home + the offset
    EXPECT_EQ(s.ys[5], 0x010500u);  // the offset moved in frame 5
    EXPECT_EQ(s.ys[9], 0x010500u);
    // Triggered in frame 11 (the wait of frame 11 sees the low byte 0xA0):
    // eight pieces in that frame, then 0x50 a frame down.
    EXPECT_EQ(s.shed_on, 11);
    EXPECT_EQ(s.pieces, 8u);
    EXPECT_EQ(s.ys[11], s.ys[10] + 0x50);
    // The shake: -1, +1, +1, -1 every four frames, back where it started.
    const uint16_t x0 = s.xs[10];
    EXPECT_EQ(s.xs[11], x0 - 1);
    EXPECT_EQ(s.xs[12], x0);
    EXPECT_EQ(s.xs[13], x0 + 1);
    EXPECT_EQ(s.xs[14], x0);
    EXPECT_EQ(s.xs[18], x0);
    // 127 cycles of four frames from frame 12: gone in frame 11 + 508.
    EXPECT_EQ(s.gone_on, 11 + 508);
}

TEST_F(SinkerRunTest, PiecesWithoutAFreeSlotAreLeftOut) {
    test_program().arm = [] {
        sinker_tables();
        sk().slot = place(kSinkerType, 0, 0x0200, 0x0100);
        cells::set_w(kPlayerX, 0x00A0);
        // Three slots left free.
        uint16_t s = 0;
        while (free_entries() > 3) xr_alloc_object_slot(s);
    };
    run_fresh(20);
    EXPECT_EQ(sk().pieces, 3u);
    EXPECT_EQ(sk().gone_on, 0);
}

class SinkerRoutineTest : public RuntimeTest {};

struct HoldCase {
    uint8_t airborne, vel_high;
    uint16_t x, platform_x;
    bool held;
};

TEST_F(SinkerRoutineTest, ThePlayerIsHeldOnTopOnlyFromAboveAndBelow160) {
    rom_bytes(0, kPlayerBoxes + 2 * kSinkerType, {24, 48});
    const HoldCase cases[] = {
        {0, 0x00, 0x0210, 0x0200, true},   // standing on it
        {1, 0x00, 0x0210, 0x0200, true},   // falling onto it
        {1, 0x80, 0x0210, 0x0200, false},  // rising through it
        {0, 0x00, 0x029F, 0x0290, true},
        {0, 0x00, 0x02A0, 0x0290, false},  // the low byte at 160
        {0, 0x00, 0x029F, 0x0200, false},  // outside its box
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " air " << int(c.airborne) << " vel " << int(c.vel_high));
        use_slot(20);
        obj::f(obj::kType) = kSinkerType;
        obj::f(obj::kRunFlags) = 0xC0;
        obj::set_w(obj::kX, c.platform_x);
        obj::set_w(obj::kY, 0x0100);
        cells::b(kPlayerAirborne) = c.airborne;
        cells::b(kPlayerVelYHigh) = c.vel_high;
        cells::set_w(kPlayerX, c.x);
        cells::set_w(kPlayerY, 0x00E0);
        cells::set_w(kPlayerTouchY, 0x00E0);
        cells::b(kPlayerSupports) = 0;
        xr_sinker_frame();
        EXPECT_EQ(cells::w(kPlayerY), c.held ? 0x0100 - 0x2A : 0x00E0);
        EXPECT_EQ(cells::b(kPlayerSupports), c.held ? 1 : 0);
        EXPECT_EQ(cells::b(kPlayerVelYHigh), c.held ? 0 : c.vel_high);
    }
}

struct DebrisCase {
    uint8_t value;
    uint16_t script;
};

class DebrisScriptTest : public SinkerRunTest, public ::testing::WithParamInterface<DebrisCase> {};

// A delay of 3 frames; then the script by the value, the motion of entry
// 0x1D (falling), out of view from frame 12: deleted then.
TEST_P(DebrisScriptTest, APieceTakesItsScriptByTheListAndFallsUntilOutOfView) {
    static DebrisCase c;
    c = GetParam();
    test_program().arm = [] {
        stage_start();
        step_script(0x21, 0xDC, 0x2400, {8});
        step_script(0x21, 0xDE, 0x2410, {8});
        step_script(0x21, 0xE0, 0x2420, {8});
        pick_list(kDebrisDelayList, {3});
        pick_list(kDebrisScriptList, {c.value});
        sk().slot = place(kDebrisType, 0, 0x0200, 0x0100);
        obj::at(sk().slot, obj::kRunFlags) = 0x40;
        sk().each = [] {
            if (sk().frame >= 12) obj::at(sk().slot, obj::kRunFlags) &= 0xBF;
        };
    };
    run_fresh(20);
    const SinkSeen& s = sk();
    ASSERT_GE(s.ys.size(), 5u);
    EXPECT_EQ(s.ys[1], s.ys[0] + 0x50);  // the delay's descent
    EXPECT_EQ(s.scripts[3], c.script);   // the third wait ends the delay, in frame 4
    EXPECT_EQ(s.gone_on, 13);
}

INSTANTIATE_TEST_SUITE_P(Values, DebrisScriptTest,
                         ::testing::Values(DebrisCase{0, 0x2400}, DebrisCase{1, 0x2410}, DebrisCase{2, 0x2420},
                                           DebrisCase{3, 0x2420}, DebrisCase{0x81, 0x2410},
                                           // Beyond the list's values: the first script.
                                           DebrisCase{5, 0x2400}, DebrisCase{0x7F, 0x2400}));

}  // namespace
}  // namespace morevant::test
