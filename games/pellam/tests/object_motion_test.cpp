// The enemy groups' shared movement: motion steps and drift, the exit tests
// at the screen edges, the clear sweep, the terrain probe, the path step, the
// 8-bit division and the aiming routines.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/pellam/program/enemies/enemy_paths.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;

// A still figure for the records the tests move.
const uint8_t kStill[4] = {0x01, 0xC0, 0xFF, 3};

uint8_t* place(uint16_t x, uint8_t y) {
    uint8_t* r = mem.wave_b;
    r[obj::kState] = 1;
    set_be16(r + obj::kX, x);
    r[obj::kY] = y;
    set_ref_field(r + obj::kAnim, kStill);
    cpu.x = r;
    return r;
}

uint32_t x24(const uint8_t* r) { return uint32_t{be16(r + obj::kX)} << 8 | r[obj::kXFrac]; }

TEST(PellamObjectMotion, HeadingRowsAdd24BitXAnd16BitY) {
    // Rows: 0 X + 0x20/256 and Y - 1/256; 1 X - 1.0 and Y + 1.5.
    static const uint8_t table[2 * 5] = {0x00, 0x00, 0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x80};
    struct Case {
        uint8_t heading;
        uint32_t x_before, x_after;
        uint16_t y_before, y_after;
    };
    const Case cases[] = {
        {0, 0x01FFF0, 0x020010, 0x1000, 0x0FFF},  // the fraction carries into the high byte
        {0, 0xFFFFF0, 0x000010, 0x0000, 0xFFFF},  // X and Y wrap
        {1, 0x010080, 0x010080 - 0x100, 0xFF00, 0x0080},
    };
    for (const Case& c : cases) {
        machine_after_reset();
        uint8_t* r = place(0, 0);
        set_be16(r + obj::kX, static_cast<uint16_t>(c.x_before >> 8));
        r[obj::kXFrac] = static_cast<uint8_t>(c.x_before);
        set_be16(r + obj::kY, c.y_before);
        r[obj::kHeading] = c.heading;
        set_ref_field(r + obj::kMotion, table);
        tr_move_heading();
        EXPECT_EQ(x24(r), c.x_after) << std::hex << c.x_before;
        EXPECT_EQ(be16(r + obj::kY), c.y_after) << std::hex << c.y_before;
        EXPECT_EQ(r[obj::kSpriteCode], 0x01) << "the move steps the animation";
    }
}

TEST(PellamObjectMotion, MotionVariantsPickTheirRows) {
    // Ten rows whose X addend is the row number (in 1/256 pixel).
    static uint8_t rows[10 * 5];
    for (int i = 0; i < 10; ++i) rows[5 * i + 2] = static_cast<uint8_t>(i + 1);
    static uint8_t second[2 * 5] = {0, 0, 0x40, 0, 0, 0, 0, 0x41, 0, 0};
    static uint8_t pair[8];
    set_ref_field(pair, rows);
    set_ref_field(pair + 4, second);

    struct Case {
        const char* name;
        Routine move;
        const uint8_t* motion;
        uint8_t heading, flag3, scroll_mode;
        uint8_t x_frac;  // the addend taken
        bool animates;
    };
    const Case cases[] = {
        {"scrolled, scrolling", tr_move_heading_scrolled, pair, 1, 0, 0, 2, true},
        {"scrolled, held", tr_move_heading_scrolled, pair, 1, 0, 1, 0x41, true},
        {"scrolled, stage end", tr_move_heading_scrolled, pair, 1, 0, 2, 0x41, true},
        {"hit, not hit", tr_move_heading_hit, rows, 2, 0, 0, 3, true},
        {"hit, flag3 set", tr_move_heading_hit, rows, 2, 1, 0, 8, true},
        {"from one, heading 1", tr_move_heading_from_one, rows, 1, 0, 0, 1, false},
        {"from one, heading 4", tr_move_heading_from_one, rows, 4, 0, 0, 4, false},
        {"from one, heading 0", tr_move_heading_from_one, rows, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        machine_after_reset();
        uint8_t* r = place(0x100, 50);
        r[obj::kHeading] = c.heading;
        r[obj::kFlag3] = c.flag3;
        mem.scroll_mode = c.scroll_mode;
        set_ref_field(r + obj::kMotion, c.motion);
        c.move();
        EXPECT_EQ(r[obj::kXFrac], c.x_frac) << c.name;
        EXPECT_EQ(be16(r + obj::kX), 0x100) << c.name;
        EXPECT_EQ(r[obj::kSpriteCode] == 0x01, c.animates) << c.name;
    }
}

TEST(PellamObjectMotion, DriftOnlyWhileTheScreenScrolls) {
    machine_after_reset();
    uint8_t* r = place(0x01FF, 0);
    r[obj::kXFrac] = 0x80;
    tr_drift_with_scroll();
    EXPECT_EQ(x24(r), 0x01FF80u + 141);
    mem.scroll_mode = 1;
    tr_drift_with_scroll();
    EXPECT_EQ(x24(r), 0x01FF80u + 141);
}

// Only the low byte of the screen X is compared, so the tests catch an object
// that has left over the left edge and one still in the right edge's columns.
TEST(PellamObjectMotion, ExitTestsAtTheirLimits) {
    struct Group {
        const char* name;
        Routine exit;
        uint8_t limit, action, step;
    };
    const Group groups[] = {
        {"A", tr_exit_wave_a, 248, 5, 2}, {"B", tr_exit_wave_b, 249, 2, 2}, {"C", tr_exit_wave_c, 248, 4, 2},
        {"F", tr_exit_wave_f, 248, 6, 2}, {"E", tr_exit_wave_e, 248, 6, 2}, {"G", tr_exit_wave_g, 248, 4, 2},
        {"large shot", tr_exit_large_shot, 248, 3, 2},
    };
    for (const Group& g : groups) {
        const struct {
            uint16_t screen_x;
            bool leaves;
        } xs[] = {{uint16_t(g.limit - 1), false}, {g.limit, true}, {0x00FF, true}, {0xFFFF, true},
                  {0xFFF8, g.limit <= 0xF8},  // 8 pixels out: B's limit of 249 misses it
                  {0x0100, false}, {0x0000, false}, {0x0108, false}};
        for (const auto& s : xs) {
            machine_after_reset();
            set_be16(mem.camera_x, 0x1230);
            uint8_t* r = place(static_cast<uint16_t>(0x1230 + s.screen_x), 100);
            set_be16(r + obj::kAction, 0x0101);
            g.exit();
            const uint16_t expect = s.leaves ? static_cast<uint16_t>(g.action << 8 | g.step) : 0x0101;
            EXPECT_EQ(be16(r + obj::kAction), expect) << g.name << " screen x " << s.screen_x;
        }
    }
    for (uint8_t y : {0, 247, 248, 255}) {
        machine_after_reset();
        uint8_t* r = place(0x40, y);
        set_be16(r + obj::kAction, 0x0203);
        tr_exit_wave_c_low();
        EXPECT_EQ(be16(r + obj::kAction), y >= 248 ? 0x0402 : 0x0203) << int(y);
    }
}

TEST(PellamObjectMotion, ClearSweepTakesScreenX8To240) {
    const struct {
        uint16_t screen_x;
        uint8_t request;
        bool destroyed;
    } cases[] = {{7, 1, false}, {8, 1, true}, {128, 1, true}, {240, 1, true},
                 {241, 1, false}, {0xFFFF, 1, false}, {128, 0, false}};
    for (const auto& c : cases) {
        machine_after_reset();
        set_be16(mem.camera_x, 0x0500);
        mem.clear_request = c.request;
        uint8_t* r = place(static_cast<uint16_t>(0x0500 + c.screen_x), 100);
        set_be16(r + obj::kAction, 0x0302);
        tr_clear_check();
        EXPECT_EQ(be16(r + obj::kAction), c.destroyed ? 0xFF00 : 0x0302) << c.screen_x;
    }
}

// The ring holds 32 columns of 4 bytes; byte k covers rows 8k..8k+7 with bit 7
// the topmost. Inside terrain the probe's correction puts the object on row 7
// of its 16-pixel band.
TEST(PellamObjectMotion, TerrainProbeAndFollow) {
    struct Case {
        uint8_t y;
        bool bit_set;
        bool inside;
        int8_t correction;
    };
    const Case cases[] = {
        {0x20, true, false, 0},  // y AND 15 = 0: free
        {0x21, true, false, 0},  // 1: free
        {0x22, true, true, 5},   {0x27, true, true, 0}, {0x2F, true, true, -8},
        {0x25, false, false, 0},  // no terrain bit
        {0xC6, true, true, 1},   // last byte of the column
    };
    for (const Case& c : cases) {
        machine_after_reset();
        set_be16(mem.camera_x, 0x0300);
        mem.map_column = 30;
        // Screen column ((0x58 + 8) >> 3) = 12, ring column (12 + 30) AND 31 = 10.
        uint8_t* r = place(0x0358, c.y);
        if (c.bit_set) mem.terrain_ring[4 * 10 + (c.y >> 6)] = static_cast<uint8_t>(0x80 >> ((c.y >> 3) & 7));
        mem.terrain_ring[4 * 11 + (c.y >> 6)] = 0xFF;  // the neighbouring column is not read
        cpu.b = 0x77;
        tr_terrain_probe();
        EXPECT_EQ(cpu.carry != 0, c.inside) << std::hex << int(c.y);
        if (c.inside) {
            EXPECT_EQ(static_cast<int8_t>(cpu.b), c.correction) << std::hex << int(c.y);
        }

        set_be16(r + obj::kAction, 0x0201);
        tr_terrain_follow();
        EXPECT_EQ(r[obj::kY], static_cast<uint8_t>(c.y + (c.inside ? c.correction : 0))) << std::hex << int(c.y);
        EXPECT_EQ(be16(r + obj::kAction), c.inside ? 0x0201 : 0x0400) << std::hex << int(c.y);
    }
}

TEST(PellamObjectMotion, PathStepReadsTheWaveBPath) {
    machine_after_reset();
    uint8_t* r = place(0x100, 100);
    set_ref_field(r + obj::kWavePath, kWaveBPathTable[0]);
    r[obj::kWavePathDelay] = 0;
    // The headings and delays as the path gives them.
    std::vector<std::pair<int, int>> read;
    for (int frame = 0; frame < 2000 && read.size() < size_t(kWaveBPathEntries); ++frame) {
        const uint8_t delay = r[obj::kWavePathDelay];
        tr_path_step();
        if (delay == 0) {
            read.emplace_back(r[obj::kHeading], r[obj::kWavePathDelay]);
        } else {
            EXPECT_EQ(r[obj::kWavePathDelay], delay - 1);
        }
    }
    ASSERT_EQ(read.size(), size_t(kWaveBPathEntries));
    std::vector<std::pair<int, int>> loop;
    for (int h = 7; h >= 1; --h) loop.emplace_back(h, 6);
    for (int h = 16; h >= 10; --h) loop.emplace_back(h, 6);
    std::vector<std::pair<int, int>> expect = {{10, 8}, {9, 6}, {8, 19}};
    for (int pass = 0; pass < 3; ++pass) {
        expect.insert(expect.end(), loop.begin(), loop.end());
        if (pass < 2) expect.insert(expect.end(), {{9, 12}, {9, 12}, {8, 19}});
    }
    expect.insert(expect.end(), {{9, 48}, {255, 0}});
    EXPECT_EQ(read, expect);
}

TEST(PellamObjectMotion, PathEntriesStartTheirFigures) {
    machine_after_reset();
    uint8_t* r = place(0x100, 100);
    set_ref_field(r + obj::kWavePath, kWaveBPathTable[0]);
    tr_path_step();  // heading 10
    const uint8_t first = r[obj::kSpriteCode];
    r[obj::kWavePathDelay] = 0;
    tr_path_step();  // heading 9
    EXPECT_NE(r[obj::kSpriteCode], first);
    EXPECT_EQ(path_figure(kWaveBPathTable[0] + 1), nullptr) << "a delay byte is no entry";
    EXPECT_EQ(path_figure(kWaveBPathTable[0] + 2 * (kWaveBPathEntries - 1)), nullptr) << "the end entry has none";
}

// Where the divisor is at most 128 the division is the plain one; a divisor
// of 0 gives 255.
TEST(PellamObjectMotion, Divide8) {
    const struct {
        uint8_t a, b, q, r;
    } cases[] = {
        {100, 7, 14, 2}, {0, 5, 0, 0},   {255, 1, 255, 0}, {6, 6, 1, 0},
        {5, 6, 0, 5},    {128, 128, 1, 0}, {200, 3, 66, 2}, {37, 0, 255, 37},
        {0, 0, 255, 0},
    };
    for (const auto& c : cases) {
        cpu.a = c.a;
        cpu.b = c.b;
        tr_divide8();
        EXPECT_EQ(cpu.a, c.q) << int(c.a) << " / " << int(c.b);
        EXPECT_EQ(cpu.b, c.r) << int(c.a) << " / " << int(c.b);
    }
}

TEST(PellamObjectMotion, AimClassAndHeadingTowardsTheTarget) {
    struct Case {
        int16_t dx;  // target minus own
        int8_t dy;
        uint8_t quadrant, cls, heading;
    };
    const Case cases[] = {
        {40, 0, 0, 2, 15},    // level line of sight: class 2
        {0, 30, 0, 4, 13},    // dx 0: divisor 0, class 4
        {40, 10, 0, 1, 16},   // shallow
        {20, 30, 0, 2, 15},   // quotient 1
        {10, 40, 0, 3, 14},   // quotient 4
        {5, 60, 0, 4, 13},    // quotient 12
        {40, -10, 1, 1, 2},   // target at smaller Y
        {-40, 10, 2, 1, 10},  // target at smaller X
        {-40, -10, 3, 1, 8},  // both smaller
        {-5, -60, 3, 4, 5},
    };
    for (const Case& c : cases) {
        machine_after_reset();
        uint8_t* r = place(0x0400, 100);
        set_be16(mem.craft_p1 + obj::kX, static_cast<uint16_t>(0x0400 + c.dx));
        mem.craft_p1[obj::kY] = static_cast<uint8_t>(100 + c.dy);
        set_ref_field(r + obj::kTarget, mem.craft_p1);
        tr_heading_to_target();
        EXPECT_EQ(mem.aim_quadrant, c.quadrant) << c.dx << "," << int(c.dy);
        EXPECT_EQ(mem.aim_class, c.cls) << c.dx << "," << int(c.dy);
        EXPECT_EQ(r[obj::kHeading], c.heading) << c.dx << "," << int(c.dy);
        EXPECT_EQ(mem.aim_dy, static_cast<uint8_t>(c.dy < 0 ? -c.dy : c.dy));
        EXPECT_EQ(mem.aim_dx, static_cast<uint8_t>(c.dx < 0 ? -c.dx : c.dx));
    }
}

}  // namespace
