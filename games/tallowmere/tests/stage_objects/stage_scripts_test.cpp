// The wave script (list-D type 12), the low-time indicator (type 44), the
// palette script (type 4), the scenery piece (type 8) and the empty types.
#include <gtest/gtest.h>

#include "games/tallowmere/data/stage_object_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"
#include "games/tallowmere/tests/stage_objects/stage_objects_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

using Scripts = StageObjectsTest;

constexpr uint16_t kWaveScriptType = 12, kLowTimeType = 44, kPaletteType = 4, kSceneryType = 8;

void time_left(int8_t count) { m68k_write_b(stage_timer_record() + stage_timer::count, static_cast<uint8_t>(count)); }

// Stage 2's script (our tables): crates at triggers 48, 96, 144, 192, ...
TEST_F(Scripts, TheWaveScriptPlacesEveryPassedRecordsCrateInOneFrame) {
    a5_wb(kStageNumber, 2);
    const uint32_t p = player_in_play(0, 100, 80);
    (void)p;
    camera_at(47);
    const uint32_t s = spawn_d(kWaveScriptType, 0);
    frame_d();
    EXPECT_EQ(count_type(kListDSlots, 20, crate::kType), 0);
    camera_at(48);  // a trigger equal to the camera X is taken
    frame_d();
    ASSERT_EQ(count_type(kListDSlots, 20, crate::kType), 1);
    const uint32_t c = find_type(kListDSlots, 20, crate::kType);
    EXPECT_EQ(obj_b(c, crate::kind), 0);
    EXPECT_EQ(obj_w(c, crate::content), 14);
    EXPECT_EQ(obj_ws(c, obj::x_pixel), 48 + 288);
    EXPECT_EQ(obj_ws(c, obj::z_pixel), 96);
    EXPECT_EQ(obj_l(c, obj::y), 0u);
    camera_at(200);  // three more passed at once
    frame_d();
    EXPECT_EQ(count_type(kListDSlots, 20, crate::kType), 4);
    EXPECT_EQ(obj_l(s, wave_script_obj::record), wave_script(2 * 4) + 4 * 32);  // at the record of trigger 640
}

TEST_F(Scripts, TheWaveScriptReadsTheEntryOfThePlayerCount) {
    struct Case {
        int players;
        int crates;  // at trigger 192: kind 8 for one and three players, nothing for two
        uint16_t content_at_96;
    };
    const Case cases[] = {{1, 4, 28}, {2, 3, 32}, {3, 4, 16}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.players);
        obj_pools_init_all();
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
        for (int n = 0; n < k.players; ++n) player_in_play(n, 100, 80);
        a5_wb(kStageNumber, 2);
        camera_at(200);
        spawn_d(kWaveScriptType, 0);
        frame_d();
        EXPECT_EQ(count_type(kListDSlots, 20, crate::kType), k.crates);
        bool found = false;
        for (int i = 0; i < k.crates; ++i) found |= obj_w(find_type(kListDSlots, 20, crate::kType, i), crate::content) == k.content_at_96;
        EXPECT_TRUE(found);
    }
}

TEST_F(Scripts, TheWaveScriptWaitsForAPlayerSkipsWithAFullListAndEnds) {
    a5_wb(kStageNumber, 2);
    camera_at(5000);
    const uint32_t s = spawn_d(kWaveScriptType, 1);  // parameter row 0: from the second record
    obj_set_w(s, 72, 1);
    frames_d(3);
    EXPECT_EQ(obj_l(s, wave_script_obj::record), wave_script(2 * 4) + 32);
    EXPECT_EQ(count_type(kListDSlots, 20, crate::kType), 0);
    player_in_play(0, 100, 80);
    // The list filled with objects of an empty type (they stay as they are).
    const std::vector<uint32_t> low = fill(obj_alloc_d_low, 48), high = fill(obj_alloc_d_high, 48);
    frame_d();
    // Every record handled, nothing written into the full list, the script ended.
    EXPECT_EQ(count_type(kListDSlots, 20, 48), 19);
    EXPECT_EQ(obj_b(s, obj::active), 0);
    for (uint32_t o : low) EXPECT_EQ(obj_w(o, crate::content), 0);
}

TEST_F(Scripts, TheLowTimeIndicatorPassesWhileTimeIsShortAndLeavesAbove32) {
    camera_at(100, 20);
    time_left(20);
    const uint32_t o = spawn_d(kLowTimeType, 0);
    frame_d();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, obj::sub_state), 2);
    frame_d();  // the pause ends at once: the pass starts from X offset 512
    EXPECT_EQ(obj_b(o, obj::sub_state), 0);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 20 + 128);
    frame_d();
    EXPECT_EQ(obj_ws(o, obj::vx), 509);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 100 + 509);
    const int sounds = count_of(ring(kSoundRing), 27);
    frames_d(40);
    EXPECT_EQ(count_of(ring(kSoundRing), 27), sounds + 1);  // every 41 frames
    time_left(33);
    frame_d();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

TEST_F(Scripts, AtTimeOverTheIndicatorDropsBouncesAndEnds) {
    camera_at(100, 20);
    time_left(10);
    const uint32_t o = spawn_d(kLowTimeType, 0);
    frames_d(2);
    time_left(0);
    frame_d();
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    frame_d();
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 100 + 192);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 20 + 288);
    int frames = 0;
    while (obj_b(o, obj::active) != 0 && frames < 400) frame_d(), ++frames;
    EXPECT_LT(frames, 400);
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

TEST_F(Scripts, APaletteScriptRepeatsOrEnds) {
    a5_wb(kFadeMask, 1);  // a fade is running: the script waits
    const uint32_t r = spawn_d(kPaletteType, 0);  // 2 colours at 0x40 of the second bank, 8 frames a step
    frames_d(5);
    EXPECT_EQ(obj_b(r, obj::routine), 0);
    a5_wb(kFadeMask, 0);
    frame_d();
    EXPECT_EQ(obj_b(r, obj::routine), 2);
    const uint32_t bank1 = image_address(kImagePalette + 0x400);
    frames_d(7);
    EXPECT_EQ(m68k_read_w(bank1 + 0x40), 0);
    frame_d();
    EXPECT_EQ(m68k_read_w(bank1 + 0x40), 0x1F00);
    EXPECT_EQ(m68k_read_w(bank1 + 0x42), 0x10F0);
    frames_d(8);
    EXPECT_EQ(m68k_read_w(bank1 + 0x40), 0x100F);
    frames_d(8);
    EXPECT_EQ(m68k_read_w(bank1 + 0x40), 0x1F00);  // back to the start
    EXPECT_EQ(obj_b(r, obj::active), 1);

    const uint32_t e = spawn_d(kPaletteType, 1);  // one colour at 0x60 of the first bank, 4 frames, two steps
    frames_d(2 + 8);
    EXPECT_EQ(m68k_read_w(image_address(kImagePalette + 0x60)), 0x1444);
    EXPECT_EQ(obj_b(e, obj::routine), 4);
    frames_d(2);
    EXPECT_EQ(obj_b(e, obj::active), 0);
}

TEST_F(Scripts, APaletteStepThatWouldRunPastItsBankIsNotCopied) {
    const uint32_t r = spawn_d(kPaletteType, 0);
    frames_d(2);
    ASSERT_EQ(obj_b(r, obj::routine), 2);
    obj_set_w(r, palette_script_obj::offset, 0x3FE);  // two words from the bank's last
    obj_set_w(r, palette_script_obj::left, 1);
    const uint32_t bank1 = image_address(kImagePalette + 0x400), bank2 = image_address(kImagePalette + 0x800);
    m68k_write_w(bank1 + 0x3FE, 0x1234);
    m68k_write_w(bank2, 0x5678);
    frame_d();
    EXPECT_EQ(m68k_read_w(bank1 + 0x3FE), 0x1234);
    EXPECT_EQ(m68k_read_w(bank2), 0x5678);
    EXPECT_EQ(obj_b(r, obj::active), 1);  // the script goes on
}

TEST_F(Scripts, AScriptPointerThatNamesNothingReadableEndsTheScript) {
    player_in_play(0, 100, 80);
    camera_at(600);
    struct Case {
        uint16_t type;
        uint8_t parameter;
        uint32_t field;   // the pointer long
        uint8_t routine;  // the routine it is found in afterwards
        uint8_t active;
    };
    const Case cases[] = {
        {kWaveScriptType, 0, wave_script_obj::record, 2, 0},
        {16, 2, ambush::record, 4, 1},  // ambush 2: still spawning after two frames
        {kPaletteType, 0, palette_script_obj::position, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        obj_pools_init_all();
        const uint32_t o = spawn_d(c.type, c.parameter);
        frames_d(2);
        obj_set_l(o, c.field, 0x10);
        if (c.type == kPaletteType) obj_set_w(o, palette_script_obj::left, 1);
        if (c.type == 16) obj_set_w(o, ambush::alive, 0), obj_set_w(o, ambush::delay, 0);
        frame_d();
        EXPECT_EQ(obj_b(o, obj::active), c.active);
        if (c.active) { EXPECT_EQ(obj_b(o, obj::routine), c.routine); }
    }
}

TEST_F(Scripts, TheSceneryPieceOfSequence0SoundsNowAndThen) {
    const uint32_t q = spawn_d(kSceneryType, 0), quiet = spawn_d(kSceneryType, 2);
    frame_d();
    frame_d();
    EXPECT_EQ(count_of(ring(kSoundRing), 115), 1);
    const uint16_t wait = obj_w(q, 96);
    EXPECT_GE(wait, 96);
    EXPECT_LE(wait, 96 + 127);
    frames_d(wait - 1);
    EXPECT_EQ(count_of(ring(kSoundRing), 115), 1);
    frame_d();
    EXPECT_EQ(count_of(ring(kSoundRing), 115), 2);
    EXPECT_EQ(obj_w(quiet, 96), 0);
    EXPECT_EQ(obj_b(quiet, obj::active), 1);
}

TEST_F(Scripts, TheEmptyTypesStayAndDoNothing) {
    for (uint16_t type = 48; type <= 68; type += 4) {
        const uint32_t o = spawn_d(type, 0);
        frames_d(3);
        EXPECT_EQ(obj_b(o, obj::active), 1);
        EXPECT_EQ(obj_b(o, obj::routine), 0);
    }
    EXPECT_TRUE(type_standin_log().empty());
}

}  // namespace
}  // namespace tallowmere_test
