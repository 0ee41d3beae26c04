// The fake module as every module's program is built (once per shell
// configuration): its own version of a shell function is the one that runs,
// and its way out shuts the graphics down before the sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/host/module_entry.h"
#include "console/kernel/run.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "shell/platform/startup/exits.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_sound_tables.h"
#include "testing/harness/program_symbols.h"
#include "testing/harness/run_console.h"

namespace {

// An earlier-console bank header: program 5 with tone 0 at full volume,
// centre pan, playing sample 1.
std::vector<uint8_t> bank_header() {
    std::vector<uint8_t> h(static_cast<size_t>(kPsxToneTable + 512), 0);
    h[18] = 1;    // programs
    h[22] = 1;    // samples
    h[24] = 127;  // master volume
    uint8_t* tone = &h[kPsxToneTable];
    tone[2] = 127;
    tone[3] = kPsxCentrePan;
    tone[20] = 5;  // program number
    tone[22] = 1;  // sample number
    return h;
}

TEST(FakeModuleVersion, ItsVoiceStartRunsInTheProgram) {
    // Static: the header stays in memory (at a console address) while voices use it.
    static std::vector<uint8_t> header = bank_header();
    harness::run_console(sound_test::sound_disc(fake_game::sound_tables()), [] {
        sound_test::start_sound();
        ASSERT_EQ(psx_sound_bank_open(header.data()), 0);
        // The game asks for silent levels. The shell's voice start would set the
        // effect output from them (2 x 125); the module's plays at full volume.
        // It is reached through the shell's own caller, which is what an
        // archive-linked game would lose to the weak default.
        psx_voice_key_on_free(0, 5, 0, 60, 0, 0, 0);
        EXPECT_EQ(se_voice(0).effect, 0);
        EXPECT_EQ(se_output_volume(), 2 * 16128);
    });
    const std::string symbols = harness::program_symbols();
    ASSERT_FALSE(symbols.empty()) << "nm could not be run";
    EXPECT_EQ(harness::symbol_type(symbols, "psx_voice_key_on(int, int, int, int, int, int, int, int)"), 'T')
        << "the module's strong definition, not the shell's weak default (W)";
}

TEST(FakeModuleWayOut, ShutsTheGraphicsDownBeforeTheSound) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    fake_game::clear_calls();
    const console::RunResult r = console::run(config, module_main);
    ASSERT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, kFrontEndPath);
    const std::vector<std::string>& calls = fake_game::calls();
    const auto gpu = std::find(calls.begin(), calls.end(), "psx_gpu_shutdown");
    const auto sound = std::find(calls.begin(), calls.end(), "sound_api_shutdown");
    ASSERT_NE(gpu, calls.end());
    ASSERT_NE(sound, calls.end());
    // One right after the other (the return to the front end then asks the
    // game for what the hand-over takes).
    EXPECT_EQ(gpu + 1, sound);
    EXPECT_FALSE(psx_gpu_initialised());
}

}  // namespace
