// The message manager: message files from the test disc and of the tests' own,
// wrapping, measuring and alignment as records in the sprite manager's buffer,
// glyphs seen on screen through the graphics engine, the printf-style and
// turned texts, the placeholder, and damaged files and codes refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/graphics/text/font_metrics.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "tools/testdisc/disc_messages.h"
#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/mes_writer.h"
#include "tools/testdisc/test_disc.h"

namespace {

using namespace gtest_support;
using testdisc::mes_codes;

constexpr int32_t kLayer = 3;
constexpr uint32_t kRed = 0xFF0000FF;

// The test disc's message files, its font pages with every glyph drawn as
// its filled box (so that a probe tells where each glyph lies), plus the
// tests' own files.
std::vector<testdisc::PackMember> members_with(const std::vector<testdisc::PackMember>& own) {
    std::vector<testdisc::PackMember> m = testdisc::message_pack_members();
    for (auto& member : m) {
        if (member.path == "DATA/MESSAGE/USA/FONT0.AIM") member.bytes = testdisc::font_aim(0, false);
    }
    for (const auto& o : own) m.push_back({"DATA/MESSAGE/USA/" + o.path, o.bytes});
    return m;
}

// Runs the body with the fonts loaded and the texts of T.MES in slot 4.
void with_messages(const std::vector<std::string>& texts,
                   const std::function<void(CMessageManager&, CSpriteMng&)>& body) {
    with_pack(members_with({{"T.MES", testdisc::build_mes_texts(texts)}}), [&] {
        CSharedRef<CSpriteMng> sm;
        CSharedRef<CMessageManager> mm;
        ASSERT_EQ(mm->LoadFonts(), 1);
        ASSERT_EQ(mm->Load("T.MES"), 4);
        mm->display_mode = kMesDisplayNormal;
        body(*mm, *sm);
    });
}

// The records of the one run a drawing call links (none when it links none).
template <typename Record = SprRectTex>
std::vector<Record> run_of(CSpriteMng& sm, const std::function<void()>& draw) {
    auto* start = static_cast<uint8_t*>(sm.GetPrimCursor());
    const int32_t tags = sm.TagCount();
    draw();
    if (sm.TagCount() == tags) return {};
    EXPECT_EQ(sm.TagCount(), tags + 1);
    const SprTag* tag = *reinterpret_cast<SprLinkWord*>(start - sizeof(SprLinkWord));
    const auto* r = reinterpret_cast<const Record*>(start);
    return std::vector<Record>(r, r + tag->count);
}

struct Pos {
    int32_t x, y;
};
std::vector<Pos> positions(const std::vector<SprRectTex>& rs) {
    std::vector<Pos> p;
    for (const auto& r : rs) p.push_back({r.x, r.y});
    return p;
}
bool operator==(const Pos& a, const Pos& b) { return a.x == b.x && a.y == b.y; }
std::ostream& operator<<(std::ostream& o, const Pos& p) { return o << "(" << p.x << "," << p.y << ")"; }

TEST(MessageManager, TestDiscFilesLoadIntoTheFixedSlots) {
    with_pack(testdisc::message_pack_members(), [] {
        CSharedRef<CMessageManager> mm;
        CSharedRef<CTextureMng> tm;
        mm->LoadFonts();
        EXPECT_NE(tm->Slot(kTexFont0)->format, -1);
        EXPECT_NE(tm->Slot(kTexFont1)->format, -1);
        const char* files[] = {"MENU.MES", "CONTROLS.MES", "SAVEMES.MES", "SAVEMES_V.MES"};
        for (int32_t s = 0; s < 4; ++s) {
            EXPECT_EQ(mm->FixLoad(s, files[s]), 1);
            EXPECT_GT(mm->MessageCount(s), 0) << files[s];
        }
        // The answer buttons and a save prompt the scenes name.
        const std::vector<uint16_t> yes = mes_codes("Yes");
        ASSERT_GE(mm->MessageCount(0), 118);
        EXPECT_EQ(std::vector<uint16_t>(mm->Codes(0, 116), mm->Codes(0, 116) + yes.size()), yes);
        EXPECT_EQ(mm->CountLines(2, 24), 2);
        EXPECT_EQ(mm->CountLines(3, 24), 3);
        // A fixed slot loaded again holds the new file.
        mm->FixLoad(0, "CONTROLS.MES");
        EXPECT_EQ(mm->MessageCount(0), mm->MessageCount(1));
        // On-demand slots 4-9, then none; 10 frees them all; fixed slots stay.
        for (int32_t s = 4; s < 10; ++s) EXPECT_EQ(mm->Load("MENU.MES"), s);
        EXPECT_EQ(mm->Load("MENU.MES"), -1);
        mm->Release(10);
        for (int32_t s = 4; s < 10; ++s) EXPECT_EQ(mm->Codes(s, 0), nullptr);
        EXPECT_NE(mm->Codes(3, 0), nullptr);
        mm->Shutdown();
        EXPECT_EQ(mm->Codes(0, 0), nullptr);
        EXPECT_EQ(tm->Slot(kTexFont0)->format, -1);
    });
}

TEST(MessageManager, DrawWrapsByGlyph) {
    const struct {
        const char* text;
        int32_t wrap;
        std::vector<Pos> at;
    } cases[] = {
        // 12-wide glyphs at wrap 100: eight (96) stay, the ninth starts the next line.
        {"AAAAAAAAA", 100, {{0, 0}, {12, 0}, {24, 0}, {36, 0}, {48, 0}, {60, 0}, {72, 0}, {84, 0}, {0, 16}}},
        // A line reaching exactly 100 stays whole: eight "A" and the 4-wide "I".
        {"AAAAAAAAI", 100, {{0, 0}, {12, 0}, {24, 0}, {36, 0}, {48, 0}, {60, 0}, {72, 0}, {84, 0}, {96, 0}}},
        // A space that overflows is dropped and starts the next line.
        {"AAAAAAAA B", 100, {{0, 0}, {12, 0}, {24, 0}, {36, 0}, {48, 0}, {60, 0}, {72, 0}, {84, 0}, {0, 16}}},
        // New lines start at x again.
        {"AB\nC", 100, {{0, 0}, {12, 0}, {0, 16}}},
        // A glyph wider than the wrap width keeps a line to itself; drawing ends.
        {"AAA", 5, {{0, 0}, {0, 16}, {0, 32}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        with_messages({c.text}, [&](CMessageManager& mm, CSpriteMng& sm) {
            const auto rs = run_of(sm, [&] { mm.Draw(4, 0, 0, 0, c.wrap, kLayer, kRed, -1); });
            std::vector<Pos> want = c.at;
            EXPECT_EQ(positions(rs), want);
        });
    }
}

TEST(MessageManager, GlyphRecordsCarryCellSizeScaleAndDisplayMode) {
    with_messages({"A!", "", "A"}, [](CMessageManager& mm, CSpriteMng& sm) {
        auto rs = run_of(sm, [&] { mm.Draw(4, 0, 10, 20, 400, kLayer, kRed, 7); });
        ASSERT_EQ(rs.size(), 2u);
        const SprRectTex& a = rs[0];
        EXPECT_EQ(a.head.type, kSprRectTex);
        EXPECT_EQ(a.head.texture, 0);
        EXPECT_EQ(a.head.group, 7);
        EXPECT_EQ(a.head.blend, kSprBlendAlpha);
        EXPECT_EQ(a.color, kRed);
        EXPECT_EQ(a.w, 12);
        EXPECT_EQ(a.h, 15);
        // "A" is cell 34: row 2, column 2.
        EXPECT_EQ(a.uv[0].u, 32);
        EXPECT_EQ(a.uv[0].v, 32);
        EXPECT_EQ(a.uv[3].u, 44);
        EXPECT_EQ(a.uv[3].v, 47);
        EXPECT_EQ(rs[1].x, 22);

        // An empty message draws nothing and links no run.
        EXPECT_TRUE(run_of(sm, [&] { mm.Draw(4, 1, 0, 0, 400, kLayer, kRed, -1); }).empty());

        // Scale mode 1 (0.7): 12 wide advances 8; line spacing adds to the line height.
        mm.SetScaleMode(1);
        EXPECT_FLOAT_EQ(mm.Scale(), 0.7f);
        mm.SetScaleMode(9);
        EXPECT_FLOAT_EQ(mm.Scale(), 0.7f);
        rs = run_of(sm, [&] { mm.Draw(4, 0, 0, 0, 400, kLayer, kRed, -1); });
        ASSERT_EQ(rs.size(), 2u);
        EXPECT_EQ(rs[0].w, 8);
        EXPECT_EQ(rs[1].x, 8);
        mm.SetScaleMode(0);
        mm.SetLineSpacing(0.2f);  // 16 + 3.2
        rs = run_of(sm, [&] { mm.Draw(4, 0, 0, 0, 12, kLayer, kRed, -1); });
        ASSERT_EQ(rs.size(), 2u);
        EXPECT_EQ(rs[1].y, 19);
        mm.SetLineSpacing(0);

        // Rotated display: the corner turned, the size swapped, the texture turned.
        mm.display_mode = kMesDisplayRotated;
        rs = run_of(sm, [&] { mm.Draw(4, 2, 100, 50, 400, kLayer, kRed, -1); });
        ASSERT_EQ(rs.size(), 1u);
        EXPECT_EQ(rs[0].x, 480 - 65);
        EXPECT_EQ(rs[0].y, 100);
        EXPECT_EQ(rs[0].w, 15);
        EXPECT_EQ(rs[0].h, 12);
        EXPECT_EQ(rs[0].head.uv_flags, kUvTurnRight);
    });
}

TEST(MessageManager, MeasureAndCountLines) {
    // Line 1 "AB" 24 x 15; line 2 "!0 A" 3 + 10 + 8 + 12 = 33 x 15; line 3 "_" 16 x 16;
    // "A-": the tallest glyph gives the height.
    with_messages({"AB\n!0 A\n_", "", "A-"}, [](CMessageManager& mm, CSpriteMng&) {
        const struct {
            int32_t message, line, width, height;
        } cases[] = {
            {0, -1, 33, 46}, {0, 1, 24, 15}, {0, 2, 33, 15}, {0, 3, 16, 16}, {0, 4, 0, 0},
            {1, -1, 0, 0},   {2, -1, 19, 15}, {7, -1, 0, 0},
        };
        for (const auto& c : cases) {
            int32_t w = -5, h = -5;
            mm.Measure(4, c.message, &w, &h, c.line);
            EXPECT_EQ(w, c.width) << c.message << " line " << c.line;
            EXPECT_EQ(h, c.height) << c.message << " line " << c.line;
        }
        mm.Measure(4, 0, nullptr, nullptr, -1);  // either output may be left out
        EXPECT_EQ(mm.CountLines(4, 0), 3);
        EXPECT_EQ(mm.CountLines(4, 1), 1);
        EXPECT_EQ(mm.MeasureFormat("A%d B", 0), 12 + 10 + 8 + 12);
        mm.SetScaleMode(2);  // 1.25: each addition cut, 3.75 -> 3, 3 + 3.75 -> 6
        EXPECT_EQ(mm.MeasureFormat("!!"), 6);
    });
}

TEST(MessageManager, DrawAlignedPlacesEachLine) {
    // Line 1: eight "A" and "(" = 101 wide; line 2: "AB" = 24 wide.
    const struct {
        int32_t alignment;
        int32_t x1, x2;
    } cases[] = {{0, 200, 200}, {1, 150, 188}, {2, 99, 176}, {5, 200, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        with_messages({"AAAAAAAA(\nA B"}, [&](CMessageManager& mm, CSpriteMng& sm) {
            const auto rs = run_of(sm, [&] { mm.DrawAligned(4, 0, 200, 40, kLayer, kRed, -1, c.alignment); });
            ASSERT_EQ(rs.size(), 11u);
            EXPECT_EQ(rs[0].x, c.x1);
            EXPECT_EQ(rs[0].y, 40);
            EXPECT_EQ(rs[9].x, c.x2 - (c.alignment == 1 ? 4 : c.alignment == 2 ? 8 : 0));
            EXPECT_EQ(rs[9].y, 56);
            EXPECT_EQ(rs[10].x - rs[9].x, 12 + 8);  // no wrapping, the space kept
        });
    }
}

// A system-font line that stands in for the placeholder.
class FakeText : public CMessageTextObject {
public:
    int32_t FontWidth() const override { return 40; }
    int32_t ScaledWidth() const override { return 30; }
    void SetPosition(int32_t x, int32_t y) override { at = {x, y}; }
    void Draw() override { ++draws; }
    Pos at{-1, -1};
    int draws = 0;
};

TEST(MessageManager, PlaceholderTakesTheTextObjectsPlace) {
    with_messages({"[libfont] A", "[libfont", "A[libfont]"}, [](CMessageManager& mm, CSpriteMng& sm) {
        FakeText text;
        mm.SetTextObject(&text);
        const int32_t placeholder = mm.MeasureFormat("[libfont]");
        // Centred: the line measures its codes, with the placeholder's width
        // replaced by the text's.
        int32_t w = 0;
        mm.Measure(4, 0, &w, nullptr, 1);
        const int32_t line = w + 40 - placeholder;
        auto rs = run_of(sm, [&] { mm.DrawAligned(4, 0, 200, 10, kLayer, kRed, -1, 1); });
        ASSERT_EQ(rs.size(), 1u);  // only the "A": the bracketed codes are not drawn
        EXPECT_EQ(text.at, (Pos{200 - line / 2, 10}));
        EXPECT_EQ(rs[0].x, 200 - line / 2 + 30 + 8);
        EXPECT_EQ(text.draws, 1);

        // Without the closing bracket the "[" and the rest are ordinary glyphs.
        rs = run_of(sm, [&] { mm.DrawAligned(4, 1, 0, 0, kLayer, kRed, -1, 0); });
        EXPECT_EQ(rs.size(), 8u);
        // A line that does not begin with the placeholder has none.
        rs = run_of(sm, [&] { mm.DrawAligned(4, 2, 0, 0, kLayer, kRed, -1, 0); });
        EXPECT_EQ(rs.size(), 10u);
        EXPECT_TRUE(CMessageManager::HasPlaceholder(mm.Codes(4, 0), "[libfont]"));
        EXPECT_FALSE(CMessageManager::HasPlaceholder(mm.Codes(4, 1), "[libfont]"));
        mm.SetTextObject(nullptr);
    });
}

TEST(MessageManager, DrawFormatPitchCellsAndRotatedDisplay) {
    with_messages({}, [](CMessageManager& mm, CSpriteMng& sm) {
        // Pitch 10: the 6-wide "{" sits 2 right of its cell start; a space moves one pitch.
        auto rs = run_of(sm, [&] { mm.DrawFormat(50, 5, 10, kLayer, kRed, "{ %s", "{"); });
        EXPECT_EQ(positions(rs), (std::vector<Pos>{{52, 5}, {72, 5}}));
        EXPECT_EQ(rs[0].head.group, -1);
        // Proportional: advances by the glyph widths, a space by 8.
        rs = run_of(sm, [&] { mm.DrawFormat(0, 0, 0, kLayer, kRed, "A%d A", 1); });
        EXPECT_EQ(positions(rs), (std::vector<Pos>{{0, 0}, {12, 0}, {30, 0}}));
        // Cells: byte b is cell b - 1, so "B" (66) draws cell 65.
        rs = run_of(sm, [&] { mm.DrawCells(0, 0, 0, kLayer, kRed, "B"); });
        ASSERT_EQ(rs.size(), 1u);
        EXPECT_EQ(rs[0].uv[0].u, (65 % 16) * 16);
        EXPECT_EQ(rs[0].uv[0].v, (65 / 16) * 16);
        // Rotated display: the first glyph, 15 high, at (480 - 65, 100).
        mm.display_mode = kMesDisplayRotated;
        rs = run_of(sm, [&] { mm.DrawFormat(100, 50, 0, kLayer, kRed, "0"); });
        ASSERT_EQ(rs.size(), 1u);
        EXPECT_EQ(rs[0].x, 415);
        EXPECT_EQ(rs[0].y, 100);
    });
}

TEST(MessageManager, DrawFormatRotatedTurnsAboutTheCentre) {
    with_messages({}, [](CMessageManager& mm, CSpriteMng& sm) {
        // "AA" proportional: width 24, centre (112, 58); at 0 degrees the quads are upright.
        auto qs = run_of<SprQuadTex>(sm, [&] { mm.DrawFormatRotated(100, 50, 0, kLayer, kRed, 0.0f, "AA"); });
        ASSERT_EQ(qs.size(), 2u);
        EXPECT_EQ(qs[0].head.type, kSprQuadTex);
        EXPECT_EQ(qs[0].head.uv_flags, 0);
        EXPECT_FLOAT_EQ(qs[0].v[0].x, 100);
        EXPECT_FLOAT_EQ(qs[0].v[0].y, 50);
        EXPECT_FLOAT_EQ(qs[1].v[3].x, 124);
        EXPECT_FLOAT_EQ(qs[1].v[3].y, 65);
        // At 90 degrees (x', y') = (cx + (y - cy), cy - (x - cx)).
        qs = run_of<SprQuadTex>(sm, [&] { mm.DrawFormatRotated(100, 50, 0, kLayer, kRed, 90.0f, "AA"); });
        ASSERT_EQ(qs.size(), 2u);
        EXPECT_NEAR(qs[0].v[0].x, 112 + (50 - 58), 1);
        EXPECT_NEAR(qs[0].v[0].y, 58 - (100 - 112), 1);
        EXPECT_NEAR(qs[1].v[3].x, 112 + (65 - 58), 1);
        EXPECT_NEAR(qs[1].v[3].y, 58 - (124 - 112), 1);
        // Rotated display with a pitch: laid out across, the texture turned.
        mm.display_mode = kMesDisplayRotated;
        qs = run_of<SprQuadTex>(sm, [&] { mm.DrawFormatRotated(100, 50, 20, kLayer, kRed, 0.0f, "A"); });
        ASSERT_EQ(qs.size(), 1u);
        EXPECT_EQ(qs[0].head.uv_flags, kUvTurnRight);
        EXPECT_FLOAT_EQ(qs[0].v[0].x, 480 - 65);
        EXPECT_FLOAT_EQ(qs[0].v[0].y, 104);
        EXPECT_FLOAT_EQ(qs[0].v[3].x, 480 - 65 + 15);
        EXPECT_FLOAT_EQ(qs[0].v[3].y, 104 + 12);
    });
}

TEST(MessageManager, GlyphsShowOnScreen) {
    with_messages({"AB\n!"}, [](CMessageManager& mm, CSpriteMng& sm) {
        begin_target();
        mm.Draw(4, 0, 10, 20, 400, kLayer, kRed, -1);
        mm.display_mode = kMesDisplayRotated;
        mm.DrawFormat(100, 50, 0, kLayer, kRed, "A");
        sm.DrawAll();
        const uint32_t ink = as5551(kRed), none = 0;
        const struct {
            int x, y;
            uint32_t colour;
        } probes[] = {
            {10, 20, ink},   {20, 34, ink},  // "A": 11 inked columns, 15 rows
            {21, 27, none},                   // the gap column at the end of its cell
            {22, 20, ink},   {10, 35, none},  // "B" follows at 22; nothing under "A"
            {10, 36, ink},   {11, 50, ink},   {12, 36, none},  // "!" on the next line, 2 wide
            {415, 100, ink}, {429, 110, ink}, {430, 105, none}, {420, 112, none},  // turned "A", 15 x 12
        };
        for (const auto& p : probes) EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    });
}

std::vector<uint8_t> damaged(const std::vector<uint8_t>& good, size_t at, uint32_t value) {
    std::vector<uint8_t> b = good;
    testdisc::put_le32(b, at, value);
    return b;
}

TEST(MessageManager, DamagedFilesLeaveTheSlotEmpty) {
    const std::vector<uint8_t> good = testdisc::build_mes_texts({"AB", "C"});  // 4 + (4 + 6) + (4 + 4)
    std::vector<uint8_t> short_file(good.begin(), good.begin() + 12);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"count beyond the file", damaged(good, 0, 3)},
        {"huge count", damaged(good, 0, 0x7FFFFFFF)},
        {"negative count", damaged(good, 0, 0xFFFFFFFF)},
        {"code count beyond the file", damaged(good, 14, 3)},
        {"negative code count", damaged(good, 4, 0x80000000)},
        {"cut in the codes", short_file},
        {"shorter than a count", {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        with_pack(members_with({{"BAD.MES", c.bytes}, {"GOOD.MES", good}}), [&] {
            CSharedRef<CSpriteMng> sm;
            CSharedRef<CMessageManager> mm;
            mm->LoadFonts();
            mm->display_mode = kMesDisplayNormal;
            EXPECT_EQ(mm->FixLoad(0, "GOOD.MES"), 1);
            EXPECT_EQ(mm->FixLoad(0, "BAD.MES"), 1);
            EXPECT_EQ(mm->MessageCount(0), 0);
            EXPECT_EQ(mm->Codes(0, 0), nullptr);
            EXPECT_TRUE(run_of(*sm, [&] { mm->Draw(0, 0, 0, 0, 100, kLayer, kRed, -1); }).empty());
            EXPECT_EQ(mm->CountLines(0, 0), 0);
        });
    }
}

TEST(MessageManager, BadCodesAndArgumentsAreRefused) {
    const std::vector<std::vector<uint16_t>> messages = {
        {34, 0x0241, 0x7F22, 34, 0xFFFF},  // pages 2 and 0x7F do not exist
        {34, 35},                          // no end code in the file
        {0x0100, 0x0105, 0xFFFF},          // symbols of page 1
    };
    with_pack(members_with({{"T.MES", testdisc::build_mes(messages)}}), [] {
        CSharedRef<CSpriteMng> sm;
        CSharedRef<CMessageManager> mm;
        mm->LoadFonts();
        mm->display_mode = kMesDisplayNormal;
        ASSERT_EQ(mm->Load("T.MES"), 4);
        auto rs = run_of(*sm, [&] { mm->Draw(4, 0, 0, 0, 400, kLayer, kRed, -1); });
        EXPECT_EQ(positions(rs), (std::vector<Pos>{{0, 0}, {12, 0}}));
        int32_t w = 0;
        mm->Measure(4, 0, &w, nullptr, -1);
        EXPECT_EQ(w, 24);
        rs = run_of(*sm, [&] { mm->DrawAligned(4, 1, 0, 0, kLayer, kRed, -1, 2); });
        EXPECT_EQ(positions(rs), (std::vector<Pos>{{-24, 0}, {-12, 0}}));
        rs = run_of(*sm, [&] { mm->Draw(4, 2, 0, 0, 400, kLayer, kRed, -1); });
        ASSERT_EQ(rs.size(), 2u);
        EXPECT_EQ(rs[0].head.texture, 1);
        EXPECT_EQ(rs[1].x, 12);
        // Characters outside 33-126 draw nothing and move on as a space.
        rs = run_of(*sm, [&] { mm->DrawFormat(0, 0, 0, kLayer, kRed, "\x01\x7F\xFF" "A"); });
        EXPECT_EQ(positions(rs), (std::vector<Pos>{{24, 0}}));
        EXPECT_EQ(mm->MeasureFormat("\x01\x7F\xFF" "A"), 12);
        // Slots and messages that do not exist draw and measure nothing.
        for (const int32_t slot : {-1, 3, 10, 11}) {
            EXPECT_TRUE(run_of(*sm, [&] { mm->Draw(slot, 0, 0, 0, 400, kLayer, kRed, -1); }).empty());
            EXPECT_EQ(mm->CountLines(slot, 0), 0);
        }
        EXPECT_TRUE(run_of(*sm, [&] { mm->DrawAligned(4, 3, 0, 0, kLayer, kRed, -1, 0); }).empty());
        EXPECT_TRUE(run_of(*sm, [&] { mm->Draw(4, -1, 0, 0, 400, kLayer, kRed, -1); }).empty());
        EXPECT_EQ(mm->FixLoad(10, "T.MES"), 0);
        EXPECT_EQ(mm->FixLoad(-1, "T.MES"), 0);
        mm->Release(-1);
        mm->Release(11);
        EXPECT_NE(mm->Codes(4, 0), nullptr);
        // A missing file leaves the slot empty; an on-demand load of it
        // reports failure instead of handing out a slot the next file takes.
        EXPECT_EQ(mm->FixLoad(1, "MISSING.MES"), 1);
        EXPECT_EQ(mm->Codes(1, 0), nullptr);
        EXPECT_EQ(mm->Load("MISSING.MES"), -1);
        EXPECT_EQ(mm->Load("T.MES"), 5);
    });
}

TEST(MessageManager, ALongMessageStopsAtTheBufferEnd) {
    // More glyphs than the primitive buffer holds: the run fills the buffer and no more.
    std::vector<uint16_t> codes(20000, 34);
    codes.push_back(0xFFFF);
    with_pack(members_with({{"LONG.MES", testdisc::build_mes({codes})}}), [] {
        CSharedRef<CSpriteMng> sm;
        CSharedRef<CMessageManager> mm;
        mm->LoadFonts();
        mm->display_mode = kMesDisplayNormal;
        ASSERT_EQ(mm->Load("LONG.MES"), 4);
        const size_t room = sm->PrimRoom() / sizeof(SprRectTex);
        const auto rs = run_of(*sm, [&] { mm->Draw(4, 0, 0, 0, 400, kLayer, kRed, -1); });
        EXPECT_LT(room, 20000u);
        EXPECT_GT(rs.size(), 0u);
        EXPECT_LE(rs.size(), room);
    });
}

}  // namespace
