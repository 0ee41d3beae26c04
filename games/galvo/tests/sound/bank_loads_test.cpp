// The bank loads a screen asks for: which file each set and bank kind reads
// into which slot, with which kind registered, and a damaged file that leaves
// its slot with nothing to play.
#include <string>

#include "games/galvo/tests/sound/sound_fixture.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

// File f's tones carry sample numbers 1 + 16 f + tone, so an effect id tells
// which file was loaded.
std::vector<uint8_t> marked_file(int f) {
    const auto area = bank_header(2, 127, [](int i) { return i; }, [f](int, int t) { return 1 + 16 * f + t; });
    std::vector<SoundBankEntry> entries(8, SoundBankEntry{0, 0, 0, 0});
    return bank_file(entries, area);
}

TEST_F(SoundTest, RefreshLoadsTheFilesOfTheSetAndKind) {
    console::RunConfig config = harness::test_config();
    const char* const kFiles[] = {"O_COM_1", "O_COM_2", "O_SEL", "A_COM_1", "A_COM_2"};
    for (int f = 0; f < 5; ++f) {
        const auto bytes = marked_file(f);
        harness::write_file(config.disc_dir + "/QV2/PSX_DATA/SND/" + kFiles[f] + ".S00", bytes.data(), bytes.size());
    }
    auto damaged = marked_file(5);
    damaged[5] = 0x40;  // part 1 of 16 KB: past the program area and the file
    harness::write_file(config.disc_dir + "/QV2/PSX_DATA/SND/A_SEL.S00", damaged.data(), damaged.size());

    struct Step {
        int set;
        bool select;
        uint8_t byte0, byte1;
        int kind0, file0;  // file -1: slot 0 plays nothing
        int kind1, file1;
    };
    const Step kSteps[] = {
        {0, false, 0x11, 0x11, 5, 0, 6, 1},
        {0, true, 0x12, 0x11, 7, 2, 6, 1},
        {1, false, 0x21, 0x21, 0, 3, 1, 4},
        {1, true, 0x22, 0x21, 2, -1, 1, 4},
    };
    const auto r = harness::run_console(config, [&] {
        for (const Step& s : kSteps) {
            engine_records.current_options.bytes[kOptionRemix] = uint8_t(s.set);
            if (s.select)
                sound_bank_refresh2();
            else
                sound_bank_refresh();
            EXPECT_EQ(sound_state.set_byte[0], s.byte0) << "set " << s.set;
            EXPECT_EQ(sound_state.set_byte[1], s.byte1) << "set " << s.set;
            EXPECT_EQ(engine_sound_bank(1).kind, s.kind1);
            // Slot 1's kinds (6 and 1) key program 1 as program 3, which its
            // two blocks do not hold.
            EXPECT_EQ(engine_tone_effect(1, 1, 3), -1) << "kind " << s.kind1 << " shifts program 1 to 3";
            if (s.file0 < 0) {
                EXPECT_EQ(engine_tone_effect(0, 0, 3), -1) << "the damaged file leaves nothing to play";
                EXPECT_EQ(sound_state.program_bytes[0], 0);
            } else {
                EXPECT_EQ(engine_sound_bank(0).kind, s.kind0);
                EXPECT_EQ(engine_tone_effect(0, 0, 3), sound_kind_base[s.kind0] + 16 * s.file0 + 3)
                    << "set " << s.set << (s.select ? " select" : " common");
            }
            EXPECT_EQ(sound_state.program_bytes[1], kBankToneTable + 2 * kBankProgramBytes);
            const uint8_t* tone = engine_sound_bank(1).header + kBankToneTable + kToneSample;
            EXPECT_EQ(tone[0], 1 + 16 * s.file1) << "slot 1 holds its set's second common bank";
        }
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

}  // namespace
}  // namespace galvo
