// The pose overlay (type 27) and the player attachment (type 28) in slot 50
// in runs of the program: the overlay's pose chain with its redirects (one
// script step each, the airborne variant, a cycle cut), draw bits and
// offsets mirrored by the player's facing, its end when form 4 is left; the
// attachment's script entry, layer and offsets while the form is 2 or 3 and
// its end outside them.
#include <gtest/gtest.h>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/prizes/attached_guard.h"
#include "games/morevant/program/prizes/pickups.h"
#include "games/morevant/program/prizes/player_marks.h"
#include "games/morevant/program/prizes/player_followers.h"
#include "games/morevant/tests/prizes/prize_fixture.h"

namespace morevant::test {
namespace {

constexpr int kFollowerSlot = 50;

struct Arm {
    uint8_t type = kPoseOverlayType, form = 4, facing = 0, pose = 3, lock = 0, layer = 0;
};
Arm& arm_of_run() {
    static Arm a;
    return a;
}

// The pose chain: 3 -> redirect 2 (0x1D, or 0x1E airborne with slot 0
// locked) -> entries 5 / 7; 0x41 -> entry 1 (offset index 4); 0x10 -> 0x1B,
// which redirects to itself. Draw bits at 0x1D: 3. Offsets by 4 i mod 256:
// 0x74 (i 0x1D) x 12 y -6, 0x78 (0x1E) x 20 y 2, 4 (i 0x41) x 30 y 0.
// The attachment at pose 1: entry 6, layer 1 + 1 (selector 1), offset 4.
void follower_rom() {
    prize_rom();
    rom_bytes(0, kPoseChain + 3, {0x82});
    rom_bytes(0, kPoseChain + 0x1D, {0x05, 0x07});
    rom_bytes(0, kPoseChain + 0x41, {0x01});
    rom_bytes(0, kPoseChain + 0x10, {0x80});
    rom_bytes(0, kPoseChain + 0x1B, {0x80});
    rom_bytes(0, kPoseDrawBits + 0x1D, {0x03});
    rom_words(0, kPoseOffsetX + 0x74, {12, static_cast<uint16_t>(-6), 20, 2});
    rom_words(0, kPoseOffsetX + 4, {30, 0});
    rom_bytes(0, kAttachmentEntries + 1, {6});
    rom_bytes(0, kAttachmentLayers + 1, {1});
    rom_bytes(0, kAttachmentLayerAdjust + 1, {1});
    rom_words(0, kAttachmentOffsetX + 4, {8, static_cast<uint16_t>(-10)});
}

class FollowerRunTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        arm_of_run() = {};
        first_object().type = kSparkleType;
        arm_more() = [] {
            const Arm& a = arm_of_run();
            cells::b(kFormByte) = a.form;
            cells::b(kPlayerFacing) = a.facing;
            cells::b(kPlayerPose) = a.pose;
            cells::b(kPlayerStateLock) = a.lock;
            cells::b(kLiftRiding) = a.layer;
            cells::set_w(kPlayerX, 0x0300);
            cells::set_w(kPlayerY, 0x0100);
            put_object(kFollowerSlot, kObjFirstStart, a.type);
        };
        prize_run().touch_from = -1;
        prize_run().touch_to = -1;
        test_program().frame_work = [] {
            if (prize_run().each_frame != nullptr) prize_run().each_frame(frames_run() + 1);
            const uint32_t s = obj::slot(kFollowerSlot);
            seen().push_back({obj::at(s, obj::kState), obj::at(s, 0x3C), static_cast<uint8_t>(obj::at(s, obj::kDrawFlags) & 7),
                              obj::at_w(s, obj::kX), obj::at_w(s, obj::kY)});
        };
        seen().clear();
    }
    struct Seen {
        uint8_t state, entry, bits;
        uint16_t x, y;
    };
    static std::vector<Seen>& seen() {
        static std::vector<Seen> s;
        return s;
    }
    void again() {
        frames_run() = 0;
        seen().clear();
        prize_run().each_frame = nullptr;
    }
};

TEST_F(FollowerRunTest, TheOverlayFollowsFormFourByItsPoseChainMirroredByFacing) {
    struct Case {
        uint8_t facing, pose, lock;
        uint8_t entry, bits;
        uint16_t x, y;
    } const cases[] = {
        {0, 3, 0, 5, 3, 0x030C, 0x00FA},  {1, 3, 0, 5, 3, 0x02F4, 0x00FA},
        {0, 3, 1, 7, 0, 0x0314, 0x0102},  {1, 0x41, 0, 1, 0, 0x02E2, 0x0100},  // index 0x41: offsets at 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.facing} * 1000 + c.pose * 10 + c.lock);
        again();
        arm_of_run().facing = c.facing;
        arm_of_run().pose = c.pose;
        arm_of_run().lock = c.lock;
        run(5, follower_rom);
        EXPECT_EQ(seen()[0].x, 0) << "a frame's wait before anything";
        EXPECT_EQ(seen()[1].entry, c.entry);
        EXPECT_EQ(seen()[1].bits, c.bits);
        EXPECT_EQ(seen()[1].x, c.x);
        EXPECT_EQ(seen()[1].y, c.y) << "the y offset alike both ways";
        EXPECT_EQ(obj::at(obj::slot(kFollowerSlot), obj::kFacing), c.facing);
    }
}

TEST_F(FollowerRunTest, TheOverlaysDrawBitsTakeBitTwoWhileRiding) {
    arm_of_run().layer = 1;
    run(4, follower_rom);
    EXPECT_EQ(seen()[1].bits, 0x07);
}

TEST_F(FollowerRunTest, AChainThatCyclesIsCutAndTheOverlayGoesOn) {
    arm_of_run().pose = 0x10;
    run(6, follower_rom);
    EXPECT_NE(seen()[4].state, 0) << "still following, no hang";
    EXPECT_EQ(seen()[4].entry, 0x00) << "the entry without its redirect bit";
}

TEST_F(FollowerRunTest, TheOverlayEndsWhenFormFourIsLeftWithItsSlotOnNoList) {
    prize_run().each_frame = [](int f) {
        if (f == 6) cells::b(kFormByte) = 3;
    };
    const int free_before = 30;  // slot 19's sparkle holds one
    run(10, follower_rom);
    EXPECT_NE(seen()[5].state, 0);
    EXPECT_EQ(seen()[6].state, 0);
    EXPECT_EQ(seen()[6].x, 0x030C) << "its fields kept";
    EXPECT_GE(free_entries(), free_before);
}

TEST_F(FollowerRunTest, TheAttachmentFollowsFormsTwoAndThreeAndEndsOutsideThem) {
    struct Case {
        uint8_t form, facing;
        uint16_t x;
    } const cases[] = {{2, 0, 0x0308}, {3, 1, 0x02F8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.form});
        again();
        arm_of_run().type = kPlayerAttachmentType;
        arm_of_run().form = c.form;
        arm_of_run().facing = c.facing;
        arm_of_run().pose = 1;
        arm_of_run().layer = 1;
        prize_run().each_frame = [](int f) {
            if (f == 6) cells::b(kFormByte) = 4;
        };
        run(10, follower_rom);
        EXPECT_EQ(seen()[0].x, 0) << "a frame's wait";
        EXPECT_EQ(seen()[1].entry, 6);
        EXPECT_EQ(seen()[1].bits, 2);
        EXPECT_EQ(seen()[1].x, c.x);
        EXPECT_EQ(seen()[1].y, 0x00F6);
        EXPECT_NE(seen()[5].state, 0);
        EXPECT_EQ(seen()[6].state, 0) << "form 4: ended";
    }
}

TEST_F(FollowerRunTest, AnAttachmentOutsideFormsTwoAndThreeEndsUnplaced) {
    arm_of_run().type = kPlayerAttachmentType;
    arm_of_run().form = 1;
    run(4, follower_rom);
    EXPECT_EQ(seen()[1].state, 0);
    EXPECT_EQ(seen()[1].x, 0);
}

TEST_F(FollowerRunTest, AFollowerMadeInAGeneralSlotGivesItBackWhenItEnds) {
    struct Case {
        uint8_t type, form;
    } const cases[] = {{kPoseOverlayType, 3}, {kPlayerAttachmentType, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        again();
        first_object().type = c.type;
        arm_of_run().form = c.form;
        arm_of_run().type = kIdleMarkerType;  // slot 50 held meanwhile
        run(20, follower_rom);
        EXPECT_EQ(obj::at(obj::slot(19), obj::kState), 0);
        EXPECT_EQ(free_entries(), 31) << "slot 19 back on the list";
    }
}

}  // namespace
}  // namespace morevant::test
