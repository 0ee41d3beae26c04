// Our program image's tables of the object runtime, read by the runtime's own
// routines as the game reads them: every stage's sprite frames expand into
// scripts that loop over whole frames; the aim tables' codes, stepped through
// step groups of their numbers of directions, bring an object nearer its
// target; the step selectors name groups of their readers' directions; the score entries add
// their points and the threshold moves by its steps; the pools of every stage
// hold distinct tile slots; the screen boxes hold the screen; every level's
// random lists answer with one of their values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "games/morevant/data/writer/object_tables.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/data/writer/rule_tables.h"
#include "games/morevant/data/writer/sprite_frame_sources.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/sprite_frames.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kStage = 0x028D;

class ProgramTablesTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        const std::vector<uint8_t> image = writer::program_image();
        std::memcpy(emu_at(kRomImage, writer::kImageRomBytes), image.data(), writer::kImageRomBytes);
    }
};

// The frame starts of the script at `script`, following each frame to the
// next until one comes again; false when a frame is not whole.
bool frames_of(uint32_t script, std::vector<uint32_t>& starts, std::string& why) {
    uint32_t f = 0;
    while (std::find(starts.begin(), starts.end(), f) == starts.end()) {
        if (starts.size() >= 8) {
            why = "more than 8 frames";
            return false;
        }
        starts.push_back(f);
        const uint32_t n = cells::w(script + f);
        if (n < 1 || n > 4) {
            why = "a frame of " + std::to_string(n) + " pieces";
            return false;
        }
        const uint32_t trailer = cells::w(script + f + 2 + 8 * n);
        f = (trailer & 0x80) != 0 ? cells::w(script + f + 4 + 8 * n) : f + 4 + 8 * n;
    }
    return true;
}

TEST_F(ProgramTablesTest, EveryStagesSpriteFramesAreScriptsThatLoopOverWholeFrames) {
    for (uint32_t stage = 0; stage < writer::kSpriteStages; ++stage) {
        for (uint32_t a = 0x2000; a < 0x8000; ++a) cells::b(a) = 0;
        cells::b(kStage) = static_cast<uint8_t>(stage);
        xr_build_sprite_frames();
        std::set<uint32_t> kinds;
        for (uint32_t k = 0; k < 2 * writer::kSpriteFramesPerGroup; ++k) {
            const uint32_t script = cells::w(0x2000 + 2 * k);
            ASSERT_GE(script, 0x2300u) << "stage " << stage << " entry " << k;
            ASSERT_LT(script, 0x8000u) << "stage " << stage << " entry " << k;
            std::vector<uint32_t> starts;
            std::string why;
            ASSERT_TRUE(frames_of(script, starts, why)) << "stage " << stage << " entry " << k << ": " << why;
            kinds.insert(static_cast<uint32_t>(starts.size()));

            // The timer walks the same frames: every offset it stands on is a
            // frame start.
            use_slot(20);
            regs(0, (0x2000 + 2 * k) >> 8, (0x2000 + 2 * k) & 0xFF);
            xr_obj_set_params();
            for (int tick = 0; tick < 300; ++tick) {
                xr_obj_tick_timer();
                ASSERT_NE(std::find(starts.begin(), starts.end(), obj::w(obj::kFrameOffset)), starts.end())
                    << "stage " << stage << " entry " << k << " tick " << tick;
            }
        }
        EXPECT_EQ(kinds, (std::set<uint32_t>{1, 2, 3, 4})) << "stage " << stage;  // frames per script
    }
}

// The step of entry e as the step tables hold it, in pixels.
struct StepPx {
    double x, y;
};
StepPx step_px(uint32_t e) {
    auto axis = [e](uint32_t table) {
        uint32_t v = 0;
        for (uint32_t i = 0; i < 3; ++i) v |= static_cast<uint32_t>(cells::rom_b(2, table + 885 * i + e)) << (8 * i);
        return static_cast<int32_t>(v << 8) / 256 / 256.0;
    };
    return {axis(0xE000), axis(0xEA5F)};
}

uint32_t selector_base(uint32_t selector) { return cells::rom_w(0, 0xA648 + selector); }

// The coarse aim table names 16 directions and the fine one 32 (the
// returning shots halve the coarse code to 8, the enemies the fine one to
// 16); stepped along a group of that many directions, the code brings an
// object nearer its target from every side.
TEST_F(ProgramTablesTest, AimCodesSteppedThroughTheStepTablesBringAnObjectNearer) {
    const double pi = 3.14159265358979323846;
    use_slot(30);
    struct Case {
        bool coarse;
        int directions;
        uint32_t selector;  // a group of that many directions
        double max_error;   // degrees: half the widest sector
    };
    for (const Case c : {Case{true, 16, 0x0A, 15.0}, Case{false, 32, 0x24, 10.0}}) {
        std::set<int> codes;
        for (int i = 0; i < 256; ++i) {
            const double angle = 2 * pi * i / 256;
            const int tx = 0x400 + static_cast<int>(std::lround(120 * std::cos(angle)));
            const int ty = 0x400 + static_cast<int>(std::lround(120 * std::sin(angle)));
            obj::set_at_w(obj::slot(0), obj::kX, static_cast<uint16_t>(tx));
            obj::set_at_w(obj::slot(0), obj::kY, static_cast<uint16_t>(ty));
            obj::set_l(obj::kPosX, 0x040000);
            obj::set_l(obj::kPosY, 0x040000);
            const uint8_t code = static_cast<uint8_t>(c.coarse ? xr_obj_direction_to_player(0) : xr_obj_aim_at_slot0());
            ASSERT_LT(code, c.directions);
            codes.insert(code);
            double error = std::fabs(2 * pi * code / c.directions - angle);
            error = std::fmin(error, 2 * pi - error) * 180 / pi;
            EXPECT_LE(error, c.max_error) << c.directions << " directions, angle " << i;
            obj::f(obj::kDirection) = code;
            const StepPx one = step_px(selector_base(c.selector) + code);
            for (int step = 0; step < 8; ++step) {
                *reg_a.w = static_cast<uint16_t>(c.selector);
                xr_obj_step_by_table();
            }
            const double after = std::hypot(obj::l(obj::kPosX) / 256.0 - tx, obj::l(obj::kPosY) / 256.0 - ty);
            EXPECT_LT(after, 120 - 0.8 * 8 * std::hypot(one.x, one.y)) << c.directions << " directions, angle " << i;
        }
        EXPECT_EQ(static_cast<int>(codes.size()), c.directions);  // every direction is some sector's
    }
}

// Each step selector whose readers step with a known number of directions
// names a group of that many: direction d of n at d x 360 / n degrees (y
// down the screen), all at one speed. The returning shots' group of 8 starts
// at entry 509, so that the step correction's entries 510-512 are its
// downward steps and 514-516 the mirrored upward ones.
TEST_F(ProgramTablesTest, StepSelectorsNameGroupsOfTheirReadersDirections) {
    const double pi = 3.14159265358979323846;
    struct Case {
        uint32_t selector, directions;
        const char* reader;
    };
    const Case cases[] = {
        {0x04, 16, "emerging walker's spin"},  {0x06, 64, "guards' and orbiting shots' circle"},
        {0x0A, 16, "form token, thrown shot"}, {0x10, 16, "swooper's dive"},
        {0x12, 16, "spiral shot, swooper's swing"}, {0x14, 16, "pop-up diver, orbiting shot's flight"},
        {0x16, 32, "swaying chain"},           {0x24, 32, "homing shot"},
        {0x32, 8, "returning shots"},          {0x44, 16, "aimed enemy shot"},
        {0x46, 32, "edge flyer, fine-aimed shot"}, {0x48, 16, "looping shots"},
        {0x4A, 16, "fan shots"},               {0x4C, 16, "fan shots"},
        {0x4E, 16, "head shot"},               {0x56, 16, "boss shell"},
        {0x3C, 16, "patrol gunner's shot, grabbers, stage guardian's shots and chain"},
        {0x50, 16, "background-layer boss's spread shots, guardian's chain head"},
        {0x58, 8, "four-part boss's shell fragments"}, {0x30, 8, "lobber's jitter, pellet burst"},
        {0x2C, 8, "flying pellets"}, {0x2E, 8, "pop-up shooters' wander"},
        {0x08, 16, "block formations' shape steps, bonus prize's circle"},
    };
    for (const Case& c : cases) {
        const uint32_t base = selector_base(c.selector);
        ASSERT_LE(base + c.directions, 885u) << c.reader;
        const StepPx first = step_px(base);
        const double speed = std::hypot(first.x, first.y);
        ASSERT_GT(speed, 0) << c.reader;
        for (uint32_t d = 0; d < c.directions; ++d) {
            const StepPx s = step_px(base + d);
            EXPECT_NEAR(std::hypot(s.x, s.y), speed, 0.02) << c.reader << " direction " << d;
            double error = std::fabs(std::atan2(s.y, s.x) - 2 * pi * d / c.directions);
            error = std::fmin(std::fmod(error, 2 * pi), 2 * pi - std::fmod(error, 2 * pi)) * 180 / pi;
            EXPECT_LE(error, 1.0) << c.reader << " direction " << d;
        }
    }
    EXPECT_EQ(selector_base(0x32), 509u);
}

// The pellet burst's pieces 0-3, their directions doubled and moved once by
// the step of selector 0x30 scaled by 12, stand at one distance right of,
// below, left of and above the centre piece; the jitter's eight directions
// (scale 1) surround its anchor, so that the shake averages out on it.
TEST_F(ProgramTablesTest, ThePelletBurstMakesACrossAndTheJitterShakesAllRound) {
    use_slot(30);
    const int want[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    int32_t distance = 0;
    for (uint32_t d = 0; d < 4; ++d) {
        obj::set_l(obj::kPosX, 0x100000);
        obj::set_l(obj::kPosY, 0x100000);
        obj::f(obj::kDirection) = static_cast<uint8_t>(d << 1);
        *reg_a.w = 0x0C;
        *reg_x.w = 0x30;
        xr_obj_move_by_table();
        const int32_t dx = static_cast<int32_t>(obj::l(obj::kPosX)) - 0x100000;
        const int32_t dy = static_cast<int32_t>(obj::l(obj::kPosY)) - 0x100000;
        if (d == 0) distance = dx;
        EXPECT_GT(distance, 8 * 256) << "a burst, not a cluster";
        EXPECT_EQ(dx, want[d][0] * distance) << "piece " << d;
        EXPECT_EQ(dy, want[d][1] * distance) << "piece " << d;
    }
    double sum_x = 0, sum_y = 0;
    std::set<std::pair<int, int>> sides;
    for (uint32_t d = 0; d < 8; ++d) {
        obj::set_l(obj::kVelX, 0x100000);
        obj::set_l(obj::kVelY, 0x100000);
        obj::f(obj::kDirection) = static_cast<uint8_t>(d);
        *reg_a.w = 1;
        *reg_x.w = 0x30;
        xr_obj_step_by_table_scaled();
        const double dx = (static_cast<int32_t>(obj::l(obj::kPosX)) - 0x100000) / 256.0;
        const double dy = (static_cast<int32_t>(obj::l(obj::kPosY)) - 0x100000) / 256.0;
        sum_x += dx;
        sum_y += dy;
        sides.insert({(dx > 0.5) - (dx < -0.5), (dy > 0.5) - (dy < -0.5)});
    }
    EXPECT_EQ(sides.size(), 8u) << "all eight ways round";
    EXPECT_NEAR(sum_x / 8, 0, 0.05);
    EXPECT_NEAR(sum_y / 8, 0, 0.05);
}

TEST_F(ProgramTablesTest, ScoreEntriesAddTheirPointsAndTheThresholdMovesByItsSteps) {
    cells::b(0x1FB9) = 1;
    for (size_t k = 0; k < std::size(writer::kScoreEntries); ++k) {
        for (uint32_t i = 0; i < 8; ++i) cells::b(kScoreDigits + i) = 0;
        *reg_a.w = static_cast<uint16_t>(8 * k + 7);
        xr_add_score();
        uint32_t points = 0;
        for (uint32_t i = 0; i < 8; ++i) points = 10 * points + cells::b(kScoreDigits + i);
        EXPECT_EQ(points, writer::kScoreEntries[k]);
    }
    // 10 000 points at a time from 0: lives at 50 000, 100 000, 200 000, 300 000.
    cells::b(0x1FB9) = 0;
    for (uint32_t i = 0; i < 8; ++i) cells::b(kScoreDigits + i) = 0;
    const uint8_t first[4] = {0, 0, 0, 5};
    for (uint32_t i = 0; i < 4; ++i) cells::b(kLifeThreshold + i) = first[i];
    std::vector<uint32_t> awarded_at;
    for (uint32_t n = 1; n <= 30; ++n) {
        const uint8_t before = cells::b(kLivesRedraw);
        *reg_a.w = 8 * 11 + 7;
        xr_add_score();
        if (cells::b(kLivesRedraw) != before) awarded_at.push_back(10000 * n);
    }
    EXPECT_EQ(awarded_at, (std::vector<uint32_t>{50000, 100000, 200000, 300000}));
}

TEST_F(ProgramTablesTest, EveryStagesPoolsHoldDistinctTileSlots) {
    for (uint32_t stage = 0; stage < writer::kPoolStages; ++stage) {
        cells::b(kStage) = static_cast<uint8_t>(stage);
        xr_init_pool_lists();
        std::set<uint16_t> slots;
        size_t entries = 0;
        for (uint32_t k = writer::kPoolKindsGiven; k < writer::kPoolKinds; ++k)
            EXPECT_EQ(cells::b(kPoolTops + k), 0) << "stage " << stage << " kind " << k << ": the player's cell";
        for (uint32_t k = 0; k < writer::kPoolKindsGiven; ++k) {
            const uint8_t top = cells::b(kPoolTops + k);
            ASSERT_EQ(top & 0x80, 0) << "stage " << stage << " kind " << k;
            for (uint32_t i = 0; i <= top; i += 2) {
                const uint16_t slot = cells::w(kPoolLists + writer::kPoolBases[k] + i);
                EXPECT_LT(slot, 0x200) << "stage " << stage << " kind " << k;
                slots.insert(slot);
                ++entries;
            }
        }
        EXPECT_EQ(slots.size(), entries) << "stage " << stage;
    }
    EXPECT_EQ(cells::rom_b(0, 0xB2D4), 0x40);  // the VRAM fill's fixed source byte
}

TEST_F(ProgramTablesTest, EveryScreenBoxHoldsTheScreen) {
    for (uint32_t c = 0; c < std::size(writer::kBoxMargins); ++c) {
        const uint32_t box = 0xA4E9 + 8 * c;
        for (int sx : {-static_cast<int>(writer::kBoxMargins[c].x), 0, 255, 255 + static_cast<int>(writer::kBoxMargins[c].x)})
            EXPECT_LT(static_cast<uint16_t>(0x80 - sx + cells::rom_w(0, box)), cells::rom_w(0, box + 2)) << c << " " << sx;
        EXPECT_GE(static_cast<uint16_t>(0x80 + writer::kBoxMargins[c].x + 1 + cells::rom_w(0, box)), cells::rom_w(0, box + 2)) << c;
        for (int sy : {-static_cast<int>(writer::kBoxMargins[c].y), 0, 223 + static_cast<int>(writer::kBoxMargins[c].y)})
            EXPECT_LT(static_cast<uint16_t>(0x80 - sy + cells::rom_w(0, box + 4)), cells::rom_w(0, box + 6)) << c << " " << sy;
    }
}

TEST_F(ProgramTablesTest, EveryLevelsRandomListsAnswerWithTheirValues) {
    for (uint32_t level = 0; level < 4; ++level) {
        cells::set_w(0x003D, cells::rom_w(0, 0xDFE5 + 2 * level));
        for (uint32_t x = 0; x < 2 * writer::kDirectoryEntries; x += 2) {
            const uint16_t o = cells::rom_w(0, cells::w(0x003D) + x);
            const uint8_t n = cells::rom_b(0, 0xDFED + o);
            ASSERT_GE(n, 1) << level << " " << x;
            for (uint16_t seed : {0x0001, 0x1234, 0xBEEF}) {
                cells::set_w(0x0289, seed);
                *reg_x.w = static_cast<uint16_t>(x);
                xr_random_list_pick();
                bool found = false;
                for (uint32_t i = 0; i < n; ++i) found = found || cells::rom_b(0, 0xDFEE + o + i) == *reg_a.w;
                EXPECT_TRUE(found) << level << " " << x;
                EXPECT_FALSE(flag(kFlagZ)) << level << " " << x;
            }
        }
    }
}

}  // namespace
}  // namespace morevant::test
