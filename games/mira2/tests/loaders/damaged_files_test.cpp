// Damaged data files: each is refused with one line on standard error naming
// it (once a run, however often it is read), and what it would have replaced stays as it was (the stage's graphics,
// a map, the object data); the rest of the load goes on.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/framework/loaders/file_load.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/tests/loaders/loader_fixture.h"
#include "tools/testdisc/le_bytes.h"

namespace {

using namespace loaders_test;
namespace w = mira2::writer;

class DamagedFiles : public LoaderTest {};
class FileLoad : public LoaderTest {};

// Where a PCG file's count of 32 x 32 blocks lies.
size_t large_count_at(const Bytes& pcg) {
    size_t at = 4;
    Bytes out;
    size_t used = 0;
    // The blocks carry no stored lengths, so the end of the last one is found by unpacking them in
    // turn. The result is not checked, so pcg must be undamaged.
    for (uint32_t k = 0; k < testdisc::get_le32(pcg, 0); ++k) {
        reference_unpack(pcg, at, out, &used);
        at += used;
    }
    // The second count starts at a multiple of four: 13 rounds up to 16, and 16 stays.
    return (at + 3) & ~size_t{3};
}

Bytes with_le32(Bytes b, size_t at, uint32_t v) {
    testdisc::put_le32(b, at, v);
    return b;
}
// A size beyond the end lengthens the bytes with zeros instead.
Bytes cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

// The object file's tile table entry of tile t.
constexpr size_t table_at(size_t t) { return 98304 + 4 * t; }

// What must stay as it was when the file is refused. It also picks the load that reads the file:
// object_data_load for ObjectData, stage_load for the rest.
enum class Keeps { Graphics, PlaneA, PlaneB, ObjectData };

struct Case {
    const char* what;
    std::string file;  // below PSX_DATA
    Bytes bytes;
    Keeps keeps;
};

std::vector<Case> cases() {
    const Bytes pcg = w::stage_pcg(2, 0);
    const size_t n32_at = large_count_at(pcg);
    Bytes back_reference;  // one tile whose block begins with a run of nothing
    testdisc::append_le32(back_reference, 1);
    // The control byte's top bit makes the first item a reference, and 0x7F repeats the byte
    // before it, of which there is none. The two zeros bring the file to 8 bytes, so the second
    // count still lies at a multiple of four.
    back_reference.insert(back_reference.end(), {0x80, 0x7F, 0x00, 0x00});
    testdisc::append_le32(back_reference, 0);
    Bytes oversize = pcg;
    // One byte over the limit, behind the contents of a good file, so the size alone is the ground
    // for refusal.
    oversize.resize(mira2::kScratchBytes + 1, 0);
    const Bytes obj = w::object_data(1);
    // Table entries count from the table's start at 98304, so this value as an entry points just
    // past the file's last byte.
    const uint32_t after_table = uint32_t(obj.size() - 98304);
    // Tile 7's entry points to the old end of the file, where the next line puts a block that
    // repeats a byte before one was written.
    Bytes bad_block = with_le32(obj, table_at(7), after_table);
    bad_block.insert(bad_block.end(), {0x80, 0x7F, 0x00});
    const std::string pcg_name = stage_name("PCG", 2, 0), obj_name = "M2OBJ2US.DAT";
    // 0xFFFFFFFC is -4, a multiple of four, so that count fails by its sign and not by the
    // four-a-tile rule. A raw tile is entered as the complement of its offset: ~(after_table -
    // 127) leaves 127 bytes for a tile of 128, and 0x80000000 stands for offset 0x7FFFFFFF.
    return {
        {"a PCG file cut inside its tiles", pcg_name, cut(pcg, pcg.size() / 2), Keeps::Graphics},
        {"a PCG file too short for its first count", pcg_name, {1, 0}, Keeps::Graphics},
        {"a negative count of 16 x 16 tiles", pcg_name, with_le32(pcg, 0, 0xFFFFFFFFu), Keeps::Graphics},
        {"more 16 x 16 tiles counted than the file holds", pcg_name, with_le32(pcg, 0, 0x7FFFFFFFu), Keeps::Graphics},
        {"a count of 32 x 32 blocks that is not four a tile", pcg_name, with_le32(pcg, n32_at, 6), Keeps::Graphics},
        {"a negative count of 32 x 32 blocks", pcg_name, with_le32(pcg, n32_at, 0xFFFFFFFCu), Keeps::Graphics},
        {"more 32 x 32 blocks counted than the file holds", pcg_name, with_le32(pcg, n32_at, 400), Keeps::Graphics},
        {"a PCG file ending before its second count", pcg_name, cut(pcg, n32_at), Keeps::Graphics},
        {"a reference before the block's first byte", pcg_name, back_reference, Keeps::Graphics},
        {"a PCG file larger than the scratch buffer", pcg_name, oversize, Keeps::Graphics},
        {"a plane-A map larger than its buffer", stage_name("SCR2", 2), Bytes(mira2::kPlaneAMapBytes + 1, 7),
         Keeps::PlaneA},
        {"a plane-B map larger than its buffer", stage_name("SCR3", 2), Bytes(mira2::kPlaneBMapBytes + 1, 7),
         Keeps::PlaneB},
        {"object data too short for its tile table", obj_name, cut(obj, 98304 + 4 * 9728 - 1), Keeps::ObjectData},
        {"a packed tile's offset past the file's end", obj_name, with_le32(obj, table_at(5), after_table),
         Keeps::ObjectData},
        {"a raw tile running past the file's end", obj_name, with_le32(obj, table_at(6), ~(after_table - 127)),
         Keeps::ObjectData},
        {"a huge raw tile offset", obj_name, with_le32(obj, table_at(6), 0x80000000u), Keeps::ObjectData},
        {"a packed tile that is damaged", obj_name, bad_block, Keeps::ObjectData},
        {"object data larger than its buffer", obj_name, cut(obj, mira2::kObjectDataCapacity + 1), Keeps::ObjectData},
    };
}

Bytes map_bytes(const uint8_t* map, size_t n) { return Bytes(map, map + n); }

TEST_F(DamagedFiles, AreRefusedNamedOnceAndChangeNothingTheyWouldHaveReplaced) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so what the case before left is cleared here.
        restore();
        std::vector<DiscFile> files = stage_files(1);
        // The damaged file takes the place of stage 2's good one. An object data case matches no
        // name here, so stage 2 stays whole.
        for (const DiscFile& f : stage_files(2))
            if (f.name != c.file) files.push_back(f);
        files.push_back({c.file, c.bytes});
        files.push_back({"M2OBJ1US.DAT", w::object_data(0)});
        if (c.file != "M2OBJ2US.DAT") files.push_back({"M2OBJ2US.DAT", w::object_data(1)});

        ::testing::internal::CaptureStderr();
        // Each case has a console run of its own, since a file is named once a run.
        run(files, [&] {
            // Mode 0 and stage 1 load from good files first, so that there is something to keep;
            // the copies below must be taken before the damaged load.
            mira2::object_data_load(0);
            mira2::stage_load(1);
            const std::vector<uint16_t> vram = vram_copy();
            const Bytes plane_a = map_bytes(mira2::plane_a_map, mira2::kPlaneAMapBytes);
            const Bytes plane_b = map_bytes(mira2::plane_b_map, mira2::kPlaneBMapBytes);
            if (c.keeps == Keeps::ObjectData) mira2::object_data_load(1);
            else mira2::stage_load(2);
            EXPECT_EQ(mira2::game_state.busy_flag, 0);

            switch (c.keeps) {
            case Keeps::Graphics:
                EXPECT_TRUE(vram_copy() == vram) << "the video memory is left as it was";
                // The stage counts as loaded though its graphics were refused, so the second try
                // below has to set loaded_stage back to kNoStage to read the file again.
                EXPECT_EQ(mira2::loaded_stage, 2);
                EXPECT_EQ(map_bytes(mira2::plane_a_map, w::plane_a_map(2).size()), w::plane_a_map(2))
                    << "the maps still load";
                break;
            case Keeps::PlaneA:
            case Keeps::PlaneB: {
                const bool a = c.keeps == Keeps::PlaneA;
                // The refused plane must equal its copy and the other must differ from it, so one
                // flag serves both checks.
                EXPECT_EQ(map_bytes(mira2::plane_a_map, mira2::kPlaneAMapBytes) == plane_a, a);
                EXPECT_EQ(map_bytes(mira2::plane_b_map, mira2::kPlaneBMapBytes) == plane_b, !a);
                EXPECT_EQ(vram_bytes(small_tile_x(1), small_tile_y(1), 4, 16), w::small_tile(2, 0, 1))
                    << "the graphics still load";
                break;
            }
            case Keeps::ObjectData:
                // The mode changes even though its object data was refused.
                EXPECT_EQ(mira2::current_display_mode, 1);
                // Stage 1's graphics are loaded again for mode 1, so the video memory cannot be
                // compared whole, just the pages of the object cells.
                for (int32_t p = 25; p <= 27; ++p)
                    EXPECT_TRUE(std::equal(vram.begin() + p * 64 * 256, vram.begin() + (p + 1) * 64 * 256,
                                           mira2::vram_page(p)))
                        << "cell page " << p << " is left as it was";
                {
                    // The lookup comes after the refusal, so it must still work from mode 0's
                    // table and tiles. A failed ASSERT_GE leaves the lambda and skips the second
                    // try.
                    const int32_t s = mira2::tpage_cache_lookup(5);
                    ASSERT_GE(s, 0);
                    EXPECT_EQ(vram_bytes(slot_x(s), slot_y(s), 4, 16), w::sprite_tile(0, 5)) << "mode 0's tiles stay";
                }
                EXPECT_EQ(vram_bytes(small_tile_x(0), small_tile_y(0), 4, 16), w::small_tile(1, 1, 0))
                    << "the stage's graphics of the new mode still load";
                break;
            }
            // A second try reads the file again, and names it no more.
            if (c.keeps == Keeps::ObjectData) mira2::object_data_load(1);
            else mira2::loaded_stage = mira2::kNoStage, mira2::stage_load(2);
        });
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string line = "console: disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/" + c.file + ": ";
        size_t n = 0;
        // The search goes on one character after each match; the two reads in the run must leave
        // one line between them.
        for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) ++n;
        EXPECT_EQ(n, 1u) << err;
    }
    restore();
}

TEST_F(FileLoad, ReadsWholeFilesThatFitTheirBufferAndNoOthers) {
    const Bytes big(200000, 0x3C);
    run({{"BIG.BIN", big}}, [&] {
        std::vector<uint8_t> to(300000, 0);
        const std::string path = mira2::data_path("BIG.BIN");
        EXPECT_EQ(mira2::file_load(path.c_str(), to.data(), uint32_t(to.size())), 200000);
        EXPECT_TRUE(std::equal(big.begin(), big.end(), to.begin()));
        EXPECT_EQ(to[200000], 0);
        std::vector<uint8_t> exact(200000, 0);
        EXPECT_EQ(mira2::file_load(path.c_str(), exact.data(), 200000), 200000) << "a file as large as its buffer";

        // Filled with 0x77 so that even a partial read would show.
        std::vector<uint8_t> small(1000, 0x77);
        EXPECT_EQ(mira2::file_load(path.c_str(), small.data(), 1000), 0) << "larger than the buffer";
        EXPECT_EQ(small, std::vector<uint8_t>(1000, 0x77)) << "and the buffer is left alone";
        // A missing file gives 0 just like one that is too large, so the result does not tell a
        // caller which it was.
        EXPECT_EQ(mira2::file_load(mira2::data_path("NONE.BIN").c_str(), small.data(), 1000), 0) << "no file";
    });
}

}  // namespace
