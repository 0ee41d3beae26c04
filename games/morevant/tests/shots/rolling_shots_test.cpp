// The ground-rolling shots: their first phase by the player's +9 bit 0, the
// floor, the view, and their endings by type and hit code.
#include "games/morevant/program/shots/rolling_shots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

// Motion 11: a pixel a frame along x, gravity a quarter pixel; the probe
// point 8 pixels below the centre.
void rolling_tables() {
    rom_byte(0, 0xB284 + 11, 0x01);
    rom_byte(0, 0xB3F6 + 11, 0x40);
    rom_words(0, 0x8000 + kRollingProbes, {0, 8});
}

class RollingShotsTest : public ShotRunTest {
protected:
    static std::vector<uint16_t>& ys() {
        static std::vector<uint16_t> v;
        return v;
    }
    static int& freed_in() {
        static int f = 0;
        return f;
    }
    static int& facing_changes() {
        static int n = 0;
        return n;
    }
    void SetUp() override {
        ShotRunTest::SetUp();
        ys().clear();
        freed_in() = 0;
        facing_changes() = 0;
        shot_run().after_frame = [](int frame) {
            static uint8_t facing = 0;
            const uint32_t s = obj::slot(1);
            if (state_of(s) == 0) {
                if (freed_in() == 0) freed_in() = frame;
                return;
            }
            if (frame > 1 && obj::at(s, obj::kFacing) != facing) ++facing_changes();
            facing = obj::at(s, obj::kFacing);
            ys().push_back(obj::at_w(s, obj::kY));
        };
    }
    static void roll(uint8_t type, uint8_t player_flags, uint16_t y) {
        rolling_tables();
        cells::b(kPlayerRunFlags) = player_flags;
        start_in_second_list(type, 0x40, y);
    }
};

TEST_F(RollingShotsTest, WithThePlayersBitZeroItFallsAtOnceElseItFliesStraightFirst) {
    struct Case {
        uint8_t player_flags;
    } const cases[] = {{0x00}, {0x01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.player_flags));
        frames_run() = 0;
        ys().clear();
        static uint8_t flags;
        flags = c.player_flags;
        shot_run().setup = [] {
            floor_from_y(0x100);
            roll(7, flags, 0x40);
        };
        run(12);
        ASSERT_GE(ys().size(), 12u);
        if (c.player_flags & 1) {
            EXPECT_GT(ys()[11], 0x40) << "it fell";
        } else {
            EXPECT_EQ(ys()[11], 0x40) << "it flew straight";
        }
    }
}

TEST_F(RollingShotsTest, ItLandsRollsAlongTheFloorAndFallsIntoAGap) {
    shot_run().setup = [] {
        floor_from_y(0x80, 0x60, 0x80);  // a gap from x 0x60 to 0x7F
        roll(7, 0x01, 0x60);
    };
    run(80);
    // Falling onto the floor: the probe 8 pixels below, so the centre at 0x78;
    // rolling at 0x78 until the gap, falling into it.
    ASSERT_GE(ys().size(), 20u);
    bool rolled = false;
    for (size_t i = 1; i < ys().size(); ++i) rolled = rolled || (ys()[i] == 0x78 && ys()[i - 1] == 0x78);
    EXPECT_TRUE(rolled);
    EXPECT_GT(ys().back(), 0x78) << "into the gap";
}

TEST_F(RollingShotsTest, AShotOutOfViewVanishesWithoutAnEnding) {
    shot_run().setup = [] { roll(8, 0x01, 0x40); };
    shot_run().before_pass = [](int frame) {
        if (frame == 5) shot_run().view_right = 0;  // from frame 6's view test
    };
    run(12);
    EXPECT_EQ(freed_in(), 6);
    EXPECT_EQ(shot_run().sounds, (std::vector<Heard>{{1, 0x23}}));
}

TEST_F(RollingShotsTest, TheEndingFlipsByTypeBeforeTheCommonEnding) {
    struct Case {
        uint8_t type, code;
        std::vector<int> sounds_38, sounds_69;
        int freed;
        int flips;
    } const cases[] = {
        // The end state from frame 5: 8 frames a flip, then the common ending.
        {7, 0, {5, 13}, {}, 13 + 9, 1},
        {8, 0, {5, 29}, {}, 29 + 9, 3},
        {8, 4, {5}, {}, 29, 2},  // the third toggle comes in the frame it is freed
        {8, 2, {}, {5}, 5 + 9, 0},  // a wall: the second burst at once
    };
    static const Case* current;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.code);
        current = &c;
        frames_run() = 0;
        shot_run().sounds.clear();
        ys().clear();
        freed_in() = 0;
        facing_changes() = 0;
        shot_run().setup = [] {
            floor_from_y(0x200);
            roll(current->type, 0x00, 0x40);
        };
        shot_run().before_pass = [](int frame) {
            if (frame != 5) return;
            const uint32_t s = obj::slot(1);
            obj::at(s, obj::kState) = kEndState;
            obj::at(s, obj::kHitCode) = current->code;
            obj::at(s, obj::kRunFlags) &= 0x7F;
        };
        run(45);
        EXPECT_EQ(heard(0x38), c.sounds_38);
        EXPECT_EQ(heard(0x69), c.sounds_69);
        EXPECT_EQ(freed_in(), c.freed);
        EXPECT_EQ(facing_changes(), c.flips) << "the facing parity toggled once a flip";
        EXPECT_EQ(second_list_top(), 18);
    }
}

}  // namespace
}  // namespace morevant::test
