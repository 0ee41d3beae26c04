// The collision map: every shape's pixels against the shape table, the probe
// point on the plane (position, probe offset, scroll, the plane's 64 and its
// 1024-pixel wrap), the two banks, and the low probe's open shapes.
#include <gtest/gtest.h>

#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/tests/objects/motion_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::MotionTest;

using Mira2MapCollision = MotionTest;

// The 32 shapes, bytes 0-7 each, as the game's table holds them.
constexpr uint8_t kShapes[32][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x0F, 0x0F, 0x0F, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x0F, 0x0F, 0x0F},
    {0xF0, 0xF0, 0xF0, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xF0, 0xF0, 0xF0},
    {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0},
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00},
    {0xF0, 0xF0, 0xF0, 0xF0, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0xF0, 0xF0, 0xF0, 0xF0},
    {0x0F, 0x0F, 0x0F, 0x0F, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x0F, 0x0F, 0x0F, 0x0F},
    {0x3F, 0x3F, 0x3F, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 0x3F, 0x3F, 0x3F},
    {0xFC, 0xFC, 0xFC, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFC, 0xFC, 0xFC, 0xFC},
    {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}, {0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC},
    {0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03}, {0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0},
    {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0},
    {0xF0, 0xF0, 0xF0, 0xF0, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0xF0, 0xF0, 0xF0, 0xF0},
    {0x0F, 0x0F, 0x0F, 0x0F, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x0F, 0x0F, 0x0F, 0x0F},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F},
};

// The shape's bit for pixel (cx, cy) of its cell: bit 7 - cy / 2 of byte 7 - cx / 2.
uint8_t shape_bit(int shape, int cx, int cy) {
    return static_cast<uint8_t>(kShapes[shape][7 - cx / 2] & (1 << (7 - cy / 2)));
}

// A prober whose probe point lands on plane point (px, py) with the main
// plane at scroll (sx, sy): x = px - 64 - sx - probe_dx.
GameObject prober(int px, int py, int sx, int sy, int16_t probe_dx = -16, int16_t probe_dy = 6) {
    game_state.world.plane_a.x = fixed(sx) | 0x7000;
    game_state.world.plane_a.y = fixed(sy) | 0x7000;
    GameObject o{};
    o.head.state = kObjActive;
    o.probe_dx = probe_dx, o.probe_dy = probe_dy;
    o.head.x = fixed(px - 64 - sx - probe_dx) | 0xFFFF;
    o.head.y = fixed(py - sy - probe_dy) | 0xFFFF;
    return o;
}

TEST_F(Mira2MapCollision, EveryPixelOfEveryShapeIsSolidAsTheTableSays) {
    constexpr int kCellX = 160, kCellY = 96;
    for (int shape = 0; shape < 32; ++shape) {
        for (int bank = 0; bank < 2; ++bank) {
            collision_put(kCellX, kCellY, bank, shape);
            for (int cy = 0; cy < 16; ++cy)
                for (int cx = 0; cx < 16; ++cx) {
                    const GameObject o = prober(kCellX + cx, kCellY + cy, 300, 40);
                    ASSERT_EQ(static_cast<uint8_t>(map_solid_at(o)), shape_bit(shape, cx, cy))
                        << "shape " << shape << " bank " << bank << " pixel " << cx << ", " << cy;
                }
        }
    }
}

TEST_F(Mira2MapCollision, ShapeTwentySixIsSolidInTheUpperRightQuarterOnly) {
    collision_put(160, 96, 0, 26);
    struct Case {
        int cx, cy;
        bool solid;
    };
    const Case cases[] = {{8, 0, true},   {15, 0, true},  {8, 7, true},  {15, 7, true}, {7, 0, false},
                          {0, 0, false},  {8, 8, false},  {15, 15, false}, {0, 15, false}};
    for (const Case& c : cases) {
        const GameObject o = prober(160 + c.cx, 96 + c.cy, 0, 0);
        EXPECT_EQ(map_solid_at(o) != 0, c.solid) << c.cx << ", " << c.cy;
    }
}

TEST_F(Mira2MapCollision, TheProbePointIsThePositionPlusProbePlusScrollOnThePlane) {
    // x 100 - 16 + scroll 300 + 64 = 448, y 50 + 6 + 40 = 96.
    collision_put(448, 96, 0, 1);
    game_state.world.plane_a.x = fixed(300);
    game_state.world.plane_a.y = fixed(40);
    GameObject o{};
    o.head.x = fixed(100), o.head.y = fixed(50);
    o.probe_dx = -16, o.probe_dy = 6;
    uint8_t out = 0x55;
    EXPECT_EQ(map_block_at(o, out), kGameTrue);
    EXPECT_EQ(out, 0);
    // One pixel left of the cell, one above it: open.
    o.head.x = fixed(99);
    EXPECT_EQ(map_block_at(o, out), 0);
    o.head.x = fixed(100), o.head.y = fixed(49);
    EXPECT_EQ(map_solid_at(o), 0);
    // The plane wraps every 1024 pixels on both axes, and a player's record
    // probes the same way.
    const GameObject wrapped = prober(448 + 1024, 96 - 1024, 500, 20);
    EXPECT_NE(map_solid_at(wrapped), 0);
    PlayerState p{};
    p.head.x = fixed(100), p.head.y = fixed(50);
    p.probe_dx = -16, p.probe_dy = 6;
    game_state.world.plane_a.x = fixed(300), game_state.world.plane_a.y = fixed(40);
    EXPECT_EQ(map_block_at(p, out), kGameTrue);
}

// A pixel of the shape that is solid, (-1, -1) for shape 0.
std::pair<int, int> solid_pixel(int shape) {
    for (int cy = 0; cy < 16; ++cy)
        for (int cx = 0; cx < 16; ++cx)
            if (shape_bit(shape, cx, cy)) return {cx, cy};
    return {-1, -1};
}
std::pair<int, int> open_pixel(int shape) {
    for (int cy = 0; cy < 16; ++cy)
        for (int cx = 0; cx < 16; ++cx)
            if (!shape_bit(shape, cx, cy)) return {cx, cy};
    return {-1, -1};
}

TEST_F(Mira2MapCollision, TheBanksTellWallsFromGroundAndTheLowProbeIgnoresTheLastSevenShapes) {
    for (int shape = 1; shape < 32; ++shape)
        for (int bank = 0; bank < 2; ++bank) {
            collision_put(160, 96, bank, shape);
            const auto [cx, cy] = solid_pixel(shape);
            const GameObject o = prober(160 + cx, 96 + cy, 32, 16);
            uint8_t out = 0x55;
            const uint8_t r = map_block_at(o, out);
            EXPECT_EQ(r, bank == 0 ? kGameTrue : 0) << "shape " << shape << " bank " << bank;
            EXPECT_EQ(out, bank == 1 ? kGameTrue : 0) << "shape " << shape << " bank " << bank;
            out = 0x55;
            const uint8_t low = map_block_at_low(o, out);
            const bool counted = shape < 25;
            EXPECT_EQ(low, counted && bank == 0 ? kGameTrue : 0) << "low, shape " << shape << " bank " << bank;
            EXPECT_EQ(out, counted && bank == 1 ? kGameTrue : 0) << "low, shape " << shape << " bank " << bank;
            // An open pixel of the same cell is open in both probes.
            const auto [ox, oy] = open_pixel(shape);
            if (ox < 0) continue;
            const GameObject open = prober(160 + ox, 96 + oy, 32, 16);
            out = 0x55;
            EXPECT_EQ(map_block_at(open, out), 0);
            EXPECT_EQ(out, 0);
        }
}

}  // namespace
