// System-font text: real glyphs on screen, each character rendered once, the
// page allocator's rows and pages, fitting and alignment, the drawn records,
// widths, the bounded cache and string copy, failures of the library, and the
// closing guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "console/text/font.h"
#include "console/text/font_testhooks.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/modules.h"
#include "console/host/headless/screenshot.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/text/system_font.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "testing/harness/run_console.h"

namespace {

using namespace gtest_support;
using U16 = std::u16string;

const uint16_t* u(const U16& s) { return reinterpret_cast<const uint16_t*>(s.c_str()); }

void start_font_module() {
    const int id = console::LoadModule(console::font::kFontModulePath, 0, nullptr);
    ASSERT_GE(id, 0);
    int status = 0;
    ASSERT_GE(console::StartModule(id, 0, nullptr, &status, nullptr), 0);
}

SysFontText new_text() {
    SysFontText t{};
    t.layer = 3;
    t.scale = 1.0f;
    return t;
}

// Runs the body with the font module started and the system font open.
void with_font(const std::function<void(CSystemFont&)>& body) {
    with_pack({}, [&] {
        start_font_module();
        CSharedRef<CSystemFont> f;
        f->Open();
        ASSERT_TRUE(f->IsOpen()) << std::hex << f->LastError();
        ASSERT_NE(f->Glyphs(), nullptr);
        body(*f);
    });
}

int32_t advance(const CSystemFont& f, char16_t c) {
    const SysFontGlyph* g = f.Glyphs()->Find(c);
    return g != nullptr ? g->advance : -1;
}

struct Box {
    int x0 = 480, y0 = 272, x1 = -1, y1 = -1;  // inclusive; x1 < x0 when empty
    bool empty() const { return x1 < x0; }
};
// The box around every pixel darker than the white background.
Box ink_box() {
    Box b;
    for (int y = 0; y < 272; ++y)
        for (int x = 0; x < 480; ++x)
            if ((pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    return b;
}

// Draws the text alone on a white screen.
Box draw_alone(CSystemFont& f, const SysFontText& t) {
    begin_target();
    gu::ClearColor(0xFFFFFFFF);
    gu::Clear(gu::kColorBufferBit);
    f.DrawText(&t);
    CSharedRef<CSpriteMng> sm;
    sm->DrawAll();
    sm->ResetTags();
    return ink_box();
}

TEST(SystemFont, TextShowsRealGlyphsWhereItIsPlaced) {
    with_font([](CSystemFont& f) {
        SysFontText t = new_text();
        f.SetText(&t, u(u"H"), 3, 40, 60);
        EXPECT_EQ(t.height, f.MaxGlyphHeight());
        EXPECT_EQ(t.width, advance(f, u'H'));
        const Box one = draw_alone(f, t);
        ASSERT_FALSE(one.empty()) << "no glyph drawn";
        EXPECT_GE(one.x0, 40);
        EXPECT_LT(one.x1, 40 + t.width + 1);
        EXPECT_GE(one.y0, 60);
        EXPECT_LT(one.y1, 60 + t.height);
        // The ink of 'H' has its two stems: the middle of the top row is white
        // while both edges are dark.
        const int top = one.y0 + 1, mid = (one.x0 + one.x1) / 2;
        EXPECT_NE(pixel(one.x0, top) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_NE(pixel(one.x1, top) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(pixel(mid, top) & 0xFFFFFF, 0xFFFFFFu);
        // The same glyph in the shown frame written as a PNG file and read back.
        const std::string png = harness::temp_dir("glyph") + "/frame.png";
        std::string error;
        ASSERT_TRUE(console::png_write(png, console::capture_shown(), &error)) << error;
        console::Rgba back;
        ASSERT_TRUE(console::png_read(png, &back, &error)) << error;
        const auto png_rgb = [&](int x, int y) {
            const uint8_t* q = &back.pixels[(y * back.width + x) * 4];
            return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16;
        };
        EXPECT_NE(png_rgb(one.x0, top), 0xFFFFFFu);
        EXPECT_EQ(png_rgb(mid, top), 0xFFFFFFu);
        // A second 'H' lands one advance further on.
        f.SetText(&t, u(u"HH"), 3, 40, 60);
        const Box two = draw_alone(f, t);
        EXPECT_EQ(two.x0, one.x0);
        EXPECT_EQ(two.x1, one.x1 + advance(f, u'H'));
        // A code the font lacks is drawn as the alternative character, not a gap.
        f.SetText(&t, u(u"\u4E00"), 3, 40, 60);
        EXPECT_FALSE(draw_alone(f, t).empty());
        f.ClearText(&t);
        EXPECT_EQ(t.string, nullptr);
        EXPECT_EQ(t.width, 0);
    });
}

TEST(SystemFont, EachCharacterIsRenderedOnceAndSpacesNever) {
    with_font([](CSystemFont& f) {
        namespace ct = console::test;
        EXPECT_TRUE(f.Pages()->Pages().empty());
        SysFontText t = new_text();
        ct::keep_logs(true);
        f.SetText(&t, u(u"aba"), 3, 0, 0);
        EXPECT_EQ(ct::font_glyph_log(), (std::vector<uint32_t>{'a', 'b'}));
        ASSERT_EQ(f.Pages()->Pages().size(), 1u);  // the first new character opens the first page
        ct::font_glyph_log_clear();
        f.SetText(&t, u(u"a c\u3000"), 3, 0, 0);
        EXPECT_EQ(ct::font_glyph_log(), (std::vector<uint32_t>{'c'}));
        EXPECT_EQ(t.width, advance(f, u'a') + 8 + advance(f, u'c') + 16);
        const int32_t width = t.width;
        f.SetText(&t, t.string, 3, 0, 0);  // set again from its own copy
        EXPECT_EQ(U16(reinterpret_cast<const char16_t*>(t.string)), U16(u"a c\u3000"));
        EXPECT_EQ(t.width, width);
        // Cells sit side by side in the first row of the page.
        const SysFontGlyph* a = f.Glyphs()->Find('a');
        const SysFontGlyph* b = f.Glyphs()->Find('b');
        EXPECT_EQ(a->x, 0);
        EXPECT_EQ(b->x, a->width);
        EXPECT_EQ(b->y, 0);
        EXPECT_EQ(a->height, f.MaxGlyphHeight() + 4);
        f.ClearText(&t);
    });
}

TEST(SystemFont, PagesFillRowsThenOpenANewPage) {
    with_pack({}, [] {
        CSharedRef<CTextureMng> tm;
        CSysFontPages pages;
        int32_t x = -1, y = -1;
        EXPECT_FALSE(pages.Place(10, 10, &x, &y));  // no page yet
        ASSERT_TRUE(pages.NewPage());
        const struct {
            int32_t w, h;
            bool fits;
            int32_t x, y;
        } steps[] = {
            {100, 20, true, 0, 0},
            {100, 30, true, 100, 0},   // the row is now 30 high
            {100, 10, true, 0, 30},    // does not fit the row: under its tallest cell
            {156, 10, true, 100, 30},  // exactly the rest of the row
            {1, 200, true, 0, 40},
            {256, 17, false, 0, 0},    // neither the row nor the space under it
            {1, 217, false, 0, 0},     // fits the row's width but would run past the page's foot
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
            ASSERT_EQ(pages.Place(s.w, s.h, &x, &y), s.fits);
            if (s.fits) {
                EXPECT_EQ(x, s.x);
                EXPECT_EQ(y, s.y);
            }
        }
        const int32_t first = pages.Current().texture;
        ASSERT_TRUE(pages.NewPage());
        EXPECT_NE(pages.Current().texture, first);
        ASSERT_TRUE(pages.Place(256, 17, &x, &y));
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        ASSERT_EQ(pages.Pages().size(), 2u);
        // The page image: 8-bit indices, all 0; palette entry i is black with alpha i.
        const CTextureSlot* slot = tm->Slot(first);
        EXPECT_EQ(slot->format, gu::kPsmT8);
        EXPECT_EQ(slot->width, 256);
        EXPECT_EQ(slot->palette[0], 0u);
        EXPECT_EQ(slot->palette[200], 200u << 24);
    });
}

TEST(SystemFont, FitTextScalesToTheBoxAndAligns) {
    CSystemFont f;  // fitting uses no library
    // A text 100 x 16 in a box 301 x 32 at (10, 20): drawn 200 x 32, so the
    // height always fills the box.
    const struct {
        int32_t align, x, y;
    } cases[] = {
        {kSysFontAlignLeft | kSysFontAlignTop, 10, 20},
        {kSysFontAlignCentre | kSysFontAlignMiddle, 10 + 150 - 100, 20},
        {kSysFontAlignRight | kSysFontAlignBottom, 10 + 301 - 200, 20},
        {0, 7, 9},  // neither: the position stays
        {kSysFontAlignCentre, 10 + 150 - 100, 9},
        {kSysFontAlignRight | kSysFontAlignMiddle, 111, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        SysFontText t = new_text();
        t.home_x = 10, t.home_y = 20, t.x = 7, t.y = 9;
        t.width = 100, t.height = 16;
        f.FitText(&t, c.align, 301, 32);
        EXPECT_EQ(t.x, c.x);
        EXPECT_EQ(t.y, c.y);
    }
    SysFontText t = new_text();
    t.width = 100, t.height = 16;
    f.FitText(&t, 1 | 256, 300, 32);
    EXPECT_EQ(t.scaled_width, 200);
    EXPECT_EQ(t.scaled_height, 32);
    EXPECT_EQ(t.scale, 2.0f);
    // Nothing to fit: no width, or a height of 0 (no division by it).
    SysFontText empty = new_text();
    f.FitText(&empty, 2 | 512, 300, 32);
    EXPECT_EQ(empty.scaled_height, 0);
    empty.width = 50;
    f.FitText(&empty, 2 | 512, 300, 32);
    EXPECT_EQ(empty.scaled_width, 0);
}

TEST(SystemFont, DrawTextWritesOneScaledRecordPerGlyph) {
    with_font([](CSystemFont& f) {
        SysFontText t = new_text();
        f.SetText(&t, u(u"a b"), 5, 30, 40);
        f.FitText(&t, 1 | 256, 480, f.MaxGlyphHeight() * 2);
        ASSERT_EQ(t.scale, 2.0f);
        CSharedRef<CSpriteMng> sm;
        auto* r = static_cast<SprRectTex*>(sm->GetPrimCursor());
        const int32_t tags = sm->TagCount();
        f.DrawText(&t);
        ASSERT_EQ(sm->TagCount(), tags + 1);
        const SysFontGlyph* a = f.Glyphs()->Find('a');
        const SysFontGlyph* b = f.Glyphs()->Find('b');
        EXPECT_EQ(r[0].head.type, kSprRectTex);
        EXPECT_EQ(r[0].head.texture, a->texture);
        EXPECT_EQ(r[0].head.blend, kSprBlendAlpha);
        EXPECT_EQ(r[0].x, 30);
        EXPECT_EQ(r[0].y, 40);
        EXPECT_EQ(r[0].w, a->width * 2);
        EXPECT_EQ(r[0].h, t.scaled_height);
        EXPECT_EQ(r[0].color, 0xFFFFFFFFu);
        EXPECT_EQ(r[0].uv[3].u, a->x + a->width);
        EXPECT_EQ(r[0].uv[3].v, a->y + a->height);
        // The space advances 8 x 2 without a record of its own.
        EXPECT_EQ(r[1].x, 30 + a->advance * 2 + 16);
        EXPECT_EQ(r[1].uv[0].u, b->x);
        EXPECT_EQ(static_cast<void*>(sm->GetPrimCursor()),
                  static_cast<void*>(reinterpret_cast<uint8_t*>(r + 2) + sizeof(SprLinkWord)));
        f.ClearText(&t);
    });
}

TEST(SystemFont, WidthsFollowTheHeight) {
    with_font([](CSystemFont& f) {
        const int32_t h = f.MaxGlyphHeight();
        SysFontText t = new_text();
        f.SetText(&t, u(u"M"), 3, 0, 0);
        const int32_t m = advance(f, u'M');
        // 'W' is not cached yet: its advance comes from the library.
        const struct {
            U16 s;
            int32_t height, want;
        } cases[] = {
            {u"MM", h, 2 * m},
            {u"MM", 2 * h, 4 * m},
            {u"M ", h, m + 8},
            {u"", h, 0},
        };
        for (const auto& c : cases) EXPECT_EQ(f.TextWidth(u(c.s), c.height), c.want);
        EXPECT_EQ(f.CharWidth('M', 2 * h), 2 * m);
        const int32_t w = f.CharWidth('W', h);
        EXPECT_GT(w, 0);
        EXPECT_EQ(f.Glyphs()->Find('W'), nullptr);  // measuring caches nothing
        EXPECT_EQ(f.TextWidth(u(u"MW"), h), m + w);
        EXPECT_EQ(f.StringWidth(u(u"MW")), m + kSysFontGapAdvance);
        f.ClearText(&t);
        f.Close();
        EXPECT_EQ(f.TextWidth(u(u"MM"), h), 0);
        EXPECT_EQ(f.StringWidth(u(u"MM")), 0);
    });
}

TEST(SystemFont, CacheAndCopyAreBounded) {
    with_font([](CSystemFont& f) {
        CSharedRef<CTextureMng> tm;
        // A peer's string without its terminating 0: only the first units are kept.
        std::vector<uint16_t> unterminated(kSysFontTextMaxUnits + 40, 'x');
        SysFontText t = new_text();
        f.SetText(&t, unterminated.data(), 3, 0, 0);
        EXPECT_EQ(std::char_traits<char16_t>::length(reinterpret_cast<char16_t*>(t.string)),
                  static_cast<size_t>(kSysFontTextMaxUnits));
        // Thousands of distinct characters fill the page limit and no more.
        std::vector<uint16_t> s(kSysFontTextMaxUnits + 1, 0);
        uint16_t code = 0x4E00;
        for (int round = 0; round < 40; ++round) {
            for (int i = 0; i < kSysFontTextMaxUnits; ++i) s[i] = code++;
            f.SetText(&t, s.data(), 3, 0, 0);
        }
        EXPECT_EQ(f.Pages()->Pages().size(), static_cast<size_t>(kSysFontMaxPages));
        EXPECT_GE(tm->CreateEmpty(gu::kPsmT8, 16, 16), 0) << "the cache took every texture slot";
        // A character past the limit is not cached and counts as a gap.
        const uint16_t late[] = {code, 0};
        f.SetText(&t, late, 3, 0, 0);
        EXPECT_EQ(f.Glyphs()->Find(code), nullptr);
        EXPECT_EQ(t.width, kSysFontGapAdvance);
        f.ClearText(&t);
        // Close gives every page back.
        f.Close();
        for (int32_t i = kTextureFixedSlots; i < kTextureFixedSlots + kSysFontMaxPages; ++i)
            EXPECT_EQ(tm->Slot(i)->format, -1) << i;
    });
}

TEST(SystemFont, FailedLibraryCallsLeaveItClosed) {
    namespace ct = console::test;
    const struct {
        bool start_module;
        ct::FontCall fail;
    } cases[] = {{false, ct::FontCall::NewLib}, {true, ct::FontCall::NewLib}, {true, ct::FontCall::OpenFont},
                 {true, ct::FontCall::GetFontInfo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fail) + 10 * c.start_module);
        with_pack({}, [&] {
            if (c.start_module) {
                start_font_module();
                ct::font_fail(c.fail, true);
            }
            CSharedRef<CSystemFont> f;
            f->Open();
            EXPECT_FALSE(f->IsOpen());
            EXPECT_NE(f->LastError(), 0);
            SysFontText t = new_text();
            f->SetText(&t, u(u"ab"), 3, 5, 5);
            EXPECT_EQ(t.string, nullptr);
            EXPECT_EQ(f->TextWidth(u(u"ab"), 16), 0);
            if (!c.start_module) return;
            ct::font_fail(c.fail, false);
            f->Open();  // a later open goes through
            EXPECT_TRUE(f->IsOpen());
            f->SetText(&t, u(u"ab"), 3, 5, 5);
            EXPECT_GT(t.width, 0);
            f->ClearText(&t);
        });
    }
}

std::vector<std::string> g_log;
SysFontText g_late{};

int late_user(uint32_t, void*) {
    CSharedRef<CSystemFont> f;
    g_log.push_back("before");
    f->SetText(&g_late, u(u"Z"), 3, 0, 0);
    g_log.push_back("after");
    return 0;
}

TEST(SystemFont, AfterCloseForExitAUserSleepsForGood) {
    with_font([](CSystemFont& f) {
        SysFontText t = new_text();
        f.SetText(&t, u(u"ok"), 3, 10, 10);
        f.CloseForExit();
        // Texts already set still draw from the cache.
        EXPECT_FALSE(draw_alone(f, t).empty());
        console::test::keep_logs(true);
        g_log.clear();
        g_late = new_text();
        const int id = console::CreateThread("late_font_user", late_user, 20, 0x10000, 0, nullptr);
        ASSERT_GT(id, 0);
        console::StartThread(id);
        console::DelayThread(100000);
        console::WakeupThread(id);  // a wake-up does not let it go on
        console::DelayThread(100000);
        EXPECT_EQ(g_log, std::vector<std::string>{"before"});
        EXPECT_TRUE(console::test::font_glyph_log().empty());
        f.ClearText(&t);
    });
}

}  // namespace
