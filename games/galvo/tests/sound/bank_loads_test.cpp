// The bank loads a screen asks for: which file each set and bank kind reads
// into which slot, with which kind registered, and a damaged file that leaves
// its slot with nothing to play; the extra set with its sequence file, and
// the sound start-up settings.
#include <string>

#include "console/graphics/display.h"
#include "games/galvo/engine/threads/game_threads.h"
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

// A sequence file of `table` bytes of part 0 (byte i holds i + 1) and a
// program area of two blocks marked as file f.
std::vector<uint8_t> sequence_file(int32_t table, int f) {
    const auto area = bank_header(2, 127, [](int i) { return i; }, [f](int, int t) { return 1 + 16 * f + t; });
    std::vector<SoundBankEntry> as_entries;  // part 0 written four bytes at a time
    for (int32_t i = 0; i < table / 4; ++i)
        as_entries.push_back({uint8_t(4 * i + 1), uint8_t(4 * i + 2), uint8_t(4 * i + 3), uint8_t(4 * i + 4)});
    return bank_file(as_entries, area);
}

void col_task() {
    sound_bank_col_load();
    task_end();
}

// The extra set: both set bytes 0x33; COL_2.S00 is the sequence file, whose
// table takes part 0 and slot 1's program area part 1 (slot 1 keeps no bank
// to key); a frame's sleep; then COL_1.S00 into slot 0 with bank kind 3.
TEST_F(SoundTest, TheExtraSetLoadsTheSequenceFileSleepsAFrameAndLoadsItsBank) {
    console::RunConfig config = harness::test_config();
    const auto col1 = marked_file(6), col2 = sequence_file(768, 7);
    harness::write_file(config.disc_dir + "/QV2/PSX_DATA/SND/COL_1.S00", col1.data(), col1.size());
    harness::write_file(config.disc_dir + "/QV2/PSX_DATA/SND/COL_2.S00", col2.data(), col2.size());
    GameThreadSlot slots[kGameThreadSlots];
    std::copy(std::begin(game_thread_slots), std::end(game_thread_slots), slots);
    const int32_t pass = game_thread_pass_slot, current = game_thread_current, live = game_thread_live;
    load_common_banks();
    const auto r = harness::run_console(config, [&] {
        game_threads_init();
        game_thread_set(0, col_task);
        const auto sleeping = [] { return game_thread_slots[0].state == kSlotSleeping; };
        int passes = 0;
        while (!sleeping() && passes++ < 100) {
            game_thread_scheduler();
            console::display::WaitVblankStart();
        }
        // Asleep in the sequence load: the table and slot 1 hold the file,
        // slot 0 still its old bank.
        ASSERT_TRUE(sleeping());
        EXPECT_EQ(sound_state.set_byte[0], 0x33);
        EXPECT_EQ(sound_state.set_byte[1], 0x33);
        EXPECT_EQ(sound_state.sequence_bytes, 768);
        EXPECT_EQ(sound_state.sequence_table[0], 1);
        EXPECT_EQ(sound_state.sequence_table[767], uint8_t(768));
        EXPECT_EQ(sound_state.program_bytes[1], kBankToneTable + 2 * kBankProgramBytes);
        EXPECT_EQ(sound_state.program_area[1][kBankToneTable + kToneSample], 1 + 16 * 7) << "file 7's tones";
        EXPECT_EQ(engine_sound_bank(1).header, nullptr) << "no bank to key on slot 1";
        EXPECT_EQ(engine_sound_bank(0).kind, 5) << "slot 0 not loaded yet";
        while (game_thread_slots[0].state != kSlotFree && passes++ < 100) {
            game_thread_scheduler();
            console::display::WaitVblankStart();
        }
        EXPECT_EQ(engine_sound_bank(0).kind, 3);
        EXPECT_EQ(engine_tone_effect(0, 0, 3), sound_kind_base[3] + 16 * 6 + 3) << "COL_1's tone 3";
        for (const SoundBankEntry& e : sound_state.slot0_entries) EXPECT_EQ(e.program, 0);
        game_threads_kill();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    std::copy(std::begin(slots), std::end(slots), game_thread_slots);
    game_thread_pass_slot = pass, game_thread_current = current, game_thread_live = live;
}

// A sequence file's table takes at most 768 bytes; a file whose lengths it
// does not hold, or whose part 1 is past the program area, leaves the table
// and slot 1 empty.
TEST_F(SoundTest, ASequenceFileIsTakenWithinTheTableAndTheProgramArea) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int32_t result, table, area;
    };
    auto long_table = sequence_file(1024, 1);
    auto past_the_file = sequence_file(768, 1);
    past_the_file[4] = 0xFF, past_the_file[5] = 0x0F;  // part 1 of 4095 bytes
    auto past_the_area = sequence_file(768, 1);
    past_the_area.resize(past_the_area.size() + 6000, 0);
    past_the_area[4] = 0x00, past_the_area[5] = 0x18;  // part 1 of 6144 bytes
    auto negative = sequence_file(768, 1);
    negative[3] = 0x80;
    const int32_t two_blocks = kBankToneTable + 2 * kBankProgramBytes;
    const Case cases[] = {
        {"a whole file", sequence_file(768, 1), 0, 768, two_blocks},
        {"a shorter table", sequence_file(400, 1), 0, 400, two_blocks},
        {"a longer table is cut at 768", long_table, 0, 768, two_blocks},
        {"part 1 past the file", past_the_file, -1, 0, 0},
        {"part 1 past the program area", past_the_area, -1, 0, 0},
        {"a negative length", negative, -1, 0, 0},
        {"shorter than its head", std::vector<uint8_t>(11, 0), -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load_common_banks();
        std::memset(sound_state.sequence_table, 0xEE, sizeof sound_state.sequence_table);
        EXPECT_EQ(sound_seq_take(c.file.data(), int32_t(c.file.size())), c.result);
        EXPECT_EQ(sound_state.sequence_bytes, c.table);
        EXPECT_EQ(sound_state.program_bytes[1], c.area);
        EXPECT_EQ(engine_sound_bank(1).header, nullptr);
        for (int i = c.table; i < kSequenceTableBytes; ++i) ASSERT_EQ(sound_state.sequence_table[i], 0) << i;
    }
}

// The start-up settings set the output mode by the mono option (the reverb
// does nothing here) and apply the music level.
TEST_F(SoundTest, TheStartUpSettingsSetTheOutputModeByTheMonoOption) {
    on_console([&] {
        for (uint8_t mono : {1, 0}) {
            engine_records.current_options.bytes[kOptionMono] = mono;
            engine_records.current_options.bytes[49] = 4;
            music_state.mono = uint8_t(1 - mono);
            sound_startup_settings();
            EXPECT_EQ(music_state.mono, mono);
            EXPECT_EQ(bgm_stored_volume(), 64);
        }
    });
}

}  // namespace
}  // namespace galvo
