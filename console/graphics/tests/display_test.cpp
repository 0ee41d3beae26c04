// Display capture in a console run: swaps shown at the next vertical blank,
// frames captured and hashed, periodic PNG screenshots, the scripted
// foreground answer; PNG files written and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "console/graphics/display.h"
#include "console/graphics/display_testhooks.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/headless/screenshot.h"
#include "console/graphics/tests/ge_test_util.h"
#include "testing/harness/run_console.h"

namespace {

using namespace getest;

// Opaque picture of the whole screen, four bytes a pixel in the order red, green, blue, alpha, to
// be hashed against a captured frame.
console::Rgba solid(uint8_t r, uint8_t g, uint8_t b) {
    console::Rgba p;
    p.width = console::kScreenWidth;
    p.height = console::kScreenHeight;
    for (int i = 0; i < p.width * p.height; ++i) p.pixels.insert(p.pixels.end(), {r, g, b, 255});
    return p;
}

// Red sits in the low byte of the colour: 0xFF0000FF clears to red and 0xFFFF0000 to blue, the
// pictures the display test expects back.
void clear_to(uint32_t color) {
    gu::ClearColor(color);
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit | gu::kFastClearBit);
}

TEST(GeDisplay, SwapsShowAtTheNextVblankAndAreCapturedAndWritten) {
    auto config = harness::test_config();
    // Every second vblank writes a file, so of the four in this run 2 and 4 leave one and 1 and 3
    // do not.
    config.screenshot_every = 2;
    config.out_dir = harness::temp_dir("shots") + "/frames";
    uint32_t shown_before_vblank = 0, shown_after = 0, presented_first = 0, presented_end = 0;
    const auto r = harness::run_console(config, [&] {
        console::test::capture_at_vblank(2);
        console::test::capture_at_vblank(3);
        gu::Init();
        gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(0), 512);
        // 0x44000 is 512 x 272 pixels of 2 bytes, so this buffer starts right where the draw
        // buffer at offset 0 ends. The two must differ for the shown address to reveal when a swap
        // takes effect.
        gu::DispBuffer(480, 272, reinterpret_cast<void*>(0x44000), 512);
        gu::Scissor(0, 0, 480, 272);
        gu::Enable(gu::kScissorTest);
        console::display::WaitVblankStart();  // vblank 1: the display buffer is shown
        presented_first = console::test::presented_frames();
        clear_to(0xFF0000FF);
        // The return value is the buffer to draw into next, here the one shown until now.
        EXPECT_EQ(gu::SwapBuffers(), reinterpret_cast<void*>(0x44000));
        // Read before the wait on purpose: the swap is already requested, but the old address must
        // still be on show.
        shown_before_vblank = console::display::shown().address;
        console::display::WaitVblankStart();  // vblank 2: red
        shown_after = console::display::shown().address;
        clear_to(0xFFFF0000);
        gu::SwapBuffers();
        console::display::WaitVblankStart();  // vblank 3: blue
        // No swap precedes this wait, so the presented count must stay at 3, yet the periodic
        // screenshot still falls due and holds the blue frame again.
        console::display::WaitVblankStart();  // vblank 4: no new frame
        presented_end = console::test::presented_frames();
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(shown_before_vblank, console::kEdramBase + 0x44000);
    EXPECT_EQ(shown_after, console::kEdramBase);
    EXPECT_EQ(presented_first, 1u);
    EXPECT_EQ(presented_end, 3u);

    const auto red = console::test::shown_at(2), blue = console::test::shown_at(3);
    EXPECT_EQ(console::rgba_hash(red), console::rgba_hash(solid(255, 0, 0)));
    EXPECT_EQ(console::rgba_hash(blue), console::rgba_hash(solid(0, 0, 255)));
    // Vblank 5 was neither asked for nor reached, which gives an empty picture.
    EXPECT_TRUE(console::test::shown_at(5).pixels.empty());

    namespace fs = std::filesystem;
    const fs::path dir = config.out_dir;
    EXPECT_FALSE(fs::exists(dir / "frame_1.png"));
    EXPECT_FALSE(fs::exists(dir / "frame_3.png"));
    const std::pair<const char*, const console::Rgba*> expected[] = {{"frame_2.png", &red}, {"frame_4.png", &blue}};
    for (const auto& [name, picture] : expected) {
        SCOPED_TRACE(name);
        console::Rgba back;
        std::string error;
        ASSERT_TRUE(console::png_read((dir / name).string(), &back, &error)) << error;
        EXPECT_EQ(back.width, 480);
        EXPECT_EQ(back.height, 272);
        EXPECT_EQ(back.pixels, picture->pixels);
    }
}

TEST(GeDisplay, ForegroundAnswerCanBeScripted) {
    std::vector<int> answers;
    harness::run_console([&] {
        // The first two questions are answered 0 and the later ones 1.
        console::test::script_background(2);
        for (int i = 0; i < 4; ++i) answers.push_back(console::display::IsForeground());
    });
    EXPECT_EQ(answers, (std::vector<int>{0, 0, 1, 1}));
}

TEST(GePng, WrittenPictureReadsBackAndDamageIsAnError) {
    console::Rgba p;
    p.width = 3;
    p.height = 2;
    // Six pixels of four bytes, with alphas of 255, 128, 4, 253 and 6, so a lost alpha channel or
    // swapped rows would show in the comparison.
    p.pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 250, 251, 252, 253, 9, 8, 7, 6};
    const std::string dir = harness::temp_dir("png");
    const std::string path = dir + "/p.png";
    std::string error;
    ASSERT_TRUE(console::png_write(path, p, &error)) << error;
    console::Rgba back;
    ASSERT_TRUE(console::png_read(path, &back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, p.pixels);

    // A file cut short, one that is not a PNG, one that is missing, and a
    // folder that does not exist: errors with a message, nothing read.
    const auto size = std::filesystem::file_size(path);
    // Done only after the good read, since it destroys that file. Half the length still keeps the
    // PNG signature, so the reader has to notice the missing data itself.
    std::filesystem::resize_file(path, size / 2);
    { std::ofstream(dir + "/text.png") << "not a picture"; }
    for (const std::string& bad : {path, dir + "/text.png", dir + "/missing.png"}) {
        SCOPED_TRACE(bad);
        // A new picture and a cleared message each round, so that neither can be left over from
        // the file before.
        console::Rgba none;
        error.clear();
        EXPECT_FALSE(console::png_read(bad, &none, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(none.pixels.empty());
    }
    error.clear();
    // The picture itself is valid and was written above, so only the missing folder can make this
    // fail.
    EXPECT_FALSE(console::png_write(dir + "/no/such/folder/p.png", p, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
