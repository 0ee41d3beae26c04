// List F's effect sprites: when each is drawn and freed, the sparks'
// direction, speed and table choices, the jittering spark's cube, the thrown
// spark's throws, the puff's depth limits and stages, the dart's flight and
// the falling sprite's table by stage.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/tests/effects/effects_fixture.h"

namespace tallowmere {
namespace {

using ListFSprites = EffectsTest;

// A fresh list-F slot written as the makers do: active, the type word, the
// position and the type's fields.
uint32_t made(uint16_t type, int x = 150, int height = 60, int depth = 30) {
    obj_alloc_f();
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(height));
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(depth));
    return o;
}

TEST_F(ListFSprites, EachSpriteIsDrawnAndFreedOnItsFrames) {
    // Per run frame after the set-up: 1 drawn, 0 not; the frame it is freed
    // on (0: still there after the frames listed).
    struct Case {
        uint16_t type;
        uint16_t word96;
        std::vector<int> drawn;
        int freed_on;
    } cases[] = {
        {36, 0, {1, 1, 1, 1, 1, 1, 1, 1}, 9},    // eight drawn frames, freed on the ninth
        {192, 0, {0, 1, 0, 1, 0, 1}, 7},         // six frames, the odd counts hidden
        {148, 0, {1, 1, 1, 1, 1, 1}, 7},         // six frames, routine 4 after the sixth
        {112, 3, {0, 0, 0, 1, 1, 1, 1, 1}, 0},   // a delay of 3, then for ever
        {116, 0, {1, 1, 1, 1, 1, 1, 1, 1}, 0},   // ends only when its maker says
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        pools_init();
        const uint32_t o = made(c.type);
        obj_set_w(o, 96, c.word96);
        a5_ww(kModeFrames, 1);
        frame_f();  // the set-up
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        std::vector<int> drawn_frames;
        int freed_on = 0;
        for (int f = 1; f <= static_cast<int>(c.drawn.size()) + 1 && freed_on == 0; ++f) {
            frame_f();
            if (obj_b(o, obj::active) == 0) {
                freed_on = f;
                break;
            }
            if (f <= static_cast<int>(c.drawn.size())) drawn_frames.push_back(drawn(3));
        }
        EXPECT_EQ(drawn_frames, c.drawn);
        EXPECT_EQ(freed_on, c.freed_on);
        EXPECT_EQ(free_f(), c.freed_on != 0 ? 50 : 49);
    }
}

TEST_F(ListFSprites, TheRoutinesTheirMakersSetEndThem) {
    // Routine 4: the delayed animation drawn without animation, the falling
    // flash doing nothing; routine 6 frees every one.
    struct Case {
        uint16_t type;
        uint8_t routine;
        int drawn;
        bool freed;
    } cases[] = {{112, 4, 1, false}, {36, 4, 0, false}, {116, 4, 0, true}, {112, 6, 0, true},
                 {36, 6, 0, true},   {116, 6, 0, true}, {192, 6, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " routine " << int{c.routine});
        pools_init();
        const uint32_t o = made(c.type);
        frame_f();
        obj_set_b(o, obj::routine, c.routine);
        const uint32_t frame = obj_l(o, obj::frame);
        frame_f();
        EXPECT_EQ(obj_b(o, obj::active) == 0, c.freed);
        if (!c.freed) {
            EXPECT_EQ(drawn(3), c.drawn);
            EXPECT_EQ(obj_l(o, obj::frame), frame);
        }
    }
}

TEST_F(ListFSprites, TheStepperDropsEightPixelsEverySecondFrameAfterTheFirstFour) {
    const uint32_t o = made(116, 150, 100);
    frame_f();
    std::vector<int> heights;
    for (int f = 0; f < 8; ++f) frame_f(), heights.push_back(y_of(o));
    EXPECT_EQ(heights, (std::vector<int>{100, 100, 100, 92, 92, 84, 84, 76}));
}

TEST_F(ListFSprites, TheSparksTakeDirectionSpeedAndTableFromTheirParameter) {
    struct Case {
        uint8_t parameter;
        uint16_t r16, r18, r1a;
        int direction, motion, table;
    } cases[] = {
        {0x00, 0, 0, 0, 4, 6, 0},     {0x00, 4, 15, 3, 8, 10, 3},   {0x80, 3, 12, 1, 27, 9, 1},
        {0x40, 9, 0, 2, 5, 15, 2},    {0x43, 7, 15, 0, 5, 20, 12},  {0xC2, 12, 6, 7, 28, 16, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parameter " << int{c.parameter});
        pools_init();
        a5_ww(kRandom16, c.r16), a5_ww(kRandom18, c.r18), a5_ww(kRandom1A, c.r1a);
        const uint32_t s = spawn(spawn_f_type20, 150, 60, 30, c.parameter);
        frame_f();
        EXPECT_EQ(obj_b(s, obj::direction), c.direction);
        EXPECT_EQ(obj_l(s, obj::motion_table), m68k_address(kMotionSetA[static_cast<size_t>(c.motion)]));
        const MotionEntry& e = kMotionSetA[static_cast<size_t>(c.motion)][c.direction];
        EXPECT_EQ(obj_ws(s, obj::vx), e.first);
        EXPECT_EQ(obj_ws(s, obj::vy), e.second);
        EXPECT_EQ(obj_ws(s, obj::vz), 0);
        EXPECT_EQ(obj_l(s, obj::frame), frame_of_sequence(effect_anim_table(kAnimSparkF0 + c.table), 0));
        int frames = 1;
        while (obj_b(s, obj::active) != 0 && frames < 100) frame_f(), ++frames;
        EXPECT_EQ(free_f(), 50);
    }
}

TEST_F(ListFSprites, AJitteringSparkStaysInTheCubeOfItsMaskAroundItsLoweredBase) {
    // Mask 31: the base lowered by 16 in each axis, the spark anywhere in the
    // 32 pixels from there.
    struct Case {
        uint16_t r18, r1a, r1c;
        int dx, dy, dz;
    } cases[] = {{0, 0, 0, -16, -16, -16}, {31, 31, 31, 15, 15, 15}, {0x1234, 0x8001, 0xFFE0, 4, -15, -16}};
    for (const Case& c : cases) {
        pools_init();
        const uint32_t s = spawn(spawn_f_type24, 150, 60, 30, 31, 1);
        ASSERT_NE(s, 0u);
        EXPECT_EQ(obj_w(s, 96), 150);
        frame_f();
        EXPECT_EQ(obj_w(s, 96), 134);
        EXPECT_EQ(obj_w(s, 98), 44);
        EXPECT_EQ(obj_w(s, 100), 14);
        a5_ww(kRandom18, c.r18), a5_ww(kRandom1A, c.r1a), a5_ww(kRandom1C, c.r1c);
        frame_f();
        EXPECT_EQ(x_of(s), 150 + c.dx);
        EXPECT_EQ(y_of(s), 60 + c.dy);
        EXPECT_EQ(z_of(s), 30 + c.dz);
        EXPECT_EQ(drawn(3), 1);
    }
}

TEST_F(ListFSprites, TheThrownSparkThrowsHighOrLow) {
    struct Case {
        uint16_t throw_word;
        uint16_t r16, r18;
        int vx, vy;
    } cases[] = {
        {0, 0, 0, 1280, 2560},   {0, 30, 14, -128, 3584}, {0, 14, 6, 0, 2880},
        {1, 0, 0, 256, 128},     {1, 30, 14, -32, 16},    {7, 16, 8, -256, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "throw " << c.throw_word << " i " << c.r16 << " j " << c.r18);
        pools_init();
        a5_ww(kRandom16, c.r16), a5_ww(kRandom18, c.r18);
        const uint32_t o = made(120);
        obj_set_w(o, 72, c.throw_word);
        frame_f();
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::vy), c.vy);
        EXPECT_EQ(obj_ws(o, obj::ay), -128);
        EXPECT_EQ(a5_rw(kRandom18), static_cast<uint16_t>(c.r18 + (c.throw_word == 0 ? 13107 : 24419)));
        int frames = 1;
        while (obj_b(o, obj::active) != 0 && frames < 200) frame_f(), ++frames;
        EXPECT_LT(frames, 200);  // freed once it falls below the floor
    }
}

TEST_F(ListFSprites, APuffBelowItsDepthLimitIsFreedAndFadesInStagesAboveIt) {
    // L = camera Y + 56; direction 8 makes no depth motion. On frame counter 1
    // the map is not probed.
    struct Case {
        int camera_y, depth;
        bool freed;
        uint16_t signal;
    } cases[] = {
        {0, 56, true, 0},    {0, 40, true, 0},     {20, 76, true, 0},  {0, 57, false, 1},
        {0, 112, false, 1},  {0, 113, false, 0},   {20, 132, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.camera_y << " depth " << c.depth);
        pools_init();
        a5_ww(kCameraY, static_cast<uint16_t>(c.camera_y));
        const uint32_t o = spawn(spawn_f_type124, 150, 0, c.depth, 8);
        a5_ww(kModeFrames, 1);
        frame_f();
        EXPECT_EQ(obj_l(o, obj::frame), frame_of_sequence(effect_anim_table(kAnimPuffA), 0));
        EXPECT_EQ(obj_ws(o, obj::vx), 0);
        EXPECT_GT(obj_ws(o, obj::ax), 0);
        EXPECT_EQ(obj_ws(o, obj::az), 0);
        a5_ww(kModeFrames, 1);
        frame_f();
        EXPECT_EQ(obj_b(o, obj::active) == 0, c.freed);
        if (!c.freed) {
            EXPECT_EQ(obj_w(o, obj::anim_signal), c.signal);
        }
    }
    // The later stages, each closer to the limit.
    struct Stage {
        int depth;
        uint16_t signals[3];
    } stages[] = {{90, {1, 2, 2}}, {70, {1, 2, 3}}, {100, {1, 1, 1}}};
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.depth);
        pools_init();
        a5_ww(kCameraY, 0);
        const uint32_t o = spawn(spawn_f_type124, 150, 0, s.depth, 8);
        frame_f();
        for (uint16_t signal : s.signals) {
            a5_ww(kModeFrames, 1);
            frame_f();
            EXPECT_EQ(obj_w(o, obj::anim_signal), signal);
        }
    }
}

// Scroll layer 2's map cell attribute under (x, depth).
void map_attribute_at(int x, int depth, uint8_t attribute) {
    const uint32_t page = (depth >> 8) & 3, row = (depth >> 4) & 15, column = (x >> 4) & 63;
    image_ptr(kImageScroll2Map + 0x3000 - page * 0x1000 + 0x3C - row * 4 + column * 64)[3] =
        static_cast<uint8_t>(attribute << 2);
}

TEST_F(ListFSprites, TheMapUnderAPuffOrAFlickerDecides) {
    // A puff probes the map on frames where (counter + D7) AND 3 is 0 (its
    // slot, the first taken, has D7 = 0): an attribute of 4 or more frees
    // it, below that the off-screen check runs.
    struct Puff {
        int x;
        uint8_t attribute;
        uint16_t counter;
        bool freed, leaving;
    } puffs[] = {{150, 4, 4, true, false}, {150, 63, 8, true, false}, {150, 3, 4, false, false},
                 {150, 4, 5, false, false}, {600, 0, 4, false, true},  {600, 0, 5, false, false}};
    for (const Puff& c : puffs) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " attribute " << int{c.attribute} << " counter " << c.counter);
        pools_init();
        map_attribute_at(c.x, 200, c.attribute);
        const uint32_t o = spawn(spawn_f_type124, c.x, 0, 200, 8);
        a5_ww(kModeFrames, 1);
        frame_f();
        a5_ww(kModeFrames, c.counter);
        frame_f();
        EXPECT_EQ(obj_b(o, obj::active) == 0, c.freed);
        if (!c.freed) {
            EXPECT_EQ(obj_b(o, obj::routine), c.leaving ? 6 : 2);
        }
    }
    // A flicker casts its shadow (1) unless the map under it is 4 or more.
    for (uint8_t attribute : {3, 4}) {
        pools_init();
        map_attribute_at(150, 30, attribute);
        const uint32_t o = made(192);
        frame_f();
        frame_f();  // count 5: hidden, the shadow kept from the set-up
        EXPECT_EQ(obj_b(o, obj::shadow), 1);
        frame_f();  // count 4: drawn
        EXPECT_EQ(obj_b(o, obj::shadow), attribute >= 4 ? 0 : 1) << int{attribute};
    }
}

TEST_F(ListFSprites, TheEmberRisesOnDrawListFour) {
    const uint32_t o = made(128, 150, 60);
    a5_ww(kRandom18, 2), a5_ww(kRandom16, 4);  // sequence 12, the third table
    frame_f();
    EXPECT_EQ(obj_ws(o, obj::vy), 128);
    EXPECT_EQ(obj_ws(o, obj::ay), -1);
    EXPECT_EQ(obj_l(o, obj::frame), frame_of_sequence(effect_anim_table(kAnimEmber0 + 2), 12));
    frame_f();
    EXPECT_EQ(drawn(4), 1);
    EXPECT_EQ(drawn(3), 0);
    int frames = 0;
    while (obj_b(o, obj::active) != 0 && frames < 100) frame_f(), ++frames;
    EXPECT_EQ(free_f(), 50);
}

TEST_F(ListFSprites, TheDartFliesFourFramesThenPlaysItsEnd) {
    const uint32_t o = made(204, 150, 60);
    obj_set_b(o, obj::direction, 8);
    frame_f();
    // Motion table 13 toward +X.
    const int step = kMotionSetA[13][8].first;
    int moved = 0;
    for (int f = 1; f <= 5; ++f) {
        const int16_t before = x_of(o);
        frame_f();
        moved += x_of(o) != before ? 1 : 0;
        EXPECT_EQ(obj_b(o, obj::routine), f < 5 ? 2 : 4) << f;
    }
    EXPECT_EQ(moved, 4);
    EXPECT_EQ(x_of(o), 150 + 4 * step / 256);
    EXPECT_EQ(obj_l(o, obj::frame), frame_of_sequence(effect_anim_table(kAnimDartB), 0));
    int frames = 0;
    while (obj_b(o, obj::active) != 0 && frames < 100) frame_f(), ++frames;
    EXPECT_EQ(free_f(), 50);
}

TEST_F(ListFSprites, TheFallingSpriteTakesStageTwosTableAndFallsAPixelAFrame) {
    for (int stage : {2, 3}) {
        SCOPED_TRACE(stage);
        pools_init();
        a5_wb(kStageNumber, static_cast<uint8_t>(stage));
        const uint32_t o = spawn(spawn_f_type208, 150, 100, 30);
        frame_f();
        EXPECT_EQ(obj_l(o, obj::frame),
                  frame_of_sequence(effect_anim_table(stage == 2 ? kAnimFallingA : kAnimFallingB), 0));
        frame_f();
        EXPECT_EQ(y_of(o), 99);
        int frames = 0;
        while (obj_b(o, obj::routine) != 4 && frames < 100) frame_f(), ++frames;
        EXPECT_EQ(obj_b(o, obj::active), 1);
        frame_f();
        EXPECT_EQ(obj_b(o, obj::active), 0);
    }
}

TEST_F(ListFSprites, ParametersPastTheirPointerTablesTakeTheFirst) {
    // The falling flash's index and the delayed animation's offset (a
    // multiple of 4) into their tables of four.
    struct Case {
        uint16_t type;
        uint8_t parameter;
        int table;
    } cases[] = {{36, 3, kAnimFlash36 + 3}, {36, 4, kAnimFlash36}, {36, 200, kAnimFlash36},
                 {112, 12, kAnimDelayed + 3}, {112, 16, kAnimDelayed}, {112, 2, kAnimDelayed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " parameter " << int{c.parameter});
        pools_init();
        const uint32_t o = made(c.type);
        obj_set_b(o, 54, c.parameter);
        frame_f();
        EXPECT_EQ(obj_l(o, obj::frame), frame_of_sequence(effect_anim_table(c.table), 0));
    }
}

}  // namespace
}  // namespace tallowmere
