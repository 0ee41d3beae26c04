// The sound commands on the test disc's sound: music commands to tracks and
// the pending command, effect commands to voices and banks by the bank rule
// (every effect from the stage bank once the ending has begun), the looping
// voice, the pair of voices 22-23, the key-offs, the commands that do
// nothing; and the stage-bank selection that loads once and gives the video
// data it overwrote back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/tests/sound/sound_fixture.h"

namespace {

using namespace morevant;
using namespace morevant_test;

// The effect tone c of bank `bank` plays in our data: the bank's effect base
// (the driver's table) + sample 1 + c mod K (K the bank's effects).
int effect_of(int bank, int c) {
    const int base[] = {80, 115, 18, 26, 39, 44, 54, 61, 67, 75, 1, 0};
    return base[bank] + 1 + c % bank_samples(bank);
}

struct Step {
    int32_t command;
    std::vector<KeyOn> key_ons;
    int bank;           // the bank number of the last key-on, -1 to skip
    int track;          // the track the music thread takes up, -1 to skip
    int32_t pending;
};

// The order of the ending's beginning: 0x0E, 0x0F, 0x20 before and after
// 0x16, 0x2F with the looping voice, 0x52, 0x53 three times, 0xF1, 0xF0.
TEST(SoundCommands, AScriptedRunGivesTheExpectedLog) {
    run_with_sound([](SoundLayer& layer) {
        select_stage_sound_bank(3);  // STAGE02
        layer.forget();
        const Step before[] = {
            {0x0E, {}, -1, 12, 14},                                   // music: T(14) = 12, resumable
            {0x0F, {}, -1, 0, 255},                                   // T(15) = 0, not resumable
            {0x20, {{20, effect_of(0, 0x20)}}, 0, -1, 255},            // the resident bank: effect 113
        };
        // A command and what it did: its key-ons, the bank, the track, the
        // pending command.
        auto run = [&layer](const Step& s) {
            sound_command(s.command);
            const std::vector<KeyOn> keyed = layer.key_ons();
            EXPECT_EQ(keyed, s.key_ons) << std::hex << s.command << ": " << describe(keyed);
            if (s.bank >= 0) {
                EXPECT_EQ(snd_effect_base_index(), s.bank) << std::hex << s.command;
            }
            if (s.track >= 0) {
                EXPECT_EQ(track_reached(s.track), s.track) << std::hex << s.command;
            }
            EXPECT_EQ(pending_music, s.pending) << std::hex << s.command;
        };
        for (const Step& s : before) run(s);
        EXPECT_EQ(music_stream_state, kStreamStarted);

        sound_command(0x16);
        EXPECT_EQ(ending_started, 1);
        EXPECT_EQ(track_reached(19), 19) << "the ending's music";
        EXPECT_EQ(current_stage_bank, 10) << "the ending's effects";
        SoundSequenceRecord r{};
        ASSERT_TRUE(snd_seq_record(ending_sequence, &r));
        EXPECT_EQ(r.flags & kSequencePlaying, kSequencePlaying);
        EXPECT_EQ(r.track_count, 4);
        EXPECT_EQ(r.bank_slot, ending_bank);
        frames(10);  // every effect has ended
        layer.forget();

        loop_voice_active = 1;
        const Step during[] = {
            {0x20, {{20, effect_of(10, 0x20)}}, 10, -1, 255},         // now from the stage bank: effect 17
            {0x16, {}, -1, -1, 255},                                  // a second time: nothing
            // The looping voice's effect on 19, then the effect row on the
            // first idle voice from 20 (20 still sounds 0x20's effect).
            {0x2F, {{19, effect_of(0, 0x2F)}, {21, effect_of(10, 0x2F)}}, 10, -1, 255},
            {0x52, {{23, effect_of(10, 0x52)}}, 10, -1, 255},         // $032E = 0: the stage bank on 23
            {0x53, {{22, effect_of(10, 0x53)}}, 10, -1, 255},
            {0x53, {{22, effect_of(10, 0x53)}}, 10, -1, 255},         // 22 and 23 both sound: 22
            {0x53, {{22, effect_of(10, 0x53)}}, 10, -1, 255},
        };
        for (const Step& s : during) run(s);
        EXPECT_EQ(ending_started, 1) << "0x16 began the ending once";
        EXPECT_EQ(loop_voice_active, 1) << "0x52 arms the looping voice";

        sound_command(0xF1);
        EXPECT_EQ(layer.key_offs(), std::vector<int>{23}) << "in the ending: the looping voice alone";
        EXPECT_EQ(loop_voice_active, 0);
        EXPECT_NE(se_voice(22).state, kSeVoiceFree);
        sound_command(0xF0);
        for (int v = 0; v < 24; ++v) EXPECT_EQ(se_voice(v).state, kSeVoiceFree) << v;
    });
}

TEST(SoundCommands, EffectsGoToTheirVoicesAndBanks) {
    struct Row {
        const char* what;
        int32_t command;
        uint8_t in_stage, scene;
        std::vector<int> voices;  // the voices keyed, in order
        std::vector<int> banks;   // their banks (bank numbers)
    };
    const int S = 5;  // the stage bank loaded (STAGE04)
    const std::vector<Row> rows = {
        {"resident range", 0x22, 0, 0, {20}, {0}},
        {"0x26 from the stage bank", 0x26, 0, 0, {20}, {S}},
        {"0x30 from the resident bank", 0x30, 0, 0, {20}, {0}},
        {"0x32 from the stage bank", 0x32, 0, 0, {20}, {S}},
        {"0x69 from the resident bank", 0x69, 0, 0, {20}, {0}},
        {"0x21 on voice 17", 0x21, 0, 0, {17}, {0}},
        {"0x28 on voice 17", 0x28, 0, 0, {17}, {0}},
        {"0x3D on voice 18", 0x3D, 0, 0, {18}, {S}},
        {"0x64 on voice 18", 0x64, 0, 0, {18}, {S}},
        {"0x39 outside scene 0", 0x39, 0, 2, {20}, {S}},
        {"0x39 in scene 0: nothing", 0x39, 0, 0, {}, {}},
        {"0x52 in a stage: voice 19, resident", 0x52, 1, 0, {19}, {0}},
        {"0x55 in a stage: voice 19, resident", 0x55, 1, 0, {19}, {0}},
        {"0x6A: program 0x3B on the pair", 0x6A, 0, 0, {22}, {S}},
        {"0x13: the extra bank's program 0 on 19", 0x13, 0, 0, {19}, {11}},
        {"0x5C: voice 18 off, then the effect", 0x5C, 0, 0, {20}, {S}},
        {"0x45 at another scroll", 0x45, 0, 0, {20}, {S}},
    };
    run_with_sound([&](SoundLayer& layer) {
        select_stage_sound_bank(S);
        load_extra_sound_bank();
        for (const Row& row : rows) {
            snd_all_voices_off();
            *wram7e(0x032E) = row.in_stage;
            *wram7e(0x028D) = row.scene;
            layer.forget();
            sound_command(row.command);
            const std::vector<KeyOn> keyed = layer.key_ons();
            ASSERT_EQ(keyed.size(), row.voices.size()) << row.what << ": " << describe(keyed);
            for (size_t i = 0; i < keyed.size(); ++i) {
                EXPECT_EQ(keyed[i].voice, row.voices[i]) << row.what;
                const int program = row.command == 0x6A ? 0x3B : row.command == 0x13 ? 0 : row.command;
                EXPECT_EQ(keyed[i].effect, effect_of(row.banks[i], program)) << row.what;
            }
        }
    });
}

TEST(SoundCommands, VoiceCommandsKeyOffAndTheLoopingVoiceSoundsOnce) {
    run_with_sound([](SoundLayer& layer) {
        select_stage_sound_bank(4);
        *wram7e(0x032E) = 0;
        sound_command(0x3D);
        ASSERT_NE(se_voice(18).state, kSeVoiceFree);
        layer.forget();
        sound_command(0x3C);
        EXPECT_EQ(se_voice(18).state, kSeVoiceFree) << "0x3C keys voice 18 off";
        sound_command(0x3D);
        sound_command(0x6B);
        EXPECT_EQ(se_voice(18).state, kSeVoiceFree);

        // 0x2F without the looping voice sounds once; 0x6C sounds only while
        // the looping voice is armed and disarms it.
        snd_all_voices_off();
        layer.forget();
        sound_command(0x2F);
        EXPECT_EQ(layer.key_ons().size(), 1u);
        sound_command(0x6C);
        EXPECT_TRUE(layer.key_ons().empty());
        sound_command(0x52);
        EXPECT_EQ(loop_voice_active, 1);
        layer.forget();
        sound_command(0x6C);
        EXPECT_EQ(layer.key_ons(), (std::vector<KeyOn>{{19, effect_of(0, 0x6C)}}));
        EXPECT_EQ(loop_voice_active, 0);

        // 0xF1 before the ending: every voice off and the looping voice disarmed.
        sound_command(0x52);
        sound_command(0x20);
        sound_command(0xF1);
        for (int v = 0; v < 24; ++v) EXPECT_EQ(se_voice(v).state, kSeVoiceFree) << v;
        EXPECT_EQ(loop_voice_active, 0);
    });
}

TEST(SoundCommands, MusicCommandsTakeTheirTracks) {
    const int32_t rows[][3] = {
        // command, track, pending after
        {0x01, 0, 1}, {0x07, 0, 7}, {0x0D, 11, 13}, {0x10, 13, 255}, {0x12, 15, 255}, {0x14, 17, 255}, {0x15, 18, 255},
    };
    for (const auto& row : rows) {
        run_with_sound([&](SoundLayer&) {
            sound_command(row[0]);
            EXPECT_EQ(track_reached(row[1]), row[1]) << std::hex << row[0];
            EXPECT_EQ(pending_music, row[2]) << std::hex << row[0];
            EXPECT_EQ(music_stream_state, kStreamStarted);
            EXPECT_EQ(bgm_stored_volume(), 127);
        });
    }
    run_with_sound([](SoundLayer& layer) {
        sound_command(0x05);
        EXPECT_EQ(track_reached(4), 4);
        layer.forget();
        sound_command(0x31);
        EXPECT_EQ(music_stream_state, kStreamIdle);
        EXPECT_EQ(layer.key_ons(), (std::vector<KeyOn>{{19, effect_of(0, 0x31)}}));
        frames(5);
        EXPECT_EQ(bgm_thread_track(), -1) << "0x31 stops the stream";
        EXPECT_EQ(pending_music, 5) << "the pending command stays";

        sound_command(0x02);
        EXPECT_EQ(track_reached(1), 1);
        sound_command(0xF2);
        EXPECT_NE(bgm_paused(), 0);
        sound_command(0xF4);
        EXPECT_EQ(bgm_paused(), 0);
        sound_command(0xF3);
        EXPECT_NE(bgm_paused(), 0);
    });
}

// Commands without an action of their own change nothing: 0x00 and
// 0x17-0x1F (which would index before or past the track table), 0x6D-0xEF,
// 0xF5-0xFF.
TEST(SoundCommands, CommandsWithoutAnActionChangeNothing) {
    run_with_sound([](SoundLayer& layer) {
        std::vector<int32_t> commands = {0x00, 0x100, 0x117};
        for (int32_t c = 0x17; c <= 0x1F; ++c) commands.push_back(c);
        for (int32_t c = 0x6D; c <= 0xEF; ++c) commands.push_back(c);
        for (int32_t c = 0xF5; c <= 0xFF; ++c) commands.push_back(c);
        pending_music = 9;
        for (const int32_t c : commands) {
            sound_command(c);
            EXPECT_TRUE(layer.key_ons().empty()) << std::hex << c;
            EXPECT_EQ(pending_music, 9) << std::hex << c;
            EXPECT_EQ(music_stream_state, kStreamIdle) << std::hex << c;
        }
        frames(10);
        EXPECT_EQ(bgm_thread_track(), -1) << "no track was started";
    });
}

TEST(SoundCommands, AStageBankSelectedTwiceLoadsOnceAndGivesTheVideoDataBack) {
    run_with_sound([](SoundLayer&) {
        // The video data kept at (768, 0), 256 x 384, for EmuMemory 0x150000-0x17FFFF.
        std::vector<uint16_t> kept(256 * 384);
        for (size_t i = 0; i < kept.size(); ++i) kept[i] = static_cast<uint16_t>(i * 2654435761u >> 13);
        const PsxRect backing = {768, 0, 256, 384};
        psx_vram_load_image(&backing, kept.data());
        std::memset(emu_at(0x150000, 0x30000), 0, 0x30000);

        select_stage_sound_bank(3);
        EXPECT_EQ(std::memcmp(emu_at(0x150000, 0x30000), kept.data(), 0x30000), 0);
        EXPECT_EQ(emu_at(0x14FFFF)[0], 0) << "nothing before the region";
        EXPECT_EQ(current_stage_bank, 3);
        EXPECT_EQ(bank_numbers[1], 3);
        const int32_t handle = stage_bank;
        EXPECT_EQ(snd_bank_slot(handle).header, emu_at(0x1FD800)) << "the header from video memory";
        EXPECT_EQ(std::memcmp(emu_at(0x1FD800, 2048), bank_header(3).data(), 2048), 0);

        // A second selection: no load (the region would take the body and the
        // kept data again).
        std::memset(emu_at(0x150000, 0x30000), 0x5A, 0x30000);
        select_stage_sound_bank(3);
        EXPECT_EQ(emu_at(0x150000)[0], 0x5A);
        EXPECT_EQ(emu_at(0x17FFFF)[0], 0x5A);
        EXPECT_EQ(stage_bank, handle);

        // Another bank replaces it in the same slot.
        select_stage_sound_bank(4);
        EXPECT_EQ(stage_bank, handle) << "the old stage bank was released first";
        EXPECT_EQ(std::memcmp(emu_at(0x150000, 0x30000), kept.data(), 0x30000), 0);
        select_stage_sound_bank(12);
        select_stage_sound_bank(-1);
        EXPECT_EQ(current_stage_bank, 4) << "numbers past the table are ignored";
    });
}

TEST(SoundCommands, TheResidentBankAndTheExtraBankTakeTheirNumbers) {
    run_with_sound([](SoundLayer&) {
        EXPECT_EQ(bank_numbers[0], 0);
        EXPECT_EQ(snd_bank_slot(resident_bank).header, resident_bank_header().data());
        select_stage_sound_bank(0);
        int open = 0;
        for (int s = 0; s < kSoundBankSlots; ++s) open += snd_bank_slot(s).header != nullptr ? 1 : 0;
        EXPECT_EQ(open, 1) << "a second full start keeps one resident bank";
        load_extra_sound_bank();
        EXPECT_EQ(bank_numbers[2], 11);
        EXPECT_EQ(snd_bank_slot(extra_bank).header, extra_bank_header().data());
        EXPECT_EQ(emu_at(0x160000)[0], bank_body(11)[0]) << "the extra body from the data file's part 32";
        EXPECT_EQ(std::memcmp(emu_at(0x160000, 256), bank_body(11).data(), 256), 0);
        // The continue screen loads the extra bank each time it shows: more
        // times than the driver has slots, and still one extra bank open.
        for (int i = 0; i < kSoundBankSlots + 2; ++i) load_extra_sound_bank();
        open = 0;
        for (int s = 0; s < kSoundBankSlots; ++s) open += snd_bank_slot(s).header == extra_bank_header().data() ? 1 : 0;
        EXPECT_EQ(open, 1) << "a reloaded extra bank gives its slot back";
        EXPECT_EQ(snd_bank_slot(extra_bank).header, extra_bank_header().data());
        release_loaded_sound_banks();
        for (int s = 0; s < kSoundBankSlots; ++s) EXPECT_EQ(snd_bank_slot(s).header, nullptr) << s;
    });
}

TEST(SoundCommands, LeavingARunReleasesTheSoundsOfPlay) {
    run_with_sound([](SoundLayer&) {
        select_stage_sound_bank(2);
        load_extra_sound_bank();
        sound_command(0x20);
        sound_leave_play();
        for (int v = 0; v < 24; ++v) EXPECT_EQ(se_voice(v).state, kSeVoiceFree) << v;
        for (int s = 0; s < kSoundBankSlots; ++s)
            EXPECT_NE(snd_bank_slot(s).header, extra_bank_header().data()) << "the extra bank released";
        EXPECT_NE(snd_bank_slot(resident_bank).header, nullptr) << "before the ending the banks stay";
        EXPECT_EQ(current_stage_bank, 2);

        sound_command(0x16);
        const int32_t sequence = ending_sequence;
        sound_leave_play();
        SoundSequenceRecord r{};
        EXPECT_FALSE(snd_seq_record(sequence, &r)) << "the ending's sequence stopped and closed";
        for (int s = 0; s < kSoundBankSlots; ++s) EXPECT_EQ(snd_bank_slot(s).header, nullptr) << s;
        EXPECT_EQ(current_stage_bank, 0);
    });
}

TEST(SoundCommands, WholeFileReadsStopAtTheirRegion) {
    run_with_sound([](SoundLayer&) {
        std::vector<uint8_t> buffer(kBankBodySize + 16, 0xEE);
        const std::string path = std::string(kSoundFolder) + "STAY_SE.VB";
        EXPECT_EQ(read_whole_file(path.c_str(), buffer.data(), static_cast<uint32_t>(buffer.size())),
                  static_cast<int32_t>(kBankBodySize));
        EXPECT_EQ(buffer[kBankBodySize], 0xEE);
        std::fill(buffer.begin(), buffer.end(), 0xEE);
        EXPECT_EQ(read_whole_file(path.c_str(), buffer.data(), 100), 100) << "cut at the region's end";
        EXPECT_EQ(buffer[100], 0xEE);
        EXPECT_EQ(read_whole_file("disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/NONE.VB", buffer.data(), 100), -1);
    });
}

}  // namespace
