// QV2's start-up: the reset, the start of a game cycle, the game flow's
// restart and the boot task load the first edition's files and leave the
// edition byte at 2 after every boot; GALVO's game files are never read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using EditionStart = EngineStateTest;
using Files = std::vector<std::string>;

// What the edition set-up of edition 2 reads: the common font's two files, the
// edition's backup file, the colour file plxxq.col, then overlay rows 8, 5
// and 15.
const Files kQz3SetUp = {"G_KYOTUU.PSR", "G_KYOTU.PAT", "BACKUPQ.BIN", "PLXXQ.COL",
                         "DEMOQ.BIN",    "GAMEQ.BIN",   "GAME2Q.BIN"};

// GALVO's game program (rows 3 and 13), demonstration file and colours.
bool reads_galvo_files(const Files& files) {
    return std::any_of(files.begin(), files.end(), [](const std::string& f) {
        return f == "GAMEG.BIN" || f == "GAME2G.BIN" || f == "DEMOG.BIN" || f == "PLXXG.COL";
    });
}

Files joined(Files a, const Files& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The reset asks for rows 9, 5 and 15; the test file of row 9 is not on the
// disc, so the QZ3 game program's two files are read. It clears the edition
// byte and the two behind it.
TEST_F(EditionStart, TheResetLoadsTheQz3GameFiles) {
    run_on_disc([&] {
        edition_byte = 2;
        edition_tail[0] = edition_tail[1] = 7;
        engine_reset();
        EXPECT_EQ(opened(), (Files{"GAMEQ.BIN", "GAME2Q.BIN"}));
        EXPECT_EQ(edition_byte, 0);
        EXPECT_EQ(edition_tail[0], 0);
        EXPECT_EQ(edition_tail[1], 0);
        EXPECT_EQ(first_reset_flag, 1);
    });
}

// A cycle that starts with the reset word set and the edition byte not 0
// reloads rows 5 and 15; the first cycle after a reset (reset word 0) reads
// nothing. Either way slot 0 holds the module's boot task.
TEST_F(EditionStart, ACycleAfterARestartReloadsTheQz3GameFiles) {
    struct Case {
        int32_t boot_state;
        uint8_t edition;
        Files files;
    } cases[] = {
        {1, 2, {"GAMEQ.BIN", "GAME2Q.BIN"}},
        {-1, 2, {"GAMEQ.BIN", "GAME2Q.BIN"}},
        {0, 2, {}},
        {1, 0, {}},
    };
    run_on_disc([&] {
        for (const Case& c : cases) {
            forget_opened();
            hot_state().boot_state = c.boot_state;
            edition_byte = c.edition;
            engine_cycle_begin();
            EXPECT_EQ(opened(), c.files) << &c - cases;
            EXPECT_EQ(game_thread_slots[0].entry, &boot_task) << &c - cases;
            game_threads_kill();
        }
    });
}

// The game flow's restart reads the QZ3 game files and puts a new boot task
// in place of the calling one.
TEST_F(EditionStart, TheRestartLoadsTheQz3GameFilesAndANewBootTask) {
    run_on_disc([&] {
        run_as_task(boot_task_restart, 5);
        EXPECT_EQ(opened(), (Files{"GAMEQ.BIN", "GAME2Q.BIN"}));
        EXPECT_EQ(slot_after_.entry, &boot_task);
    });
}

// Every boot, cold or warm, sets the edition byte to 2 before the edition
// set-up, which then takes the QZ3 rules (rules edition 0) and files.
TEST_F(EditionStart, EveryBootPlaysTheQz3Edition) {
    struct Case {
        uint8_t booted;
        int32_t boot_state;
        uint8_t first_reset;
        uint8_t edition_before;
        int passes;
        Files before_set_up;
    } cases[] = {
        // The module's first boot: the 30-frame pause, the saved settings of
        // the backup file of the byte's edition, which the reset left at 0
        // (the byte is 0 from the reset until the boot task sets it).
        {0, 0, 1, 0, 31, {"BACKUPG.BIN"}},
        // A warm cycle of the same run.
        {1, 1, 0, 2, 1, {}},
        // After a full restart.
        {1, 0, 1, 0, 31, {"BACKUPG.BIN"}},
        // A boot that finds another edition in the byte.
        {1, 1, 0, 1, 1, {}},
    };
    run_on_disc([&] {
        for (const Case& c : cases) {
            forget_opened();
            booted_once = c.booted;
            hot_state().boot_state = c.boot_state;
            first_reset_flag = c.first_reset;
            backup_reload_flag = 0;
            return_mark = 0;
            edition_byte = c.edition_before;
            std::fill(std::begin(rules_edition), std::end(rules_edition), 2);
            EXPECT_EQ(run_as_task(boot_task, 100), c.passes) << &c - cases;
            EXPECT_EQ(edition_byte, 2) << &c - cases;
            for (uint8_t r : rules_edition) EXPECT_EQ(r, 0) << &c - cases;
            const Files files = opened();
            EXPECT_EQ(files, joined(c.before_set_up, kQz3SetUp)) << &c - cases;
            EXPECT_FALSE(reads_galvo_files(files)) << &c - cases;
        }
    });
}

}  // namespace
}  // namespace qv2
