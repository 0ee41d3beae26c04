// The riding lift: its rider test (the area open on the left and closed on
// the right, y + 23 from 0 to 7 pixels below its y, the player put 23
// above); a path lift boarded carries the player 23 pixels above it along
// its path (mirrored in x for variants 3-5) and ends the path on the first
// entry with bit 7 set, whose frame count it still loads; a player moving
// up is not taken on; variants 8 and up do nothing.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/riding_lift.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0300, kY = 0x0100;

class RiderTestTest : public RuntimeTest {};

TEST_F(RiderTestTest, TheRiderIsTakenOnlyInItsAreaAndBand) {
    const struct {
        int dx, dy;  // the player from the lift, y + 23 below the lift's y by dy
        bool taken;
    } cases[] = {
        {0, 0, true},  {0, 7, true},  {0, 8, false}, {0, -1, false},
        {-16, 3, false},  // x = S - half-width: outside (open on the left)
        {-15, 3, true},  {16, 3, true},  // x = S + half-width: inside
        {17, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        use_slot(25);
        obj::set_w(obj::kX, kX);
        obj::set_w(obj::kY, kY);
        obj::set_w(kLiftHalfWidth, 16);
        obj::set_w(kLiftWidth, 32);
        const auto py = static_cast<uint16_t>(kY - 23 + c.dy);
        cells::set_w(kPlayerX, static_cast<uint16_t>(kX + c.dx));
        cells::set_w(kPlayerY, py);
        cells::b(kPlayerSupports) = 0;
        xr_obj_lift_check_rider();
        EXPECT_EQ(obj::f(kLiftRider), c.taken ? 1 : 0);
        EXPECT_EQ(cells::w(kPlayerY), c.taken ? kY - 23 : py);
        EXPECT_EQ(cells::b(kPlayerSupports), c.taken ? 0x80 : 0);
        if (c.taken) {
            EXPECT_EQ(obj::w(kLiftRiderDx), static_cast<uint16_t>(c.dx));
            EXPECT_EQ(obj::w(kLiftRiderDy), static_cast<uint16_t>(-23));
        }
    }
}

struct RideSeen {
    int frame = 0;
    uint32_t slot = 0;
    int boarded_on = 0, path_end_on = 0, gone_on = 0;
    std::vector<int> xs, ys, pxs, pys;
    uint16_t frames_at_end = 0;
    void (*each)() = nullptr;
};
RideSeen& rd() {
    static RideSeen s;
    return s;
}

void look() {
    RideSeen& s = rd();
    ++s.frame;
    if (s.each != nullptr) s.each();
    if (obj::at(s.slot, obj::kState) == 0) {
        if (s.gone_on == 0) s.gone_on = s.frame;
        return;
    }
    obj::at(s.slot, obj::kRunFlags) |= 0x40;
    if (s.boarded_on == 0 && cells::b(kRotationMode) != 0) s.boarded_on = s.frame;
    if (s.path_end_on == 0 && cells::b(kRidesDone) != 0) {
        s.path_end_on = s.frame;
        s.frames_at_end = obj::at_w(s.slot, kLiftFrames);
    }
    s.xs.push_back(obj::at_w(s.slot, obj::kX));
    s.ys.push_back(obj::at_w(s.slot, obj::kY));
    s.pxs.push_back(cells::w(kPlayerX));
    s.pys.push_back(cells::w(kPlayerY));
}

class RideRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        rd() = RideSeen{};
        each_frame() = look;
    }
    // Variant v (parameter 2 v): its path at ROM 00:$9400: 10 frames of x
    // +1, 5 frames of y +1, then the end (frame count 0x1234).
    static void ride_tables(uint8_t parameter) {
        stage_start();
        step_script(0x22, 0x40, 0x2400, {0x71});
        rom_word(0, kRidingLiftScripts + parameter, 0x2240);
        rom_byte(0, kRidingLiftFlags + parameter / 2, 0x00);
        rom_word(0, kRidingLiftWidths + parameter, 16);
        rom_word(0, kRidingLiftPaths + (parameter - 6), 0x9400);
        rom_bytes(0, 0x9400, {0x00, 10, 0, 0x06, 5, 0, 0x80, 0x34, 0x12});
        rom_words(0, kRidingLiftVelocities, {0x0100, 0x0000, 0x0000, 0x0000, 0x0000, 0x0001});
        cells::b(kRotationMode) = 0;
        cells::b(kRidesDone) = 0;
        cells::set_w(kPlayerX, kX + 4);
        cells::set_w(kPlayerY, kY - 23 - 20);
        rd().slot = place(kRidingLiftType, parameter, kX, kY);
        rd().each = [] {
            // The player falls onto it in frame 5.
            if (rd().frame == 4) cells::set_w(kPlayerY, kY - 23 + 3);
        };
    }
};

TEST_F(RideRunTest, ABoardedLiftCarriesThePlayerAlongItsPathToItsEnd) {
    test_program().arm = [] { ride_tables(14); };  // variant 7: not mirrored
    run_fresh(40);
    const RideSeen& s = rd();
    EXPECT_EQ(s.boarded_on, 5);
    EXPECT_EQ(cells::b(kRotationMode), 5);
    const auto at = [&s](int frame) { return static_cast<size_t>(frame - 1); };
    // 10 frames right, 5 frames down, the player 23 above all along.
    EXPECT_EQ(s.xs[at(5)], kX);
    EXPECT_EQ(s.xs[at(15)], kX + 10);
    EXPECT_EQ(s.ys[at(15)], kY);
    EXPECT_EQ(s.ys[at(20)], kY + 5);
    EXPECT_EQ(s.xs[at(20)], kX + 10);
    for (int f = 6; f <= 20; ++f) {
        EXPECT_EQ(s.pys[at(f)], s.ys[at(f)] - 23) << f;
        EXPECT_EQ(s.pxs[at(f)], s.xs[at(f)] + 4) << f;
    }
    // The end entry's count loaded; variant 7 shakes rather than closing.
    EXPECT_EQ(obj::at_w(s.slot, kLiftFrames), 0x1234);
}

TEST_F(RideRunTest, VariantsThreeToFiveRideMirroredAndClose) {
    test_program().arm = [] { ride_tables(6); };  // variant 3
    run_fresh(40);
    const RideSeen& s = rd();
    EXPECT_EQ(s.xs[14], kX - 10);
    EXPECT_EQ(s.ys[19], kY + 5);
    EXPECT_EQ(s.path_end_on, 20);
    EXPECT_EQ(s.frames_at_end, 0x1234);
    // The closing script's step ends at once: 112 in the next frame.
    EXPECT_EQ(s.gone_on, 21);
}

TEST_F(RideRunTest, APlayerMovingUpIsNotTakenOn) {
    test_program().arm = [] {
        ride_tables(6);
        cells::b(kPlayerVelYHigh) = 0x80;
    };
    run_fresh(20);
    EXPECT_EQ(rd().boarded_on, 0);
    EXPECT_EQ(rd().xs.back(), kX);
}

TEST_F(RideRunTest, VariantsEightAndUpDoNothing) {
    test_program().arm = [] {
        ride_tables(6);
        obj::at(rd().slot, obj::kParameter) = 16;
    };
    run_fresh(20);
    EXPECT_EQ(rd().boarded_on, 0);
    EXPECT_EQ(rd().xs.back(), kX);
    EXPECT_EQ(rd().pys.back(), kY - 23 + 3);
}

}  // namespace
}  // namespace morevant::test
