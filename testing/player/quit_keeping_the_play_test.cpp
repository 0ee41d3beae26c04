// The pause menu's quit with both of its questions answered yes ("Quit the
// game?", then "Save the game?"): the play ends with its results, the
// automatic save writes them onto the stick and the program starts the front
// end with the hand-over, which holds them too. Played through the pad on the
// programs whose game leaves its play through a road of its own (the soft
// reset of VANTREL, the end of a cycle of the fighting engine in GALVO and
// QV2).
#include <gtest/gtest.h>

#include <string>

#include "console/kernel/run.h"
#include "testing/harness/build_paths.h"
#include "testing/player/programs.h"

namespace {

using namespace player;

TEST(PlayerQuit, SavingThePlayAtTheQuitShowsItsResultsSavesThemAndStartsTheFrontEnd) {
    const struct Case {
        const char* name;
        const char* path;
        const char* script;
    } cases[] = {
        {"vantrel", build_paths::vantrel, "testing/pad_scripts/vantrel_quit_keeping_the_play.txt"},
        {"galvo", build_paths::galvo, "testing/pad_scripts/fight_quit_keeping_the_play.txt"},
        {"qv2", build_paths::qv2, "testing/pad_scripts/fight_quit_keeping_the_play.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = harness::temp_dir(std::string("quit_keeping_") + c.name);
        const Program p{c.name, c.path, c.script, 6000};
        const harness::ProgramRun r = play_and_quit(p, dir);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Return'"),
                  std::string::npos)
            << r.output;
        console::ProgramStartRecord start;
        EXPECT_TRUE(console::read_program_start(dir + "/state", &start)) << "the program started no other";
        EXPECT_EQ(start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");

        // The results were shown and kept: the play counted, its coins given.
        const Records saved = stick_records(dir + "/ms");
        EXPECT_EQ(saved.plays, 1u) << "the stick's system data count the play";
        EXPECT_GT(saved.coins, 0u) << "the results gave the play's coins";
        const Records handed = handover_records(dir + "/state");
        EXPECT_EQ(handed.plays, saved.plays) << "the front end is handed what the stick holds";
        EXPECT_EQ(handed.coins, saved.coins);
    }
}

}  // namespace
