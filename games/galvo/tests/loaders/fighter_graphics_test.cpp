// The fighters' graphics files: which file each side reads, where the block
// pointers point, one read for two sides of the same fighter, and where each
// character's colours come from and go.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/galvo/tests/loaders/loader_fixture.h"

namespace galvo {
namespace {

// Runs the fighter graphics and colour loaders over a test disc of small character files and
// checks which files were opened, what landed in each side's buffer and what the side's state then
// says. A test sets the option byte, side order or load mode, fills fighter records, calls the
// loader, then compares the open log, the four block pointers and the file name found at the start
// of a buffer. Colours come from palette_file in memory, so the tests of colour alone need no
// disc. Everything passes through engine globals, so what one case leaves is still there for the
// next unless it is set again.
class FighterGraphics : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        // Kept copies the bytes as they are at the call, so these copies have to come before the
        // reset below; taken after it, they would put the reset values back.
        kept_.keep(side_graphics_state);
        kept_.keep(fighters_load_mode);
        kept_.keep(fighters);
        kept_.keep(game_type);
        // Marks both sides as holding no character, so a test does not skip a read because of a
        // fighter loaded earlier.
        for (SideGraphics& s : side_graphics_state) s = SideGraphics{kNoCharacter, 2, {}};
    }
    static void write_characters(const std::string& data) { write_small_characters(data, "012357AB"); }
    // A fighter record with the fields the loaders read: character, side,
    // rules edition and colour choice; the rest zero.
    static FighterRecord fighter(uint8_t character, uint8_t side, uint8_t edition, uint8_t colour) {
        FighterRecord f{};
        f.character = character;
        f.side = side;
        f.rules_edition() = edition;
        f.colour = colour;
        return f;
    }
    // Both records get edition 2, for which the expected name starts with GL with the edition form
    // on or off, so tests using this need not set the option byte.
    static void set_fighters(uint8_t c0, uint8_t c1) {
        fighters[0] = fighter(c0, 0, 2, 0);
        fighters[1] = fighter(c1, 1, 2, 0);
    }
    static std::string tag(const uint8_t* at) {
        const char* c = reinterpret_cast<const char*>(at);
        // The length is bounded at 16, so a buffer with no zero byte near its start gives a wrong
        // name and not a run through the whole buffer.
        return std::string(c, strnlen(c, 16));
    }
};

// With the edition form off the name starts with GL whatever the edition: edition 0, character 0
// gives GL00.CHR. With it on, editions 2, 1 and 0 give GL, WL and ZL. The character follows as two
// hex digits, so 11 becomes 0B.
TEST_F(FighterGraphics, TheFileNameFollowsTheEditionFormAndThePointersTheTables) {
    struct Case {
        bool editions;
        uint8_t edition, character;
        const char* file;
        uint32_t block1, block2, block3;
    } cases[] = {
        {false, 0, 0, "GL00.CHR", 0x4A050, 0x4A5B8, 0x4B834},
        {false, 1, 11, "GL0B.CHR", 0x3793C, 0x3793C, 0x38B64},
        {false, 2, 5, "GL05.CHR", 0x5566C, 0x564B4, 0x57A40},
        {true, 2, 3, "GL03.CHR", 0x5D3E4, 0x5D6F4, 0x5EC64},
        {true, 1, 1, "WL01.CHR", 0x5AB20, 0x5C6F8, 0x5D6F0},
        {true, 0, 2, "ZL02.CHR", 0x67AA0, 0x687A0, 0x69AA8},
        {true, 0, 10, "ZL0A.CHR", 0x3CCC0, 0x3CCC0, 0x3D900},
    };
    run_on_disc(
        [&] {
            for (const Case& c : cases) {
                // Turned on again for each case, so the log holds this case's files alone and can
                // be compared with a list of one name.
                console::test::keep_logs(true);
                engine_records.current_options.bytes[kOptionFighterEditions] = c.editions ? 2 : 0;
                rules_edition[0] = c.edition;
                FighterRecord f = fighter(c.character, 0, c.edition, 0);
                // Mode 1 reads the file whatever the side already holds, so the cases do not
                // depend on their order.
                fighter_chr_load(&f, side_graphics[0], 1);
                EXPECT_EQ(opened(), std::vector<std::string>{c.file}) << c.file;
                const SideGraphics& s = side_graphics_state[0];
                EXPECT_EQ(s.loaded, c.character);
                EXPECT_EQ(s.pointers[0], side_graphics[0]);
                // The pointers do not follow the block numbers: pointer 1 is block 2 and pointer 2
                // is block 1. For GL00.CHR they lie at 0x4A5B8 and 0x4A050 from the start of the
                // buffer.
                EXPECT_EQ(s.pointers[1] - side_graphics[0], c.block2) << c.file;
                EXPECT_EQ(s.pointers[2] - side_graphics[0], c.block1) << c.file;
                EXPECT_EQ(s.pointers[3] - side_graphics[0], c.block3) << c.file;
                EXPECT_EQ(tag(side_graphics[0]), c.file);
            }
        },
        write_characters);
}

// The fighter is always character 5. Mode 0 reads when the side holds 3 or nothing but not when it
// holds 5, mode 1 reads even over 5, and modes -1 and 2 read nothing even over 3.
TEST_F(FighterGraphics, ModeZeroReadsOnlyForAnotherCharacterButAlwaysSetsColours) {
    struct Case {
        uint8_t loaded;
        int mode;
        bool read;
    } cases[] = {{5, 0, false}, {3, 0, true}, {kNoCharacter, 0, true}, {5, 1, true}, {3, -1, false}, {3, 2, false}};
    run_on_disc(
        [&] {
            for (const Case& c : cases) {
                console::test::keep_logs(true);
                side_graphics_state[0].loaded = c.loaded;
                // Cleared for each case, so a colour found afterwards was set by this call and not
                // by the one before.
                std::memset(source_palettes, 0, sizeof source_palettes);
                // Setting the lowest bit makes every byte nonzero, so any colour copied from the
                // file shows up as nonzero in the check below.
                for (size_t i = 0; i < kPaletteFileBytes; ++i) palette_file[i] = static_cast<uint8_t>(i | 1);
                FighterRecord f = fighter(5, 0, 2, 0);
                fighter_chr_load(&f, side_graphics[0], c.mode);
                EXPECT_EQ(opened().size(), c.read ? 1u : 0u) << int(c.loaded) << " " << c.mode;
                EXPECT_NE(source_palettes[6 * 256 + 16], 0) << int(c.loaded) << " " << c.mode;
            }
        },
        write_characters);
}

TEST_F(FighterGraphics, TheSameFighterOnBothSidesIsReadOnceAndCopied) {
    struct Case {
        uint8_t order;
        int first;  // the side whose buffer the file is read into
    } cases[] = {{1, 1}, {0, 0}, {2, 1}};
    run_on_disc(
        [&] {
            for (const Case& c : cases) {
                console::test::keep_logs(true);
                // Needed for every case: the shadow files are expected again each time, and they
                // are not read once the sides hold a character.
                for (SideGraphics& s : side_graphics_state) s = SideGraphics{kNoCharacter, 2, {}};
                std::memset(side_graphics, 0, sizeof side_graphics);
                side_graphics[0][kSideBufferBytes - 1] = 0x5A;  // copied whole, to the last byte
                side_graphics[1][kSideBufferBytes - 1] = 0x5A;
                side_mode = c.order;
                set_fighters(7, 7);
                fighters_load_mode = 2;
                fighters_graphics_load();
                const std::vector<std::string> expected = {"K_SHADOW.ROM", "K_SHADOW.PAT", "GL07.CHR"};
                EXPECT_EQ(opened(), expected) << int(c.order);
                EXPECT_EQ(std::memcmp(side_graphics[0], side_graphics[1], kSideBufferBytes), 0);
                EXPECT_EQ(tag(side_graphics[1 - c.first]), "GL07.CHR");
                // The copied side gets pointers into its own buffer, not the other side's: each of
                // the four must differ by exactly the distance between the buffers.
                for (int p = 0; p < 4; ++p)
                    EXPECT_EQ(side_graphics_state[1].pointers[p] - side_graphics_state[0].pointers[p],
                              static_cast<ptrdiff_t>(kSideBufferBytes));
                // The side filled by the copy must be marked too, or a later mode 0 load of
                // fighter 7 would read the file again.
                EXPECT_EQ(side_graphics_state[1 - c.first].loaded, 7);
                // The load mode is used up by the load: set to 2 above, it is back at 0
                // afterwards.
                EXPECT_EQ(fighters_load_mode, 0);
            }
        },
        write_characters);
}

// Order 1 reads side 1 first, so character 3's file opens before character 2's; order 0 reads side
// 0 first. Only the order of the reads changes: each file still ends in its own fighter's buffer.
TEST_F(FighterGraphics, DifferentFightersAreReadSideBySideFromTheSideOrder) {
    struct Case {
        uint8_t order;
        std::vector<std::string> files;
    } cases[] = {{1, {"GL03.CHR", "GL02.CHR"}}, {0, {"GL02.CHR", "GL03.CHR"}}};
    run_on_disc(
        [&] {
            for (const Case& c : cases) {
                for (SideGraphics& s : side_graphics_state) s.loaded = 9;  // sides loaded: no shadow
                console::test::keep_logs(true);
                side_mode = c.order;
                set_fighters(2, 3);
                // Mode 0 is enough to read both files here, because the 9 marked as loaded is
                // neither fighter.
                fighters_load_mode = 0;
                fighters_graphics_load();
                EXPECT_EQ(opened(), c.files) << int(c.order);
                EXPECT_EQ(tag(side_graphics[0]), "GL02.CHR");
                EXPECT_EQ(tag(side_graphics[1]), "GL03.CHR");
            }
        },
        write_characters);
}

// Colour n of the colour file is the 16-bit value n | 0x8000 here, so the
// colour a set receives names the place it was read from.
TEST_F(FighterGraphics, ColoursComeFromTheCharactersPlaceInTheColourFile) {
    // A character has 64 bytes in the plain form and 96 in the edition form, plus a fixed offset
    // in some rows, and a variant steps by the size of the run copied: 32 bytes for 16 colours, 96
    // for 48, 256 for 128. Character 2, variant 1 starts at byte 64 * 2 + 32 = 160, which is
    // colour 80, so entry 6 * 256 + 16 = 1552 receives 0x8050.
    struct Case {
        bool editions;
        uint8_t character, variant, side;
        int flag;
        int from_byte, count;   // in the colour file
        int set, first;         // where they go
    } cases[] = {
        {false, 2, 1, 0, 0, 64 * 2 + 32, 16, 6, 16},
        {false, 9, 2, 1, 0, 64 * 9 + 0x1C0 + 192, 48, 7, 0},
        {false, 10, 1, 0, 0, 64 * 10 + 0x1C0 + 32, 16, 6, 16},
        {true, 8, 1, 1, 0, 96 * 8 + 256, 128, 7, 0},
        {true, 0, 2, 0, 0, 64, 16, 6, 16},
        {true, 11, 0, 1, 1, 96 * 11 + 0x2A0, 16, 6, 16},
    };
    for (const Case& c : cases) {
        // Low byte first, and the shift is done before the or: colour 0x260 is stored as 0x60,
        // 0x82 and reads back as 0x8260.
        for (size_t i = 0; i < kPaletteFileBytes / 2; ++i) {
            palette_file[2 * i] = static_cast<uint8_t>(i);
            palette_file[2 * i + 1] = static_cast<uint8_t>(0x80 | i >> 8);
        }
        std::memset(source_palettes, 0, sizeof source_palettes);
        std::memset(stage_palette_copy, 0, sizeof stage_palette_copy);
        engine_records.current_options.bytes[kOptionFighterEditions] = c.editions ? 2 : 0;
        // Edition 1 leaves the variant as given; under edition 2 the swap tested below could
        // change it and move the place read from.
        FighterRecord f = fighter(c.character, c.side, 1, c.variant);
        fighter_palette_setup(&f, c.flag);
        const int to = c.set * 256 + c.first;
        for (int n = 0; n < c.count; ++n) {
            if (c.set == 6 && c.first + n >= 144) break;  // the dim run of set 6 comes after
            EXPECT_EQ(source_palettes[to + n], 0x8000 | (c.from_byte / 2 + n)) << int(c.character) << " colour " << n;
            // A nonzero flag still fills the source palettes but leaves the stage copy alone, so
            // there the cleared zero must remain.
            EXPECT_EQ(stage_palette_copy[to + n], c.flag == 0 ? (0x8000 | (c.from_byte / 2 + n)) : 0);
        }
        // The dim run is entries 144 to 159 of set 6. Its first entry stays 0 and the others hold
        // one value; with a nonzero flag the run is not written at all.
        EXPECT_EQ(source_palettes[6 * 256 + 144], 0);
        EXPECT_EQ(source_palettes[6 * 256 + 145], c.flag == 0 ? 0x0421 : 0);
        EXPECT_EQ(source_palettes[6 * 256 + 159], c.flag == 0 ? 0x0421 : 0);
    }
}

// Under edition 2, variant 2 becomes 0, while 0 and 1 both end as 1. Game type 10 keeps the
// variant, as do editions 1 and 0.
TEST_F(FighterGraphics, GalvoRulesSwapTheVariantInTheEditionForm) {
    struct Case {
        uint8_t rules, variant;
        int16_t type;
        uint8_t after;
    } cases[] = {{2, 2, 0, 0}, {2, 0, 0, 1}, {2, 1, 0, 1}, {2, 2, 10, 2}, {1, 2, 0, 2}, {0, 0, 0, 0}};
    engine_records.current_options.bytes[kOptionFighterEditions] = 2;
    for (const Case& c : cases) {
        game_type = c.type;
        // The setup writes the new variant into the record, so each case needs a fresh one: a
        // second call on the same record would take 2 to 0 and then 0 to 1.
        FighterRecord f = fighter(1, 0, c.rules, c.variant);
        fighter_palette_setup(&f, 0);
        EXPECT_EQ(f.colour, c.after) << int(c.rules) << " " << int(c.variant) << " " << c.type;
    }
}

}  // namespace
}  // namespace galvo
