// PELLAM's sound tables hold together: the music tracks lie back to back in
// BGM.DAT and every track that does not loop runs into one that does (or
// ends); the effects lie one after another in SE.DAT, each behind its 48-byte
// sample header; the banks' sample offsets ascend.
#include <gtest/gtest.h>

#include "games/pellam/data/sound_tables.h"

namespace {

TEST(PellamSoundTables, TracksLieBackToBackAndRunIntoALoop) {
    const GameSoundTables& t = pellam::sound_tables();
    ASSERT_EQ(t.bgm_track_count, 22);
    EXPECT_STREQ(t.bgm_path, "disc0:/PSP_GAME/USRDIR/PELLAM/PSX_DATA/BGM.DAT");
    int32_t end = 0;
    for (int i = 0; i < t.bgm_track_count; ++i) {
        const BgmTrack& b = t.bgm_tracks[i];
        EXPECT_EQ(b.offset, end) << "track " << i;
        end = b.offset + b.size;
        // Follow the chain: at most every track once, ending in a loop or nothing.
        int track = i;
        for (int steps = 0; steps < t.bgm_track_count && t.bgm_tracks[track].loop == 0 &&
                            t.bgm_tracks[track].next != -1;
             ++steps) {
            track = t.bgm_tracks[track].next;
            ASSERT_GE(track, 0);
            ASSERT_LT(track, t.bgm_track_count);
        }
        EXPECT_TRUE(t.bgm_tracks[track].loop != 0 || t.bgm_tracks[track].next == -1) << "track " << i;
    }
}

TEST(PellamSoundTables, EffectsFollowEachOtherBehindTheirHeaders) {
    const GameSoundTables& t = pellam::sound_tables();
    ASSERT_EQ(t.se_entry_count, 14);
    EXPECT_STREQ(t.se_path, "disc0:/PSP_GAME/USRDIR/PELLAM/PSX_DATA/SE.DAT");
    int32_t end = 0;
    for (int i = 0; i < t.se_entry_count; ++i) {
        EXPECT_EQ(t.se_entries[i].offset, end + 48) << "effect " << i;
        end = t.se_entries[i].offset + t.se_entries[i].size;
    }
    ASSERT_EQ(t.sample_offset_count, 14);
    for (int i = 1; i < t.sample_offset_count; ++i) EXPECT_GT(t.sample_offsets[i], t.sample_offsets[i - 1]);
}

}  // namespace
