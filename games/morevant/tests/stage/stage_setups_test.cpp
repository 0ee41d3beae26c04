// The stage start-up's own steps on our program image and on tables of the
// test's: the level from the setting and the round (1 in a demo), the form
// and the charge meter, the companions; the section start within the map's
// limits; the stage's tune; the title's name graphics; the set-ups by stage
// (stage 1's split tables, stages of 10 and more without one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/stage/stage_setups.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/support/routine_log.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::set_w;
using cells::w;

class StageSetupsTest : public OurStageTest {
protected:
    void SetUp() override {
        OurStageTest::SetUp();
        routine_log_clear();
        routine_log_keep(true);
    }
    void TearDown() override {
        routine_log_keep(false);
        routine_log_clear();
        OurStageTest::TearDown();
    }
    static bool noted(const std::string& name) {
        return std::find(routine_log().begin(), routine_log().end(), name) != routine_log().end();
    }
};

TEST_F(StageSetupsTest, TheStartTakesTheCarriedCells) {
    rom_bytes(0, kLevelTable, {0, 1, 1, 2, 2, 3, 3, 3});
    struct Case {
        uint8_t setting, round, demo, form, level, player_form;
        bool meter;
    };
    const Case cases[] = {{1, 0, 0, 4, 1, 4, true}, {1, 1, 0, 7, 2, 1, false}, {3, 1, 2, 2, 1, 2, false}};
    for (const Case& c : cases) {
        b(0x028D) = 0;
        b(0x0292) = 1;  // a scripted segment: no tune outside a console run
        b(kDifficultySetting) = c.setting;
        b(0x0291) = c.round;
        b(0x1FB9) = c.demo;
        b(kFormCarried) = c.form;
        b(kCompanion50Type) = 0;
        b(kCompanion51Type) = 0x33;
        b(kCompanion51Parameter) = 5;
        xr_stage_start();
        EXPECT_EQ(b(kDifficultyLevel), c.level) << "setting " << int{c.setting} << " round " << int{c.round};
        EXPECT_EQ(b(kPlayerForm), c.player_form);
        EXPECT_EQ(b(kPlayerFormReturn), c.player_form);
        EXPECT_EQ(b(kChargeMeterOn), c.meter ? 1 : 0);
        EXPECT_EQ(obj::at(obj::slot(51), obj::kType), 0x33);
        EXPECT_EQ(obj::at(obj::slot(51), obj::kParameter), 5);
        EXPECT_EQ(obj::at(obj::slot(51), obj::kState), 12);
        EXPECT_EQ(obj::at(obj::slot(50), obj::kState), 0) << "no companion type: the slot stays free";
        EXPECT_EQ(obj::at(obj::slot(0), obj::kState), 12);
        EXPECT_EQ(ram_bytes(0x02A7, 4), (std::vector<uint8_t>{5, 0, 0, 0}));
        EXPECT_EQ(b(0x02F1), 0x31);
        EXPECT_EQ(b(0x032E), 0) << "the BG3 selector of a scripted segment";
        EXPECT_EQ(*direct_cell(0x52), 1);
        EXPECT_EQ(*direct_cell(0x53), 0);
        EXPECT_EQ(layer1_window_fault(0, w(0x15DD), w(0x15E1)), "") << "the first screen drawn";
        // The white palette at $7F:9E00 built after the title: the backdrop
        // white, colour 0 of palettes 1-15 0, every other colour white.
        EXPECT_EQ(rd16(wram7f(0x9E00)), 0xFFFF);
        EXPECT_EQ(rd16(wram7f(0x9E20)), 0x0000);
        EXPECT_EQ(rd16(wram7f(0x9E22)), 0xFFFF);
        EXPECT_EQ(rd16(wram7f(0x9FFE)), 0xFFFF);
    }
}

TEST_F(StageSetupsTest, TheSectionStartKeepsTheCameraInsideTheMap) {
    set_w(0x19E6, 0x0F00);
    set_w(0x19E8, 0x0100);
    rom_byte(0, kSectionStarts + 4 * 5 + 1, 60);
    struct Case {
        uint16_t x, y, camera_x, camera_y;
    };
    for (const Case& c : {Case{0x0050, 0x0070, 0, 0}, Case{0x2000, 0x0300, 0x0F00, 0x0100}, Case{0x0400, 0x0150, 0x0380, 0x00D0}}) {
        rom_words(0, kSectionStarts + 60, {c.x, c.y, 0x11, 0x22, 0x33, 0x44});
        b(0x028D) = 5;
        b(0x028F) = 1;
        xr_section_start_place();
        EXPECT_EQ(w(0x045B), c.x) << "the player keeps the table's x";
        EXPECT_EQ(w(0x045E), c.y);
        EXPECT_EQ(w(0x15DD), c.camera_x);
        EXPECT_EQ(w(0x15D6), c.camera_x);
        EXPECT_EQ(w(0x1A7B), c.camera_x + 256);
        EXPECT_EQ(w(0x15E1), c.camera_y);
        EXPECT_EQ(w(0x1EDB), c.camera_y);
        EXPECT_EQ(w(0x1733), 0x11);
        EXPECT_EQ(w(0x1737), 0x22);
        EXPECT_EQ(w(0x1882), 0x33);
        EXPECT_EQ(w(0x1EE1), 0x44);
    }
}

TEST_F(StageSetupsTest, TheTitlesGraphicsAndTheSetUpsByStage) {
    // Our mode-7 stage 3's first name entry is 0x70: its own graphics, the
    // byte pixels (their further rows at $7F:A000 carry 0x20 in every byte);
    // stage 1's takes block 12 and leaves them.
    *wram7f(0xA000) = 0;
    b(0x028D) = 3;
    xr_stage_title_draw();
    EXPECT_EQ(*wram7f(0xA000) & 0x20, 0x20) << "the name graphics' pixels";
    *wram7f(0xA000) = 0;
    b(0x028D) = 1;
    xr_stage_title_draw();
    EXPECT_EQ(*wram7f(0xA000), 0) << "block 12, no pixels";
    EXPECT_EQ(ram_bytes(0x1EF5, 2), (std::vector<uint8_t>{0x17, 0x01}));
    EXPECT_EQ(b(0x1F09), 0x53);
    EXPECT_EQ(*dma_reg(0x4361), ppu_bbus_byte(0x212C));
    EXPECT_EQ(*direct_cell(0x69), 0xC0);
    // Stage 12: the texts and no set-up.
    b(0x028D) = 12;
    b(0x15F1) = 0x77;
    *direct_cell(0x69) = 0;
    xr_stage_title_draw();
    EXPECT_EQ(*direct_cell(0x69), 0);
    b(0x028D) = 9;
    xr_stage_title_draw();
    EXPECT_EQ(b(0x15F1), 0);
    // Our raft stage also starts the event driver (entry 4, parameter 0) in
    // system task 3 (offset 72), whose record holds the water's line.
    const uint32_t slot3 = kSystemTaskSlots + 72;
    EXPECT_EQ(b(slot3 + kTaskEntry), 4);
    EXPECT_EQ(b(slot3 + kTaskParameter), 0);
    EXPECT_NE(b(slot3 + kTaskState), kTaskFree);
}

// The mode-7 stages' set-ups take the plane's metatile source from the
// unpack table's entry 34 (0x2000 bytes from EmuMemory 0x1DE800 into
// $7F:6000), which the stage start leaves cleared, before they build the
// plane's tile map and its four collision maps ($B000-$EFFF) from it.
TEST_F(StageSetupsTest, TheModeSevenSetUpsUnpackThePlanesSourceBeforeBuildingItsMaps) {
    // Entry 34's 1024 groups, all fill of the metatile byte 0x25 (metatile
    // ((0x25 >> 2) & 0x38) + ((0x25 >> 1) & 7) = 0x0A), then a group of 0x5A
    // past its length.
    std::vector<uint8_t> stream;
    for (uint32_t g = 0; g < 0x2000 / 8; ++g) stream.insert(stream.end(), {0x00, 0x25});
    stream.insert(stream.end(), {0x00, 0x5A});
    init_constant_tables();  // the unpack table
    for (void (*setup)() : {xr_stage_setup_3, xr_stage_setup_4}) {
        std::memcpy(emu_at(0x1DE800, static_cast<uint32_t>(stream.size())), stream.data(), stream.size());
        for (uint32_t a = 0x6000; a < 0x8008; ++a) *wram7f(a) = 0x77;
        for (uint32_t a = 0xB000; a < 0xF000; ++a) b(a) = 0;
        setup();
        EXPECT_EQ(*wram7f(0x6000), 0x25);
        EXPECT_EQ(*wram7f(0x7FFF), 0x25);
        EXPECT_EQ(*wram7f(0x8000), 0x77) << "entry 34's 0x2000 bytes, no more";
        for (uint32_t a : {0xB000u, 0xBFFFu, 0xC000u, 0xD7C0u, 0xEFFFu}) { EXPECT_EQ(b(a), 0x0A) << std::hex << a; }
    }
}

TEST_F(StageSetupsTest, TheBufferClearReachesExactlyItsSixteenKilobytes) {
    for (uint32_t a = 0xAFFF; a <= 0xF000; ++a) b(a) = 0x5A;
    xr_clear_buffer_b000();
    EXPECT_EQ(b(0xAFFF), 0x5A);
    EXPECT_EQ(b(0xB000), 0);
    EXPECT_EQ(b(0xEFFF), 0);
    EXPECT_EQ(b(0xF000), 0x5A);
}

}  // namespace
}  // namespace morevant::test
