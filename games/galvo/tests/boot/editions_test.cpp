// Edition set-up and reload: the files each edition loads and in what order,
// the rules bytes, the front mode, the stored tables, the screen set, the
// default colours and the way out to the edition program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/galvo/data/writer/disc_files.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/tests/loaders/loader_fixture.h"

namespace galvo {
namespace {

using Editions = LoaderTest;
using Files = std::vector<std::string>;

// A task that sleeps a frame at a time until it is stopped.
void idle_task() {
    for (;;) task_sleep(1);
}

TEST_F(Editions, SetUpLoadsTheEditionsFilesAndRestartsTheGameTask) {
    struct Case {
        uint8_t edition;
        Files files;
        uint8_t rules;  // 9: left as it was
        const char* colours;
    } cases[] = {
        {0, {"G_KYOTUU.PSR", "G_KYOTU.PAT", "BACKUPG.BIN", "PLXXG.COL", "DEMOG.BIN", "GAMEG.BIN", "GAME2G.BIN"}, 2, "PLXXG.COL"},
        {1, {"G_KYOTUU.PSR", "G_KYOTU.PAT", "BACKUPW.BIN", "PLXXW.COL", "DEMOW.BIN", "GAMEW.BIN", "GAME2W.BIN"}, 1, "PLXXW.COL"},
        {2, {"G_KYOTUU.PSR", "G_KYOTU.PAT", "BACKUPQ.BIN", "PLXXQ.COL", "DEMOQ.BIN", "GAMEQ.BIN", "GAME2Q.BIN"}, 0, "PLXXQ.COL"},
        // An edition byte outside 0-2 loads no palette or overlay file but
        // still restarts the game task.
        {3, {"G_KYOTUU.PSR", "G_KYOTU.PAT"}, 9, ""},
    };
    run_on_disc([&] {
        for (const Case& c : cases) {
            console::test::keep_logs(true);
            std::memset(palette_file, 0, sizeof palette_file);
            edition_byte = c.edition;
            std::memset(rules_edition, 9, sizeof rules_edition);
            engine_records.current_options.bytes[kOptionRemix] = 1;
            sound_state.set_byte[0] = sound_state.set_byte[1] = 0;
            draw_state().draw_ofs_y2 = 0;
            EXPECT_EQ(run_as_task(edition_setup, 5), 1);
            EXPECT_EQ(opened(), c.files) << int(c.edition);
            for (uint8_t r : rules_edition) EXPECT_EQ(r, c.rules) << int(c.edition);
            // The colour file's tag lies after its colour rows.
            const char* colours = reinterpret_cast<const char*>(palette_file + writer::kColourFileTagAt);
            EXPECT_EQ(std::string(colours, strnlen(colours, writer::kTagBytes)), c.colours);
            // The game task takes the slot over.
            EXPECT_EQ(slot_after_.state, kSlotRestart);
            EXPECT_EQ(slot_after_.entry, &game_task);
            // The banks were refreshed as the standard set: the remix off.
            EXPECT_EQ(sound_state.set_byte[0], 0x11);
            EXPECT_EQ(sound_state.set_byte[1], 0x11);
            EXPECT_EQ(draw_state().draw_ofs_y2, -8);
            EXPECT_EQ(text_picture.x, 832);  // the picture was moved for the loads
            EXPECT_EQ(menu_hold, 0);                   // and the menu let go
        }
    });
}

TEST_F(Editions, SetUpTurnsFrontModeTwoIntoSixteen) {
    struct Case {
        int8_t before, after;
        uint8_t title_next_after;
    } cases[] = {{2, 16, 0}, {1, 1, 1}, {0, 0, 1}, {16, 16, 1}};
    run_on_disc([&] {
        for (const Case& c : cases) {
            edition_byte = 3;  // no files: the flags alone
            front_mode = c.before;
            title_next_flag = 1;
            demo_next_flag = 1;
            run_as_task(edition_setup, 5);
            EXPECT_EQ(front_mode, c.after) << int(c.before);
            EXPECT_EQ(title_next_flag, c.title_next_after) << int(c.before);
            EXPECT_EQ(demo_next_flag, 0);
        }
    });
}

TEST_F(Editions, ReloadRestoresTheStoredTablesAndLeavesTheThirdRulesByte) {
    struct Case {
        uint8_t edition;
        int8_t front_before, front_after;
        Files files;
        uint8_t rules;
        int restarts;
    } cases[] = {
        {0, 2, 1, {"DEMOG.BIN"}, 2, 1},
        {1, 16, 16, {"DEMOW.BIN"}, 1, 1},
        {2, 0, 1, {"DEMOQ.BIN"}, 0, 1},
        {3, 2, 1, {}, 9, 0},  // ends after stopping the select or fight task
    };
    run_on_disc([&] {
        for (const Case& c : cases) {
            console::test::keep_logs(true);
            edition_byte = c.edition;
            front_mode = c.front_before;
            std::memset(rules_edition, 9, sizeof rules_edition);
            std::memset(&engine_records.current_options, 0xEE, sizeof engine_records.current_options);
            std::memset(engine_records.current_scores, 0xEE, sizeof engine_records.current_scores);
            std::memset(&engine_records.running_wireless, 0xEE, sizeof engine_records.running_wireless);
            for (int e = 0; e < kEditionCount; ++e) {
                std::memset(&engine_records.stored[e].options, 0x10 + e, sizeof(EngineOptionBlock));
                std::memset(engine_records.stored[e].scores, 0x20 + e, sizeof engine_records.stored[e].scores);
                std::memset(&engine_records.stored[e].wireless, 0x30 + e, sizeof(WirelessRecordBlock));
            }
            menu_hold = 1;
            title_next_flag = demo_next_flag = 1;
            run_as_task(edition_reload, 5, idle_task);
            EXPECT_EQ(opened(), c.files) << int(c.edition);
            EXPECT_EQ(front_mode, c.front_after) << int(c.edition);
            EXPECT_EQ(rules_edition[0], c.rules);
            EXPECT_EQ(rules_edition[1], c.rules);
            EXPECT_EQ(rules_edition[2], 9);
            EXPECT_EQ(slot_after_.entry == &game_task, c.restarts == 1) << int(c.edition);
            if (c.restarts == 0) { EXPECT_EQ(slot_after_.state, kSlotFree); }
            // The select or fight task in slot 2 is stopped.
            EXPECT_EQ(game_thread_slots[2].state, kSlotFree);
            EXPECT_EQ(menu_hold, 0);
            EXPECT_EQ(title_next_flag + demo_next_flag, 0);
            const uint8_t options = c.edition < 3 ? 0x10 + c.edition : 0xEE;
            const uint8_t scores = c.edition < 3 ? 0x20 + c.edition : 0xEE;
            const uint8_t wireless = c.edition < 3 ? 0x30 + c.edition : 0xEE;
            EXPECT_EQ(engine_records.current_options.bytes[0], options);
            EXPECT_EQ(engine_records.current_options.bytes[51], options);
            EXPECT_EQ(reinterpret_cast<const uint8_t*>(engine_records.current_scores)[47], scores);
            EXPECT_EQ(engine_records.running_wireless.bytes[103], wireless);
        }
    });
}

// The three 256 x 256 4-bit images at 0, 0x8000 and 0x10000 of the backup
// file go to x 768, 832 and 896 at y 256 (64 stored pixels wide each).
TEST_F(Editions, TheScreenSetComesFromTheBackupBuffer) {
    for (uint32_t i = 0; i < 3 * 0x8000; ++i) overlay_buffers.backup[i] = static_cast<uint8_t>(i * 13 + i / 0x8000);
    text_slot = 0;
    plane_order = 0;
    edition_screens_load();
    for (int image = 0; image < 3; ++image) {
        const uint8_t* from = overlay_buffers.backup + image * 0x8000;
        EXPECT_EQ(edition_screen_data[image], from);
        for (int y : {0, 1, 255})
            for (int x : {0, 1, 63}) {
                const uint8_t* at = from + y * 128 + x * 2;
                EXPECT_EQ(pixel(768 + 64 * image + x, 256 + y), static_cast<uint16_t>(at[0] | at[1] << 8))
                    << image << " " << x << "," << y;
            }
    }
    EXPECT_EQ(pixel(960, 256), 0);  // nothing past the third image
    EXPECT_EQ(text_slot, 8) << "the screen layers' reset";
    EXPECT_EQ(plane_order, 0x3210);
}

TEST_F(Editions, DefaultColoursFillTheirRangesOnly) {
    std::memset(working_palettes, 0, sizeof working_palettes);
    const uint8_t dirty = palette_dirty_count;
    palette_defaults_set();
    struct Range {
        int set, first, count;
    } written[] = {{6, 16, 16}, {8, 0, 32}, {8, 128, 128}};
    int inside = 0;
    for (const Range& r : written)
        for (int n = r.first; n < r.first + r.count; ++n) inside += working_palettes[r.set * 256 + n] != 0;
    // Every colour of the ranges but the first of each 16-colour row is set.
    EXPECT_EQ(inside, (16 + 32 + 128) * 15 / 16);
    int outside = 0;
    for (int i = 0; i < kPaletteColours; ++i) outside += working_palettes[i] != 0;
    EXPECT_EQ(outside, inside);
    EXPECT_NE(palette_dirty_count, dirty);
}

TEST_F(Editions, TheEditionProgramIsStartedFromItsPath) {
    const console::RunResult r = run_on_disc([] { switch_to_deluxe(); });
    EXPECT_EQ(r.program_start.path, "disc0:/PSP_GAME/USRDIR/QV2/DELUXE.PRX") << r.message;
}

}  // namespace
}  // namespace galvo
