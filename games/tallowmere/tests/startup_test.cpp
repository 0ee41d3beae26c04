// The start-up's graphics pages: both files read through the shell's disc
// reader, decompressed and laid out in the module's tile order (108 pages of
// 16 x 16 tiles, 20 of 32 x 32); and the files the start-up refuses, each
// ending the run with a message naming the file before the game starts.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/deflate/gzip.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/modules.h"
#include "games/tallowmere/data/graphics_files.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/port/system_hooks.h"
#include "games/tallowmere/port/texture_pages.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "shell/platform/draw/loading_screen.h"
#include "testing/harness/run_console.h"

namespace tallowmere_test {
namespace {

using namespace tallowmere;
using Bytes = std::vector<uint8_t>;

// The texture pages as the test found them.
class PagesKept {
public:
    PagesKept() : copy_(new uint8_t[sizeof TexturePages]) { std::memcpy(copy_.get(), TexturePages, sizeof TexturePages); }
    ~PagesKept() { std::memcpy(TexturePages, copy_.get(), sizeof TexturePages); }

private:
    std::unique_ptr<uint8_t[]> copy_;
};

// A tile texel row that names itself: page, tile (two bytes), row, then a
// filler that differs by tile.
void append_row(Bytes& out, int bytes, int page, int tile, int row) {
    out.push_back(static_cast<uint8_t>(page));
    out.push_back(static_cast<uint8_t>(tile));
    out.push_back(static_cast<uint8_t>(tile >> 8));
    out.push_back(static_cast<uint8_t>(row));
    for (int i = 4; i < bytes; ++i) out.push_back(static_cast<uint8_t>(0xA0 + tile % 16));
}

// File 0 or 1 in the tile order: page by page, tiles left to right and top to
// bottom, each tile's texel rows in turn; 16 x 16 tiles (8 bytes a row)
// before page 108, 32 x 32 tiles (16 bytes a row) from it.
Bytes tagged_file(int file) {
    Bytes out;
    for (int page = file * 64; page < file * 64 + 64; ++page) {
        const bool big = page >= 108;
        const int tiles = big ? 64 : 256, rows = big ? 32 : 16, row_bytes = big ? 16 : 8;
        for (int tile = 0; tile < tiles; ++tile)
            for (int row = 0; row < rows; ++row) append_row(out, row_bytes, page, tile, row);
    }
    return out;
}

// Where the page's layout puts texel row `row` of tile `tile`.
const uint8_t* tile_row(int page, int tile, int row) {
    const bool big = page >= 108;
    const int across = big ? 8 : 16, size = big ? 32 : 16;
    const int x_bytes = (tile % across) * size / 2, y = (tile / across) * size + row;
    return &TexturePages[page][y * 128 + x_bytes];
}

void start_modules() { ASSERT_EQ(load_system_modules(), 0); }

TEST(Startup, GraphicsFilesFillThe128PagesInTileOrder) {
    const PagesKept kept;
    console::RunConfig config = harness::test_config();
    const Bytes files[2] = {tagged_file(0), tagged_file(1)};
    ASSERT_EQ(files[0].size(), kDecompressedBytes);
    ASSERT_EQ(files[1].size(), kDecompressedBytes);
    for (int f = 0; f < 2; ++f) {
        const Bytes gz = gzip_member(files[f]);
        harness::write_file(config.disc_dir + "/DUSKA/" + kGraphicsFileNames[f], gz.data(), gz.size());
    }
    std::memset(TexturePages, 0xEE, sizeof TexturePages);
    const console::RunResult r = harness::run_console(config, [] {
        start_modules();
        graphics_file_load(kGraphicsFile1, 0, 64);
        graphics_file_load(kGraphicsFile2, 64, 128);
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    int small_pages = 0, big_pages = 0;
    for (int page = 0; page < kTexturePages; ++page) {
        const bool big = page >= 108;
        (big ? big_pages : small_pages) += 1;
        const int tiles = big ? 64 : 256, rows = big ? 32 : 16, row_bytes = big ? 16 : 8;
        for (int tile = 0; tile < tiles; ++tile) {
            for (int row = 0; row < rows; ++row) {
                Bytes want;
                append_row(want, row_bytes, page, tile, row);
                const uint8_t* got = tile_row(page, tile, row);
                ASSERT_TRUE(std::equal(want.begin(), want.end(), got))
                    << "page " << page << " tile " << tile << " row " << row;
            }
        }
    }
    EXPECT_EQ(small_pages, 108);
    EXPECT_EQ(big_pages, 20);
}

TEST(Startup, PagesOfTheTestDiscShowTheirNumbers) {
    // The data writer's tiles, laid out: tile 0 of page 0 has its frame pen
    // (2) in the top-left corner; a 32 x 32 tile too.
    const PagesKept kept;
    const Bytes file1 = graphics_file_tiles(1);
    ASSERT_EQ(file1.size(), kDecompressedBytes);
    tile_pages_convert(file1.data(), 64, 128, 108, 20);
    EXPECT_EQ(TexturePages[108][0] & 15, 2);
    EXPECT_EQ(TexturePages[127][31 * 128 + 15] >> 4, 2);  // bottom-right texel of tile 0
    EXPECT_EQ(TexturePages[64][0] & 15, 2);
}

// Builds a copy of the test disc whose first graphics file is `file1`.
std::string disc_with(const Bytes& file1) {
    const std::string dir = harness::temp_dir("tallowmere-disc");
    std::filesystem::copy(harness::test_disc_dir(), dir, std::filesystem::copy_options::recursive |
                                                            std::filesystem::copy_options::overwrite_existing);
    harness::write_file(dir + "/DUSKA/" + kGraphicsFileNames[0], file1.data(), file1.size());
    return dir;
}

TEST(Startup, RefusedGraphicsFilesEndTheRunNamingTheFile) {
    const PagesKept kept;
    const Bytes good = gzip_member(graphics_file_tiles(0));
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes bad_crc = good;
    bad_crc[bad_crc.size() - 8] ^= 0x40;
    const Bytes short_output = gzip_member(Bytes(kDecompressedBytes - 1, 0x11));
    const Bytes long_output = gzip_member(Bytes(kDecompressedBytes + 1, 0x11));
    // Random bytes do not compress: a member larger than the 0xD8000 buffer.
    Bytes noise(kCompressedBufferBytes + 16);
    uint32_t x = 12345;
    for (uint8_t& b : noise) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    const Bytes too_large = gzip_member(noise);
    ASSERT_GT(too_large.size(), kCompressedBufferBytes);

    const struct {
        const char* name;
        const Bytes* file;
        const char* says;
    } cases[] = {
        {"cut short", &truncated, "does not decompress"},
        {"CRC error", &bad_crc, "does not decompress"},
        {"one byte short of 2 MB", &short_output, "bytes, not the"},
        {"one byte over 2 MB", &long_output, "does not decompress"},
        {"over the compressed buffer", &too_large, "cannot be read whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        console::RunConfig config = harness::test_config();
        config.disc_dir = disc_with(*c.file);
        config.frames = 600;
        bool reached_reset = false;
        const console::RunResult r = harness::run_console(config, [&] {
            start_modules();
            graphics_file_load(kGraphicsFile1, 0, 64);
            reached_reset = true;
        });
        EXPECT_EQ(r.end, console::RunEnd::MissingFile);
        EXPECT_EQ(r.exit_code, 3);
        EXPECT_NE(r.message.find("QT01_BIN.GZ"), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_FALSE(reached_reset);
    }
}

TEST(Startup, TheDeflateModuleIsAmongTheFiveAndAFailedLoadIsNamed) {
    const console::RunResult r = harness::run_console([] {
        start_modules();
        EXPECT_TRUE(console::module_started(console::kDeflateModulePath));
        for (const SystemModuleRecord& record : g_module_system_modules) EXPECT_GE(record.moduleId, 0) << record.path;
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    const console::RunResult failed = harness::run_console([] {
        for (SystemModuleRecord& record : g_module_system_modules) record.moduleId = -1;
        console::test::fail_module_load(console::kDeflateModulePath);
        EXPECT_EQ(load_system_modules(), -1);
        EXPECT_STREQ(system_module_failed(), console::kDeflateModulePath);
        EXPECT_LT(g_module_system_modules[3].moduleId, 0);
        EXPECT_EQ(g_module_system_modules[4].moduleId, -1) << "the records after a failure stay unloaded";
        EXPECT_FALSE(console::module_started(console::kDeflateModulePath));
    });
    EXPECT_EQ(failed.end, console::RunEnd::EntryReturned) << failed.message;
    for (SystemModuleRecord& record : g_module_system_modules) record.moduleId = -1;
}

}  // namespace
}  // namespace tallowmere_test

namespace tallowmere_test {
namespace {

TEST(Startup, LoadingBarIsFullAfter17StepsAndTheFirstSetsTheEngineUp) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    std::vector<float> progress;
    int32_t second_init = 0;
    const console::RunResult r = harness::run_console(config, [&] {
        loading_screen_set_step(kLoadingStep);
        for (int step = 1; step <= 20; ++step) {
            loading_screen_step();
            progress.push_back(loading_screen_progress());
        }
        second_init = video_init();
        loading_screen_end();
        loading_screen_step();  // after the end: nothing
        progress.push_back(loading_screen_progress());
    });
    // The engine's set-up as the program loads it (the kernel too: untouched here).
    const TaskKernel kernel = g_task_kernel;
    startup_reset();
    g_task_kernel = kernel;
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    ASSERT_EQ(progress.size(), 21u);
    EXPECT_NEAR(progress[0], 0.06f, 1e-6f);
    EXPECT_NEAR(progress[15], 0.96f, 1e-5f);  // 16 steps
    EXPECT_LT(progress[15], 1.0f);
    for (size_t i = 16; i < progress.size(); ++i) EXPECT_EQ(progress[i], 1.0f) << "step " << i + 1;
    EXPECT_EQ(second_init, -1) << "the first step ran video_init";
}

// A process that runs the program again (a benchmark's runs, the tests)
// starts it as at load: the opening's first-time flag of the attract
// sequence, which the first opening raises, is clear again, so that START
// over the attract sequence asks for the play-mode menu as in the first run.
TEST(Startup, ASecondRunStartsWithTheOpeningsFirstTimeFlagClear) {
    const TaskKernel kernel = g_task_kernel;
    const int32_t first_time = attract_first_time;
    attract_first_time = 1;
    startup_reset();
    EXPECT_EQ(attract_first_time, 0);
    attract_first_time = first_time;
    g_task_kernel = kernel;
}

}  // namespace
}  // namespace tallowmere_test
