// The font library: refused before its module starts, metrics in 26.6, glyph
// images placed and clipped in the caller's buffer, the alternative character
// for codes the font lacks, the memory callbacks, the failure hooks and the
// glyph log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "console/text/font.h"
#include "console/text/font_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/modules.h"
#include "testing/harness/run_console.h"

namespace {

namespace font = console::font;
using console::test::FontCall;

// Blocks given out by the library's allocator and not yet given back.
std::map<void*, uint32_t> g_blocks;
// Counts allocations and does not fall on a free, so it shows that the callbacks were used even
// after blocks have gone back.
int g_allocations = 0;

void* count_alloc(void*, uint32_t size) {
    void* p = std::malloc(size);
    g_blocks[p] = size;
    ++g_allocations;
    return p;
}
// Erasing finds exactly one entry for a live block; a pointer that was not given out, or one freed
// twice, finds none and fails the test.
void count_free(void*, void* block) {
    EXPECT_EQ(g_blocks.erase(block), 1u) << "freed a block it was not given";
    std::free(block);
}

// The limit of one font lets a second OpenFont run into kFontErrTooManyFonts. The value
// initialisation leaves the file callbacks null, which NewLib insists on.
font::LibParams params() {
    font::LibParams p{};
    p.max_fonts = 1;
    p.alloc = count_alloc;
    p.free = count_free;
    return p;
}

// Loading alone is not enough; the library answers only once the module has been started. A failed
// ASSERT leaves this helper, not the test that called it.
void start_font_module() {
    const int id = console::LoadModule(font::kFontModulePath, 0, nullptr);
    ASSERT_GE(id, 0);
    int status = 0;
    ASSERT_GE(console::StartModule(id, 0, nullptr, &status, nullptr), 0);
}

struct Opened {
    font::LibHandle lib = 0;
    font::FontHandle font = 0;
};

// Goes through the required order: library, style, font. The parameters may be a local, because
// NewLib copies them.
Opened open_system_font() {
    Opened o;
    int32_t err = -1;
    const font::LibParams p = params();
    o.lib = font::NewLib(&p, &err);
    EXPECT_GT(o.lib, 0);
    font::FontStyle style{};
    // Exactly representable in 1/64 point (648), so the size reaches FreeType without loss. The
    // vertical size and both resolutions stay 0 and take their defaults.
    style.h_size = 10.125f;
    const int32_t index = font::FindOptimumFont(o.lib, &style, &err);
    EXPECT_EQ(index, 0);
    o.font = font::OpenFont(o.lib, index, 0, &err);
    EXPECT_GT(o.font, 0);
    EXPECT_EQ(err, font::kFontOk);
    return o;
}

// Runs the body inside the harness's console and expects its entry to return, so a run that ends
// in another way fails here with its message.
void run(const std::function<void()>& body) {
    const console::RunResult r = harness::run_console(body);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(Font, RefusedUntilTheModuleStartsAndMemoryGoesThroughTheCallbacks) {
    run([] {
        const font::LibParams p = params();
        // Starts at 0, the success code, so the check below shows that the refusal really stored
        // an error.
        int32_t err = 0;
        EXPECT_EQ(font::NewLib(&p, &err), 0);
        EXPECT_EQ(err, font::kFontErrModuleNotStarted);
        start_font_module();
        g_allocations = 0;
        const Opened o = open_system_font();
        EXPECT_GT(g_allocations, 0);
        EXPECT_FALSE(g_blocks.empty());
        // A second font is over the library's limit of one.
        EXPECT_EQ(font::OpenFont(o.lib, 0, 0, &err), 0);
        EXPECT_EQ(err, font::kFontErrTooManyFonts);
        // Closing the library closes its font and gives every block back.
        EXPECT_EQ(font::DoneLib(o.lib), font::kFontOk);
        // The face and the FreeType library both have to be released for this to hold; a block
        // kept by either would remain in the map.
        EXPECT_TRUE(g_blocks.empty());
        font::FontInfo info{};
        // The font's handle went with its library, so it is now unknown, and a second DoneLib is
        // refused in the same way.
        EXPECT_EQ(font::GetFontInfo(o.font, &info), font::kFontErrBadHandle);
        EXPECT_EQ(font::DoneLib(o.lib), font::kFontErrBadHandle);
        // File callbacks are not taken.
        font::LibParams with_files = params();
        // Any non-null pointer will do, since NewLib only compares it with null and does not call
        // it.
        with_files.file_open = reinterpret_cast<void*>(&count_alloc);
        EXPECT_EQ(font::NewLib(&with_files, &err), 0);
        EXPECT_EQ(err, font::kFontErrBadArgument);
    });
}

TEST(Font, MetricsAreWholePixelsIn26Dot6) {
    run([] {
        start_font_module();
        const Opened o = open_system_font();
        font::FontInfo info{};
        ASSERT_EQ(font::GetFontInfo(o.font, &info), font::kFontOk);
        EXPECT_GT(info.max_glyph_height_i, 0);
        EXPECT_EQ(info.max_glyph_height_i % 64, 0);
        EXPECT_EQ(info.max_ascender_i % 64, 0);
        EXPECT_GT(info.max_ascender_i, 0);
        EXPECT_LE(info.max_descender_i, 0);
        // Holds because this size is far above the one-pixel minimum that GetFontInfo applies to
        // the height.
        EXPECT_EQ(info.max_glyph_height_i, info.max_ascender_i - info.max_descender_i);
        // An exact comparison is right here: dividing by 64 is a power of two and loses nothing
        // for values this small.
        EXPECT_EQ(info.max_glyph_height_f * 64.0f, static_cast<float>(info.max_glyph_height_i));
        EXPECT_EQ(info.style.h_size, 10.125f);
        // A 10.125-point font at 96 dots per inch is 13.5 pixels to the em.
        EXPECT_GE(info.max_glyph_height_i / 64, 14);
        EXPECT_LE(info.max_glyph_height_i / 64, 20);

        font::CharInfo m{}, i{}, space{};
        ASSERT_EQ(font::GetCharInfo(o.font, 'M', &m), font::kFontOk);
        ASSERT_EQ(font::GetCharInfo(o.font, 'i', &i), font::kFontOk);
        ASSERT_EQ(font::GetCharInfo(o.font, ' ', &space), font::kFontOk);
        EXPECT_GT(m.advance_h_i, i.advance_h_i);
        EXPECT_GT(space.advance_h_i, 0);
        // A space renders to an empty bitmap, which counts as success and still has an advance.
        EXPECT_EQ(space.bitmap_width, 0);
        EXPECT_GT(m.bitmap_width, 0);
        EXPECT_GT(m.bitmap_top, 0);
        // `bitmap_top` is in whole pixels and the ascender in 26.6, hence the factor of 64.
        EXPECT_LE(m.bitmap_top * 64, info.max_ascender_i);
        EXPECT_LE(m.bitmap_height, info.max_glyph_height_i / 64);
        font::DoneLib(o.lib);
    });
}

TEST(Font, GlyphImageLandsAtItsPositionAndIsClipped) {
    run([] {
        start_font_module();
        const Opened o = open_system_font();
        font::CharInfo ci{};
        ASSERT_EQ(font::GetCharInfo(o.font, 'M', &ci), font::kFontOk);
        // A 40 x 30 buffer inside rows of 48 bytes: the 8 bytes past each row
        // and the rows past the buffer must stay untouched.
        constexpr int kW = 40, kH = 30, kLine = 48;
        // The four places are wholly inside, cut at the left and top (3 columns and 5 rows), cut
        // at the right and bottom (from column 36 and row 24), and wholly outside. The last one is
        // still a success that draws nothing.
        const struct {
            int x, y;
        } places[] = {{5, 4}, {-3, -5}, {kW - 4, kH - 6}, {200, 200}};
        for (const auto& at : places) {
            SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
            // Two rows more than the image declares, so that a write below row 29 lands in memory
            // the test can inspect.
            std::vector<uint8_t> buf(kLine * (kH + 2), 0);
            font::GlyphImage img{font::kPixel8, at.x * 64, at.y * 64, kW, kH, kLine, 0, buf.data()};
            ASSERT_EQ(font::GetCharGlyphImage(o.font, 'M', &img), font::kFontOk);
            int ink = 0;
            for (int y = 0; y < kH + 2; ++y)
                for (int x = 0; x < kLine; ++x) {
                    // The buffer starts zeroed, so any other value is ink from this glyph.
                    if (buf[y * kLine + x] == 0) continue;
                    ++ink;
                    EXPECT_TRUE(x < kW && y < kH) << "outside the buffer at " << x << "," << y;
                    EXPECT_TRUE(x >= at.x && x < at.x + ci.bitmap_width && y >= at.y && y < at.y + ci.bitmap_height)
                        << "outside the glyph's box at " << x << "," << y;
                }
            if (at.x == 5) {
                EXPECT_GT(ink, ci.bitmap_width);  // 'M' has two full-height stems
                const uint8_t* foot = &buf[(at.y + ci.bitmap_height - 1) * kLine + at.x];
                // The stem may straddle two pixels, so its coverage is summed: 100 and 155 count
                // as much as 255 and 0.
                EXPECT_GE(foot[0] + foot[1], 255);  // the foot of the left stem: a pixel's worth of ink
            }
            if (at.x == 200) {
                EXPECT_EQ(ink, 0);
            }
        }
        // Only the 8-bit format is rendered.
        std::vector<uint8_t> buf(64 * 64);
        // Everything but the pixel format is valid, so the format alone causes the refusal.
        font::GlyphImage img{0, 0, 0, 64, 64, 64, 0, buf.data()};
        EXPECT_EQ(font::GetCharGlyphImage(o.font, 'M', &img), font::kFontErrBadArgument);
        font::DoneLib(o.lib);
    });
}

TEST(Font, MissingCodesAreTheAlternativeCharacter) {
    run([] {
        start_font_module();
        const Opened o = open_system_font();
        font::CharInfo alt{};
        // Reads the character by its own code first. This proves that the font has it and gives
        // the values the missing codes are compared with later.
        ASSERT_EQ(font::GetCharInfo(o.font, 0x25A1, &alt), font::kFontOk);
        // One unit the font lacks, the first and last surrogate, and the first code beyond 16
        // bits; the last three are refused without asking the face.
        const uint32_t missing[] = {0x4E00, 0xD800, 0xDFFF, 0x10000};
        for (uint32_t code : missing) {
            font::CharInfo ci{};
            EXPECT_EQ(font::GetCharInfo(o.font, code, &ci), font::kFontErrNoCharacter) << std::hex << code;
        }
        ASSERT_EQ(font::SetAltCharacterCode(o.lib, 0x25A1), font::kFontOk);
        for (uint32_t code : missing) {
            font::CharInfo ci{};
            ASSERT_EQ(font::GetCharInfo(o.font, code, &ci), font::kFontOk) << std::hex << code;
            // Equal advance, width and top stand for "the same glyph", since CharInfo carries no
            // glyph index.
            EXPECT_EQ(ci.advance_h_i, alt.advance_h_i);
            EXPECT_EQ(ci.bitmap_width, alt.bitmap_width);
            EXPECT_EQ(ci.bitmap_top, alt.bitmap_top);
        }
        font::DoneLib(o.lib);
    });
}

TEST(Font, FailureHooksAndTheGlyphLog) {
    const FontCall calls[] = {FontCall::NewLib, FontCall::OpenFont, FontCall::GetFontInfo};
    for (FontCall call : calls) {
        SCOPED_TRACE(static_cast<int>(call));
        run([call] {
            start_font_module();
            console::test::font_fail(call, true);
            const font::LibParams p = params();
            int32_t err = 0;
            // With NewLib failing, `lib` is 0 and the following calls are refused for their
            // handle, so one sequence serves all three hooks.
            const font::LibHandle lib = font::NewLib(&p, &err);
            if (call == FontCall::NewLib) {
                EXPECT_EQ(lib, 0);
                EXPECT_NE(err, font::kFontOk);
            }
            font::FontStyle style{};
            style.h_size = 10.125f;
            font::FindOptimumFont(lib, &style, &err);
            const font::FontHandle f = font::OpenFont(lib, 0, 0, &err);
            if (call == FontCall::OpenFont) {
                EXPECT_EQ(f, 0);
            }
            font::FontInfo info{};
            if (call == FontCall::GetFontInfo) {
                // `f` is a valid font in this round, so the refusal can come only from the hook.
                EXPECT_NE(font::GetFontInfo(f, &info), font::kFontOk);
            }
            // Turned off, the same calls go through.
            console::test::font_fail(call, false);
            // Also closes `f` when it was opened, so the second half starts with a library of its
            // own.
            if (lib != 0) font::DoneLib(lib);
            const Opened o = open_system_font();
            EXPECT_EQ(font::GetFontInfo(o.font, &info), font::kFontOk);
            console::test::keep_logs(true);
            console::test::font_glyph_log_clear();
            std::vector<uint8_t> buf(256 * 256);
            font::GlyphImage img{font::kPixel8, 0, 0, 256, 256, 256, 0, buf.data()};
            font::GetCharGlyphImage(o.font, 'a', &img);
            // No alternative character is set, so rendering fails, but the code was logged before
            // that.
            font::GetCharGlyphImage(o.font, 0x4E00, &img);  // refused, still asked for
            font::CharInfo ci{};
            font::GetCharInfo(o.font, 'b', &ci);  // information only: not a glyph request
            // Holds the two image requests in call order and nothing for 'b', because GetCharInfo
            // does not write to the log.
            EXPECT_EQ(console::test::font_glyph_log(), (std::vector<uint32_t>{'a', 0x4E00}));
            font::DoneLib(o.lib);
        });
    }
}

}  // namespace
