// Display lists: vertices taken from the list, the overflow refusal, counters
// and the command log; drawing into the frame image and sampling it in the
// same frame.
#include <gtest/gtest.h>

#include "console/graphics/tests/ge_test_util.h"

namespace {

using namespace getest;

// Fills display lists in a 256-byte buffer, or draws without starting a list itself, and checks
// what comes back: return codes, pixels, counters and log lines. Each test calls fresh() before
// its first gu call, so pixels and counters can be compared with fixed values. The list tests go
// through Start, commands, Finish and Sync in that order and read pixels after the Sync. The other
// tests read pixels straight after a draw and so rely on its having run by then.
constexpr size_t kListSize = 256;
// The 64 bytes past kListSize are never offered to gu::Start; they show up a write beyond the end
// of the list.
alignas(16) uint8_t g_list[kListSize + 64];

// Means something only after the whole of g_list has been set to 0xA5, as the overflow test does
// before each list.
bool guard_intact() {
    for (size_t i = kListSize; i < sizeof g_list; ++i)
        if (g_list[i] != 0xA5) return false;
    return true;
}

TEST(GeList, VerticesFromTheListAreDrawn) {
    fresh();
    gu::Start(gu::kDirect, g_list, kListSize);
    auto* v = static_cast<gu::VertexColor16*>(gu::GetMemory(2 * sizeof(gu::VertexColor16)));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(v) % 16, 0u);
    v[0] = {0xFF0000FF, 5, 5, 0, 0};
    v[1] = {0xFF0000FF, 7, 7, 0, 0};
    gu::DrawArray(gu::kSprites, gu::kVertexColor16, 2, nullptr, v);
    const int used = gu::Finish();
    EXPECT_GT(used, 24);
    EXPECT_LE(used, int(kListSize));
    EXPECT_EQ(gu::Sync(gu::kSyncFinish, gu::kSyncWait), 0);
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(pixel(6, 6), kRed);
}

TEST(GeList, WithoutPixelsDrawsAndClearsAreCountedAndWriteNothing) {
    fresh();
    static gu::VertexColor16 v[2] = {{0xFF0000FF, 5, 5, 0, 0}, {0xFF0000FF, 7, 7, 0, 0}};
    {
        // Drawing is suppressed for the lifetime of this object, so the draw that must show has to
        // sit outside the braces.
        const console::test::NoPixels no_pixels;
        // White, so that a clear which did go through would show at (100, 100), well outside the
        // sprite.
        gu::ClearColor(0xFFFFFFFF);
        gu::Clear(gu::kColorBufferBit);
        gu::DrawArray(gu::kSprites, gu::kVertexColor16, 2, nullptr, v);
        const auto n = console::test::ge_counters();
        EXPECT_EQ(n.draws, 1u);
        EXPECT_EQ(n.clears, 1u);
        EXPECT_EQ(n.primitives, 0u);
        EXPECT_EQ(pixel(6, 6), 0u);
        EXPECT_EQ(pixel(100, 100), 0u);
    }
    // Out of the scope the engine draws again.
    gu::DrawArray(gu::kSprites, gu::kVertexColor16, 2, nullptr, v);
    EXPECT_EQ(pixel(6, 6), kRed);
    EXPECT_EQ(console::test::ge_counters().primitives, 1u);
}

TEST(GeList, OverflowIsRefusedWithoutWritingPastTheBuffer) {
    struct Case {
        const char* name;
        void (*fill)();
    };
    const Case cases[] = {
        {"GetMemory too large", [] { EXPECT_EQ(gu::GetMemory(kListSize), nullptr); }},
        {"GetMemory after GetMemory",
         [] {
             // 100 + 140 is 240, less than 256, yet the second call is refused: the list needs
             // room for more than the bytes asked for.
             EXPECT_NE(gu::GetMemory(100), nullptr);
             EXPECT_EQ(gu::GetMemory(140), nullptr);
         }},
        {"many commands",
         [] {
             for (int i = 0; i < 100; ++i) gu::Enable(gu::kBlend);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Has to come before Start, because it overwrites the list as well as the guard bytes.
        std::memset(g_list, 0xA5, sizeof g_list);
        gu::Start(gu::kDirect, g_list, kListSize);
        c.fill();
        // The list is cut where it overflowed: later commands are not executed.
        flat_quad(0, 0, 4, 4, 0xFFFFFFFF);
        // Even 16 bytes are refused once the list has overflowed. The failure lasts until the next
        // Start and is counted once, however many calls are refused.
        EXPECT_EQ(gu::GetMemory(16), nullptr);
        EXPECT_EQ(gu::Finish(), gu::kErrorListOverflow);
        EXPECT_EQ(gu::Sync(gu::kSyncFinish, gu::kSyncWait), gu::kErrorListOverflow);
        EXPECT_EQ(pixel(1, 1), 0);
        EXPECT_TRUE(guard_intact());
        EXPECT_EQ(console::test::ge_counters().overflows, 1u);

        // The next list starts clean.
        gu::Start(gu::kDirect, g_list, kListSize);
        flat_quad(0, 0, 4, 4, 0xFFFFFFFF);
        EXPECT_GT(gu::Finish(), 0);
        EXPECT_EQ(gu::Sync(gu::kSyncFinish, gu::kSyncWait), 0);
        EXPECT_EQ(pixel(1, 1), kWhite);
    }
}

TEST(GeList, CountersAndLogFollowTheCommands) {
    alignas(16) static uint16_t clut[16] = {0, kRed};
    // Only the first texture row exists: 256 texels of 4 bits are 128 bytes, so the draws keep to
    // v 0..1. Byte 0x11 gives texels 0 and 1 entry 1, red; the rest use entry 0.
    alignas(16) static uint8_t texels[128] = {0x11};
    fresh();
    console::test::ge_log(true);
    gu::Enable(gu::kTexture2D);
    gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
    gu::ClutLoad(1, clut);
    gu::TexMode(gu::kPsmT4, 0, 0, 0);
    gu::TexImage(0, 256, 256, 256, texels);
    // Two batched pieces in one draw, then a piece with another colour table.
    static gu::VertexTexColor16 v[8];
    for (int q = 0; q < 2; ++q) {
        const int x = q * 10;
        v[q * 4 + 0] = tv(0, 0, 0xFFFFFFFF, x, 0);
        v[q * 4 + 1] = tv(2, 0, 0xFFFFFFFF, x + 2, 0);
        v[q * 4 + 2] = tv(0, 1, 0xFFFFFFFF, x, 1);
        v[q * 4 + 3] = tv(2, 1, 0xFFFFFFFF, x + 2, 1);
    }
    gu::DrawArrayN(gu::kTriangleStrip, gu::kVertexTexColor16, 4, 2, nullptr, v);
    // Loading the same table again still counts, so clut_loads is 2, while the single TexImage
    // gives one bind.
    gu::ClutLoad(1, clut);
    gu::DrawArray(gu::kTriangleStrip, gu::kVertexTexColor16, 4, nullptr, v);
    const auto n = console::test::ge_counters();
    EXPECT_EQ(n.draws, 2u);
    EXPECT_EQ(n.primitives, 6u);  // two triangles per strip
    EXPECT_EQ(n.clut_loads, 2u);
    EXPECT_EQ(n.texture_binds, 1u);
    EXPECT_EQ(pixel(10, 0), kRed);
    EXPECT_EQ(pixel(11, 0), kRed);
    const auto lines = console::test::ge_log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "draw 4 0x80011e 4x1");
}

TEST(GeList, FrameImageIsSampledInTheSameFrame) {
    fresh();
    // Draw into the 512 x 256 frame image...
    gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(0xD0000), 512);
    // The second quad ends at x = 512; a 480-pixel scissor would cut it off.
    gu::Scissor(0, 0, 512, 256);
    flat_quad(3, 4, 5, 6, 0xFF00FF00);
    flat_quad(500, 250, 512, 256, 0xFFFF0000);
    EXPECT_EQ(pixel(3, 4, 0xD0000), kGreen);
    // ...then compose it onto the screen as a 5551 texture, 1:1 and nearest.
    gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(0), 512);
    gu::Scissor(0, 0, 480, 272);
    gu::Enable(gu::kTexture2D);
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    // DrawBuffer took an offset into video memory, TexImage takes a pointer, hence the added base
    // address.
    gu::TexImage(0, 512, 256, 512, static_cast<uint8_t*>(gu::EdramGetAddr()) + 0xD0000);
    gu::TexFilter(gu::kLinear, gu::kNearest);
    // Pixel (103, 14) reads texel (3, 4), the green quad's first corner; (102, 14) reads (2, 4),
    // just left of it.
    sprite(100, 10, 112, 22, 0, 0, 12, 12);
    EXPECT_EQ(pixel(103, 14), kGreen);
    EXPECT_EQ(pixel(102, 14), 0);
    // The image's far corner lands at the texture's last texels.
    sprite(0, 100, 12, 106, 500, 250, 512, 256);
    EXPECT_EQ(pixel(0, 100), kBlue);
    EXPECT_EQ(pixel(11, 105), kBlue);
}

}  // namespace
