// stage_load and object_data_load on discs of our own: every tile at the
// place its number gives, equal to the plain decoder's unpacking of the
// file's blocks; stage 0, a second load of the loaded stage, stage 8's maps,
// a display-mode change with a stage loaded, and the sections' limits.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/tests/loaders/loader_fixture.h"
#include "tools/testdisc/le_bytes.h"

namespace {

using namespace loaders_test;
namespace w = mira2::writer;

class StageLoad : public LoaderTest {};

// Tile k of a set of distinct tiles: its number in its first bytes, then
// runs and repeats that make the encoder use every kind of reference.
Bytes numbered_tile(int32_t k, size_t size) {
    Bytes t(size);
    t[0] = static_cast<uint8_t>(k);
    t[1] = static_cast<uint8_t>(k >> 8);
    for (size_t i = 2; i < size; ++i) t[i] = static_cast<uint8_t>((i / (2 + k % 5)) * (k % 7 + 1) + (i % 3 == 0 ? k : 0));
    return t;
}

// Every block of a PCG file unpacked by the plain decoder: the 16 x 16 tiles,
// then the 32 x 32 ones (four blocks each, joined).
struct Reference {
    std::vector<Bytes> small, large;
};
Reference reference_tiles(const Bytes& file) {
    Reference r;
    const uint32_t n16 = testdisc::get_le32(file, 0);
    size_t at = 4;
    Bytes out;
    size_t used = 0;
    for (uint32_t k = 0; k < n16; ++k) {
        EXPECT_TRUE(reference_unpack(file, at, out, &used));
        r.small.push_back(out);
        at += used;
    }
    at = (at + 3) & ~size_t{3};
    const uint32_t n32 = testdisc::get_le32(file, at);
    at += 4;
    for (uint32_t k = 0; k < n32 / 4; ++k) {
        Bytes tile;
        for (int q = 0; q < 4; ++q) {
            EXPECT_TRUE(reference_unpack(file, at, out, &used));
            tile.insert(tile.end(), out.begin(), out.end());
            at += used;
        }
        r.large.push_back(tile);
    }
    return r;
}

// Units outside pages 6-15 and 22-24 that are not 0.
int32_t written_outside_stage_pages() {
    int32_t n = 0;
    for (int32_t p = 0; p < mira2::kPages; ++p) {
        if ((p >= 6 && p <= 15) || (p >= 22 && p <= 24)) continue;
        for (int32_t i = 0; i < 64 * 256; ++i) n += mira2::vram_page(p)[i] != 0;
    }
    return n;
}

TEST_F(StageLoad, PutsEveryTileWhereItsNumberPlacesIt) {
    // 300 small tiles run into the second page of them (k 256 on), 70 large
    // ones into the second page of those (k 64 on).
    std::vector<Bytes> small, large;
    for (int32_t k = 0; k < 300; ++k) small.push_back(numbered_tile(k, 128));
    for (int32_t k = 0; k < 70; ++k) large.push_back(numbered_tile(1000 + k, 512));
    const Bytes pcg = w::pcg_file(small, large);
    const Reference ref = reference_tiles(pcg);
    ASSERT_EQ(ref.small, small);
    ASSERT_EQ(ref.large, large);
    run({{stage_name("PCG", 2, 0), pcg}}, [&] {
        mira2::stage_load(2);
        for (int32_t k = 0; k < 300; ++k)
            ASSERT_EQ(vram_bytes(small_tile_x(k), small_tile_y(k), 4, 16), ref.small[size_t(k)]) << "small tile " << k;
        for (int32_t k = 0; k < 70; ++k)
            ASSERT_EQ(vram_bytes(large_tile_x(k), large_tile_y(k), 8, 32), ref.large[size_t(k)]) << "large tile " << k;
        EXPECT_EQ(written_outside_stage_pages(), 0);
        EXPECT_EQ(mira2::loaded_stage, 2);
        EXPECT_EQ(mira2::game_state.busy_flag, 0);
    });
}

TEST_F(StageLoad, StageZeroIsStageOneAndTheLoadedStageIsNotLoadedAgain) {
    run(stage_files(1), [] {
        std::memset(mira2::plane_a_map, 0xC3, mira2::kPlaneAMapBytes);
        mira2::stage_load(0);
        EXPECT_EQ(mira2::loaded_stage, 1);
        EXPECT_EQ(vram_bytes(small_tile_x(5), small_tile_y(5), 4, 16), w::small_tile(1, 0, 5));
        EXPECT_EQ(vram_bytes(large_tile_x(3), large_tile_y(3), 8, 32), w::large_tile(1, 0, 3));
        const Bytes a = w::plane_a_map(1), b = w::plane_b_map(1);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), mira2::plane_a_map));
        EXPECT_TRUE(std::equal(b.begin(), b.end(), mira2::plane_b_map));
        EXPECT_TRUE(std::all_of(mira2::plane_a_map + a.size(), mira2::plane_a_map + mira2::kPlaneAMapBytes,
                                [](uint8_t v) { return v == 0; }))
            << "nothing of an earlier map stays past the stage's";

        psx_vram_clear();
        std::memset(mira2::plane_a_map, 0, 16);
        for (int32_t again : {1, 0}) {
            mira2::stage_load(again);
            EXPECT_EQ(vram_unit(small_tile_x(5), small_tile_y(5)), 0) << "stage " << again << " was loaded again";
            EXPECT_EQ(mira2::plane_a_map[0], 0) << "stage " << again << " was loaded again";
        }
    });
}

TEST_F(StageLoad, StageEightKeepsTheMapsOfTheStageBefore) {
    std::vector<DiscFile> files = stage_files(7);
    for (const DiscFile& f : stage_files(8)) files.push_back(f);
    run(files, [] {
        mira2::stage_load(7);
        mira2::stage_load(8);
        EXPECT_EQ(mira2::loaded_stage, 8);
        EXPECT_EQ(vram_bytes(small_tile_x(0), small_tile_y(0), 4, 16), w::small_tile(8, 0, 0)) << "stage 8's graphics";
        const Bytes a = w::plane_a_map(7), b = w::plane_b_map(7);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), mira2::plane_a_map)) << "plane A keeps stage 7's map";
        EXPECT_TRUE(std::equal(b.begin(), b.end(), mira2::plane_b_map)) << "plane B keeps stage 7's map";
    });
}

TEST_F(StageLoad, ADisplayModeChangeLoadsTheStagesGraphicsOfTheModeAndBothMaps) {
    std::vector<DiscFile> files = stage_files(3);
    for (int mode = 0; mode < 3; ++mode) files.push_back({mira2::object_data_file(mode), w::object_data(mode)});
    run(files, [] {
        mira2::stage_load(3);
        EXPECT_EQ(vram_bytes(small_tile_x(7), small_tile_y(7), 4, 16), w::small_tile(3, 0, 7));
        std::memset(mira2::plane_a_map, 0, mira2::kPlaneAMapBytes);
        std::memset(mira2::plane_b_map, 0, mira2::kPlaneBMapBytes);

        mira2::object_data_load(2);
        EXPECT_EQ(mira2::current_display_mode, 2);
        EXPECT_EQ(mira2::loaded_stage, 3);
        EXPECT_EQ(vram_bytes(small_tile_x(7), small_tile_y(7), 4, 16), w::small_tile(3, 2, 7)) << "PCG3_3.SLD";
        EXPECT_EQ(vram_bytes(large_tile_x(2), large_tile_y(2), 8, 32), w::large_tile(3, 2, 2)) << "PCG3_3.SLD";
        const Bytes a = w::plane_a_map(3), b = w::plane_b_map(3);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), mira2::plane_a_map)) << "SCR2_3.MAP again";
        EXPECT_TRUE(std::equal(b.begin(), b.end(), mira2::plane_b_map)) << "SCR3_3.MAP again";
        // Mode 2's cells: cell c of page 25 + p at x 576 + 64 p + 2 (c mod 32),
        // y 256 + 8 (c / 32), 32 bytes each in file order.
        const Bytes cells = w::object_cells(2);
        for (int32_t p : {0, 2})
            for (int32_t c : {0, 31, 32, 1023}) {
                const size_t at = size_t(p * 1024 + c) * 32;
                EXPECT_EQ(vram_bytes(576 + 64 * p + 2 * (c % 32), 256 + 8 * (c / 32), 2, 8),
                          Bytes(cells.begin() + long(at), cells.begin() + long(at + 32)))
                    << "page " << 25 + p << " cell " << c;
            }
    });
}

TEST_F(StageLoad, WithNoStageLoadedAModeChangeLoadsNoStage) {
    run({{mira2::object_data_file(1), w::object_data(1)}, {stage_name("PCG", 1, 1), w::stage_pcg(1, 1)}}, [] {
        mira2::object_data_load(1);
        EXPECT_EQ(mira2::loaded_stage, mira2::kNoStage);
        EXPECT_EQ(mira2::current_display_mode, 1);
        EXPECT_EQ(vram_unit(small_tile_x(0), small_tile_y(0)), 0);
    });
}

TEST_F(StageLoad, SectionsEndAtTheEndOfTheirPages) {
    // 2561 small tiles and 193 large ones: the last of each would lie past
    // its pages (x 1024, and page 25 of the object cells). Counts of 0 load
    // nothing.
    std::vector<Bytes> small(2561, Bytes(128, 0x11)), large(193, Bytes(512, 0x22));
    small[2559] = numbered_tile(2559, 128);
    small[2560] = Bytes(128, 0x99);
    large[191] = numbered_tile(191, 512);
    large[192] = Bytes(512, 0x99);
    const Bytes full = w::pcg_file(small, large);
    const Bytes empty = w::pcg_file({}, {});
    ASSERT_EQ(empty.size(), 8u);
    run({{stage_name("PCG", 4, 0), full}, {stage_name("PCG", 5, 0), empty}}, [&] {
        mira2::stage_load(4);
        EXPECT_EQ(vram_bytes(small_tile_x(2559), small_tile_y(2559), 4, 16), small[2559]);
        EXPECT_EQ(vram_bytes(large_tile_x(191), large_tile_y(191), 8, 32), large[191]);
        EXPECT_EQ(written_outside_stage_pages(), 0) << "nothing past pages 15 and 24";
        const std::vector<uint16_t> before = vram_copy();
        mira2::stage_load(5);
        EXPECT_EQ(mira2::loaded_stage, 5);
        EXPECT_TRUE(vram_copy() == before) << "counts of 0 upload nothing";
    });
}

TEST_F(StageLoad, TheObjectDataFileOfEachMode) {
    const char* expected[] = {"M2OBJ1US.DAT", "M2OBJ2US.DAT", "M2OBJ3US.DAT", "M2OBJ1US.DAT", "M2OBJ1US.DAT"};
    const int32_t modes[] = {0, 1, 2, 3, -1};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(mira2::object_data_file(modes[i]), expected[i]) << modes[i];
}

}  // namespace

namespace {

using namespace loaders_test;
namespace w = mira2::writer;

class TestDisc : public LoaderTest {};

// The files the build wrote to the test disc load in every display mode
// with no file refused: the mode's object cells and sprite tiles, stage 1's
// graphics of the mode and its maps.
TEST_F(TestDisc, OurFilesLoadInEveryDisplayModeWithNoneRefused) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    ::testing::internal::CaptureStderr();
    harness::run_console(config, [] {
        mira2::stage_load(1);
        for (int32_t mode : {1, 2, 0}) {
            SCOPED_TRACE(mode);
            mira2::tpage_cache_reset();
            mira2::object_data_load(mode);
            EXPECT_EQ(mira2::loaded_stage, 1);
            EXPECT_EQ(vram_bytes(small_tile_x(79), small_tile_y(79), 4, 16), w::small_tile(1, mode, 79));
            EXPECT_EQ(vram_bytes(large_tile_x(11), large_tile_y(11), 8, 32), w::large_tile(1, mode, 11));
            const Bytes cells = w::object_cells(mode);
            EXPECT_EQ(vram_bytes(576 + 2 * 5, 256, 2, 8), Bytes(cells.begin() + 5 * 32, cells.begin() + 6 * 32));
            for (uint16_t t : {1, 2, 63}) {
                const int32_t s = mira2::tpage_cache_lookup(t);
                ASSERT_GE(s, 0) << t;
                EXPECT_EQ(vram_bytes(slot_x(s), slot_y(s), 4, 16), w::sprite_tile(mode, t)) << t;
            }
            EXPECT_EQ(mira2::tpage_cache_lookup(64), -1) << "tile 64 has none";
        }
        const Bytes a = w::plane_a_map(1), b = w::plane_b_map(1);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), mira2::plane_a_map));
        EXPECT_TRUE(std::equal(b.begin(), b.end(), mira2::plane_b_map));
    });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
