// The orbiting shots (types 11 and 12) and the returning shots (types 13
// and 14) in runs of the object pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/shots/orbiting_shots.h"
#include "games/morevant/program/shots/returning_shots.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX0 = 0x80, kY0 = 0x80;

// Step groups 0x38 and 0x0C at entry 0: phase p steps (p + 1) pixels right
// and 0 down, so a phase change from p to q moves x by (q + 1) - (p + 4) % 8 - 1.
void orbit_tables(uint8_t first_phase, uint8_t rate) {
    rom_word(0, 0xA648 + 0x38, 0);
    rom_word(0, 0xA648 + 0x0C, 0);
    for (uint32_t p = 0; p < 8; ++p) rom_byte(2, 0xE375 + p, static_cast<uint8_t>(p + 1));
    rom_word(0, kOrbitStarts, static_cast<uint16_t>(rate << 8 | first_phase));
    for (uint32_t i = 0; i < 8; ++i) rom_word(0, kOrbitFrames + 2 * i, 0x100 + i);
}

class OrbitingShotsTest : public ShotRunTest {
protected:
    static std::vector<int>& phases() {
        static std::vector<int> v;
        return v;
    }
    static std::vector<int>& frame_offsets() {
        static std::vector<int> v;
        return v;
    }
    void SetUp() override {
        ShotRunTest::SetUp();
        phases().clear();
        frame_offsets().clear();
        shot_run().after_frame = [](int) {
            const uint32_t s = obj::slot(1);
            if (state_of(s) == 0) return;
            phases().push_back(obj::at(s, kOrbitPhase));
            frame_offsets().push_back(obj::at_w(s, obj::kFrameOffset));
        };
    }
};

TEST_F(OrbitingShotsTest, ASlowOrbitChangesPhaseAndFrameOnlyWhenItsAccumulatorSaysSo) {
    struct Case {
        uint8_t rate;
        std::vector<int> phases;  // after frames 2-9
    } const cases[] = {
        {0, {2, 2, 2, 2, 2, 2, 2, 2}},
        {2, {2, 3, 3, 4, 4, 5, 5, 6}},  // accumulator 8 + 2 a frame
        {4, {3, 4, 5, 6, 7, 0, 1, 2}},
    };
    static uint8_t rate;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rate));
        frames_run() = 0;
        phases().clear();
        frame_offsets().clear();
        rate = c.rate;
        shot_run().setup = [] {
            orbit_tables(2, rate);
            start_in_second_list(11, kX0, kY0);
        };
        run(9);
        ASSERT_EQ(phases().size(), 9u);
        EXPECT_EQ(std::vector<int>(phases().begin() + 1, phases().end()), c.phases);
        // The frame offset steps through $BC69 (2, 4, ...) in the frames the
        // phase changes, and only then.
        int changes = 0;
        for (size_t i = 1; i < phases().size(); ++i) {
            const bool changed = phases()[i] != phases()[i - 1];
            changes += changed ? 1 : 0;
            if (changed) {
                EXPECT_EQ(frame_offsets()[i], 0x100 + changes % 8) << i;
            } else {
                EXPECT_EQ(frame_offsets()[i], frame_offsets()[i - 1]) << i;
            }
        }
    }
}

TEST_F(OrbitingShotsTest, ASpinningShotStartsTwelveAboveAndTurnsByItsDirection) {
    struct Case {
        uint8_t direction;
        std::vector<int> phases;  // after frames 1-5
    } const cases[] = {{0, {7, 0, 1, 2, 3}}, {1, {5, 4, 3, 2, 1}}, {0x80, {5, 4, 3, 2, 1}}};
    static uint8_t direction;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        frames_run() = 0;
        phases().clear();
        direction = c.direction;
        static uint16_t y_first = 0;
        shot_run().setup = [] {
            orbit_tables(0, 0);
            const uint32_t s = start_in_second_list(12, kX0, kY0);
            obj::at(s, obj::kDirection) = direction;
        };
        shot_run().after_frame = [](int frame) {
            const uint32_t s = obj::slot(1);
            if (frame == 1) y_first = obj::at_w(s, obj::kY);
            if (state_of(s) != 0) phases().push_back(obj::at(s, kOrbitPhase));
        };
        run(5);
        EXPECT_EQ(phases(), c.phases);
        EXPECT_EQ(y_first, kY0 - 12) << "its y velocity entry 0x30 is 0 here";
        EXPECT_EQ(obj::at(obj::slot(1), obj::kRunFlags) & 0x02, 0x02) << "piercing";
    }
}

// Returning: step group 0x32 at entry 0: direction 0 does not move (the way
// back, our aim table giving 0), 1 steps a pixel right and down, 4 a pixel
// left; the path's legs along 1, or 4 for the second half.
void return_tables(uint8_t first_length) {
    rom_word(0, 0xA648 + 0x32, 0);
    const int8_t dx[8] = {0, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    for (uint32_t d = 0; d < 8; ++d) {
        rom_bytes(2, 0xE375 + d, {static_cast<uint8_t>(dx[d])});
        rom_bytes(2, 0xE6EA + d, {static_cast<uint8_t>(dx[d] < 0 ? 0xFF : 0)});
        rom_bytes(2, 0xEDD4 + d, {static_cast<uint8_t>(dy[d])});
        rom_bytes(2, 0xF149 + d, {static_cast<uint8_t>(dy[d] < 0 ? 0xFF : 0)});
    }
    for (uint32_t k = 0; k < 18; ++k) {
        rom_byte(0, kReturnDirections + k, k < 9 ? 1 : 4);
        rom_byte(0, kReturnFacings + k, k < 9 ? 0 : 1);
    }
    for (uint32_t leg = 0; leg < 10; ++leg) rom_byte(0, kReturnLengths + leg, leg == 0 ? first_length : 2);
    // The way back: the 32-sector codes aim at the player.
    for (uint32_t i = 0; i < 32; ++i) rom_byte(0, 0xA7F2 + i, 0);
}

class ReturningShotsTest : public ShotRunTest {
protected:
    static std::vector<uint16_t>& xs() { return shot_run().xs; }
    static int& freed_in() { return shot_run().freed_in; }
    void SetUp() override {
        ShotRunTest::SetUp();
        trace_slot(1);
    }
};

TEST_F(ReturningShotsTest, ItsDirectionAtTheStartPicksTheHalfOfThePath) {
    struct Case {
        uint8_t direction;
        int step;
    } const cases[] = {{0, 1}, {1, -1}, {0x40, -1}};
    static uint8_t direction;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        next_run();
        direction = c.direction;
        shot_run().setup = [] {
            return_tables(2);
            cells::set_w(0x045B, 0x400);  // the player far away
            const uint32_t s = start_in_second_list(13, kX0, kY0);
            obj::at(s, obj::kDirection) = direction;
        };
        run(8);
        ASSERT_EQ(xs().size(), 8u);
        for (size_t i = 1; i < 8; ++i) ASSERT_EQ(xs()[i] - xs()[i - 1], c.step) << i;
        EXPECT_EQ(obj::at(obj::slot(1), kReturnPathBase), c.direction != 0 ? 9 : 0);
    }
}

TEST_F(ReturningShotsTest, ALegOfLengthZeroLastsTwoHundredAndFiftySixFrames) {
    shot_run().setup = [] {
        return_tables(0);
        cells::set_w(0x045B, 0x400);
        start_in_second_list(14, kX0, kY0);
    };
    static int legs[2];
    shot_run().after_frame = [](int frame) {
        if (frame == 256 || frame == 257) legs[frame - 256] = obj::at(obj::slot(1), kReturnNextLeg);
    };
    run(258);
    // Leg 0 from frame 2: its 256th frame is frame 257, which starts leg 1.
    EXPECT_EQ(legs[0], 1);
    EXPECT_EQ(legs[1], 2);
    EXPECT_EQ(heard(0x5F), (std::vector<int>{1}));
}

TEST_F(ReturningShotsTest, TheCatchIsAsymmetric) {
    // The player far away until the shot is on the way back (the path's 9
    // legs of 2 frames end in frame 19 with a first catch test), then at
    // the case's offset from it.
    struct Case {
        int dx, dy;
        bool caught;
    } const cases[] = {
        {0, 0, true}, {-12, 0, true}, {3, 3, true}, {-12, -12, true},
        {-13, 0, false}, {4, 0, false}, {0, 4, false}, {0, -13, false},
    };
    static const Case* current;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx * 100 + c.dy);
        current = &c;
        next_run();
        shot_run().setup = [] {
            return_tables(2);
            start_in_second_list(13, kX0, kY0);
        };
        shot_run().before_pass = [](int frame) {
            if (frame < 20) {
                cells::set_w(0x045B, 0x400);
                return;
            }
            // At the case's offset from the shot, which no longer moves.
            const uint32_t s = obj::slot(1);
            cells::set_w(0x045B, static_cast<uint16_t>(obj::at_w(s, obj::kX) + current->dx));
            cells::set_w(0x045E, static_cast<uint16_t>(obj::at_w(s, obj::kY) + current->dy));
        };
        run(24);
        EXPECT_EQ(freed_in() != 0, c.caught);
    }
}

TEST_F(ReturningShotsTest, AReturningShotLeavingTheViewIsNotFreed) {
    shot_run().setup = [] {
        return_tables(2);
        cells::set_w(0x045B, 0x400);
        start_in_second_list(13, kX0, kY0);
    };
    shot_run().view_right = 0;  // never in view
    run(40);
    EXPECT_EQ(freed_in(), 0);
    EXPECT_EQ(xs().size(), 40u);
}

}  // namespace
}  // namespace morevant::test
