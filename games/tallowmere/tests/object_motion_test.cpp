// Object motion, the direction finder and animation, against the numbers of
// their description and small fixtures of records.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/anim_calls.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/support/anim_call_table.h"

namespace tallowmere {
namespace {

using ObjectMotion = MachineTest;

uint32_t the_object() { return a5_address(0xCD00); }

TEST_F(ObjectMotion, VerticalMoveReportsCarryAndSign) {
    const uint32_t o = the_object();
    M68kRegs.A0 = o;
    struct Case {
        uint32_t y;
        int16_t speed;
        uint32_t y_after;
        bool carry, minus, zero;
    } cases[] = {
        {0xFFFF0000u, 512, 0x00010000u, true, false, false},  // one pixel above 0, two down
        {0x00010000u, 512, 0x00030000u, false, false, false},
        {0x00010000u, -256, 0x00000000u, true, false, true},
        {0x00000000u, -256, 0xFFFF0000u, false, true, false},
    };
    for (const Case& c : cases) {
        obj_set_l(o, obj::y, c.y);
        obj_set_w(o, obj::vy, 0);
        obj_set_w(o, obj::ay, static_cast<uint16_t>(c.speed));
        obj_move_y();
        EXPECT_EQ(obj_l(o, obj::y), c.y_after);
        EXPECT_EQ(m68k_cs(), c.carry) << std::hex << c.y;
        EXPECT_EQ(m68k_mi(), c.minus);
        EXPECT_EQ(m68k_eq(), c.zero);
        EXPECT_EQ(obj_ws(o, obj::vy), c.speed);
    }
}

TEST_F(ObjectMotion, AcceleratedMovesAccumulateAndWrap) {
    const uint32_t o = the_object();
    M68kRegs.A0 = o;
    obj_set_l(o, obj::x, 0x00100000u);
    obj_set_w(o, obj::vx, 200);
    obj_set_w(o, obj::ax, 56);
    obj_move_x();
    EXPECT_EQ(obj_ws(o, obj::vx), 256);
    EXPECT_EQ(obj_l(o, obj::x), 0x00110000u);  // one pixel
    obj_set_w(o, obj::vx, 0x7FFF);
    obj_set_w(o, obj::ax, 1);
    obj_move_x();  // the word wraps to -32768
    EXPECT_EQ(obj_ws(o, obj::vx), -32768);
    EXPECT_EQ(obj_l(o, obj::x), 0x00110000u - 0x00800000u);
    // All three axes.
    obj_set_l(o, obj::x, 0);
    obj_set_l(o, obj::y, 0);
    obj_set_l(o, obj::z, 0);
    obj_set_w(o, obj::vx, 1);
    obj_set_w(o, obj::ax, 1);
    obj_set_w(o, obj::vy, -3);
    obj_set_w(o, obj::ay, 0);
    obj_set_w(o, obj::vz, 10);
    obj_set_w(o, obj::az, -20);
    obj_move_xyz();
    EXPECT_EQ(obj_l(o, obj::x), 2u << 8);
    EXPECT_EQ(obj_l(o, obj::y), static_cast<uint32_t>(-3 * 256));
    EXPECT_EQ(obj_l(o, obj::z), static_cast<uint32_t>(-10 * 256));
}

TEST_F(ObjectMotion, MotionTablesHoldTheGameRows) {
    struct Row {
        bool set_b;
        int table, direction;
        int16_t first, second;
    } rows[] = {
        {false, 0, 0, 0, 2},     {false, 0, 3, 1, 2},      {false, 0, 4, 1, 1},
        {false, 0, 6, 2, 0},     {false, 3, 0, 0, 20},     {false, 3, 1, 3, 20},
        {false, 3, 2, 7, 18},    {false, 3, 3, 11, 17},    {false, 3, 4, 14, 14},
        {false, 20, 0, 0, 3328}, {false, 20, 8, 3328, 0},  {false, 23, 0, 0, 204},
        {false, 23, 8, 256, 0},  {false, 23, 16, 0, -384}, {false, 23, 24, -460, 0},
        {true, 10, 0, 0, 160},   {true, 10, 2, 146, 147},  {true, 10, 8, 384, 0},
        // The effects' speeds: tables 6-11 and 15 straight up (direction 0) and toward +X.
        {false, 6, 0, 0, 128},   {false, 7, 8, 204, 0},    {false, 8, 0, 0, 256},
        {false, 9, 8, 512, 0},   {false, 10, 0, 0, 768},   {false, 11, 8, 1024, 0},
        {false, 15, 0, 0, 2048}, {false, 15, 24, -2048, 0},
    };
    for (const Row& r : rows) {
        const MotionEntry& e = (r.set_b ? kMotionSetB[r.table] : kMotionSetA[r.table])[r.direction];
        EXPECT_EQ(e.first, r.first) << r.set_b << " " << r.table << " " << r.direction;
        EXPECT_EQ(e.second, r.second) << r.set_b << " " << r.table << " " << r.direction;
    }
}

TEST_F(ObjectMotion, SelectingATableSetsTheDirectionSpeeds) {
    const uint32_t o = the_object();
    M68kRegs.A0 = o;
    obj_set_b(o, obj::direction, 2);
    M68kRegs.D0 = 3;
    obj_set_motion_table_a();
    EXPECT_EQ(obj_l(o, obj::motion_table), m68k_address(kMotionSetA[3]));
    EXPECT_EQ(M68kRegs.A4, m68k_address(kMotionSetA[3]));
    EXPECT_EQ(obj_ws(o, obj::vx), 7);
    EXPECT_EQ(obj_ws(o, obj::vz), 18);
    EXPECT_EQ(M68kRegs.D0, 8);
    M68kRegs.D0 = 10;
    obj_set_motion_table_b();
    EXPECT_EQ(obj_ws(o, obj::vx), 146);
    EXPECT_EQ(obj_ws(o, obj::vz), 147);
    // A number past the set takes table 0, never memory beyond it.
    M68kRegs.D0 = 51;
    obj_set_motion_table_b();
    EXPECT_EQ(obj_l(o, obj::motion_table), m68k_address(kMotionSetB[0]));
}

TEST_F(ObjectMotion, DirectionMovesUseTableSpeedPlusBias) {
    const uint32_t o = the_object();
    M68kRegs.A0 = o;
    obj_set_b(o, obj::direction, 1);
    obj_set_l(o, obj::motion_table, m68k_address(kMotionSetA[3]));  // entry 1 = (3, 20)
    struct Case {
        void (*move)();
        int16_t vx, vy, vz;  // expected stored velocities (0: axis not moved)
        bool x, y, z;
    } cases[] = {
        {obj_move_dir_xz, 3 + 10, 0, 20 - 5, true, false, true},
        {obj_move_dir_x, 3 + 10, 0, 0, true, false, false},
        {obj_move_dir_xy, 3 + 10, 20 + 7, 0, true, true, false},
        {obj_move_dir_yz, 0, 3 + 7, 20 - 5, false, true, true},
    };
    for (const Case& c : cases) {
        obj_set_l(o, obj::x, 0);
        obj_set_l(o, obj::y, 0);
        obj_set_l(o, obj::z, 0);
        obj_set_w(o, obj::vx, 0);
        obj_set_w(o, obj::vy, 0);
        obj_set_w(o, obj::vz, 0);
        obj_set_w(o, obj::ax, 10);
        obj_set_w(o, obj::ay, 7);
        obj_set_w(o, obj::az, static_cast<uint16_t>(-5));
        c.move();
        c.move();  // the velocity is recomputed, not accumulated
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::vy), c.vy);
        EXPECT_EQ(obj_ws(o, obj::vz), c.vz);
        EXPECT_EQ(obj_l(o, obj::x), static_cast<uint32_t>(2 * c.vx * 256));
        EXPECT_EQ(obj_l(o, obj::y), static_cast<uint32_t>(2 * c.vy * 256));
        EXPECT_EQ(obj_l(o, obj::z), static_cast<uint32_t>(2 * c.vz * 256));
    }
    // The falling move adds gravity to Y on top of the X-Z direction move.
    obj_set_l(o, obj::y, 0);
    obj_set_w(o, obj::vy, 100);
    obj_set_w(o, obj::ay, -30);
    obj_move_dir_xz_fall();
    EXPECT_EQ(obj_ws(o, obj::vy), 70);
    EXPECT_EQ(obj_l(o, obj::y), 70u * 256);
}

// With no motion table (+60 = 0) the direction moves have no speeds to read:
// they leave the position and the stored velocities as they are.
TEST_F(ObjectMotion, DirectionMovesWithNoMotionTableMoveNothing) {
    const uint32_t o = the_object();
    M68kRegs.A0 = o;
    obj_set_b(o, obj::direction, 5);
    obj_set_l(o, obj::motion_table, 0);
    for (void (*move)() : {obj_move_dir_xz, obj_move_dir_x, obj_move_dir_xy, obj_move_dir_yz}) {
        obj_set_l(o, obj::x, 0x00100000u);
        obj_set_l(o, obj::y, 0x00200000u);
        obj_set_l(o, obj::z, 0x00300000u);
        obj_set_w(o, obj::vx, 11);
        obj_set_w(o, obj::vy, 22);
        obj_set_w(o, obj::vz, 33);
        obj_set_w(o, obj::ax, 10);
        obj_set_w(o, obj::ay, 7);
        obj_set_w(o, obj::az, 5);
        move();
        EXPECT_EQ(obj_l(o, obj::x), 0x00100000u);
        EXPECT_EQ(obj_l(o, obj::y), 0x00200000u);
        EXPECT_EQ(obj_l(o, obj::z), 0x00300000u);
        EXPECT_EQ(obj_ws(o, obj::vx), 11);
        EXPECT_EQ(obj_ws(o, obj::vy), 22);
        EXPECT_EQ(obj_ws(o, obj::vz), 33);
    }
}

TEST_F(ObjectMotion, DirectionBetweenPoints) {
    struct Case {
        int dx, dz;
        int32_t direction;
    } cases[] = {
        {0, 0, 0},
        {100, 0, 8},
        {-100, 0, 24},
        {0, -100, 16},
        {0, 100, 0},
        {80, 40, 6},
        {80, 20, 7},
        {80, 10, 8},
        {80, 80, 4},
        {-80, -40, 22},
        {40, -80, 14},
        {-40, 80, 30},
        {80, 79, 4},
        {100, -100, 12},
        // a long side of 1024: the byte-wise thresholds wrap (2l = 256 adds 0)
        {1024, 400, 4},
    };
    for (const Case& c : cases) {
        const int source_x = 300, source_z = -50;
        M68kRegs.D1 = source_x + c.dx;
        M68kRegs.D2 = source_z + c.dz;
        M68kRegs.D3 = source_x;
        M68kRegs.D4 = source_z;
        direction_between();
        EXPECT_EQ(M68kRegs.D0, c.direction) << c.dx << "," << c.dz;
        EXPECT_EQ(m68k_low_w(M68kRegs.D3), source_x + 128);
        EXPECT_EQ(m68k_sext_w(static_cast<uint32_t>(M68kRegs.D4)), source_z + 128);
    }
}

TEST_F(ObjectMotion, DirectionToAnObjectAndToAPoint) {
    const uint32_t me = the_object(), target = a5_address(0xCD80);
    obj_set_w(me, obj::x_pixel, 500);
    obj_set_w(me, obj::z_pixel, 500);
    obj_set_w(target, obj::x_pixel, 400);
    obj_set_w(target, obj::z_pixel, 500);
    M68kRegs.A0 = me;
    M68kRegs.A1 = target;
    obj_direction_to_target();
    EXPECT_EQ(M68kRegs.D0, 24);
    M68kRegs.D1 = 500;
    M68kRegs.D2 = 300;
    obj_direction_to_point();
    EXPECT_EQ(M68kRegs.D0, 16);
}

// Animation fixtures: descriptors and records in a free part of the image.
constexpr uint32_t kDescriptors = 0x1E000;
constexpr uint32_t kRecords = 0x1E100;

uint32_t descriptor(int i, uint8_t visibility_class, uint16_t hitbox) {
    const uint32_t d = image_address(kDescriptors + 16 * static_cast<uint32_t>(i));
    m68k_write_b(d, visibility_class);
    m68k_write_w(d + 4, hitbox);
    return d;
}

// Writes a record at `at` and returns the address past it.
uint32_t record(uint32_t at, uint32_t frame, uint8_t ticks, uint8_t control, uint16_t signal) {
    m68k_write_l(at, frame);
    m68k_write_b(at + 4, ticks);
    m68k_write_b(at + 5, control);
    m68k_write_w(at + 6, signal);
    return at + 8;
}

int g_calls = 0;
uint32_t g_redirect = 0;
uint32_t g_called_with = 0;
void redirect_routine() {
    ++g_calls;
    g_called_with = M68kRegs.A0;
    M68kRegs.A4 = g_redirect;
}

// The call table's entry `id` holds the test's routine while it lives.
struct CallInstalled {
    uint32_t id;
    M68kRoutine kept;
    CallInstalled(uint32_t i, M68kRoutine r) : id(i), kept(anim_call_table()[i]) { anim_call_table()[i] = r; }
    ~CallInstalled() { anim_call_table()[id] = kept; }
};

TEST_F(ObjectMotion, AnimationShowsEachFrameForItsTicksAndEnds) {
    const uint32_t o = the_object();
    const uint32_t d1 = descriptor(1, 3, 0x40), d2 = descriptor(2, 6, 0x48);
    const uint32_t table = image_address(kRecords);
    uint32_t at = record(table, d1, 3, 0x00, 0x1111);
    record(at, d2, 2, 0xFE, 0x2222);
    M68kRegs.A0 = o;
    M68kRegs.A4 = table;
    M68kRegs.D0 = 0;
    obj_anim_set();
    EXPECT_EQ(obj_l(o, obj::frame), d1);
    EXPECT_EQ(M68kRegs.A4, d1);
    EXPECT_EQ(obj_b(o, obj::frame_attr), 3);
    EXPECT_EQ(obj_w(o, obj::hitbox), 0x40);
    EXPECT_EQ(obj_w(o, obj::anim_signal), 0x1111);
    // The first frame for 1 + 3 steps (the set and three steps), the second
    // for its 2 ticks, then the end code with carry.
    struct Step {
        uint32_t frame;
        bool carry;
    };
    const Step steps[] = {{d1, false}, {d1, false}, {d1, false},
                          {d2, false}, {d2, false}, {d2, true}};
    for (const Step& s : steps) {
        obj_anim_step();
        EXPECT_EQ(obj_l(o, obj::frame), s.frame);
        EXPECT_EQ(m68k_cs(), s.carry);
    }
    EXPECT_EQ(obj_b(o, obj::frame_attr), 6);
    EXPECT_EQ(obj_w(o, obj::anim_signal), 0x2222);
    // After the end: the count wraps (carry), 254 steps without, then the end
    // code again; the frame stays.
    obj_anim_step();
    EXPECT_TRUE(m68k_cs());
    for (int i = 0; i < 254; ++i) {
        obj_anim_step();
        ASSERT_FALSE(m68k_cs()) << i;
    }
    obj_anim_step();
    EXPECT_TRUE(m68k_cs());
    EXPECT_EQ(obj_l(o, obj::frame), d2);
}

TEST_F(ObjectMotion, ZeroTicksShowAFrameFor256Steps) {
    const uint32_t o = the_object();
    const uint32_t d1 = descriptor(1, 1, 0), d2 = descriptor(2, 2, 0);
    const uint32_t table = image_address(kRecords);
    uint32_t at = record(table, d1, 0, 0x00, 0);
    record(at, d2, 5, 0x00, 0);
    M68kRegs.A0 = o;
    M68kRegs.A4 = table;
    M68kRegs.D0 = 0;
    obj_anim_set();
    obj_anim_step();  // loads the first record
    int shown = 1;
    obj_anim_step();
    EXPECT_TRUE(m68k_cs()) << "the count wraps from 0 to 255";
    while (obj_l(o, obj::frame) == d1) {
        ++shown;
        obj_anim_step();
        ASSERT_LE(shown, 300);
    }
    EXPECT_EQ(shown, 256);
}

TEST_F(ObjectMotion, ControlCodesCallAndJump) {
    const uint32_t o = the_object();
    const uint32_t d1 = descriptor(1, 1, 0), d2 = descriptor(2, 2, 0), d3 = descriptor(3, 3, 0);
    const uint32_t table = image_address(kRecords);
    // 0: d1, then a call whose routine redirects to the loop record; the loop
    // record jumps back to the table's start (sequence 1 is the call record).
    const CallInstalled installed(kAnimCallChainSpawn, redirect_routine);
    uint32_t at = record(table, d1, 1, 0xFD, 0);
    m68k_write_l(at, kAnimCallChainSpawn);
    at += 4;
    const uint32_t after_call = at;
    at = record(at, d2, 1, 0x00, 0);
    const uint32_t loop = at;
    at = record(at, d3, 1, 0x02, 0);
    m68k_write_l(at, table);
    g_calls = 0;
    g_redirect = loop;
    M68kRegs.A0 = o;
    M68kRegs.A4 = table;
    M68kRegs.D0 = 0;
    obj_anim_set();
    obj_anim_step();
    EXPECT_EQ(obj_l(o, obj::frame), d1);
    obj_anim_step();  // the call: redirected past d2 to the loop record
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_called_with, o);
    EXPECT_EQ(obj_l(o, obj::frame), d3);
    obj_anim_step();  // the jump back to the start
    EXPECT_EQ(obj_l(o, obj::frame), d1);
    // Without a redirect the call goes on with the record after its address.
    g_redirect = after_call;
    obj_anim_step();
    EXPECT_EQ(obj_l(o, obj::frame), d2);
    EXPECT_EQ(M68kRegs.A0, o);
    // A negative sequence number counts back from the table.
    M68kRegs.A4 = loop;
    M68kRegs.D0 = 0x1FF;  // low byte -1
    obj_anim_set();
    EXPECT_EQ(obj_l(o, obj::anim_pos), loop - 8);
    EXPECT_EQ(obj_l(o, obj::frame), d2);
}

// A call record names its routine by id: an id the table does not hold (past
// its end, or an address as a damaged table would give) calls nothing, and the
// sequence goes on with the record after the id; no entry of the table runs.
TEST_F(ObjectMotion, ACallIdOffTheTableCallsNothing) {
    const uint32_t o = the_object();
    const uint32_t d1 = descriptor(1, 1, 0), d2 = descriptor(2, 2, 0);
    const uint32_t table = image_address(kRecords);
    std::vector<CallInstalled> all;
    all.reserve(kAnimCalls);
    for (uint32_t id = 0; id < kAnimCalls; ++id) all.emplace_back(id, redirect_routine);
    for (const uint32_t bad : {static_cast<uint32_t>(kAnimCalls), 0x00400000u, m68k_routine_address(redirect_routine)}) {
        SCOPED_TRACE(bad);
        uint32_t at = record(table, d1, 1, 0xFD, 0);
        m68k_write_l(at, bad);
        record(at + 4, d2, 1, 0x00, 0);
        g_calls = 0;
        g_redirect = table;  // a call would run d1 again
        M68kRegs.A0 = o;
        M68kRegs.A4 = table;
        M68kRegs.D0 = 0;
        obj_anim_set();
        obj_anim_step();
        obj_anim_step();
        EXPECT_EQ(g_calls, 0);
        EXPECT_EQ(obj_l(o, obj::frame), d2);
        EXPECT_EQ(M68kRegs.A0, o);
    }
}

TEST_F(ObjectMotion, AnEmptyFrameDescriptorIsNotRead) {
    const uint32_t o = the_object();
    const uint32_t table = image_address(kRecords);
    record(table, 0, 4, 0, 9);
    obj_set_b(o, obj::frame_attr, 5);
    obj_set_w(o, obj::hitbox, 5);
    M68kRegs.A0 = o;
    M68kRegs.A4 = table;
    M68kRegs.D0 = 0;
    obj_anim_set();
    obj_anim_step();
    EXPECT_EQ(obj_l(o, obj::frame), 0u);
    EXPECT_EQ(obj_b(o, obj::frame_attr), 0);
    EXPECT_EQ(obj_w(o, obj::hitbox), 0);
    EXPECT_EQ(obj_b(o, obj::anim_timer), 4);
}

}  // namespace
}  // namespace tallowmere
