// The QZ3 fighter graphics: when a side's character file is read, where the
// side's pointers point in it, what a short file or an unknown character
// gives, and where the colours come from in the colour file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "games/qv2/data/writer/char_files.h"
#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using FighterGraphics = EngineStateTest;
using Files = std::vector<std::string>;

// The id prints as one upper-case hex digit: character 3 gives ZL03.CHR, 10 gives ZL0A.CHR and 11
// gives ZL0B.CHR.
std::string file_part(int id) {
    char part[16];
    std::snprintf(part, sizeof part, "ZL0%X.CHR", id);
    return part;
}

// The disc files of the given characters, as the data writer makes them.
std::vector<DiscFile> disc_of(std::initializer_list<int> ids) {
    // The ids index the writer's list directly, so each must lie within it. The result keeps their
    // order, so files[0] is the first id asked for.
    std::vector<DiscFile> files;
    const std::vector<writer::DiscFile> all = writer::char_files();
    for (int id : ids) files.push_back({all[static_cast<size_t>(id)].path, all[static_cast<size_t>(id)].bytes});
    return files;
}

// Changes the side's shared record, not a copy, and leaves its other fields as they were. The
// colour goes back to 0 here, so a test that wants variant 1 must set it after this call.
FighterRecord& side_fighter(int side, int character) {
    FighterRecord& f = fighters[side];
    f.side = static_cast<uint8_t>(side);
    f.character = static_cast<uint8_t>(character);
    f.colour = 0;
    return f;
}

// The steps build on each other through side 0's loaded character, so their order matters. After 4
// is read, force 2 with character 3 reads nothing and leaves 4 loaded; force 0 with the same 3
// then finds another character loaded and reads ZL03.CHR.
TEST_F(FighterGraphics, ForceOneReadsForceZeroReadsForAnotherCharacterOtherValuesSkip) {
    struct Step {
        int character, force;
        Files read;
        int loaded_after;
    } steps[] = {
        {3, 0, {"ZL03.CHR"}, 3}, {3, 0, {}, 3},  {3, 1, {"ZL03.CHR"}, 3}, {3, 2, {}, 3},
        {3, -1, {}, 3},          {4, 0, {"ZL04.CHR"}, 4}, {3, 2, {}, 4}, {3, 0, {"ZL03.CHR"}, 3},
    };
    const auto files = disc_of({3, 4});
    run_on_disc(
        [&] {
            // With no character loaded the first step has to read, although its force is 0.
            side_graphics_state[0].loaded = kNoCharacter;
            for (const Step& s : steps) {
                forget_opened();
                fighter_chr_load(&side_fighter(0, s.character), side_graphics[0], s.force);
                EXPECT_EQ(opened(), s.read) << &s - steps;
                EXPECT_EQ(side_graphics_state[0].loaded, s.loaded_after) << &s - steps;
            }
        },
        &files);
}

// The table lists A before B, but the pointers hold them the other way round: for character 0,
// pointers[1] is buffer + 304564 (B) and pointers[2] is buffer + 303180 (A).
TEST_F(FighterGraphics, PointersFollowTheOffsetTable) {
    // id, offset A, offset B, offset C.
    const uint32_t table[12][4] = {
        {0, 303180, 304564, 309296}, {1, 372092, 372092, 376040},  {2, 424608, 424608, 429452},
        {3, 379508, 380292, 385780}, {4, 301612, 302996, 307756},  {5, 347392, 347392, 352852},
        {6, 452596, 452596, 457244}, {7, 305012, 318904, 323272},  {8, 250612, 250612, 254756},
        {9, 168808, 169676, 171748}, {10, 237720, 237720, 240744}, {11, 225584, 225584, 230204},
    };
    const auto files = disc_of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    run_on_disc(
        [&] {
            for (const auto& row : table) {
                const int id = static_cast<int>(row[0]);
                const int side = id % 2;
                uint8_t* buffer = side_graphics[side];
                forget_opened();
                fighter_chr_load(&side_fighter(side, id), buffer, 1);
                EXPECT_EQ(opened(), Files{file_part(id)});
                const SideGraphics& g = side_graphics_state[side];
                EXPECT_EQ(g.pointers[0], buffer) << id;
                EXPECT_EQ(g.pointers[1], buffer + row[2]) << id;
                EXPECT_EQ(g.pointers[2], buffer + row[1]) << id;
                EXPECT_EQ(g.pointers[3], buffer + row[3]) << id;
                const bool same = id == 1 || id == 2 || id == 5 || id == 6 || id == 8 || id == 10 || id == 11;
                EXPECT_EQ(g.pointers[1] == g.pointers[2], same) << id;
                // The writer's marks: B's stands where A equals B.
                EXPECT_EQ(g.pointers[1][0], 'B') << id;
                EXPECT_EQ(g.pointers[2][0], same ? 'B' : 'A') << id;
                EXPECT_EQ(g.pointers[3][0], 'C') << id;
                EXPECT_EQ(g.pointers[3][2], id) << id;
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer)), file_part(id)) << id;
            }
        },
        &files);
}

TEST_F(FighterGraphics, AShortFileReadsAsBlankPastItsEnd) {
    auto files = disc_of({6});
    files[0].bytes.resize(1000);
    const std::vector<uint8_t> start = files[0].bytes;
    const console::RunResult r = run_on_disc(
        [&] {
            // The filler is not 0, so a byte past the first 1000 that the load leaves as it was is
            // counted in stale.
            std::memset(side_graphics[0], 0xEE, kSideBufferBytes);
            fighter_chr_load(&side_fighter(0, 6), side_graphics[0], 1);
            EXPECT_EQ(std::memcmp(side_graphics[0], start.data(), start.size()), 0);
            size_t stale = 0;
            for (uint32_t i = 1000; i < kSideBufferBytes; ++i) stale += side_graphics[0][i] != 0;
            EXPECT_EQ(stale, 0u) << "nothing of the buffer's earlier bytes shows";
            // The pointer follows the character's table offset and not the file's length: C stands
            // at 457244 though the file ends at 1000.
            EXPECT_EQ(side_graphics_state[0].pointers[3], side_graphics[0] + 457244);
            EXPECT_EQ(side_graphics_state[0].loaded, 6);
        },
        &files);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST_F(FighterGraphics, ACharacterPastElevenReadsNothing) {
    const auto files = disc_of({0});
    run_on_disc(
        [&] {
            // Force 1 would read the file of a known character. The 5 set here and the pointer
            // kept below show that the refused load leaves the side's earlier state alone.
            side_graphics_state[1].loaded = 5;
            uint8_t* const before = side_graphics_state[1].pointers[1];
            fighter_chr_load(&side_fighter(1, 12), side_graphics[1], 1);
            EXPECT_EQ(opened(), Files{});
            EXPECT_EQ(side_graphics_state[1].loaded, 5);
            EXPECT_EQ(side_graphics_state[1].pointers[1], before);
        },
        &files);
}

// The colour file holds its byte offset / 2 in each colour, so a colour tells
// where it was read.
void colour_file_of_offsets() {
    // The value is cut to 16 bits, but the highest one the tests expect is 1312 / 2 + 15 = 671,
    // far below where it would wrap.
    for (uint32_t k = 0; k < kPaletteFileBytes / 2; ++k) {
        const uint16_t v = static_cast<uint16_t>(k);
        std::memcpy(palette_file + 2 * k, &v, 2);
    }
}

constexpr int kSet6 = 6 * 256;
constexpr uint16_t kUntouched = 0x7777;

// Up to character 7 the offset is id * 64 + variant * 32, so character 5's variant 1 is at 352.
// Character 8 takes 2 x 256 bytes from 512 and character 9 takes 2 x 96 from 1024, which moves
// character 10 to 1216 and character 11's variant 1 to 1216 + 64 + 32 = 1312.
TEST_F(FighterGraphics, ColoursComeFromTheCharactersPlaceInTheColourFile) {
    struct Case {
        int id, variant;
        uint32_t offset;  // bytes into the colour file
        int count;
    } cases[] = {
        {0, 0, 0, 16},     {0, 1, 32, 16},     {5, 1, 352, 16},   {7, 0, 448, 16},    {8, 0, 512, 128},
        {8, 1, 768, 128},  {9, 0, 1024, 48},   {9, 1, 1120, 48},  {10, 0, 1216, 16},  {11, 1, 1312, 16},
    };
    colour_file_of_offsets();
    for (const Case& c : cases) {
        for (int side = 0; side < 2; ++side) {
            // Both arrays are filled anew for each side, else colours left by the previous pass
            // could decide the checks.
            std::fill(std::begin(source_palettes), std::end(source_palettes), kUntouched);
            std::fill(std::begin(stage_palette_copy), std::end(stage_palette_copy), kUntouched);
            FighterRecord& f = side_fighter(side, c.id);
            f.colour = static_cast<uint8_t>(c.variant);
            fighter_palette_setup(&f, 0);
            // Side 0's row from colour 16 of set 6, side 1's 240 colours on.
            const int row = kSet6 + 16 + 240 * side;
            for (int i = 0; i < c.count; ++i) {
                EXPECT_EQ(source_palettes[row + i], c.offset / 2 + i) << c.id << " " << c.variant << " " << i;
                EXPECT_EQ(stage_palette_copy[row + i], c.offset / 2 + i) << c.id << " " << c.variant << " " << i;
            }
            // The colour just past the row must stay untouched, unless it falls in the blend
            // tables at 144 to 175, which the setup writes as well. Character 8 on side 0 is that
            // case: 16 + 128 = 144.
            if (row + c.count < kSet6 + 144 || row + c.count >= kSet6 + 176) {
                EXPECT_EQ(source_palettes[row + c.count], kUntouched) << c.id << " " << c.variant;
            }
            const int other = kSet6 + 16 + 240 * (1 - side);
            if (c.count == 16) {
                EXPECT_EQ(source_palettes[other], kUntouched) << "the other side's row";
            }
            for (int t : {kSet6 + 144, kSet6 + 160}) {
                EXPECT_EQ(source_palettes[t], 0);
                for (int i = 1; i < 16; ++i) EXPECT_EQ(source_palettes[t + i], 0x0421) << t + i;
            }
        }
    }
}

// With 1 as the second argument the colours go to side 0's row of source_palettes although the
// fighter is on side 1, and the checked rows of stage_palette_copy keep their values. The first
// blend table is written too, but with zeros throughout.
TEST_F(FighterGraphics, APreviewWritesSideZerosWorkingRowAlone) {
    colour_file_of_offsets();
    std::fill(std::begin(source_palettes), std::end(source_palettes), kUntouched);
    std::fill(std::begin(stage_palette_copy), std::end(stage_palette_copy), kUntouched);
    FighterRecord& f = side_fighter(1, 2);
    f.colour = 1;
    fighter_palette_setup(&f, 1);
    // Character 2's variant 1 starts at byte 2 * 64 + 32 = 160, so the row holds the values 80 to
    // 95.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(source_palettes[kSet6 + 16 + i], (2 * 64 + 32) / 2 + i) << i;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(source_palettes[kSet6 + 256 + i], kUntouched) << "side 1's working row " << i;
        EXPECT_EQ(stage_palette_copy[kSet6 + 16 + i], kUntouched) << "side 0's saved row " << i;
        EXPECT_EQ(stage_palette_copy[kSet6 + 256 + i], kUntouched) << "side 1's saved row " << i;
        EXPECT_EQ(source_palettes[kSet6 + 144 + i], 0) << "the blend table " << i;
    }
    // In the second blend table, colours 160 to 175, the last colour becomes 0 while the one
    // before it keeps its value.
    EXPECT_EQ(source_palettes[kSet6 + 175], 0);
    EXPECT_EQ(source_palettes[kSet6 + 174], kUntouched);
}

}  // namespace
}  // namespace qv2
