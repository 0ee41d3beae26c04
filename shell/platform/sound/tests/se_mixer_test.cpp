// The effect mixer: voices taken and refused, chains, loops and end flags,
// the common bank's voice substitution, volumes and fades, bank loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/audio/sas_testhooks.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "testing/fake_game/fake_sound_tables.h"

namespace {

using console::test::SasVoiceEvent;

// Runs the mixer inside a simulated console and checks it from three sides: the voice records, the
// log of voice calls, and the PCM written to channel 0. Each test builds a disc from the sound
// tables, starts the sound within run_console and lets time pass with blocks(), since voices end
// and fade only as the mixer thread runs. The logs and the PCM can still be read after the run has
// returned.
const GameSoundTables& game_tables() { return fake_game::sound_tables(); }

// Waits for mixer blocks (a vertical blank is a little under three of them).
void blocks(int n) {
    // A mixer block is 256 frames at 44100 Hz, so 10 blocks give 58049 + 1 microseconds; the 1
    // makes up for the division rounding down. The product needs 64 bits: from n = 17 on, n x
    // 256000000 no longer fits in 32.
    console::DelayThread(static_cast<uint32_t>(static_cast<uint64_t>(n) * 256 * 1000000 / 44100 + 1));
}

// Keeps the log's order, so the values of one voice can be compared as a sequence over time.
std::vector<SasVoiceEvent> events(const std::string& call, int voice) {
    std::vector<SasVoiceEvent> out;
    for (const SasVoiceEvent& e : console::test::sas_voice_log())
        if (e.call == call && e.voice == voice) out.push_back(e);
    return out;
}

TEST(Effects, TwentyFourVoicesThenRefusals) {
    harness::run_console(sound_test::sound_disc(game_tables()), [] {
        sound_test::start_sound();
        for (int i = 0; i < kSeVoices; ++i) {
            EXPECT_EQ(se_play(1), 0) << i;  // effect 1 is long enough to outlast the test
            EXPECT_EQ(se_voice_busy(i), 1) << i;
        }
        EXPECT_EQ(se_free_voice(), -1);
        EXPECT_EQ(se_play(1), -1) << "the 25th steals no voice";
        // Voices and ids outside the tables are refused without touching a record.
        struct Refusal {
            const char* what;
            int result;
        };
        // The calls run here, while all the voices are busy; the loop below only compares their
        // stored results. The game table ends at effect 13, which makes 14 the first id outside
        // it.
        const Refusal refusals[] = {
            {"play on voice 24", se_play_on_voice(24, 0)},
            {"play on voice -1", se_play_on_voice(-1, 0)},
            {"common on voice 24", se_play_common_on_voice(24, 0)},
            {"release voice 24", se_voice_release(24)},
            {"stop voice 24", se_stop_voice(24)},
            {"game effect 14", se_play_on_voice(0, 14)},
            {"menu sound 12", se_play_common_on_voice(0, 12)},
            {"menu sound 24", se_play_common_on_voice(0, 24)},
        };
        for (const Refusal& r : refusals) EXPECT_EQ(r.result, -1) << r.what;
        EXPECT_EQ(se_voice_busy(24), 0);
        // Two of the refused calls named voice 0 with a bad id, so a record written before the id
        // check would show here.
        EXPECT_EQ(se_voice(0).effect, 1) << "voice 0 kept its effect";
        EXPECT_EQ(se_voice(0).bank, kSeBankGame);
        EXPECT_EQ(se_stop_effect(7), 0) << "stopping an effect that does not play does nothing";
        EXPECT_EQ(se_free_voice(), -1);
        se_stop_all_voices();
        EXPECT_EQ(se_free_voice(), 0);
    });
}

// Effect 0 ends and goes on with effect 2 on its voice; effect 1 loops;
// effect 2 ends and frees its voice without a key-off.
const SeBankEntry kChainEffects[] = {
    {48, 1024, 0, 128, 4096, 2},
    {1120, 1024, 1, 128, 4096, -1},
    {2192, 1024, 0, 128, 4096, -1},
};

// Copies the usual tables and swaps in the three effects above; the count must match that array's
// length. The copy holds a pointer to the array, not the entries themselves.
GameSoundTables chain_tables() {
    GameSoundTables t = game_tables();
    t.se_entries = kChainEffects;
    t.se_entry_count = 3;
    return t;
}

TEST(Effects, NextEntriesChainLoopsLoopAndEndFlagsFreeVoices) {
    static const GameSoundTables tables = chain_tables();
    fake_game::use_sound_tables(&tables);
    harness::run_console(sound_test::sound_disc(tables), [] {
        sound_test::start_sound();
        ASSERT_EQ(se_play_on_voice(3, 0), 0);
        ASSERT_EQ(se_play_on_voice(5, 1), 0);
        // A 1024-byte sample is 64 blocks of 28 samples: 1792 frames, 7 mixer blocks.
        blocks(10);
        // Effect 0 lasts 7 blocks, so after 10 its successor is already sounding. The two together
        // take about 14 blocks, well inside the 30 that have passed at the next checks.
        EXPECT_EQ(se_voice(3).effect, 2) << "the next entry started on the same voice";
        EXPECT_EQ(se_voice(3).bank, kSeBankGame);
        EXPECT_EQ(se_voice(5).effect, 1) << "a looping effect keeps its voice";
        blocks(20);
        EXPECT_EQ(se_voice_busy(3), 0) << "the chain's end frees the voice";
        EXPECT_EQ(se_is_playing(2), 0);
        EXPECT_EQ(se_voice_busy(5), 1);
        EXPECT_EQ(se_is_playing(1), 1);
        // One key-on for effect 0 and one for effect 2: a chained entry is started afresh on the
        // voice.
        EXPECT_EQ(events("key_on", 3).size(), 2u);
        // Keyed off only as part of each start (off, then on), never at the end.
        EXPECT_EQ(events("key_off", 3).size(), 2u);
        // Voice 3 is silent now; the loop still sounds, four sample lengths on.
        const std::vector<sound_test::Frame> pcm = sound_test::channel_frames(0);
        // Guards the loop below, where size() - 256 would wrap round on a shorter recording.
        ASSERT_GT(pcm.size(), 256u);
        int16_t peak = 0;
        for (size_t f = pcm.size() - 256; f < pcm.size(); ++f) peak = std::max<int16_t>(peak, std::abs(pcm[f].left));
        EXPECT_GT(peak, 0);
        // Stops by effect id, not by voice: it has to find voice 5 itself, and frees it at once.
        EXPECT_EQ(se_stop_effect(1), 0);
        EXPECT_EQ(se_voice_busy(5), 0);
    });
    // Other tests build their discs from game_tables() and must not meet the three-effect table.
    fake_game::use_sound_tables(nullptr);
}

TEST(Effects, CommonSoundsMoveOffGameVoicesAndReplaceMenuVoices) {
    harness::run_console(sound_test::sound_disc(game_tables()), [] {
        sound_test::start_sound();
        ASSERT_EQ(se_play_on_voice(0, 1), 0);
        ASSERT_EQ(se_play_on_voice(1, 3), 0);
        // The voice number is a request, not a promise. Voice 1 holds a game effect, so the menu
        // sound goes to voice 2, and the call still returns 0.
        EXPECT_EQ(se_play_common_on_voice(1, 4), 0);
        EXPECT_EQ(se_voice(1).effect, 3) << "game effect 3 goes on sounding";
        EXPECT_EQ(se_voice(2).effect, 4) << "the menu sound took the first free voice";
        // The bank is checked as well because both banks number their sounds from 0; effect 4
        // alone would not tell which one plays.
        EXPECT_EQ(se_voice(2).bank, kSeBankCommon);
        EXPECT_EQ(se_play_common_on_voice(2, 5), 0);
        EXPECT_EQ(se_voice(2).effect, 5) << "a menu sound replaces a menu sound in place";
        EXPECT_EQ(se_free_voice(), 3);
    });
}

TEST(Effects, VolumesAndFadesReachTheMixerAndThePcm) {
    struct Volume {
        double master;
        bool direct;
        int volume;
        int expected;
    };
    // The plain setter gives volume x master x 258, capped at 32768 and never below 0: 127 gives
    // 32766, 128 would give 33024 and is capped, and 100 at master 0.5 gives 12900. At master 1.0
    // the direct setter doubles its argument: 1000 gives 2000.
    const Volume volumes[] = {
        {1.0, false, 127, 32766}, {1.0, false, 128, 32768}, {1.0, true, 16384, 32768},
        {0.5, false, 100, 12900}, {1.0, true, 1000, 2000},  {1.0, false, -3, 0},
    };
    std::vector<int16_t> loud, quiet;
    harness::run_console(sound_test::sound_disc(game_tables()), [&] {
        sound_test::start_sound();
        for (const Volume& v : volumes) {
            // The master goes first, because it takes effect only when a volume is set after it.
            sound_api_set_se_master_volume(v.master);
            if (v.direct) se_set_volume_direct(v.volume);
            else se_set_volume(v.volume);
            EXPECT_EQ(se_output_volume(), v.expected) << v.volume;
        }
        sound_api_set_se_master_volume(1.0);

        // The same effect at full and at half output volume.
        se_set_volume(128);
        ASSERT_EQ(se_play_on_voice(0, 1), 0);
        blocks(4);
        // 64 x 258 = 16512, the value the PCM check below looks for; it is slightly more than half
        // of 32768.
        se_set_volume(64);
        blocks(4);
        // A fade out over 10 blocks from level 4096 steps 409.6 a block.
        se_voice_fade(0, 10, kSeFadeOut);
        blocks(14);
        EXPECT_EQ(se_voice_busy(0), 0) << "released when the level reaches 0";
    });
    std::vector<int> levels;
    for (const SasVoiceEvent& e : events("volume", 0)) levels.push_back(e.value);
    // The level is cut to a whole number after each step, so the loss adds up: 3276 - 409.6 =
    // 2866.4 becomes 2866, where an uncut fade would be at 2867.2. After 406 the next step falls
    // below 0, and the voice is released without another volume call.
    const std::vector<int> fade = {4096, 3686, 3276, 2866, 2456, 2046, 1636, 1226, 816, 406};
    ASSERT_GE(levels.size(), fade.size());
    // Only the last nine values are compared, as the 4096 before them comes from the voice's
    // start.
    EXPECT_EQ(std::vector<int>(levels.end() - 9, levels.end()), std::vector<int>(fade.begin() + 1, fade.end()));
    EXPECT_EQ(events("key_off", 0).size(), 2u) << "the start's key-off and the release's";

    // In the channel's PCM: each block is the mix times the output volume.
    const std::vector<sound_test::Frame> pcm = sound_test::channel_frames(0);
    int16_t peak_full = 0, peak_half = 0;
    bool halved = false;
    for (const console::test::AudioWrite& w : console::test::audio_write_log()) {
        if (w.channel != 0) continue;
        for (uint64_t f = w.start_frame; f < w.start_frame + static_cast<uint64_t>(w.frames) && f < pcm.size(); ++f) {
            const int16_t a = static_cast<int16_t>(std::abs(pcm[f].left));
            // Writes are sorted by the output volume they carried. Silent blocks at either volume
            // do no harm, since only the peak counts, and neither do the fade's quieter ones.
            if (w.left == 32768) peak_full = std::max(peak_full, a);
            if (w.left == 16512) {
                peak_half = std::max(peak_half, a);
                halved = true;
            }
        }
    }
    ASSERT_TRUE(halved);
    EXPECT_GT(peak_full, 0);
    // The two peaks come from different stretches of the effect, so the match is loose. A full
    // peak of 8000 expects 4031, give or take 2000.
    EXPECT_NEAR(peak_half, peak_full * 16512 / 32768, peak_full / 4);
}

TEST(Effects, BanksLargerThanTheirImagesAreNotRead) {
    console::RunConfig disc = sound_test::sound_disc(game_tables());
    std::vector<uint8_t> big(static_cast<size_t>(kSeCommonBankCapacity) + 16, 0x11);
    // The file must be replaced before the run, because the banks are loaded during the sound's
    // start.
    harness::write_file(sound_test::disc_path(disc.disc_dir, kCommonSePath), big.data(), big.size());
    harness::run_console(disc, [] {
        sound_test::start_sound();
        EXPECT_EQ(se_bank_loaded(kSeBankCommon), 0);
        const SeBankEntry& last = game_tables().se_entries[13];
        // The last entry's end is the bank's full size, so this shows that the refused common bank
        // did not keep the game bank from loading.
        EXPECT_EQ(se_bank_loaded(kSeBankGame), last.offset + last.size);
        EXPECT_EQ(se_play_common_on_voice(0, 0), 0) << "its sounds play silence";
    });
}

}  // namespace
