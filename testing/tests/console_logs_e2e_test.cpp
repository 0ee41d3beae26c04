// Ten minutes of console time with the shell's music and effects playing: the
// console keeps none of its test logs unless a test asked for them, so a long
// run does not grow without bound. Nothing is drawn (the sound alone runs the
// console's services the whole time).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/audio/audio_testhooks.h"
#include "console/graphics/display.h"
#include "console/kernel/kernel_testhooks.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace {

constexpr int kStreamedTrack = 3;  // loops for ever, longer than the decoder's ring: it streams

// A console run on the test disc that starts the sound as a module does, plays
// the music and an effect every second and a half, and steps the sound once a
// frame for `frames` vertical blanks.
console::RunResult play_sound(int frames, bool keep_logs) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    return harness::run_console(config, [&] {
        if (keep_logs) console::test::keep_logs(true);
        ASSERT_EQ(umd_io_sema_create(), 0);
        ASSERT_EQ(load_system_modules(), 0);
        ASSERT_EQ(sound_api_init(), 0);
        ASSERT_EQ(bgm_play(kStreamedTrack, nullptr, 0), 0);
        for (int frame = 1; frame <= frames; ++frame) {
            if (frame % 90 == 1) sound_api_se_play((frame / 90) % 4);
            console::display::WaitVblankStart();
            sound_api_update();
        }
        EXPECT_EQ(bgm_thread_track(), kStreamedTrack) << "the music still plays";
        sound_api_shutdown();
    });
}

std::string sizes_text(const std::vector<console::test::LogSize>& sizes) {
    std::string s;
    for (const auto& l : sizes) s += l.name + " " + std::to_string(l.entries) + "\n";
    return s;
}

TEST(ConsoleLogs, TenMinutesOfMusicAndEffectsKeepEveryLogEmpty) {
    const console::RunResult r = play_sound(36000, false);
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_GE(r.vblanks, 36000u);
    const auto sizes = console::test::log_sizes();
    ASSERT_FALSE(sizes.empty());
    for (const auto& l : sizes) EXPECT_EQ(l.entries, 0u) << l.name;
    EXPECT_TRUE(console::test::audio_channel_pcm(1).empty());
}

TEST(ConsoleLogs, LogsAskedForFillInAShortRun) {
    const console::RunResult r = play_sound(120, true);
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    const auto sizes = console::test::log_sizes();
    // What the sound runs through: the channels, the mixer, the decoder and
    // the streamed track's reads.
    for (const char* name : {"audio writes", "audio capture", "mixer voices", "music decoder", "file reads",
                             "kernel switch trace"}) {
        bool found = false;
        for (const auto& l : sizes) {
            if (l.name != name) continue;
            found = true;
            EXPECT_GT(l.entries, 0u) << name << "\n" << sizes_text(sizes);
        }
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace
