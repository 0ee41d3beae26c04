// The screen-anchored objects: the panel's set-up by variant (its place at
// the scroll position + (0x80, 0x60), variant 2's y low byte, its graphics,
// animation and flags, variant 0's colours, the screen-display flag); the
// edge sitter's start (tile slot by bit 4, the bit cleared, facing, probe and
// script by its index) and its step: no move while $1F9B is clear, its edge
// column and the ground there when set, its place kept over a column without
// ground, its animation only while $031C is set; its release behind the left
// edge of the play area.
#include <gtest/gtest.h>

#include "games/morevant/program/stage_end/screen_anchored.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/stage_end/stage_end_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;

class ScreenPanelTest : public RuntimeTest {};

TEST_F(ScreenPanelTest, ThePanelStandsAtTheViewsCentreWithItsVariantsAnimation) {
    struct Case {
        uint8_t variant;
        uint16_t y;
        uint16_t script;
    } const cases[] = {{0, 0x01B0, 0x20F8}, {1, 0x01B0, 0x20F6}, {2, 0x0160, 0x2064}, {0x7F, 0x0160, 0x2064}};
    for (const Case& c : cases) {
        fresh();
        use_slot(19);
        cells::set_w(kScrollX, 0x0234);
        cells::set_w(kScrollY, 0x0150);
        rom_word(0, kPanelSprites, 0x2300);
        rom_words(kColourListBank, kPanelColours, {0x1111, 0x2222, 0x3333, 0x4444});
        rom_words(kColourListBank, kPaletteRows + 2, {0x0A0A, 0x0B0B, 0x0C0C});
        obj::f(obj::kParameter) = c.variant;
        xr_obj_screen_panel_setup();
        EXPECT_EQ(cells::b(kScreenDisplayFlag), 1);
        EXPECT_EQ(obj::w(obj::kX), 0x02B4) << int{c.variant};
        EXPECT_EQ(obj::w(obj::kY), c.y) << int{c.variant};
        EXPECT_EQ(obj::w(obj::kGfxTable), 0x2300);
        EXPECT_EQ(obj::w(obj::kTileSlot), 0x0180);
        EXPECT_EQ(obj::f(obj::kRunFlags), 0x80);
        EXPECT_EQ(obj::f(obj::kGfxLoaded), 0xFF);
        EXPECT_EQ(obj::w(obj::kScriptTableLo), c.script) << int{c.variant};
        const bool coloured = c.variant == 0;
        EXPECT_EQ(cells::w(kPanelColourTarget), coloured ? 0x1111 : 0) << int{c.variant};
        EXPECT_EQ(cells::w(kPanelColourTarget + 6), coloured ? 0x4444 : 0) << int{c.variant};
        EXPECT_EQ(cells::w(kPaletteBuffer + 2 * 193), coloured ? 0x0A0A : 0) << "the row colours first";
    }
}

class EdgeSitterTest : public RuntimeTest {
protected:
    // Block 7 (flat, 3 pixels below its top) at block (2, 2) of screen 0:
    // ground at y 35 under x 32-47.
    static void ground() {
        cells::b(0xF000 + 7) = 0x73;
        cells::set_w(0xB000 + 0x80 * 2 + 4 * 2, ((7 & 0xF8) << 2) | ((7 & 7) << 1));
    }
    static void sitter(uint8_t parameter, uint16_t x, uint16_t y) {
        use_slot(19);
        obj::f(obj::kParameter) = parameter;
        obj::set_w(obj::kX, x);
        obj::set_w(obj::kY, y);
        // Its probe: one point 10 below it.
        obj::set_w(obj::kProbeTable, kEdgeSitterProbes ^ 0x8000u);
        obj::f(obj::kProbeEntry) = 0;
        rom_words(0, kEdgeSitterProbes, {0, 10});
    }
};

TEST_F(EdgeSitterTest, ItJumpsToItsEdgeColumnOnlyWhileTheScreenDisplayFlagIsSet) {
    struct Case {
        uint8_t flag, parameter;
        uint16_t scroll;
        uint16_t x, y;  // after one step, from (100, 20)
    } const cases[] = {
        {0, 1, 10, 100, 20},   // the flag clear: it keeps its place
        {1, 1, 10, 40, 25},    // left column, scroll + 30 = 40: on the ground at 35 - 10
        {1, 0, 10, 100, 20},   // right column, 236: no ground there, its place kept
        {1, 0, 0xFF46, 40, 25},  // right column wrapping to 40 (16-bit sum)
        {1, 3, 10, 40, 25},    // bit 0 alone chooses
    };
    for (const Case& c : cases) {
        fresh();
        ground();
        sitter(c.parameter, 100, 20);
        cells::b(kScreenDisplayFlag) = c.flag;
        cells::set_w(kScrollX, c.scroll);
        xr_obj_edge_sitter_step();
        EXPECT_EQ(obj::w(obj::kX), c.x) << int{c.flag} << " " << int{c.parameter} << " " << c.scroll;
        EXPECT_EQ(obj::w(obj::kY), c.y) << int{c.flag} << " " << int{c.parameter} << " " << c.scroll;
        EXPECT_EQ(obj::w(0x2D), 100) << "its x saved first";
        EXPECT_EQ(obj::w(0x2F), 20) << "its y saved first";
        // A column without ground, frame after frame, leaves it where it was.
        xr_obj_edge_sitter_step();
        xr_obj_edge_sitter_step();
        EXPECT_EQ(obj::w(obj::kX), c.x);
    }
}

TEST_F(EdgeSitterTest, ItsAnimationAdvancesOnlyWhileEnabled) {
    for (uint8_t enabled : {0, 1}) {
        fresh();
        sitter(1, 100, 20);
        obj::f(obj::kTimer) = 5;
        cells::b(kEdgeSitterAnimate) = enabled;
        xr_obj_edge_sitter_step();
        EXPECT_EQ(obj::f(obj::kTimer), enabled != 0 ? 4 : 5) << int{enabled};
    }
}

TEST_F(EdgeSitterTest, ItIsReleasedOnceItFalls32PixelsBehindTheLeftEdge) {
    struct Case {
        uint16_t x, edge;
        bool released;
    } const cases[] = {{0x0100, 0x0120, false}, {0x0100, 0x0121, true}, {0x0100, 0x00FF, false}};
    for (const Case& c : cases) {
        fresh();
        xr_init_object_slots();
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        obj::at(slot, obj::kType) = kEdgeSitterType;
        obj::at(slot, obj::kState) = kObjRunning;
        obj::set_at_w(slot, obj::kX, c.x);
        cells::set_w(0x1A7D, c.edge);
        *reg_d = slot;
        xr_obj_edge_sitter_hook();
        EXPECT_EQ(obj::at(slot, obj::kState) == 0, c.released) << c.edge;
    }
}

class EdgeSitterRunTest : public StageEndRunTest {};

TEST_F(EdgeSitterRunTest, ItsStartTakesItsTileSlotFacingProbeAndScriptByItsParameter) {
    struct Case {
        uint8_t parameter;
        uint16_t tile_slot;
        uint8_t kept, facing, probe, script_index;
    } const cases[] = {{0x11, 0x01E8, 0x01, 1, 0x30, 0}, {0x02, 0x01E0, 0x02, 0, 0x31, 2}, {0x15, 0x01E8, 0x05, 1, 0x32, 4}};
    for (const Case& c : cases) {
        static uint8_t parameter = 0;
        parameter = c.parameter;
        frames_run() = 0;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            start_object(kEdgeSitterType, parameter, 0x0200, 0x0080);
        };
        run(2, [] {
            rom_word(0, kEdgeSitterSprites, 0x2380);
            rom_bytes(0, kEdgeSitterScripts, {0, 2, 4});
            rom_bytes(0, kEdgeSitterProbeEntries, {0x30, 0x31, 0x32});
        });
        const uint32_t s = obj::slot(19);
        EXPECT_EQ(obj::at_w(s, obj::kTileSlot), c.tile_slot) << int{c.parameter};
        EXPECT_EQ(obj::at(s, obj::kParameter), c.kept) << int{c.parameter};
        EXPECT_EQ(obj::at(s, obj::kFacing), c.facing) << int{c.parameter};
        EXPECT_EQ(obj::at(s, obj::kProbeEntry), c.probe) << int{c.parameter};
        EXPECT_EQ(obj::at_w(s, obj::kProbeTable), 0x4EF0);
        EXPECT_EQ(obj::at(s, obj::kScriptIndex), c.script_index) << int{c.parameter};
        EXPECT_EQ(obj::at_w(s, obj::kScriptTableLo), 0x21E8);
        EXPECT_EQ(obj::at_w(s, obj::kGfxTable), 0x2380);
        EXPECT_EQ(obj::at(s, obj::kDrawFlags) & 7, 7);
        EXPECT_EQ(obj::at(s, obj::kRunFlags) & 0x80, 0x80);
        EXPECT_EQ(obj::at_w(s, obj::kX), 0x0200) << "the flag clear: it keeps its place";
    }
}

}  // namespace
}  // namespace morevant::test
