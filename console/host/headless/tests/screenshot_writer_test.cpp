// The periodic screenshots of a run, written on the host's workers: every
// frame's file is there when the run returns, holding exactly the bytes the
// PNG writer gives for the frame shown at that vertical blank (in every pixel
// format, for repeated frames, and for buffers that run past their row or past
// video memory), and a file that cannot be written is reported once.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/headless/screenshot.h"
#include "console/kernel/memory.h"
#include "testing/harness/run_console.h"

namespace {

namespace display = console::display;
namespace fs = std::filesystem;

std::vector<uint8_t> file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What a frame shows: a buffer of video memory and the pattern written there.
struct Shot {
    uint32_t offset;
    int line_width;
    int format;
    uint32_t seed;  // 0: the buffer is left as the frame before wrote it
};

void fill(const Shot& s) {
    const int bpp = s.format == display::kFormat8888 ? 4 : 2;
    uint8_t* m = console::edram();
    uint32_t x = s.seed;
    for (uint64_t at = s.offset; at < s.offset + uint64_t(s.line_width) * 272 * bpp && at < console::kEdramSize;
         ++at) {
        x = x * 1103515245u + 12345u;
        // Bands of one byte value with noise in some rows: runs and detail.
        m[at] = ((at / 4096) % 3 == 0) ? uint8_t(x >> 24) : uint8_t(at / 1024);
    }
}

TEST(HeadlessScreenshots, EveryFrameIsWrittenAsTheWriterEncodesTheShownFrame) {
    const Shot shots[] = {
        {0x00000, 512, display::kFormat5650, 1},
        {0x00000, 512, display::kFormat5650, 0},  // the same picture again
        {0x44000, 512, display::kFormat5551, 2},
        {0x44000, 512, display::kFormat5551, 0},
        {0x88000, 512, display::kFormat4444, 3},
        {0x00000, 512, display::kFormat8888, 4},
        {0x00000, 512, display::kFormat8888, 0},
        {0x10000, 384, display::kFormat5650, 5},  // rows shorter than the screen
        {0x1F0000, 512, display::kFormat5551, 6},  // runs past the end of video memory
        {0x00000, 512, display::kFormat5650, 1},  // the first picture after others
    };
    constexpr int kRepeats = 4;  // more frames than the queue holds
    constexpr uint32_t kFrames = std::size(shots) * kRepeats;
    console::RunConfig config = harness::test_config();
    config.screenshot_every = 1;
    config.out_dir = harness::temp_dir("shots") + "/frames";
    const auto r = harness::run_console(config, [&] {
        for (uint32_t v = 1; v <= kFrames; ++v) console::test::capture_at_vblank(v);
        for (int round = 0; round < kRepeats; ++round)
            for (const Shot& s : shots) {
                if (s.seed != 0) fill(s);
                display::SetFrameBuf(reinterpret_cast<void*>(uintptr_t(console::kEdramBase + s.offset)), s.line_width,
                                     s.format, display::kSetNextFrame);
                display::WaitVblankStart();
            }
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;

    std::vector<uint8_t> first;
    for (uint32_t v = 1; v <= kFrames; ++v) {
        SCOPED_TRACE(v);
        const console::Rgba shown = console::test::shown_at(v);
        ASSERT_EQ(shown.width, console::kScreenWidth);
        std::vector<uint8_t> expected;
        std::string error;
        ASSERT_TRUE(console::png_encode(shown, &expected, &error)) << error;
        EXPECT_EQ(file_bytes(fs::path(config.out_dir) / ("frame_" + std::to_string(v) + ".png")), expected);
        if (v == 1) first = expected;
    }
    // The encoder into memory writes what the file writer writes.
    const std::string direct = config.out_dir + "/direct.png";
    std::string error;
    ASSERT_TRUE(console::png_write(direct, console::test::shown_at(1), &error)) << error;
    EXPECT_EQ(file_bytes(direct), first);
}

TEST(HeadlessScreenshots, PixelsOutsideTheRowOrVideoMemoryShowBlack) {
    std::vector<uint8_t> raw(console::kEdramSize);
    const auto r = harness::run_console([&] {
        uint8_t* m = console::edram();
        for (uint32_t i = 0; i < console::kEdramSize; i += 2) m[i] = 0xFF, m[i + 1] = 0x7F;  // 5551: white, alpha 0
        const struct {
            uint32_t offset;
            int stride;
            int lit_in_row_0;   // pixels of row 0 shown
            int lit_in_last_row;
        } cases[] = {
            {0, 512, 480, 480},
            {0, 300, 300, 300},
            {0, 0, 0, 0},
            {console::kEdramSize - 512 * 2 * 10 - 100, 512, 480, 0},  // ten rows and 50 pixels left
            {console::kEdramSize - 2, 512, 1, 0},
            {console::kEdramSize, 512, 0, 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.offset);
            SCOPED_TRACE(c.stride);
            const console::Rgba p = console::capture_buffer(c.offset, c.stride, display::kFormat5551, 480, 272);
            ASSERT_EQ(p.pixels.size(), size_t(480 * 272 * 4));
            auto lit = [&](int y) {
                int n = 0;
                for (int x = 0; x < 480; ++x) {
                    const uint8_t* d = &p.pixels[size_t(y * 480 + x) * 4];
                    EXPECT_EQ(d[3], 255);
                    if (d[0] == 255 && d[1] == 255 && d[2] == 255) ++n;
                    else EXPECT_EQ(d[0] | d[1] | d[2], 0);
                }
                return n;
            };
            EXPECT_EQ(lit(0), c.lit_in_row_0);
            EXPECT_EQ(lit(271), c.lit_in_last_row);
        }
        const console::Rgba tail = console::capture_buffer(console::kEdramSize - 512 * 2 * 10 - 100, 512,
                                                           display::kFormat5551, 480, 272);
        EXPECT_EQ(tail.pixels[size_t(10 * 480 + 49) * 4], 255);
        EXPECT_EQ(tail.pixels[size_t(10 * 480 + 50) * 4], 0);
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(HeadlessScreenshots, AFileThatCannotBeWrittenIsReportedOnceAndTheRunGoesOn) {
    console::RunConfig config = harness::test_config();
    const std::string dir = harness::temp_dir("blocked");
    std::ofstream(dir + "/file") << "not a folder";
    config.screenshot_every = 1;
    config.out_dir = dir + "/file";
    testing::internal::CaptureStderr();
    const auto r = harness::run_console(config, [] {
        for (int i = 0; i < 5; ++i) display::WaitVblankStart();
    });
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    const std::string prefix = "screenshot: png: cannot write " + dir + "/file/frame_1.png: ";
    EXPECT_EQ(err.rfind(prefix, 0), 0u) << err;
    EXPECT_EQ(err.find("screenshot:", 1), std::string::npos) << err;
}

}  // namespace
