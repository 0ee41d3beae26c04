// The player's set-up: hit points by form, the facing of stage 4, the
// screen layers (stage 6's section, the scripted segment's pair), the carried
// values (slot 51 only with slot 50), the form palette, the damage flashing
// and its fill, and the redirect that a dying player ignores.
#include <gtest/gtest.h>

#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/player/player_fixture.h"

namespace morevant::test {
namespace {

using PlayerSetupTest = PlayerTest;

TEST_F(PlayerSetupTest, ALifeStartsWithHitPointsByFormAndTheStagesFacing) {
    struct Case {
        uint8_t form, stage;
        uint8_t points, facing;
    };
    // Form 0 starts with 0 hit points and forms 1 and 4 with 1, so the count doesn't grow with the
    // form. Only stage 4 gives facing 1; the last case shows that this holds in form 0 too.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {4, 4, 1, 1}, {0, 4, 0, 1}};
    for (const Case& k : cases) {
        fresh();
        SetUp();
        b(0x14BA) = k.form;
        b(0x028D) = k.stage;
        // Filled with ones so that the 0xF8 read back shows bits 0-2 cleared by the start.
        b(0x0276) = 0xFF;
        xr_player_init();
        EXPECT_EQ(obj::f(obj::kHitPoints), k.points) << int(k.form);
        EXPECT_EQ(obj::f(obj::kFacing), k.facing) << int(k.stage);
        EXPECT_EQ(b(0x0276), 0xF8);
        EXPECT_EQ(obj::f(obj::kHitCode), 0xFF);
        EXPECT_EQ(obj::f(obj::kRunFlags) & 0xD0, 0xD0) << "per-frame routine, collidable, the display bit";
        EXPECT_EQ(obj::w(obj::kProbeTable), 0xB9C4 ^ 0x8000);
        EXPECT_EQ(b(0x14B8), 0xFF);
        EXPECT_EQ(obj::f(obj::kScriptWanted), 3);
        EXPECT_EQ(w(0x033C), 0x0020);
        EXPECT_EQ(w(0x0342), 0x0050);
    }
}

TEST_F(PlayerSetupTest, TheLayersComeByStageSectionAndSegment) {
    // Four entries ten bytes apart, each with its own value at +2, so that a cell's value tells
    // which entry it came from.
    rom_bytes(0, 0xBAE6 + 2, {0x11});
    rom_bytes(0, 0xBAF0 + 2, {0x02});
    rom_bytes(0, 0xBAFA + 2, {0x13});
    rom_bytes(0, 0xBB04 + 2, {0x04});
    auto dp = [](uint32_t c) { return *direct_cell(c); };
    b(0x028D) = 2;
    xr_player_screen_layers();
    EXPECT_EQ(dp(0x4E), 0x11);
    EXPECT_EQ(dp(0x40), 0x11);
    EXPECT_EQ(dp(0x4F), 0x02);
    EXPECT_EQ(dp(0x41), 0x02);
    EXPECT_EQ(dp(0x50), 0x13);
    EXPECT_EQ(dp(0x51), 0x04);
    // With 0x0292 set, the third and fourth entries replace the first and second: 0x4E and 0x40 go
    // from 0x11 to 0x13, 0x4F and 0x41 from 0x02 to 0x04.
    b(0x0292) = 1;
    xr_player_screen_layers();
    EXPECT_EQ(dp(0x4E), 0x13) << "the alternative pair";
    EXPECT_EQ(dp(0x40), 0x13);
    EXPECT_EQ(dp(0x4F), 0x04);
    EXPECT_EQ(dp(0x41), 0x04);
    // 0x0292 is still 1 here, so section 1 of stage 6 wins over the alternative pair. 0x15 is in
    // none of the four entries planted above.
    b(0x028D) = 6;
    b(0x028F) = 1;
    xr_player_screen_layers();
    for (uint32_t c : {0x4Eu, 0x4Fu, 0x50u, 0x51u, 0x40u, 0x41u}) EXPECT_EQ(dp(c), 0x15) << std::hex << c;
}

TEST_F(PlayerSetupTest, SlotFiftyOneIsCarriedOnlyWithSlotFifty) {
    b(0x14BA) = 3;
    b(0x14D3) = 5;
    b(0x10F4) = 0x1C;
    b(0x1135) = 0x22;
    b(0x1136) = 7;
    // Slot 50 is empty while slot 51, 65 bytes further on, is live with 8. The carried cells still
    // come out 0, but the form and 0x14D3 are saved either way.
    b(0x10EE) = 0;
    b(0x112F) = 8;
    xr_player_save_carry();
    EXPECT_EQ(b(0x02AE), 3);
    EXPECT_EQ(b(0x02AD), 5);
    EXPECT_EQ(b(0x02AF), 0);
    EXPECT_EQ(b(0x02B0), 0);
    EXPECT_EQ(b(0x02B1), 0);
    b(0x10EE) = 8;
    xr_player_save_carry();
    EXPECT_EQ(b(0x02AF), 0x1C);
    EXPECT_EQ(b(0x02B0), 0x22);
    EXPECT_EQ(b(0x02B1), 7);
}

// Colours 1-15 of row 8 from the palette's start, the offsets wrapping in
// the area's 256 bytes; colour 0 untouched.
TEST_F(PlayerSetupTest, TheFormPaletteFillsColoursOneToFifteen) {
    // Each word holds 0x1000 plus its own offset, so a loaded colour names the place it was read
    // from.
    for (uint32_t i = 0; i < 256; i += 2) rom_word(0, 0xB440 + i, 0x1000 + i);
    rom_bytes(0, 0xB440 + 2, {0xF0});  // palette 2 starts at 0xF0 (the low byte of the word at 2)
    cells::set_w(0xF500, 0x7777);
    b(0x14BA) = 2;
    const uint8_t uploads = b(0x0331);
    *reg_a.w = 9;
    // Argument 0 takes the palette from the form cell, 2 here, and not from the 9 left in A.
    xr_player_load_palette(0);  // the form's: palette 2
    for (uint32_t k = 1; k <= 15; ++k) {
        // Colour 1 comes from 0xF0 and colour 8 from 0xFE; colour 9 wraps to 0x00. Colour 10 then
        // reads offset 2, whose low byte was changed above, hence 0x10F0 instead of 0x1002.
        const uint32_t at = (0xF0 + 2 * (k - 1)) & 0xFF;
        EXPECT_EQ(w(0xF500 + 2 * k), at == 2 ? 0x10F0 : 0x1000 + at) << k;
    }
    EXPECT_EQ(w(0xF500), 0x7777);
    EXPECT_EQ(b(0x0331), uploads + 1);
}

TEST_F(PlayerSetupTest, TheFlashingEndsWithTheFormsColours) {
    struct Case {
        uint8_t left, pick;
        uint16_t colour;  // 0: the form's own
    };
    // With 1 left the count reaches 0 and the form's colours return, although pick 3 would
    // otherwise fill with 0x2529. With frames still left, picks 0 and 7 show the form's colours, 1
    // and 2 fill with 0x739C, 3 and 6 with 0x2529.
    const Case cases[] = {{1, 3, 0}, {5, 7, 0}, {5, 0, 0}, {5, 1, 0x739C}, {5, 2, 0x739C}, {5, 3, 0x2529}, {5, 6, 0x2529}};
    b(0x14BA) = 0;
    *reg_a.w = 0;
    xr_player_load_palette(0);
    const uint16_t own = w(0xF502);
    for (const Case& k : cases) {
        b(0x14EB) = k.left;
        b(0x11A5) = k.pick;
        cells::set_w(0xF500, 0x1234);
        xr_player_flash_step();
        EXPECT_EQ(b(0x14EB), k.left - 1);
        EXPECT_EQ(w(0xF502), k.colour == 0 ? own : k.colour) << int(k.left) << " " << int(k.pick);
        // Colour 15, at 0xF500 + 2 * 15, is the last one the fill reaches.
        EXPECT_EQ(w(0xF51E), k.colour == 0 ? w(0xF51E) : k.colour);
        EXPECT_EQ(w(0xF500), 0x1234) << "colour 0 kept";
    }
    b(0x14EB) = 0;
    cells::set_w(0xF502, 0x4444);
    xr_player_flash_step();
    EXPECT_EQ(w(0xF502), 0x4444) << "no flashing: nothing";
    EXPECT_EQ(w(0xF520), 0) << "row 9 untouched";
}

TEST_F(PlayerSetupTest, ARedirectSkipsADyingPlayer) {
    // The redirect takes a code address, not a function pointer, and 0x043E holds that same value
    // afterwards.
    const uint32_t code = code_address_of(xr_player_main_loop);
    obj::f(obj::kHitPoints) = 0x80;
    xr_player_redirect(code);
    EXPECT_EQ(cells::l(0x043E), 0u);
    EXPECT_EQ(b(0x0276), 0);
    // Hit points of 0 are a living player in form 0, so they must not block the redirect as 0x80
    // does.
    obj::f(obj::kHitPoints) = 0;
    xr_player_redirect(code);
    EXPECT_EQ(cells::l(0x043E), code);
    EXPECT_EQ(b(0x0276), 1);
    EXPECT_EQ(b(0x044B), 0xFF);
    // Marks the same cell in two records seven apart, 65 bytes each; beginning the stage clear
    // must zero both. It also leaves 0x044B at 0, where a plain redirect leaves 0xFF.
    cells::set_w(0x0707, 0xFFFF);
    cells::set_w(0x0707 + 65 * 7, 0xFFFF);
    xr_player_begin_stage_clear();
    EXPECT_EQ(cells::l(0x043E), code_address_of(xr_player_stage_clear_walk));
    EXPECT_EQ(b(0x044B), 0);
    EXPECT_EQ(w(0x0707), 0);
    EXPECT_EQ(w(0x0707 + 65 * 7), 0);
}

}  // namespace
}  // namespace morevant::test
