// The earlier edition's sound driver over the shell's effect player: the
// key-on's volume and pan arithmetic and its effect ids, the bank slots, the
// voice allocation over voices 20-23, the reserved range, the sequence slots,
// and the bounds on tone, bank slot and bank index.
#include "games/morevant/port/sound/sound_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "console/graphics/display.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace morevant {
namespace {

// A bank header of `tones` tones: tone t plays sample number samples[t] at
// tone volume 127 in the centre.
std::vector<uint8_t> header(const std::vector<uint8_t>& samples, int8_t bank_volume = 127) {
    // The layout is a head, one record for each tone and 16 spare zero bytes where the offset
    // table begins. Three tones with a 16-byte head and 16-byte records give 16 + 48 + 16 = 80
    // bytes, the table at byte 64.
    std::vector<uint8_t> h(kBankHeaderHead + kToneRecordBytes * samples.size() + 16, 0);
    // The tone count is two bytes, low byte first.
    h[8] = static_cast<uint8_t>(samples.size());
    h[9] = static_cast<uint8_t>(samples.size() >> 8);
    h[11] = static_cast<uint8_t>(bank_volume);
    for (size_t t = 0; t < samples.size(); ++t) {
        uint8_t* tone = &h[kBankHeaderHead + kToneRecordBytes * t];
        tone[1] = samples[t];
        tone[2] = 127;
        tone[3] = 64;
    }
    return h;
}

// The driver started on the test disc's sound (SE.DAT's 119 effects).
void run_with_driver(const std::function<void()>& body) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    harness::run_console(c, [&] {
        load_system_modules();
        game_interface_attach();
        sound_driver_init();
        // A failed ASSERT here leaves the whole lambda, so a body never runs without effects. One
        // that fails inside the body returns from the body alone, and the closing steps below
        // still run.
        ASSERT_GT(se_bank_loaded(kSeBankGame), 0);
        body();
        // Bodies may end with bank or sequence slots still open, so the driver is initialised
        // again while the game interface is still attached.
        sound_driver_init();
        game_interface_detach();
    });
}

// The arithmetic needs neither console nor driver, so the function is called directly. The shift
// by 13 is 7 bits for the level and 6 for the pan, where a factor of 64 is neutral: the centre
// gives 16256 x 64 x 128 >> 13 = 16256, less 1. The quieter side's factor is pan + 1 on the left
// half and 128 - pan on the right half, so pan 96 gives 32. A product of zero ends as -1, not 0.
TEST(SoundDriver, KeyOnVolumesFollowVolumeAndPan) {
    struct Row {
        const char* what;
        int8_t tone_volume, bank_volume, pan;
        int left, right;
        int16_t l, r;
    };
    // e = (tone volume + 1) x bank volume, p = pan + 1, v = level + 1.
    const Row rows[] = {
        {"centre, full", 127, 127, 64, 127, 127, 16255, 16255},         // (16256 x 128 >> 7) - 1
        {"centre, left silent", 127, 127, 64, 0, 127, 126, 16255},      // (16256 >> 7) - 1
        {"pan 0, hard left", 127, 127, 0, 127, 127, 16255, 253},        // R = (16256 x 1 x 128 >> 13) - 1
        {"pan 127, hard right", 127, 127, 127, 127, 127, 253, 16255},   // L = (16256 x 1 x 128 >> 13) - 1
        {"pan 32, left side", 63, 127, 32, 100, 50, 6412, 1668},        // e 8128: 8128 x 101 >> 7; x 33 x 51 >> 13
        {"pan 96, right side", 63, 127, 96, 127, 127, 4063, 8127},      // 8128 x 32 x 128 >> 13
        {"tone volume -1", -1, 127, 64, 127, 127, -1, -1},
        {"bank volume 0", 127, 0, 64, 127, 127, -1, -1},
    };
    for (const Row& row : rows) {
        uint8_t tone[kToneRecordBytes] = {};
        // The record holds a raw byte, and -1 is stored as 0xFF. It has to be read back signed:
        // (-1 + 1) x 127 = 0 gives the expected -1, while 255 would give a loud tone.
        tone[2] = static_cast<uint8_t>(row.tone_volume);
        tone[3] = static_cast<uint8_t>(row.pan);
        // No row expects 0, so a call that left either output unwritten would fail.
        int16_t l = 0, r = 0;
        snd_tone_volumes(tone, row.bank_volume, row.left, row.right, &l, &r);
        EXPECT_EQ(l, row.l) << row.what;
        EXPECT_EQ(r, row.r) << row.what;
    }
}

TEST(SoundDriver, EffectIdsAreTheBanksBasePlusTheSampleNumber) {
    // Indices 0 to 12 have a base, and anything outside gives -1. The sum itself is not capped at
    // the 119 effects: index 3 with sample 255 gives 26 + 255 = 281. Refusing such an id is left
    // to the key-on.
    const int rows[][3] = {
        {0, 1, 81},   {0, 35, 115}, {1, 3, 118},  {1, 4, 119}, {2, 1, 19},   {9, 5, 80},
        {10, 1, 2},   {11, 5, 5},   {12, 0, 0},   {13, 1, -1}, {-1, 1, -1},  {3, 255, 281},
    };
    for (const auto& row : rows)
        EXPECT_EQ(snd_effect_id(row[0], static_cast<uint8_t>(row[1])), row[2]) << row[0] << ", " << row[1];
}

TEST(SoundDriver, KeyOnPlaysTheEffectOnTheVoiceOrNothing) {
    run_with_driver([] {
        // The tones play samples 0, 4, 3 and 1, so tone number and sample number differ. Tone 2
        // from base 18 is effect 18 + 3 = 21.
        const std::vector<uint8_t> h = header({0, 4, 3, 1});
        const int16_t slot = snd_bank_open(h.data(), h.size());
        ASSERT_EQ(slot, 0);
        snd_set_effect_base(2);  // STAGE01: base 18
        // This reads what the output reports for 16255, then sets it to 0, so the later match can
        // only come from the key-on.
        sound_api_se_volume_direct(16255);
        const int full = se_output_volume();
        sound_api_se_volume_direct(0);
        snd_voice_key_on(5, slot, 2, 60, 0, 127, 127);
        EXPECT_EQ(se_voice(5).effect, 21);
        EXPECT_EQ(se_output_volume(), full) << "the left volume (16255) is the effect output's";

        struct Quiet {
            const char* what;
            int voice, slot, tone, index, left, right;
        };
        // Each row has one reason to stay quiet, on a voice that nothing has keyed before. Tone 1
        // from index 2 would otherwise be effect 18 + 4 = 22, which exists. The first row is not a
        // product of zero: level 0 still computes to 126 at full tone and bank volume. The last
        // row asks for 115 + 4 = 119, one past the last id.
        const Quiet quiet[] = {
            {"both volumes 0", 6, slot, 1, 2, 0, 0},
            {"a tone past the bank's count", 7, slot, 4, 2, 127, 127},
            {"a negative tone", 7, slot, -1, 2, 127, 127},
            {"a free bank slot", 8, 3, 1, 2, 127, 127},
            {"a slot outside the eight", 8, 9, 1, 2, 127, 127},
            {"a bank index past the base table", 9, slot, 1, 13, 127, 127},
            {"effect 119 and beyond (TITLE_SE, sample 4)", 10, slot, 1, 1, 127, 127},
        };
        for (const Quiet& q : quiet) {
            snd_set_effect_base(q.index);
            snd_voice_key_on(q.voice, q.slot, q.tone, 60, 0, q.left, q.right);
            EXPECT_EQ(se_voice(q.voice).state, kSeVoiceFree) << q.what;
        }
        snd_set_effect_base(1);
        snd_voice_key_on(11, slot, 2, 60, 0, 127, 127);
        EXPECT_EQ(se_voice(11).effect, 118) << "TITLE_SE's sample 3 is the last effect";
    });
}

TEST(SoundDriver, DriverVoicesTakeTheFirstIdleFromTheAskedOne) {
    run_with_driver([] {
        const std::vector<uint8_t> h = header({1, 2});
        const int16_t slot = snd_bank_open(h.data(), h.size());
        snd_set_effect_base(0);  // STAY_SE: base 80
        // Each row starts from silence, and effect 5 marks the voices made busy. Finding 82 (base
        // 80 + sample 2) on the chosen voice then shows that the new effect really took it over.
        auto busy = [](std::initializer_list<int> voices) {
            snd_all_voices_off();
            for (int v : voices) sound_api_se_play_on_voice(v, 5);
        };
        struct Row {
            const char* what;
            // The list does not own its numbers. They live as long as the local array of rows
            // below, so a Row copied out of this test would be left pointing at nothing.
            std::initializer_list<int> busy;
            int asked, chosen;
        };
        // The search runs upward from the asked voice to 23 and does not wrap: with 23 asked and
        // busy, 23 is taken though 20 to 22 are idle. If none is idle the asked voice is cut off
        // and reused. Voices below 20 are outside the search.
        const Row rows[] = {
            {"all four busy", {20, 21, 22, 23}, 20, 20},
            {"20 busy, 21 idle", {20}, 20, 21},
            {"20 and 21 busy", {20, 21}, 20, 22},
            {"22 asked, 22 busy", {22}, 22, 23},
            {"23 asked, busy", {23}, 23, 23},
            {"23 asked, idle", {}, 23, 23},
            {"a voice below 20 as asked, busy", {18}, 18, 18},
        };
        for (const Row& row : rows) {
            busy(row.busy);
            EXPECT_EQ(snd_voice_play(row.asked, slot, 1, 60, 0, 127, 127), row.chosen) << row.what;
            EXPECT_EQ(se_voice(row.chosen).effect, 82) << row.what;
        }
    });
}

TEST(SoundDriver, BankSlotsOpenInOrderAndRefuseShortHeaders) {
    run_with_driver([] {
        const std::vector<uint8_t> h = header({1, 2, 3});
        // The same header may be open in several slots at once. A slot points into the caller's
        // bytes, as the offset table check below shows, so the header must outlive the slot.
        for (int i = 0; i < kSoundBankSlots; ++i) EXPECT_EQ(snd_bank_open(h.data(), h.size()), i);
        EXPECT_EQ(snd_bank_open(h.data(), h.size()), -1) << "all eight in use";
        // Closing returns -1 whether or not it freed anything, so only the slot's record tells the
        // outcome.
        EXPECT_EQ(snd_bank_close(3), -1);
        EXPECT_EQ(snd_bank_slot(3).header, nullptr);
        EXPECT_EQ(snd_bank_close(3), -1) << "a free slot: -1 as well";
        EXPECT_EQ(snd_bank_close(12), -1);
        EXPECT_EQ(snd_bank_open(h.data(), h.size()), 3) << "the lowest free slot";
        EXPECT_EQ(snd_bank_slot(3).offset_table, h.data() + 16 + 16 * 3);
        EXPECT_EQ(snd_bank_load_body(nullptr, 0x1100, 3), -1) << "nothing is transferred";
        EXPECT_EQ(snd_bank_slot(3).sound_address, 0);
        // With all slots free again, the refusals below can only come from the header, and the
        // last open gets slot 0.
        for (int i = 0; i < kSoundBankSlots; ++i) snd_bank_close(i);

        EXPECT_EQ(snd_bank_open(nullptr, 2048), -1);
        EXPECT_EQ(snd_bank_open(h.data(), 15), -1) << "shorter than the head";
        EXPECT_EQ(snd_bank_open(h.data(), 16 + 16 * 2), -1) << "its three tones do not fit";
        // Exactly 64 bytes are enough: the head and the three tones must fit, but the offset table
        // that would start at byte 64 need not.
        EXPECT_EQ(snd_bank_open(h.data(), 16 + 16 * 3), 0);
    });
}

TEST(SoundDriver, ReservedVoicesTakeOnlyAValidRange) {
    // The rows share the driver's stored range, so their order matters. A refused range leaves the
    // last good one in place. Mode 0 is accepted with any numbers and does not store them: 9 to 2
    // returns 0 and 7 to 7 stays.
    const int rows[][6] = {
        // mode, first, last, result, stored first, stored last
        {1, 20, 23, 0, 20, 23}, {1, -1, 5, -1, 20, 23}, {1, 5, 4, -1, 20, 23},
        {1, 0, 24, -1, 20, 23}, {1, 7, 7, 0, 7, 7},     {0, 9, 2, 0, 7, 7},
    };
    int mode = -1, first = -1, last = -1;
    reserve_voices(1, 20, 23);
    for (const auto& row : rows) {
        EXPECT_EQ(reserve_voices(row[0], row[1], row[2]), row[3]) << row[0] << " " << row[1] << " " << row[2];
        snd_reserved_voices(&mode, &first, &last);
        EXPECT_EQ(first, row[4]);
        EXPECT_EQ(last, row[5]);
        if (row[3] == 0) {
            EXPECT_EQ(mode, row[0]);
        }
    }
    reserve_voices(0, 0, 0);
}

TEST(SoundDriver, SequenceSlotsKeepTheirRecords) {
    run_with_driver([] {
        // Two tracks at offsets 12 and 20.
        const uint8_t data[] = {0, 0, 0, 2, 12, 0, 0, 0, 20, 0, 0, 0, 0xAA, 0, 0, 0, 0, 0, 0, 0, 0xBB, 0, 0, 0};
        // The storage fits one record and two tracks exactly, and the 0xEE fill exposes any byte
        // the open should have written but did not.
        std::vector<uint8_t> storage(kSequenceRecordBytes + 2 * kSequenceTrackBytes, 0xEE);
        const int16_t a = snd_seq_open(data, sizeof data, 3, storage.data(), storage.size());
        ASSERT_EQ(a, 0);
        SoundSequenceRecord r{};
        ASSERT_TRUE(snd_seq_record(a, &r));
        EXPECT_EQ(r.track_count, 2);
        EXPECT_EQ(r.bank_slot, 3);
        EXPECT_EQ(r.left, 128);
        EXPECT_EQ(r.right, 128);
        EXPECT_EQ(r.flags, 0);
        EXPECT_EQ(r.tracks, storage.data() + kSequenceRecordBytes) << "the tracks follow the record";
        // A track record begins with the offset, 12, and not with the data found there, which is
        // 0xAA.
        EXPECT_EQ(storage[kSequenceRecordBytes], 12) << "track 0 at its offset";
        EXPECT_EQ(storage[kSequenceRecordBytes + kSequenceTrackBytes], 20);

        EXPECT_EQ(snd_seq_volume(a, 150, 5), 0);
        ASSERT_TRUE(snd_seq_record(a, &r));
        EXPECT_EQ(r.left, 23) << "(150 AND 0x7F) + 1";
        EXPECT_EQ(r.right, 6);
        EXPECT_EQ(snd_seq_status(a), 2) << "no music has started";
        EXPECT_EQ(snd_seq_play(a), 0);
        ASSERT_TRUE(snd_seq_record(a, &r));
        EXPECT_EQ(r.flags & kSequencePlaying, kSequencePlaying);
        // Here -1 means refused, yet the close of the stopped sequence further down also returns
        // -1. The record has to be looked up to tell them apart, and a sequence must be stopped
        // before it can be closed.
        EXPECT_EQ(snd_seq_close(a), -1);
        EXPECT_TRUE(snd_seq_record(a, &r)) << "a playing sequence stays open";
        EXPECT_EQ(snd_seq_stop(a), 0);
        ASSERT_TRUE(snd_seq_record(a, &r));
        EXPECT_EQ(r.flags & kSequencePlaying, 0);

        // The heap's records, up to the fourth slot; a fifth is refused.
        for (int i = 1; i < kSoundSequenceSlots; ++i) EXPECT_EQ(snd_seq_open(data, sizeof data, 0, nullptr, 0), i);
        ASSERT_TRUE(snd_seq_record(1, &r));
        EXPECT_EQ(r.flags, kSequenceOnHeap);
        EXPECT_EQ(snd_seq_open(data, sizeof data, 0, nullptr, 0), -1);
        EXPECT_EQ(snd_seq_close(a), -1);
        EXPECT_FALSE(snd_seq_record(a, &r));
        EXPECT_EQ(snd_seq_volume(a, 1, 1), -1) << "a free slot";
        EXPECT_EQ(snd_seq_play(a), -1);
        EXPECT_EQ(snd_seq_stop(a), -1);

        // Storage too small for the data's track count is refused.
        EXPECT_EQ(snd_seq_open(data, sizeof data, 0, storage.data(), kSequenceRecordBytes + kSequenceTrackBytes), -1);
        // Offsets past the data read as 0.
        const uint8_t short_data[] = {0, 0, 0, 3, 8, 0, 0, 0};
        // Slot 0 was freed above, so the storage size is the only cause of this refusal.
        EXPECT_EQ(snd_seq_open(short_data, sizeof short_data, 0, storage.data(), storage.size()), -1)
            << "three tracks do not fit the storage";
        std::vector<uint8_t> roomy(kSequenceRecordBytes + 3 * kSequenceTrackBytes, 0xEE);
        // The data ends after the first offset, at byte 8, so tracks 1 and 2 have none to read.
        // Their zeros replace the 0xEE fill, so they were written and not merely left alone.
        EXPECT_EQ(snd_seq_open(short_data, sizeof short_data, 0, roomy.data(), roomy.size()), 0);
        EXPECT_EQ(roomy[kSequenceRecordBytes], 8);
        EXPECT_EQ(roomy[kSequenceRecordBytes + kSequenceTrackBytes], 0);
        EXPECT_EQ(roomy[kSequenceRecordBytes + 2 * kSequenceTrackBytes], 0);
    });
}

TEST(SoundDriver, SequenceStatusFollowsTheMusicThread) {
    run_with_driver([] {
        // No sequence is opened in this test, so the status of slot 0 depends on the music thread
        // alone: 0 while it is busy, 2 otherwise.
        EXPECT_EQ(snd_seq_status(0), 2);
        ASSERT_EQ(sound_api_bgm_play(1), 0);
        // The thread need not have taken the track up when the play call returns, so the test
        // gives it up to 60 frames. The limit turns a thread that never starts into a failure
        // instead of a hang.
        for (int i = 0; i < 60 && sound_api_bgm_busy() == 0; ++i) console::display::WaitVblankStart();
        ASSERT_NE(sound_api_bgm_busy(), 0);
        EXPECT_EQ(snd_seq_status(0), 0);
        sound_api_bgm_stop();
        for (int i = 0; i < 60 && sound_api_bgm_busy() != 0; ++i) console::display::WaitVblankStart();
        EXPECT_EQ(snd_seq_status(0), 2);
    });
}

}  // namespace
}  // namespace morevant
