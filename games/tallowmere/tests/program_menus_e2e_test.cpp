// The shell's menus over the program `tallowmere`, run headless through the
// pad as a person runs it: START over the test card opens the shell's
// play-mode menu; a new game chosen, START opens the pause menu; its quit,
// answered yes twice (leave, keep the results), goes through the shell's
// results and automatic save to the front end, and the run exits 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

// The presses, at the vertical blanks a person who knows the menus would
// press them (the test card runs from well before vblank 400).
constexpr int kStartAttract = 400, kNewGame = 460, kStartPlay = 580;
const char kScript[] =
    "400  press START\n"  // the play-mode menu
    "+60  press CROSS\n"  // new game
    "+120 press START\n"  // the pause menu
    "+40  press DOWN\n"
    "+4   press DOWN\n"
    "+4   press DOWN\n"
    "+4   press DOWN\n"
    "+4   press DOWN\n"   // its last item: quit
    "+6   press CROSS\n"
    "+30  press LEFT\n"   // leave: yes
    "+6   press CROSS\n"
    "+70  press CROSS\n";  // keep the play's results: yes

// Then the shell's results and its automatic save, every question answered
// yes (left, decide) and every message acknowledged, one prompt every 40
// frames, until the program has started the front end.
std::string script_text() {
    std::string s = kScript;
    for (int i = 0; i < 40; ++i) s += "+40  press LEFT\n+6   press CROSS\n";
    return s + "+40  end\n";
}

TEST(TallowmereProgramMenus, StartOpensTheShellsMenusAndThePauseMenuQuitsThePlay) {
    const std::string out = harness::temp_dir("tallowmere-menus");
    const std::string script = out + "/pad.txt";
    std::ofstream(script) << script_text();
    const harness::ProgramRun r =
        harness::run_program(build_paths::module_program,
                             {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--frames", "3000",
                              "--screenshot-every", "20", "--out", out, "--pad-script", script});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Return'"),
              std::string::npos)
        << "the quit left for the front end: " << r.output;
    EXPECT_TRUE(std::filesystem::exists(out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"))
        << "the automatic save on the way out wrote the save data";
    struct Seen {
        int vblank;
        bool menu;
        const char* what;
    };
    const Seen seen[] = {
        {kStartAttract - 20, false, "the test card alone"},
        {kStartAttract + 40, true, "the play-mode menu over the test card"},
        {kNewGame + 60, false, "the new game's test card, the menu closed"},
        {kStartPlay + 60, true, "the pause menu over the play"},
    };
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.what);
        console::Rgba f;
        ASSERT_TRUE(harness::read_frame(out, s.vblank, &f)) << s.vblank;
        EXPECT_EQ(harness::shell_menu_open(f), s.menu) << s.vblank;
    }
}

}  // namespace
