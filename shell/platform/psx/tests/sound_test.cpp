// The platform layer's file and sound calls: files through the asynchronous
// reader, bank registration, voice key-ons and sequences as they reach the
// effect mixer and the music streamer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "shell/platform/sound/bgm.h"
#include "shell/platform/psx/file.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "shell/shell_reset.h"
#include "testing/fake_game/fake_sound_tables.h"

namespace {

TEST(PsxFile, CallsReadThroughTheAsynchronousReader) {
    console::RunConfig disc = harness::test_config();
    std::vector<uint8_t> data(3000);
    // The pattern repeats only every 256 bytes, so a read from a wrong position shows unless it is
    // off by a multiple of that.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    harness::write_file(disc.disc_dir + "/DATA/STAGE.BIN", data.data(), data.size());
    harness::run_console(disc, [&] {
        disc_access_reset();
        umd_io_sema_create();
        const char* name = "disc0:/PSP_GAME/USRDIR/DATA/STAGE.BIN";
        EXPECT_EQ(psx_file_open(name, 1), -1) << "no file is opened for writing";
        EXPECT_EQ(psx_file_open("disc0:/PSP_GAME/USRDIR/NONE.BIN", 0), -1);
        // Asserted, because every later call uses this handle.
        const int fd = psx_file_open(name, 0);
        ASSERT_EQ(fd, 0) << "the first free reader slot; the refused opens took none";
        struct Seek {
            int32_t offset;
            int whence;
            int64_t result;
        };
        // Whence 0 counts from the start, 1 from the current position (100 + 50 = 150) and 2 from
        // the end (3000 - 1000 = 2000). An unknown whence answers 0 instead of a position.
        const Seek seeks[] = {{100, 0, 100}, {50, 1, 150}, {100, 3, 0}, {-7, 9, 0}, {-1000, 2, 2000}};
        for (const Seek& s : seeks) EXPECT_EQ(psx_file_seek(fd, s.offset, s.whence), s.result) << s.whence;
        uint8_t buffer[16];
        EXPECT_EQ(psx_file_read(fd, buffer, 16), 16);
        EXPECT_EQ(std::memcmp(buffer, &data[2000], 16), 0) << "whence 3 and 9 left the position";
        // Position 2996 leaves 4 of the 3000 bytes, so a request for 16 answers 4.
        EXPECT_EQ(psx_file_seek(fd, -4, 2), 2996);
        EXPECT_EQ(psx_file_read(fd, buffer, 16), 4) << "short at the end";
        EXPECT_EQ(psx_file_read(-1, buffer, 16), -1);
        EXPECT_EQ(psx_file_close(fd), 0);
        EXPECT_EQ(psx_file_close(-1), 0);
        // A closed slot and a negative handle answer differently: 0 here, -1 above.
        EXPECT_EQ(psx_file_read(fd, buffer, 16), 0) << "a closed slot reads nothing";
    });
}

// A bank header of the earlier console: `programs` programs whose first tone
// carries program number `first_program` + j, tone 0 of each with the given
// volume and pan and sample number j + 1.
std::vector<uint8_t> bank_header(int programs, int samples, int master, int first_program, int volume, int pan) {
    // Each program takes 512 bytes, 16 tones of 32 bytes, behind the fixed part: 3 programs make
    // 2080 + 1536 = 3616 bytes. The rest stays zero, so only tone 0 of each program carries data.
    std::vector<uint8_t> h(static_cast<size_t>(kPsxToneTable + programs * 512), 0);
    h[18] = static_cast<uint8_t>(programs);
    h[22] = static_cast<uint8_t>(samples);
    h[24] = static_cast<uint8_t>(master);
    for (int j = 0; j < programs; ++j) {
        uint8_t* tone = &h[static_cast<size_t>(kPsxToneTable + j * 512)];
        tone[2] = static_cast<uint8_t>(volume);
        tone[3] = static_cast<uint8_t>(pan);
        // The program number is 16 bits, low byte first, which lets a test use numbers beyond the
        // 128 entries of the program map. Sample numbers count from 1.
        tone[20] = static_cast<uint8_t>((first_program + j) & 0xFF);
        tone[21] = static_cast<uint8_t>((first_program + j) >> 8);
        tone[22] = static_cast<uint8_t>(j + 1);
    }
    return h;
}

TEST(PsxSound, VolumeFromPan) {
    struct Case {
        int volume, master, left, right, pan;
        int l, r;
    };
    // Tone volume times master, 16129 at full. A side's level is v * (level + 1) >> 7, less 1, so
    // full gives 16128. Away from centre the far side is also scaled by pan/64 or (129 - pan)/64:
    // pan 1 leaves the right side 16129 * 128 >> 13 = 252, less 1, so 251. Because of the + 1, a
    // level of 0 still gives 77 in the fourth row, while a tone volume of 0 gives -1.
    const int v = 127 * 127;
    const Case cases[] = {
        {127, 127, 127, 127, 65, 16128, 16128},
        {127, 127, 127, 127, 1, 16128, ((v * 1 * 128) >> 13) - 1},
        {127, 127, 127, 127, 128, ((v * 1 * 128) >> 13) - 1, 16128},
        {127, 127, 63, 0, 40, ((v * 64) >> 7) - 1, ((v * 40 * 1) >> 13) - 1},
        {0, 127, 127, 127, 65, -1, -1},
    };
    for (const Case& c : cases) {
        uint8_t tone[32] = {};
        tone[2] = static_cast<uint8_t>(c.volume);
        tone[3] = static_cast<uint8_t>(c.pan);
        int l = 0, r = 0;
        psx_voice_volume_from_pan(&l, &r, c.left, c.right, c.master, tone);
        EXPECT_EQ(l, c.l) << c.pan;
        EXPECT_EQ(r, c.r) << c.pan;
    }
}

TEST(PsxSound, BanksAndKeyOnsReachTheEffectMixer) {
    // Static: the header stays in memory (at a console address) while voices use it.
    static std::vector<uint8_t> header = bank_header(3, 20, 127, 5, 127, 65);
    static std::vector<uint8_t> wide = bank_header(2, 2, 127, 200, 127, 65);  // program numbers past the map
    harness::run_console(sound_test::sound_disc(fake_game::sound_tables()), [] {
        sound_test::start_sound();
        ASSERT_EQ(psx_sound_bank_open(header.data()), 0);
        const PsxSoundBank& b = psx_sound_bank(0);
        EXPECT_EQ(b.program_map[5], 0);
        EXPECT_EQ(b.program_map[7], 2);
        // Index 13 is sample 14, the last with an offset, although this header claims 20 samples.
        EXPECT_EQ(b.sample_offsets[13], 0x2FB50);
        EXPECT_EQ(b.sample_offsets[14], 0) << "no offsets past the module's 14";
        ASSERT_EQ(psx_sound_bank_open(wide.data()), 1);
        // The same header may be registered again; each call takes a slot of its own, here 2 to 7.
        for (int i = 2; i < kPsxSoundBanks; ++i) EXPECT_EQ(psx_sound_bank_open(header.data()), i);
        // Program numbers 200 and 201 have no place in the 128-entry map, so they are left out and
        // the map stays zero.
        for (int p = 0; p < kPsxBankPrograms; ++p) EXPECT_EQ(psx_sound_bank(1).program_map[p], 0) << p;
        EXPECT_EQ(psx_sound_bank(2).header, header.data()) << "nothing written past bank 1's map";
        EXPECT_EQ(psx_sound_bank_open(header.data()), -1) << "a ninth bank";

        // Program 6 is program index 1, whose tone 0 plays sample 2: effect 1.
        EXPECT_EQ(psx_voice_key_on(4, 0, 6, 0, 60, 0, 127, 127), 0);
        // The effect number is the tone's sample number less 1.
        EXPECT_EQ(se_voice(4).effect, 1);
        EXPECT_EQ(se_voice(4).bank, kSeBankGame);
        // 16128 is the level that full volumes and the centre pan give in the VolumeFromPan test.
        EXPECT_EQ(se_output_volume(), 2 * 16128) << "the key-on's level sets the effect output";
        psx_voice_key_on_free(0, 7, 0, 60, 0, 63, 63);
        EXPECT_EQ(se_voice(0).effect, 2) << "the first voice not sounding";

        // Nothing plays for a bank, program, tone or voice outside the tables.
        const int before = se_free_voice();
        // A refused key-on answers 0 just like a successful one, so the return value tells
        // nothing; the checks on voice 5 and on the first free voice show that nothing started.
        // Tone 16 and voice 24 are each the first number past their range.
        EXPECT_EQ(psx_voice_key_on(5, 9, 6, 0, 60, 0, 127, 127), 0);
        EXPECT_EQ(psx_voice_key_on(5, -1, 6, 0, 60, 0, 127, 127), 0);
        EXPECT_EQ(psx_voice_key_on(5, 0, 200, 0, 60, 0, 127, 127), 0);
        EXPECT_EQ(psx_voice_key_on(5, 0, 6, 16, 60, 0, 127, 127), 0);
        EXPECT_EQ(psx_voice_key_on(24, 0, 6, 0, 60, 0, 127, 127), 0);
        EXPECT_EQ(se_voice_busy(5), 0);
        EXPECT_EQ(se_free_voice(), before);

        // Effect 3 marks every voice. Program 5 would play effect 0, so a key-on that stole a
        // voice would stand out.
        for (int v = 0; v < kSeVoices; ++v) se_play_on_voice(v, 3);
        psx_voice_key_on_free(0, 5, 0, 60, 0, 127, 127);  // all busy: voice 24, ignored
        for (int v = 0; v < kSeVoices; ++v) EXPECT_EQ(se_voice(v).effect, 3) << v;
        psx_voice_key_off(7);
        EXPECT_EQ(se_voice_busy(7), 0);
        psx_voice_key_off_all();
        // Voice 0 being the first free and voice 23 being quiet cover both ends of the range.
        EXPECT_EQ(se_free_voice(), 0);
        EXPECT_EQ(se_voice_busy(23), 0);
    });
}

TEST(PsxSound, SequencesAreTheModulesMusicTracks) {
    harness::run_console(sound_test::sound_disc(fake_game::sound_tables()), [] {
        sound_test::start_sound();
        EXPECT_EQ(psx_seq_play(22, 0, 1), -1) << "no track 22";
        EXPECT_EQ(psx_seq_play(-1, 0, 1), -1);
        EXPECT_EQ(sound_api_bgm_busy(), 0);
        EXPECT_EQ(psx_seq_play(3, 1, 2), 0);
        // The track number is read from the music thread, which gets three frames to take up the
        // request.
        sound_test::run_frames(3);
        EXPECT_EQ(bgm_thread_track(), 3);
        // Left and right differ on purpose: the stored volume is the left one, and 5 leaves no
        // trace.
        psx_seq_volume(3, 100, 5);
        EXPECT_EQ(bgm_stored_volume(), 100);
        // Again only the left value counts: 258 * 64 = 16512. The sequence volume of 100 does not
        // enter this output, and the product is exact in a float, so plain equality holds.
        psx_cd_audio_volume(0, 64, 127);
        EXPECT_EQ(bgm_output_volume(), 258.0f * 64);
        psx_seq_pause();
        EXPECT_EQ(bgm_paused(), 1);
        psx_seq_resume(3);
        EXPECT_EQ(bgm_paused(), 0);
        // Asked while the track is sounding again after the resume, since only then could a stop
        // by this call be seen.
        EXPECT_EQ(psx_seq_pair_call(3, 4), 1);
        EXPECT_EQ(bgm_playing(), 1) << "the pair call stops nothing";
        psx_seq_stop(3);
        EXPECT_EQ(bgm_playing(), 0);
    });
}

}  // namespace
