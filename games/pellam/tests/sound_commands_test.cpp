// Sound start-up and the program's sound commands on the test disc's sound
// files: the module's bank registered, effect commands keying their tones on
// their voices (the mixer's voice log and the shell's effect voices), music
// commands starting and stopping tracks of the music file by the music
// source, the award count, the saved top score, the bank table full at
// start-up, and the way out keying every game voice off.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/audio/sas_testhooks.h"
#include "console/graphics/display.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/pellam/data/sound_bank.h"
#include "games/pellam/data/sound_tables.h"
#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/port/port_cells.h"
#include "games/pellam/port/sound_start.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/sound_commands.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using Routine = void (*)();

console::RunConfig disc_config() {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    return c;
}

void start_sound() {
    console::test::keep_logs(true);
    load_system_modules();
    game_interface_attach();
    sound_start();
    port.se_volume_left = port.se_volume_right = 127;
    port.music_volume_left = port.music_volume_right = 100;
}

// Mixer blocks of 256 frames at 44.1 kHz.
void blocks(int n) {
    console::DelayThread(static_cast<uint32_t>(static_cast<uint64_t>(n) * 256 * 1000000 / 44100 + 1));
}

void frames(int n) {
    for (int i = 0; i < n; ++i) console::display::WaitVblankStart();
}

int key_ons(int voice) {
    int n = 0;
    for (const console::test::SasVoiceEvent& e : console::test::sas_voice_log())
        if (e.call == "key_on" && e.voice == voice) ++n;
    return n;
}

TEST(SoundStart, RegistersTheModulesBankAndTheMusicIds) {
    harness::run_console(disc_config(), [] {
        start_sound();
        EXPECT_EQ(se_bank_id, 0);
        for (int i = 0; i < kMusicIds; ++i) EXPECT_EQ(music_seq_ids[i], i);
        const PsxSoundBank& b = psx_sound_bank(0);
        EXPECT_EQ(b.header, sound_bank_image());
        EXPECT_EQ(b.program_map[0], 0);
        const GameSoundTables& t = sound_tables();
        for (int n = 0; n < t.sample_offset_count; ++n) EXPECT_EQ(b.sample_offsets[n], t.sample_offsets[n]) << n;
    });
}

TEST(SoundStart, ABankTableFullAtStartUpLeavesTheEffectsSilentAndGoesOn) {
    harness::run_console(disc_config(), [] {
        load_system_modules();
        game_interface_attach();
        psx_sound_init();
        for (int i = 0; i < kPsxSoundBanks; ++i) ASSERT_EQ(psx_sound_bank_open(sound_bank_image()), i);
        sound_start();  // must come back
        EXPECT_EQ(se_bank_id, -1);
        for (int i = 0; i < kMusicIds; ++i) EXPECT_EQ(music_seq_ids[i], i);
        tr_sound_cmd_03();
        EXPECT_EQ(se_voice_busy(1), 0) << "no bank, no effect";
    });
}

TEST(SoundCommands, EffectsKeyTheirTonesOnTheirVoices) {
    struct Case {
        int code;
        Routine routine;
        int voice, tone;
    };
    const Case cases[] = {
        {3, tr_sound_cmd_03, 1, 1},   {4, tr_sound_cmd_04, 2, 2},   {5, tr_sound_cmd_05, 3, 3},
        {6, tr_sound_cmd_06, 4, 4},   {7, tr_sound_cmd_07, 5, 5},   {8, tr_sound_cmd_08, 6, 6},
        {9, tr_sound_cmd_09, 7, 7},   {10, tr_sound_cmd_10, 9, 9},  {11, tr_sound_cmd_11, 8, 8},
        {12, tr_sound_cmd_12, 10, 10}, {13, tr_sound_cmd_13, 11, 10}, {14, tr_sound_cmd_14, 12, 11},
    };
    harness::run_console(disc_config(), [&] {
        start_sound();
        mem.in_play = 0;
        for (const Case& c : cases) {
            const int before = key_ons(c.voice);
            c.routine();
            blocks(2);  // the mixer thread starts the voice
            // Tone t of the bank plays sample t + 1: the module's effect t.
            EXPECT_EQ(key_ons(c.voice), before + 1) << "code " << c.code;
            EXPECT_EQ(se_voice(c.voice).effect, c.tone) << "code " << c.code;
            EXPECT_EQ(se_voice(c.voice).bank, kSeBankGame) << "code " << c.code;
        }
        // Asked again, a command restarts its own voice and no other.
        const int others = key_ons(10);
        tr_sound_cmd_13();
        blocks(2);
        EXPECT_EQ(key_ons(10), others);
        for (int v = 13; v < kSeVoices; ++v) EXPECT_EQ(key_ons(v), 0) << "voice " << v;
    });
}

TEST(SoundCommands, HitsInPlayEarnTheAwardAtTheSixteenth) {
    harness::run_console(disc_config(), [] {
        start_sound();
        mem.in_play = 0;
        hit_count = 0;
        mem.award_flag = 0;
        tr_sound_cmd_09();
        EXPECT_EQ(hit_count, 0) << "the attract side counts nothing";
        mem.in_play = 1;
        for (int i = 1; i <= 15; ++i) tr_sound_cmd_09();
        EXPECT_EQ(hit_count, 15);
        EXPECT_EQ(mem.award_flag, 0);
        tr_sound_cmd_09();
        EXPECT_EQ(mem.award_flag, 1);
        tr_sound_cmd_09();
        EXPECT_EQ(hit_count, 17);
        EXPECT_EQ(mem.award_flag, 1);
    });
}

// Music: one console run for all cases, each a few frames after the one
// before.
TEST(SoundCommands, MusicCommandsStartAndStopTracksOfTheMusicFile) {
    struct Case {
        const char* what;
        uint8_t source;
        uint8_t in_play, stage, session;
        Routine routine;
        int track;   // the track playing after it, -1 none
        int volume;  // the stored music volume after it, -1 not checked
    };
    const Case cases[] = {
        {"17: M0", 0, 0, 0, 0, tr_sound_cmd_17, 0, 100},
        {"20: M1", 0, 0, 0, 0, tr_sound_cmd_20, 1, 100},
        {"19: M3", 0, 0, 0, 0, tr_sound_cmd_19, 3, 100},
        {"23: M7", 0, 0, 0, 0, tr_sound_cmd_23, 7, 100},
        {"15 on the first section: nothing", 0, 1, 0, 0, tr_sound_cmd_15, 7, 100},
        {"15 on a later section: M2 at + 7", 0, 1, 3, 0, tr_sound_cmd_15, 2, 107},
        {"16: all off", 0, 0, 0, 0, tr_sound_cmd_16, -1, 0},
        {"24 without a session: M5", 0, 0, 0, 0, tr_sound_cmd_24, 5, 100},
        {"18: M0 ends the music", 0, 0, 0, 0, tr_sound_cmd_18, -1, 0},
        {"24 in a session: started and stopped", 0, 0, 0, 1, tr_sound_cmd_24, -1, -1},
        {"21: M4", 0, 0, 0, 0, tr_sound_cmd_21, 4, 100},
        {"stop all", 0, 0, 0, 0, tr_music_stop_all, -1, 0},
        {"disc 17: D0 = 11", 1, 0, 0, 0, tr_sound_cmd_17, 11, 100},
        {"disc 23: D7 = 12", 1, 0, 0, 0, tr_sound_cmd_23, 12, 100},
        {"disc stop all leaves it", 1, 0, 0, 0, tr_music_stop_all, 12, 100},
        {"disc 20: D1 = 13", 1, 0, 0, 0, tr_sound_cmd_20, 13, 100},
        {"disc 24: D5 = 8", 1, 0, 0, 0, tr_sound_cmd_24, 8, 100},
        {"disc 18: D0 stops whatever plays", 1, 0, 0, 0, tr_sound_cmd_18, -1, -1},
    };
    harness::run_console(disc_config(), [&] {
        start_sound();
        for (const Case& c : cases) {
            mem.music_source = c.source;
            mem.in_play = c.in_play;
            mem.stage_number = c.stage;
            mem.loop_count = 0;
            session_state = c.session;
            c.routine();
            // The music thread takes a new request over at its next step.
            // A short track may have run into the one after it meanwhile.
            const int next = c.track >= 0 ? sound_tables().bgm_tracks[c.track].next : -2;
            auto reached = [&] { return bgm_thread_track() == c.track || bgm_thread_track() == next; };
            for (int i = 0; i < 30 && !reached(); ++i) frames(1);
            EXPECT_TRUE(reached()) << c.what << ": track " << bgm_thread_track();
            if (c.volume >= 0) {
                EXPECT_EQ(bgm_stored_volume(), c.volume) << c.what;
            }
        }
    });
}

TEST(SoundCommands, TheEndOfNameEntryKeepsTheTopScoreForTheNextSave) {
    harness::run_console(disc_config(), [] {
        start_sound();
        top_score_saved_mark = 0;
        const uint8_t top[4] = {0x00, 0x12, 0x34, 0x50};
        std::memcpy(mem.top_score, top, 4);
        tr_sound_cmd_21();
        EXPECT_EQ(top_score_saved_mark, 1);
        EXPECT_EQ(std::memcmp(mem.saved_top_score, top, 4), 0);
        EXPECT_EQ(std::memcmp(option_pack.top_score, top, 4), 0) << "packed for the next save";
    });
}

TEST(SoundStart, TheWayOutKeysEveryGameVoiceOff) {
    harness::run_console(disc_config(), [] {
        start_sound();
        for (int v = 0; v < kSeVoices; ++v) se_play_on_voice(v, 1);
        sound_stop();
        for (int v = 0; v < 16; ++v) EXPECT_EQ(se_voice_busy(v), 0) << "voice " << v;
        for (int v = 16; v < kSeVoices; ++v) EXPECT_EQ(se_voice_busy(v), 1) << "voice " << v << " is the menus'";
    });
}

}  // namespace
