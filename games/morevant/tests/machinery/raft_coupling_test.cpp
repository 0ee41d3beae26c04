// The raft's hold of the player, routine by routine: the stand test's zone
// and snap, the carry at the kept offsets, the follow and the hold at the
// deck span's edges, the hold given up in a jump, the push flag written only
// while the player stands, the drift in the camera's fraction and its stop
// at x 5552, the float on the surface line.
#include <gtest/gtest.h>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/raft_coupling.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0400, kY = 0x0180;

class RaftCouplingTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        use_slot(20);
        obj::set_w(obj::kX, kX);
        obj::set_w(obj::kY, kY);
    }
    static void player_at(int dx, int dy) {
        cells::set_w(kPlayerX, static_cast<uint16_t>(kX + dx));
        cells::set_w(kPlayerY, static_cast<uint16_t>(kY + dy));
    }
};

TEST_F(RaftCouplingTest, TheStandZoneAndTheSnapOntoTheDeck) {
    const struct {
        int dx, dy;
        bool stands;
    } cases[] = {
        {0, -24, true}, {0, -25, false}, {0, -9, true}, {0, -8, false},
        {-22, -20, true}, {-23, -20, false}, {21, -20, true}, {22, -20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        player_at(c.dx, c.dy);
        cells::b(kPlayerSupports) = 0;
        obj::f(kRaftStanding) = 0x55;
        xr_raft_stand_test();
        EXPECT_EQ(obj::f(kRaftStanding), c.stands ? 0xFF : 0);
        EXPECT_EQ(cells::w(kPlayerY), c.stands ? kY - 24 : kY + c.dy);  // y - 9 snapped up 15
        EXPECT_EQ(cells::b(kPlayerSupports), c.stands ? 0x80 : 0);
        if (c.stands) {
            EXPECT_EQ(obj::w(kRaftPlayerDx), static_cast<uint16_t>(c.dx));
            EXPECT_EQ(obj::w(kRaftPlayerDy), 0xFFE8);
        }
    }
}

TEST_F(RaftCouplingTest, TheCarryKeepsThePlayerAtItsOffsets) {
    player_at(5, -24);
    xr_raft_stand_test();
    obj::set_w(obj::kX, kX + 30);
    obj::set_w(obj::kY, kY - 7);
    xr_raft_carry_if_standing();
    EXPECT_EQ(cells::w(kPlayerX), kX + 35);
    EXPECT_EQ(cells::w(kPlayerY), kY - 31);
    obj::f(kRaftStanding) = 0;
    obj::set_w(obj::kX, kX);
    xr_raft_carry_if_standing();
    EXPECT_EQ(cells::w(kPlayerX), kX + 35);
}

TEST_F(RaftCouplingTest, TheFollowAndTheHoldAtTheDeckSpansEdges) {
    const struct {
        int dx;
        int raft_after;   // the follow: raft x - kX
        int player_after; // the hold: px - kX
        bool pushed;
    } cases[] = {
        {0, 0, 0, false},     {-11, 0, -11, false}, {10, 0, 10, false},
        {-12, -1, -11, true},  // followed to px + 11
        {11, 1, 10, true},     // followed to px - 10
        {-21, -10, -11, true}, {21, 11, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        obj::set_w(obj::kX, kX);
        player_at(c.dx, -24);
        xr_raft_follow_player();
        EXPECT_EQ(obj::w(obj::kX), kX + c.raft_after);
        EXPECT_EQ(obj::f(kRaftPushed), c.pushed ? 1 : 0);
        obj::set_w(obj::kX, kX);
        xr_raft_hold_player();
        EXPECT_EQ(cells::w(kPlayerX), kX + c.player_after);
        EXPECT_EQ(obj::f(kRaftPushed), c.pushed ? 1 : 0);
    }
    // Outside the hold zone (x - 21 .. x + 21) the player is left alone.
    player_at(-22, -24);
    xr_raft_hold_player();
    EXPECT_EQ(cells::w(kPlayerX), kX - 22);
    EXPECT_EQ(obj::f(kRaftPushed), 0);
}

TEST_F(RaftCouplingTest, InAJumpTheHoldIsGivenUp) {
    player_at(15, -24);
    cells::b(kPlayerAirborne) = 1;
    obj::f(kRaftPushed) = 1;
    xr_raft_hold_player_unless_jumping();
    EXPECT_EQ(cells::w(kPlayerX), kX + 15);
    EXPECT_EQ(obj::f(kRaftPushed), 0);
    cells::b(kPlayerAirborne) = 0;
    xr_raft_hold_player_unless_jumping();
    EXPECT_EQ(cells::w(kPlayerX), kX + 10);
}

TEST_F(RaftCouplingTest, ThePushFlagIsWrittenOnlyWhileThePlayerStands) {
    const struct {
        uint8_t standing, pushed, before, after;
    } cases[] = {{0xFF, 1, 7, 1}, {0xFF, 0, 7, 0}, {0, 1, 7, 7}};
    for (const auto& c : cases) {
        obj::f(kRaftStanding) = c.standing;
        obj::f(kRaftPushed) = c.pushed;
        cells::b(kPlayerPushed) = c.before;
        xr_raft_set_push_flag();
        EXPECT_EQ(cells::b(kPlayerPushed), c.after);
    }
}

TEST_F(RaftCouplingTest, TheDriftTakesTheCamerasFractionAndStopsTheRaftAt5552) {
    const struct {
        uint8_t camera_fraction;
        uint16_t px;
        uint16_t px_after, x_after;
        uint8_t fraction_after;
    } cases[] = {
        {0xBF, 0x0400, 0x0400, kX, 0xFF},        // below 0xC0: no pixel
        {0xC0, 0x0400, 0x0401, kX + 1, 0x00},    // a pixel for both
        {0xC0, 0x15AE, 0x15AF, kX + 1, 0x00},
        {0xC0, 0x15AF, 0x15B0, kX, 0x00},        // the player's step reaches 5552: the raft stays
        {0xC0, 0x15B0, 0x15B1, kX, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.px);
        obj::set_l(obj::kPosX, kX << 8 | 0x12);
        cells::set_l(0x045A, static_cast<uint32_t>(c.px) << 8 | 0x34);
        cells::b(kCameraFraction) = c.camera_fraction;
        cells::b(kCameraMode) = 2;
        obj::f(kRaftStanding) = 0xFF;
        xr_raft_drift();
        EXPECT_EQ(cells::w(kPlayerX), c.px_after);
        EXPECT_EQ(cells::b(0x045A), c.fraction_after);
        EXPECT_EQ(obj::w(obj::kX), c.x_after);
        const bool raft_drifted = c.px_after < kRaftDriftEnd;
        EXPECT_EQ(obj::f(obj::kPosX), raft_drifted ? c.fraction_after : 0x12);
    }
    // Neither drifts without the camera mode's bit 1 or a standing player.
    for (const auto& [mode, standing] : {std::pair<uint8_t, uint8_t>{1, 0xFF}, {2, 0}}) {
        cells::b(kCameraMode) = mode;
        obj::f(kRaftStanding) = standing;
        cells::set_l(0x045A, 0x040000);
        xr_raft_drift();
        EXPECT_EQ(cells::w(kPlayerX), 0x0400);
    }
}

TEST_F(RaftCouplingTest, ItFloatsOnTheSurfaceLineWithThePlayerOnTop) {
    cells::set_w(kSurfaceLine, 0x01A0);
    obj::f(kRaftStanding) = 0xFF;
    player_at(0, -40);
    xr_raft_drift_and_float();
    EXPECT_EQ(obj::w(obj::kY), 0x019F);
    EXPECT_EQ(cells::w(kPlayerY), 0x019F - 24);
    obj::f(kRaftStanding) = 0;
    cells::set_w(kPlayerY, 0x0050);
    xr_raft_float();
    EXPECT_EQ(cells::w(kPlayerY), 0x0050);
}

}  // namespace
}  // namespace morevant::test
