// The shell's menus over the program `tallowmere`, run headless through the
// pad as a person runs it: START over the attract sequence opens the shell's
// play-mode menu; a new game chosen, START opens the pause menu; a screen
// size changed in its display settings lands in the module's settings area
// of the save data; its quit,
// answered yes twice (leave, keep the results), goes through the shell's
// results and automatic save to the front end, and the run exits 0.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/tallowmere/interfaces/settings_area.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

// The presses, at the vertical blanks a person who knows the menus would
// press them (the attract sequence runs from well before vblank 400).
constexpr int kStartAttract = 400, kNewGame = 460, kStartPlay = 580, kResumed = 792;
const char kScript[] =
    "400  press START\n"  // the play-mode menu
    "+60  press CROSS\n"  // new game
    "+120 press START\n"  // the pause menu
    "+40  press DOWN\n"   // the display settings
    "+6   press CROSS\n"
    "+60  press DOWN\n"   // the screen size: full screen, one to the left (1:1)
    "+20  press LEFT\n"
    "+20  press CROSS\n"  // decide: back in the pause menu
    "+60  press UP\n"     // back to the game
    "+6   press CROSS\n"
    "+120 press START\n"  // the pause menu again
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
                             {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--frames", "3500",
                              "--screenshot-every", "20", "--out", out, "--pad-script", script});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Return'"),
              std::string::npos)
        << "the quit left for the front end: " << r.output;
    EXPECT_TRUE(std::filesystem::exists(out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"))
        << "the automatic save on the way out wrote the save data";
    // The screen size chosen in the display settings (1:1, the second of 4:3,
    // 1:1 and full screen) stands in the module's settings area of the save.
    std::ifstream in(out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT", std::ios::binary);
    const std::vector<uint8_t> saved{std::istreambuf_iterator<char>(in), {}};
    const size_t at = tallowmere::kSettingsAreaOffset + offsetof(tallowmere::SettingsArea, settings) +
                      4 * GameSettings::kScreenSize;
    ASSERT_GE(saved.size(), at + 4);
    EXPECT_EQ(saved[at] | saved[at + 1] << 8 | saved[at + 2] << 16 | saved[at + 3] << 24, 1);
    struct Seen {
        int vblank;
        bool menu;
        const char* what;
    };
    const Seen seen[] = {
        {kStartAttract - 20, false, "the attract sequence alone"},
        {kStartAttract + 40, true, "the play-mode menu over the attract sequence"},
        {kNewGame + 60, false, "the new game's test card, the menu closed"},
        {kStartPlay + 20, true, "the pause menu over the play"},
        {kResumed + 48, false, "the play again, the menu closed"},
    };
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.what);
        console::Rgba f;
        ASSERT_TRUE(harness::read_frame(out, s.vblank, &f)) << s.vblank;
        EXPECT_EQ(harness::shell_menu_open(f), s.menu) << s.vblank;
    }
}

}  // namespace
