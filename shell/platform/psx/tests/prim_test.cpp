// Primitive initialisers and flag setters: each writes only its code and the
// fields it lists, and leaves the caller's other bytes as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "shell/platform/psx/prim.h"

namespace {

// One initialiser and its whole effect: a byte that is not listed in `changed` must come out as it
// went in. The void pointer lets records of different types share one table.
struct InitCase {
    const char* name;
    size_t size;
    std::function<void(void*)> init;
    std::map<size_t, uint8_t> changed;  // byte offset -> value after the call
};

// All eight bytes differ, so a swapped field or byte order shows up; x is stored low byte first,
// as 2 then 1.
const PsxRect kRect{0x0102, 0x0304, 0x0506, 0x0708};

// A draw environment image: clip rectangle, texture-page word 0x1234, background 10, 20, 30.
alignas(4) uint8_t g_env[112];

TEST(PsxPrim, InitialisersWriteOnlyTheirFields) {
    // A running pattern, so that a field read from a wrong offset gives a value that matches no
    // expected one nearby.
    for (size_t i = 0; i < sizeof g_env; ++i) g_env[i] = static_cast<uint8_t>(0xC0 + i);
    std::memcpy(g_env, &kRect, 8);
    g_env[20] = 0x34, g_env[21] = 0x12, g_env[25] = 10, g_env[26] = 20, g_env[27] = 30;

    const std::map<size_t, uint8_t> rect_at_8 = {{8, 2}, {9, 1}, {10, 4}, {11, 3}, {12, 6}, {13, 5}, {14, 8}, {15, 7}};
    // Takes the first map by value, so the shared rectangle entries stay unchanged. insert keeps
    // an existing key, so `more` can add offsets but not override them.
    auto with = [](std::map<size_t, uint8_t> m, std::map<size_t, uint8_t> more) {
        m.insert(more.begin(), more.end());
        return m;
    };
    // Values are listed byte by byte, low byte first: the move's x of -2 is 0xFFFE, hence 0xFE at
    // 16 and 0xFF at 17. For tpage and draw_mode only the last argument reaches the record; the
    // two before it leave no trace.
    const std::vector<InitCase> cases = {
        {"poly_f4", 24, [](void* p) { psx_prim_init_poly_f4(static_cast<PsxPolyF4*>(p)); }, {{7, 0x28}}},
        {"poly_ft4", 40, [](void* p) { psx_prim_init_poly_ft4(static_cast<PsxPolyFT4*>(p)); },
         {{7, 0x2C}, {30, 16}, {31, 0}, {38, 16}, {39, 0}}},
        {"tile", 16, [](void* p) { psx_prim_init_tile(static_cast<PsxTile*>(p)); }, {{7, 0x60}}},
        {"sprite", 20, [](void* p) { psx_prim_init_sprite(static_cast<PsxSprite*>(p)); }, {{7, 0x64}}},
        {"sprite8", 16, [](void* p) { psx_prim_init_sprite8(static_cast<PsxSprite8*>(p)); }, {{7, 0x74}}},
        {"sprite16", 16, [](void* p) { psx_prim_init_sprite16(static_cast<PsxSprite16*>(p)); }, {{7, 0x7C}}},
        {"draw_area", 16, [](void* p) { psx_prim_init_draw_area(static_cast<PsxDrawAreaPrim*>(p), &kRect); },
         with(rect_at_8, {{7, 0x80}})},
        {"move_image", 20,
         [](void* p) { psx_prim_init_move_image(static_cast<PsxMoveImagePrim*>(p), &kRect, -2, 0x1234); },
         with(rect_at_8, {{7, 0x83}, {16, 0xFE}, {17, 0xFF}, {18, 0x34}, {19, 0x12}})},
        {"tpage", 12, [](void* p) { psx_prim_init_tpage(static_cast<PsxTPagePrim*>(p), 3, 3, 0x018C); },
         {{7, 0x84}, {8, 0x8C}, {9, 0x01}}},
        {"draw_mode", 12, [](void* p) { psx_prim_init_draw_mode(static_cast<PsxTPagePrim*>(p), 1, 2, 0x40); },
         {{7, 0x88}, {8, 0x40}, {9, 0x00}}},
        {"env", 20,
         [](void* p) {
             psx_prim_init_env(static_cast<PsxEnvPrim*>(p), reinterpret_cast<const PsxDrawEnv*>(g_env));
         },
         {{4, 10}, {5, 20}, {6, 30}, {7, 0x90}, {8, 0x34}, {9, 0x12}, {10, 2}, {11, 1}, {12, 4}, {13, 3},
          {14, 6}, {15, 5}, {16, 8}, {17, 7}}},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The largest record is 40 bytes, so at least 8 bytes behind every record also have to
        // keep their pattern, which catches a write past the end.
        uint8_t before[48], after[48];
        for (size_t i = 0; i < sizeof before; ++i) before[i] = static_cast<uint8_t>(0xA0 ^ i);
        std::memcpy(after, before, sizeof after);
        c.init(after);
        for (size_t i = 0; i < sizeof after; ++i) {
            const auto it = c.changed.find(i);
            const uint8_t want = it != c.changed.end() ? it->second : before[i];
            EXPECT_EQ(after[i], want) << "byte " << i;
        }
        // Checks the table itself: an expected change must lie inside the record.
        for (const auto& [at, value] : c.changed) EXPECT_LT(at, c.size);
    }
}

// The steps build on each other on one sprite, starting at code 0x64. Semi-transparency is bit 1
// and shade-tex bit 0, so the code goes 0x66, 0x67, and back through 0x65 to 0x64. The repeated
// steps prove that a bit is set or cleared and not flipped; -5 and 2 prove that a non-zero value
// counts as on, since the low bit of 2 is 0.
TEST(PsxPrim, FlagSettersToggleOneBitEach) {
    PsxSprite s{};
    psx_prim_init_sprite(&s);
    const struct {
        void (*set)(void*, int32_t);
        int32_t on;
        uint8_t code;
    } steps[] = {
        {psx_prim_set_semi_trans, 1, 0x66}, {psx_prim_set_shade_tex, 1, 0x67}, {psx_prim_set_semi_trans, 1, 0x67},
        {psx_prim_set_semi_trans, 0, 0x65}, {psx_prim_set_shade_tex, 0, 0x64}, {psx_prim_set_shade_tex, 0, 0x64},
        {psx_prim_set_shade_tex, -5, 0x65}, {psx_prim_set_semi_trans, 2, 0x67},
    };
    for (const auto& step : steps) {
        step.set(&s, step.on);
        EXPECT_EQ(s.code, step.code);
    }
}

}  // namespace
