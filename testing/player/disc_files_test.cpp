// Damaged and missing disc files, for each program: the file is named once on
// standard error with what is wrong; a file without which the module cannot
// run ends the run with exit 3, the others let it play on (0).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/player/programs.h"

namespace {

using namespace player;
namespace fs = std::filesystem;

enum class Damage { Missing, CutInHalf, Zeroed };

struct Case {
    const char* program;
    const char* file;  // under the disc's folder
    Damage damage;
    const char* says;  // what the line says is wrong
    int exit_code;
    bool play;         // the file is read in a game: play and quit
};

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PlayerDiscFiles, EachDamagedOrMissingFileIsNamedWithTheReadmesExitCode) {
    const Case cases[] = {
        {"pellam", "DATA.DPC", Damage::Missing, "not on the disc", 3, false},
        {"pellam", "DATA.DPC", Damage::CutInHalf, "a damaged asset pack", 3, false},
        {"pellam", "PELLAM/PSX_DATA/SE.DAT", Damage::CutInHalf, "cut short: the sound bank holds", 0, false},
        {"pellam", "PELLAM/PSX_DATA/BGM.DAT", Damage::CutInHalf, "cut short: the file ends inside music track", 0, true},
        {"fennimor", "DATA.DPC", Damage::Zeroed, "a damaged asset pack", 3, false},
        {"fennimor", "FENNIMOR/PSX_DATA/PROGRAM.ROM", Damage::Missing, "not on the disc", 3, false},
        {"fennimor", "FENNIMOR/PSX_DATA/PROGRAM.ROM", Damage::CutInHalf, "a program image is 32768 bytes", 3, false},
        {"fennimor", "FENNIMOR/PSX_DATA/SOUND.VAB", Damage::Zeroed, "a damaged sound bank", 0, false},
        {"vantrel", "DATA.DPC", Damage::Missing, "not on the disc", 3, false},
        {"vantrel", "VANTREL/PSX_DATA/OBJECT0.DEE", Damage::Missing, "not on the disc", 0, false},
        {"vantrel", "VANTREL/PSX_DATA/SCRL8.DEE", Damage::CutInHalf, "damaged or cut", 0, false},
        {"mira2", "DATA.DPC", Damage::Missing, "not on the disc", 3, false},
        // The game's display mode 1 (the option's default) reads the stage
        // graphics and object data of its own: the first stage's in a game.
        {"mira2", "MIRA2/PSX_DATA/STAGE1/PCG1_2.SLD", Damage::CutInHalf,
         "a 16 x 16 tile is damaged or the file ends inside the tiles", 0, true},
        {"mira2", "MIRA2/PSX_DATA/M2OBJ2US.DAT", Damage::Missing, "not on the disc", 0, false},
        // The object data of the other display modes, read only once the
        // player picks their mode, are named at the start all the same.
        {"mira2", "MIRA2/PSX_DATA/M2OBJ1US.DAT", Damage::Missing, "not on the disc", 0, false},
        {"mira2", "MIRA2/PSX_DATA/M2OBJ3US.DAT", Damage::Missing, "not on the disc", 0, false},
        {"mira2", "MIRA2/PSX_DATA/SE.DAT", Damage::CutInHalf, "cut short: the sound bank holds", 0, false},
        {"fakegame", "DATA.DPC", Damage::CutInHalf, "a damaged asset pack", 3, false},
        {"fakegame", "COMMON_SOUND/COMMON_SE.DAT", Damage::Missing, "not on the disc", 0, false},
    };
    for (const Case& c : cases) {
        const char* kinds[] = {"missing", "cut in half", "zeroed"};
        SCOPED_TRACE(std::string(c.program) + " " + c.file + " " + kinds[static_cast<int>(c.damage)]);
        const std::string dir = harness::temp_dir("disc_files");
        const std::string disc = dir + "/disc";
        fs::copy(harness::test_disc_dir(), disc, fs::copy_options::recursive);
        const std::string file = disc + "/" + c.file;
        ASSERT_TRUE(fs::exists(file));
        if (c.damage == Damage::Missing) {
            fs::remove(file);
        } else {
            std::vector<uint8_t> bytes = read_all(file);
            if (c.damage == Damage::CutInHalf) bytes.resize(bytes.size() / 2);
            else bytes.assign(bytes.size(), 0);
            harness::write_file(file, bytes.data(), bytes.size());
        }
        const Program& p = program(c.program);
        std::vector<std::string> args = {"--disc", disc, "--memstick", dir + "/ms", "--state", dir + "/state"};
        if (c.play) {
            args.insert(args.end(), {"--pad-script", source(p.quit_script), "--frames", std::to_string(p.quit_frames)});
        } else {
            args.insert(args.end(), {"--frames", "400"});
        }
        const harness::ProgramRun r = harness::run_program(p.path, args);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.output;
        const std::string line = std::string("console: disc0:/PSP_GAME/USRDIR/") + c.file + ": ";
        EXPECT_EQ(count(r.output, line), 1u) << "named once: " << r.output;
        EXPECT_NE(r.output.find(line + c.says), std::string::npos) << r.output;
        fs::remove_all(dir);
    }
}

}  // namespace
