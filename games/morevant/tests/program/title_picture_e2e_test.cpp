// The title screen as a person sees it: the program run on the test disc,
// the opening skipped with START, the frame shown while the title waits for
// START kept by the headless back end. Our title picture (the map stream the
// title draws) spells the name and the prompt in our text font, which the
// title's block 91 takes to the text layer's characters: the frame is not
// black, and its lit pixels are at least the font's set pixels of those
// words (each game pixel is one display pixel or more).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "console/host/headless/headless_testhooks.h"
#include "games/morevant/data/writer/text_font.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/run_console.h"

namespace {

using namespace morevant::test;

int font_pixels(const char* text) {
    int n = 0;
    for (const char* c = text; *c != 0; ++c) {
        const uint8_t* rows = morevant::writer::text_font_rows(*c);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) n += (rows[y] >> x) & 1;
    }
    return n;
}

int lit_pixels(const console::Rgba& picture) {
    int n = 0;
    for (size_t i = 0; i + 2 < picture.pixels.size(); i += 4)
        if (picture.pixels[i] != 0 || picture.pixels[i + 1] != 0 || picture.pixels[i + 2] != 0) ++n;
    return n;
}

TEST(MorevantTitlePicture, TheTitleWaitingForStartShowsItsNameAndPrompt) {
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-title-picture");
    p.frames = 1500;
    console::Rgba picture;
    bool counted = false;
    run_program_in_process(p, [&] {
        skip_the_opening(500);
        counted = until_the_title_counts(1, 400);
        if (!counted) return;
        const uint32_t at = vcount() + 2;
        console::test::capture_at_vblank(at);
        frames(4);
        picture = console::test::shown_at(at);
        for (;;) frame();
    });
    ASSERT_TRUE(counted) << "the title came and waited for START";
    ASSERT_GT(picture.width, 0) << "the frame was kept";
    EXPECT_GE(lit_pixels(picture), font_pixels("MOREVANT") + font_pixels("PRESS START"))
        << "the title's frame shows its words";
}

}  // namespace
