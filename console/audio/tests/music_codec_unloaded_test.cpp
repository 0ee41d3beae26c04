// A program that never sets up a track of the console's music codec never
// loads the host's codec library: a console run with the sound system started
// leaves no libavcodec or libavutil in the process's mappings. This is a
// program of its own (not one of console_tests): any test of the codec run
// earlier in the same process would have loaded the library for good.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "console/audio/music.h"
#include "console/audio/music_codec.h"
#include "console/audio/tests/audio_test_support.h"
#include "testing/harness/run_console.h"

namespace {

namespace music = console::music;

// The first line of /proc/self/maps naming `library`, or empty.
std::string mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos) return line;
    return {};
}

TEST(MusicCodecLibrary, IsNotLoadedByARunWithoutTheCodecsMusicButIsForItsFirstUse) {
    ASSERT_FALSE(mapped("libc.so").empty()) << "the mappings name the libraries loaded";
    harness::run_console([] {
        audio_test::start_sound_modules();
        // A decoder id of the codec, taken and given back without a track.
        const int id = music::GetId(music::kCodecMusic);
        EXPECT_GE(id, 0);
        EXPECT_EQ(music::ReleaseId(id), 0);
    });
    EXPECT_EQ(mapped("libavcodec"), "");
    EXPECT_EQ(mapped("libavutil"), "");
    // Asking whether the host has the codec opens the library when the build
    // uses it, which the same look at the mappings sees.
    if (music::host_codec_available()) {
        EXPECT_NE(mapped("libavcodec"), "");
        EXPECT_NE(mapped("libavutil"), "");
    }
}

}  // namespace
