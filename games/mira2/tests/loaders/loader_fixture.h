// What the loaders' tests share: reads of the video memory, the places of
// tiles and slots, discs of our own in a fresh console run, and a fixture that
// leaves the loaders' globals, the cache and the video memory as a test found
// them. The plain SLD decoder is reference_sld.h.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/platform/vram.h"
#include "games/mira2/tests/loaders/reference_sld.h"
#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"

namespace loaders_test {

using mira2::writer::DiscFile;

// A 16-bit unit of the video memory at (x, y).
inline uint16_t vram_unit(int32_t x, int32_t y) {
    return mira2::vram_page(mira2::page_of(x, y))[(y % 256) * 64 + x % 64];
}
// The bytes of a w x h rectangle of units, row by row.
inline Bytes vram_bytes(int32_t x, int32_t y, int32_t w, int32_t h) {
    Bytes b;
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) {
            const uint16_t u = vram_unit(x + i, y + j);
            b.push_back(static_cast<uint8_t>(u));
            b.push_back(static_cast<uint8_t>(u >> 8));
        }
    return b;
}
// The whole video memory, for "nothing changed".
inline std::vector<uint16_t> vram_copy() {
    std::vector<uint16_t> v;
    for (int32_t p = 0; p < mira2::kPages; ++p) v.insert(v.end(), mira2::vram_page(p), mira2::vram_page(p) + 64 * 256);
    return v;
}

// The places of the stage tiles and sprite-cache slots, from the table of
// the video memory's uses.
inline int32_t small_tile_x(int32_t k) { return 384 + 64 * (k / 256) + 4 * (k % 16); }
inline int32_t small_tile_y(int32_t k) { return 16 * ((k / 16) % 16); }
inline int32_t large_tile_x(int32_t k) { return 384 + 64 * (k / 64) + 8 * (k % 8); }
inline int32_t large_tile_y(int32_t k) { return 256 + 32 * ((k / 8) % 8); }
inline int32_t slot_x(int32_t s) { return (s / 225 == 0 ? 770 : s / 225 == 1 ? 834 : s / 225 == 2 ? 898 : 962) + 4 * (s % 15); }
inline int32_t slot_y(int32_t s) { return 264 + 16 * ((s % 225) / 15); }

inline std::string stage_name(const char* what, int stage, int mode = -1) {
    const std::string n = std::to_string(stage);
    const std::string folder = "STAGE" + n + "/";
    if (std::string(what) == "PCG") return folder + "PCG" + n + "_" + std::to_string(mode + 1) + ".SLD";
    if (std::string(what) == "S_STAGE") return folder + "S_STAGE" + n + ".BIN";
    return folder + what + "_" + n + ".MAP";
}

// Our stage's files for stage n in each display mode.
inline std::vector<DiscFile> stage_files(int stage) {
    namespace w = mira2::writer;
    std::vector<DiscFile> files;
    for (int mode = 0; mode < 3; ++mode) files.push_back({stage_name("PCG", stage, mode), w::stage_pcg(stage, mode)});
    files.push_back({stage_name("S_STAGE", stage), w::stage_info(stage)});
    files.push_back({stage_name("SCR2", stage), w::plane_a_map(stage)});
    files.push_back({stage_name("SCR3", stage), w::plane_b_map(stage)});
    return files;
}

inline console::RunConfig disc_with(const std::vector<DiscFile>& files) {
    console::RunConfig c = harness::test_config();
    for (const DiscFile& f : files)
        harness::write_file(c.disc_dir + "/MIRA2/PSX_DATA/" + f.name, f.bytes.data(), f.bytes.size());
    return c;
}

// Every test starts and ends with no stage loaded, mode 0, no object data,
// the cache empty, maps and video memory zero, the busy flag clear.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override { restore(); }
    void TearDown() override { restore(); }
    static void restore() {
        mira2::loaded_stage = mira2::kNoStage;
        mira2::current_display_mode = 0;
        mira2::object_data_clear();
        mira2::tpage_cache_reset();
        mira2::tpage_cache.ring_index = 0;
        std::memset(mira2::plane_a_map, 0, sizeof mira2::plane_a_map);
        std::memset(mira2::plane_b_map, 0, sizeof mira2::plane_b_map);
        mira2::game_state.busy_flag = 0;
        mira2::stage_lists_forget();
        psx_vram_clear();
    }
    static void run(const std::vector<DiscFile>& files, const std::function<void()>& body) {
        harness::run_console(disc_with(files), body);
    }
};

}  // namespace loaders_test
