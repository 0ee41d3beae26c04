// The module's aligned message draw runs in place of the shell's: lines placed
// by their alignment, and no system-font path (a placeholder is drawn as the
// glyphs it is made of, and a text object is never drawn).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "shell/graphics/text/message_manager.h"
#include "testing/harness/program_symbols.h"
#include "tools/testdisc/disc_messages.h"
#include "tools/testdisc/mes_writer.h"
#include "tools/testdisc/test_disc.h"

namespace {

constexpr int32_t kLayer = 3;
constexpr uint32_t kRed = 0xFF0000FF;

// The body runs inside the pack's callback, while both shared references are held, so nothing may
// keep the manager or sprite references after it returns. A failed ASSERT here leaves only the
// inner lambda: the body is skipped and the calling test goes on. The value 4 expected from Load
// is the one the tests pass first to DrawAligned.
void with_messages(const std::vector<std::string>& texts,
                   const std::function<void(CMessageManager&, CSpriteMng&)>& body) {
    std::vector<testdisc::PackMember> m = testdisc::message_pack_members();
    m.push_back({"DATA/MESSAGE/USA/T.MES", testdisc::build_mes_texts(texts)});
    gtest_support::with_pack(m, [&] {
        CSharedRef<CSpriteMng> sm;
        CSharedRef<CMessageManager> mm;
        ASSERT_EQ(mm->LoadFonts(), 1);
        ASSERT_EQ(mm->Load("T.MES"), 4);
        mm->display_mode = kMesDisplayNormal;
        body(*mm, *sm);
    });
}

// Returns copies of the rectangles that one draw call writes. The cursor is taken before the draw,
// and the link word just in front of it leads to the tag that holds their count. Only that one run
// is read, so the draw must put its glyphs under a single tag.
std::vector<SprRectTex> run_of(CSpriteMng& sm, const std::function<void()>& draw) {
    auto* start = static_cast<uint8_t*>(sm.GetPrimCursor());
    const int32_t tags = sm.TagCount();
    draw();
    // With no new tag, the word in front of the cursor does not describe this draw, so it must not
    // be followed.
    if (sm.TagCount() == tags) return {};
    const SprTag* tag = *reinterpret_cast<SprLinkWord*>(start - sizeof(SprLinkWord));
    const auto* r = reinterpret_cast<const SprRectTex*>(start);
    return std::vector<SprRectTex>(r, r + tag->count);
}

class CountingText : public CMessageTextObject {
public:
    int32_t FontWidth() const override { return 40; }
    int32_t ScaledWidth() const override { return 30; }
    void SetPosition(int32_t, int32_t) override { ++placed; }
    void Draw() override { ++draws; }
    int placed = 0;
    int draws = 0;
};

TEST(FennimorMessageDraw, EachLineIsPlacedByItsAlignment) {
    // Line 1: eight "A" and "(" = 101 wide; line 2: "AB" = 24 wide.
    const struct {
        // x1 and x2 are where the lines start around x = 200: centred, 200 - 101 / 2 = 150 with
        // the half dropped; right-aligned, 200 - 101 = 99. The second line gives 200 - 12 = 188
        // and 200 - 24 = 176, its space not yet counted.
        int32_t alignment;
        int32_t x1, x2;
    } cases[] = {{0, 200, 200}, {1, 150, 188}, {2, 99, 176}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        with_messages({"AAAAAAAA(\nA B"}, [&](CMessageManager& mm, CSpriteMng& sm) {
            const auto rs = run_of(sm, [&] { mm.DrawAligned(4, 0, 200, 40, kLayer, kRed, -1, c.alignment); });
            // Nine glyphs on the first line and two on the second: the space makes no rectangle,
            // so index 9 is the second line's "A".
            ASSERT_EQ(rs.size(), 11u);
            EXPECT_EQ(rs[0].x, c.x1);
            EXPECT_EQ(rs[0].y, 40);
            // The space adds 8 to the line's width, which moves a centred start left by 4 and a
            // right-aligned one by 8.
            EXPECT_EQ(rs[9].x, c.x2 - (c.alignment == 1 ? 4 : c.alignment == 2 ? 8 : 0));
            EXPECT_EQ(rs[9].y, 56);
            EXPECT_EQ(rs[10].x - rs[9].x, 12 + 8);
        });
    }
}

TEST(FennimorMessageDraw, APlaceholderIsDrawnAsItsGlyphsAndNoTextObjectRuns) {
    with_messages({"[libfont] A"}, [](CMessageManager& mm, CSpriteMng& sm) {
        CountingText text;
        mm.SetTextObject(&text);
        const auto rs = run_of(sm, [&] { mm.DrawAligned(4, 0, 0, 0, kLayer, kRed, -1, 0); });
        EXPECT_EQ(rs.size(), 10u);  // "[libfont]" and "A"
        EXPECT_EQ(text.placed, 0);
        EXPECT_EQ(text.draws, 0);
        // The text object is a local of this lambda, so the manager must let go of its address
        // before it ends.
        mm.SetTextObject(nullptr);
    });
    const std::string symbols = harness::program_symbols();
    ASSERT_FALSE(symbols.empty()) << "nm could not be run";
    // In nm's output 'T' is a global function defined in the program's own text section; an
    // undefined reference would be 'U'.
    EXPECT_EQ(harness::symbol_type(symbols,
                                   "CMessageManager::DrawAligned(int, int, int, int, int, unsigned int, int, int)"),
              'T');
}

}  // namespace
