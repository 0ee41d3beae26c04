// Bombs and ground fires: the landing, the bomb's 63 frames, the row of at
// most four fires, a fire in a wall, the floor search below a fire.
#include "games/morevant/program/shots/bombs_and_fires.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

// Motion 13: a pixel a frame along x, gravity a quarter pixel; the probe
// point 8 pixels below the centre; the fires' offsets: the first at the
// bomb's place, the next 16 pixels on; rising a pixel a frame.
void bomb_tables() {
    rom_byte(0, 0xB284 + 13, 0x01);
    // 0x40 is 64 of the 256 parts of a pixel, the quarter added each frame.
    rom_byte(0, 0xB3F6 + 13, 0x40);
    // With a floor at 0xC0 this point first meets it once the centre has come down to 0xB8.
    rom_words(0, 0x8000 + kBombProbes, {0, 8});
    rom_word(0, 0xEA5F + 4, 0);
    rom_word(0, 0xEB3F + 4, 0);
    rom_word(0, 0xEA5F + 0x52, 16);
    rom_word(0, 0xEB3F + 0x52, 0);
    rom_bytes(0, 0xA5FD + 0x48, {0x00, 0xFF, 0xFF});
}

// A hook after each frame samples the live counts and slot 1 into the trace, and the tests compare
// the frame numbers kept there. Slot 1 holds whatever object the test starts, so in the fire tests
// bomb_freed tells when that fire went.
class BombsAndFiresTest : public ShotRunTest {
protected:
    struct Trace {
        int bomb_freed = 0;
        int first_fire = 0;  // the frame the first fire appeared in
        int most_fires = 0;
        int fires_made = 0;
        uint8_t bomb_flags_after_landing = 0xFF;
    };
    // The hooks are lambdas without captures, so their record has to be static; it outlives a test
    // and must be cleared before each run.
    static Trace& trace() {
        static Trace t;
        return t;
    }
    void SetUp() override {
        ShotRunTest::SetUp();
        trace() = Trace{};
        shot_run().after_frame = [](int frame) {
            static int fires = 0;
            // The count is static too: without this a run would begin with the fires left from the
            // run before.
            if (frame == 1) fires = 0;
            Trace& t = trace();
            const int now = cells::b(kTypeLiveCounts + kFireType) + cells::b(kTypeLiveCounts + kLongFireType);
            // Only a rise counts as fires made: 1 to 2 adds one, 2 to 1 adds nothing. A fire that
            // comes and goes within one frame is not seen.
            if (now > fires) t.fires_made += now - fires;
            fires = now;
            t.most_fires = std::max(t.most_fires, now);
            if (t.first_fire == 0 && now > 0) {
                t.first_fire = frame;
                t.bomb_flags_after_landing = obj::at(obj::slot(1), obj::kDrawFlags);
            }
            // Zero stands for not freed yet, so the first frame is kept even if the slot is taken
            // again later.
            if (t.bomb_freed == 0 && state_of(obj::slot(1)) == 0) t.bomb_freed = frame;
        };
    }
};

TEST_F(BombsAndFiresTest, ABombLandsLightsAFireAndKeepsItsSlot63Frames) {
    shot_run().setup = [] {
        bomb_tables();
        floor_from_y(0xC0);
        start_in_second_list(9, 0x40, 0x40);
    };
    run(200);
    ASSERT_GT(trace().first_fire, 2);
    EXPECT_EQ(trace().bomb_freed, trace().first_fire + 63);
    EXPECT_EQ(trace().bomb_flags_after_landing, 0) << "no longer drawn";
    EXPECT_EQ(trace().fires_made, 4) << "a row of four";
    // As many alive at once as were made: the first still burns when the fourth appears.
    EXPECT_EQ(trace().most_fires, 4);
    // They light 9 frames apart, from the frame after the first is made.
    const std::vector<int> lit = heard(0x24);
    ASSERT_EQ(lit.size(), 4u);
    EXPECT_EQ(lit[0], trace().first_fire + 1);
    // With the first fire made in frame f, the four light in f + 1, f + 10, f + 19 and f + 28.
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(lit[i] - lit[i - 1], 9) << i;
    EXPECT_EQ(second_list_top(), 18) << "all gone";
}

TEST_F(BombsAndFiresTest, ABombThatLandsWithTheListEmptyMakesNoFireAndStillWaits) {
    static int landed = 0;
    landed = 0;
    shot_run().setup = [] {
        bomb_tables();
        floor_from_y(0xC0);
        start_in_second_list(10, 0x40, 0x40);
        take_sleeping(9);
    };
    shot_run().before_pass = [](int frame) {
        // No fire marks the landing here, so the cleared draw flags do. This hook runs before the
        // frame's pass and sees what the last frame left: flags found clear before frame 30 give a
        // landing in 29 and a slot freed in 92.
        if (landed == 0 && obj::at(obj::slot(1), obj::kDrawFlags) == 0 && frame > 2) landed = frame - 1;
    };
    run(120);
    EXPECT_EQ(trace().fires_made, 0);
    ASSERT_GT(landed, 2);
    EXPECT_EQ(trace().bomb_freed, landed + 63);
}

TEST_F(BombsAndFiresTest, WhileWallsAreOffABombNeverLands) {
    shot_run().setup = [] {
        bomb_tables();
        floor_from_y(0xC0);
        cells::b(kWallsOff) = 1;
        start_in_second_list(9, 0x40, 0x40);
    };
    run(60);
    EXPECT_EQ(trace().fires_made, 0);
    // Shows that the bomb did fall, not merely that it made no fire.
    EXPECT_GT(obj::at_w(obj::slot(1), obj::kY), 0xC0) << "through the floor";
}

TEST_F(BombsAndFiresTest, AFireInAWallGoesInItsFirstFrameWithoutASuccessor) {
    shot_run().setup = [] {
        bomb_tables();
        solid_from_x(0x00);
        start_in_second_list(kFireType, 0x40, 0x40);
    };
    run(20);
    EXPECT_EQ(trace().bomb_freed, 1);
    // The count is taken after the frame, so the started fire itself is missed too.
    EXPECT_EQ(trace().fires_made, 0) << "gone by the end of its first frame, no successor made";
    EXPECT_TRUE(shot_run().sounds.empty());
}

TEST_F(BombsAndFiresTest, ALaterFireSearchesTheFloorBelowWithinTheView) {
    struct Case {
        const char* what;
        uint8_t type;
        uint16_t y;
        uint16_t floor, gap_from, gap_to;
        bool lights;
        uint16_t y_lit;
    } const cases[] = {
        {"a floor below in view", kFireType, 0x40, 0xC0, 0, 0, true, 0xB8},
        {"a gap down to the view's bottom", kFireType, 0x40, 0xC0, 0x00, 0x200, false, 0},
        {"a long fire 8 pixels above the bottom has no steps", kLongFireType, 0xF8, 0x180, 0, 0, false, 0},
        {"a fire below the view has none either", kFireType, 0x110, 0x180, 0, 0, false, 0},
    };
    static const Case* current;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        current = &c;
        // Several runs share one test, so the frame number starts again at 1, which also restarts
        // the hook's count of fires.
        frames_run() = 0;
        shot_run().sounds.clear();
        trace() = Trace{};
        static uint16_t y_lit;
        y_lit = 0;
        shot_run().setup = [] {
            bomb_tables();
            floor_from_y(current->floor, current->gap_from, current->gap_to);
            const uint32_t s = start_in_second_list(current->type, 0x40, current->y);
            obj::at(s, obj::kParameter) = 3;  // the last of a row: no successor
        };
        shot_run().before_pass = [](int frame) {
            // Before frame 11 the slot still holds the place frame 10 left, the frame in which the
            // fire lights. 0xB8 puts the probe point, 8 pixels lower, on the floor at 0xC0.
            if (frame == 11) y_lit = obj::at_w(obj::slot(1), obj::kY);
        };
        run(14);
        EXPECT_EQ(heard(0x24), c.lights ? std::vector<int>{10} : std::vector<int>{});
        if (c.lights) {
            EXPECT_EQ(y_lit, c.y_lit);
        } else {
            EXPECT_EQ(trace().bomb_freed, 2) << "gone in the frame it searched";
        }
        // The started fire alone: it outlives frame 1, so it is counted even where it goes in
        // frame 2.
        EXPECT_EQ(trace().fires_made, 1);
    }
}

}  // namespace
}  // namespace morevant::test
