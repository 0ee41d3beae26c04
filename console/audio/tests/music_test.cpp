// The music decoder's streaming hand-over, played the way the music thread
// plays a track: the first bytes into the ring, then more wherever the decoder
// asks (write pointer, writable bytes, file position). Covers tracks held
// whole and streamed, loops, a starved stream, a cut file and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "console/audio/music.h"
#include "console/audio/music_format.h"
#include "console/audio/music_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/audio/tests/audio_test_support.h"

namespace {

class AudioMusic : public audio_test::SoundOutsideARun {};

namespace music = console::music;

// A track whose frame f holds (f, -f); `cut` keeps only that many frames of data.
std::vector<uint8_t> make_track(uint32_t total, uint32_t loop_start, uint32_t loop_end, uint32_t cut = UINT32_MAX) {
    music::TrackHeader h;
    h.total_frames = total;
    h.loop_start = loop_start;
    h.loop_end = loop_end;
    std::vector<uint8_t> b(music::kTrackHeaderBytes);
    music::write_track_header(h, b.data());
    for (uint32_t f = 0; f < std::min(total, cut); ++f) {
        const auto l = static_cast<uint16_t>(f % 30000), r = static_cast<uint16_t>(-static_cast<int>(f % 30000));
        b.insert(b.end(), {static_cast<uint8_t>(l), static_cast<uint8_t>(l >> 8), static_cast<uint8_t>(r),
                           static_cast<uint8_t>(r >> 8)});
    }
    return b;
}

uint8_t g_ring[65536];

struct Player {
    int id = -1;
    std::vector<uint8_t> file;  // the track, then what follows it in the file
    std::vector<int> frames;    // left values played
    bool ended = false;
    bool saw_all_in_memory = false;
    int least_remain = 1 << 30;  // the lowest remain value >= 0 seen before the end

    void start(uint32_t ring_size, int loops) {
        id = music::GetId(music::kCodecMusic);
        ASSERT_GE(id, 0);
        const uint32_t first = std::min<uint32_t>(ring_size, static_cast<uint32_t>(file.size()));
        std::memcpy(g_ring, file.data(), first);
        ASSERT_EQ(music::SetData(id, g_ring, first), 0);
        ASSERT_EQ(music::SetLoopNum(id, loops), 0);
    }
    // One decode and, when the decoder wants data and `feed` is set, one read.
    int step(bool feed = true) {
        int16_t out[2 * music::kFramesPerDecode];
        int n = 0, end = 0, remain = 0;
        const int rc = music::Decode(id, out, &n, &end, &remain);
        for (int i = 0; i < n; ++i) {
            frames.push_back(out[2 * i]);
            EXPECT_EQ(out[2 * i + 1], static_cast<int16_t>(-out[2 * i]));
        }
        ended = ended || end != 0;
        if (remain == music::kRemainAllInMemory) saw_all_in_memory = true;
        if (!end && remain >= 0) least_remain = std::min(least_remain, remain);
        if (!end && remain >= 0 && feed) {
            uint8_t* write = nullptr;
            uint32_t writable = 0, position = 0;
            EXPECT_EQ(music::GetStreamDataInfo(id, &write, &writable, &position), 0);
            const uint32_t have = position < file.size() ? static_cast<uint32_t>(file.size()) - position : 0;
            const uint32_t count = std::min(writable, have);
            if (count) std::memcpy(write, file.data() + position, count);
            EXPECT_EQ(music::AddStreamData(id, count), 0);
        }
        return rc;
    }
    void play(int max_steps = 400) {
        for (int i = 0; i < max_steps && !ended; ++i) ASSERT_EQ(step(), 0);
    }
};

std::vector<int> expected_frames(uint32_t total, uint32_t loop_start, uint32_t loop_end, int loops) {
    std::vector<int> v;
    for (uint32_t f = 0; f < loop_end; ++f) v.push_back(static_cast<int>(f % 30000));
    for (int n = 0; n < loops; ++n)
        for (uint32_t f = loop_start; f < loop_end; ++f) v.push_back(static_cast<int>(f % 30000));
    for (uint32_t f = loop_end; f < total; ++f) v.push_back(static_cast<int>(f % 30000));
    return v;
}

TEST_F(AudioMusic, PlaysTracksWholeAndStreamedWithTheirLoops) {
    struct Case {
        const char* name;
        uint32_t total, loop_start, loop_end, ring;
        int loops;
    };
    const Case cases[] = {
        {"held whole, once", 3000, 0, 0, 32768, 0},
        {"held whole, loop part three more times", 3000, 1000, 2000, 32768, 3},
        {"streamed, once", 20000, 0, 0, 32768, 0},
        {"streamed, loop part twice more", 20000, 5000, 15000, 32768, 2},
        {"streamed through an odd ring", 9000, 100, 8000, 10002, 1},
        {"loop points equal: the whole track loops", 4000, 0, 0, 8192, 1},
    };
    for (const Case& c : cases) {
        audio_test::start_sound_modules();
        Player p;
        p.file = make_track(c.total, c.loop_start, c.loop_end);
        // The next track's bytes follow in the file; they must not be played.
        for (int i = 0; i < 40000; ++i) p.file.push_back(0x55);
        p.start(c.ring, c.loops);
        p.play();
        EXPECT_TRUE(p.ended) << c.name;
        const uint32_t loop_end = c.loop_start == c.loop_end ? c.total : c.loop_end;
        const uint32_t loop_start = c.loop_start == c.loop_end ? 0 : c.loop_start;
        const std::vector<int> want = expected_frames(c.total, loop_start, loop_end, c.loops);
        ASSERT_EQ(p.frames.size(), want.size()) << c.name;
        EXPECT_TRUE(p.frames == want) << c.name;
        // Before the end the decoder said it needs no more data (the chain's prefetch cue).
        EXPECT_TRUE(p.saw_all_in_memory) << c.name;
        // Fed at every step, a stream through the full-size ring never runs dry,
        // not even where it goes back to the loop start.
        if (c.ring == 32768) {
            EXPECT_GE(p.least_remain, 1) << c.name;
        }
        // Decoding after the end: no frames, the end flag, the code that counts as no error.
        int16_t out[4096];
        int n = 1, end = 0, remain = 0;
        EXPECT_EQ(music::Decode(p.id, out, &n, &end, &remain), music::kAllDataDecoded) << c.name;
        EXPECT_EQ(n, 0);
        EXPECT_EQ(end, 1);
        EXPECT_EQ(music::ReleaseId(p.id), 0);
    }
}

TEST_F(AudioMusic, LoopingForEverKeepsAskingForTheLoopsBytes) {
    audio_test::start_sound_modules();
    console::test::keep_logs(true);
    Player p;
    p.file = make_track(20000, 5000, 15000);
    p.start(32768, music::kLoopForever);
    for (int i = 0; i < 60; ++i) ASSERT_EQ(p.step(), 0);
    EXPECT_FALSE(p.ended);
    EXPECT_FALSE(p.saw_all_in_memory);
    EXPECT_GE(p.least_remain, 1);  // the loop start's bytes came before the loop end
    const std::vector<int> want = expected_frames(20000, 5000, 15000, 20);
    ASSERT_GE(p.frames.size(), 60000u);
    EXPECT_TRUE(std::equal(p.frames.begin(), p.frames.begin() + 60000, want.begin()));
    // Every jump back asked for the loop start's bytes at their file position.
    int asks_at_loop = 0;
    for (const auto& e : console::test::music_log())
        if (e.call == "stream_info" && e.value > 0 && e.position == music::kTrackHeaderBytes + 5000 * 4) ++asks_at_loop;
    EXPECT_GE(asks_at_loop, 5);
}

TEST_F(AudioMusic, AStarvedStreamWaitsWithoutErrorAndGoesOnWhereItStopped) {
    audio_test::start_sound_modules();
    Player p;
    p.file = make_track(20000, 0, 0);
    p.start(32768, 0);
    // Nothing arrives: the ring's 8186 frames come out, then nothing, no end.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(p.step(/*feed=*/false), 0);
    EXPECT_EQ(p.frames.size(), 8186u);
    int remain = -9;
    ASSERT_EQ(music::GetRemainFrame(p.id, &remain), 0);
    EXPECT_EQ(remain, 0);
    EXPECT_FALSE(p.ended);
    // The starve hook: the decoder asks for nothing, so nothing can arrive.
    console::test::music_starve(true);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(p.step(), 0);
    EXPECT_EQ(p.frames.size(), 8186u);
    console::test::music_starve(false);
    p.play();
    EXPECT_TRUE(p.ended);
    EXPECT_TRUE(p.frames == expected_frames(20000, 0, 0, 0));
}

TEST_F(AudioMusic, AFileCutShortEndsTheTrackAfterWhatArrived) {
    audio_test::start_sound_modules();
    for (int loops : {0, music::kLoopForever}) {
        Player p;
        p.file = make_track(20000, 0, 20000, /*cut=*/12000);
        p.start(32768, loops);
        p.play();
        EXPECT_TRUE(p.ended) << loops;
        EXPECT_TRUE(p.frames == expected_frames(12000, 0, 0, 0)) << loops;
        music::ReleaseId(p.id);
    }
}

TEST_F(AudioMusic, RefusesBadCalls) {
    int16_t out[4096];
    int n = 0, end = 0, remain = 0;
    EXPECT_EQ(music::GetId(music::kCodecMusic), music::kErrorNotInitialised);
    audio_test::start_sound_modules();
    EXPECT_EQ(music::GetId(0x1001), music::kErrorUnknownCodec);
    EXPECT_EQ(music::Decode(0, out, &n, &end, &remain), music::kErrorBadId);
    const int id = music::GetId(music::kCodecMusic);
    ASSERT_GE(id, 0);
    EXPECT_EQ(music::Decode(id, out, &n, &end, &remain), music::kErrorNoData);
    std::memset(g_ring, 0xAB, 4096);
    EXPECT_EQ(music::SetData(id, g_ring, 4096), music::kErrorUnknownFormat);  // not our format
    std::vector<uint8_t> t = make_track(100, 0, 0);
    t[16] = 200;  // loop end past the last frame
    std::memcpy(g_ring, t.data(), t.size());
    EXPECT_EQ(music::SetData(id, g_ring, static_cast<uint32_t>(t.size())), music::kErrorUnknownFormat);
    EXPECT_EQ(music::SetData(id, g_ring, 10), music::kErrorUnknownFormat);  // shorter than a header
    t = make_track(5000, 0, 0);
    std::memcpy(g_ring, t.data(), 8192);
    ASSERT_EQ(music::SetData(id, g_ring, 8192), 0);
    uint8_t* write = nullptr;
    uint32_t writable = 0, position = 0;
    ASSERT_EQ(music::GetStreamDataInfo(id, &write, &writable, &position), 0);
    EXPECT_EQ(music::AddStreamData(id, writable + 1), music::kErrorTooMuchData);
    console::test::music_fail_next_decode();
    EXPECT_EQ(music::Decode(id, out, &n, &end, &remain), music::kErrorInjected);
    EXPECT_EQ(music::Decode(id, out, &n, &end, &remain), 0);
    EXPECT_EQ(n, (8192 - 24) / 4);  // what the ring holds
    EXPECT_EQ(music::ReleaseId(id), 0);
    EXPECT_EQ(music::ReleaseId(id), music::kErrorBadId);  // released twice
    for (int i = 0; i < music::kMaxIds; ++i) EXPECT_GE(music::GetId(music::kCodecMusic), 0);
    EXPECT_EQ(music::GetId(music::kCodecMusic), music::kErrorNoFreeId);
}

}  // namespace
