// Our sound files for the test disc against the tables the shell reads: every
// track a whole "TMU1" track where the table says (tracks 0-26 and 47-49
// sound, 27-46 are silent), every effect inside the effect file, and the
// module's tables the ones the shell is given.
#include <gtest/gtest.h>

#include <cstring>

#include "games/tallowmere/data/sound_tables.h"

namespace tallowmere_test {
namespace {

using namespace tallowmere;

uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

TEST(SoundFiles, TracksAndEffectsLieWhereTheTablesSay) {
    const GameSoundTables& t = game_sound_tables();
    EXPECT_EQ(&t, &sound_tables());
    EXPECT_STREQ(t.bgm_path, "disc0:/PSP_GAME/USRDIR/DUSKA/PSX_DATA/BGM.DAT");
    EXPECT_STREQ(t.se_path, "disc0:/PSP_GAME/USRDIR/DUSKA/PSX_DATA/SE.DAT");
    ASSERT_EQ(t.bgm_track_count, 50);  // up to the replacement tracks 47-49
    const std::vector<uint8_t> music = music_file();
    for (int n = 0; n < t.bgm_track_count; ++n) {
        const BgmTrack& track = t.bgm_tracks[n];
        ASSERT_LE(static_cast<size_t>(track.offset) + static_cast<size_t>(track.size), music.size()) << n;
        EXPECT_EQ(std::memcmp(music.data() + track.offset, "TMU1", 4), 0) << n;
        const uint32_t frames = read32(music, static_cast<size_t>(track.offset) + 8);
        EXPECT_EQ(24 + 4 * frames, static_cast<uint32_t>(track.size)) << n;
        // Every track loops over its whole length (loop start 0, loop end its last frame), as
        // stage music plays on until it is changed.
        EXPECT_EQ(read32(music, static_cast<size_t>(track.offset) + 12), 0u) << n;
        EXPECT_EQ(read32(music, static_cast<size_t>(track.offset) + 16), frames) << n;
        bool sounds = false;
        for (int32_t i = 24; i < track.size && !sounds; ++i) sounds = music[static_cast<size_t>(track.offset + i)] != 0;
        EXPECT_EQ(sounds, n <= 26 || n >= 47) << "track " << n;
    }
    ASSERT_EQ(t.se_entry_count, 81);  // effects 0-80
    const std::vector<uint8_t> effects = effect_file();
    for (int n = 0; n < t.se_entry_count; ++n) {
        const SeBankEntry& e = t.se_entries[n];
        EXPECT_GE(e.offset, 48) << n;
        ASSERT_LE(static_cast<size_t>(e.offset) + static_cast<size_t>(e.size), effects.size()) << n;
    }
}

}  // namespace
}  // namespace tallowmere_test
