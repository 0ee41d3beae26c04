// The fake module's program as a person sees and hears it: PNG frames of its
// picture, with the cursor where the pad script moved it, and a WAV file of
// its music and effects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

int run_program(const std::vector<std::string>& args, std::string* output) {
    const harness::ProgramRun r = harness::run_program(build_paths::fakegame, args);
    *output += r.output;
    return r.exit_code;
}

// Mean x of the cursor's white ring in a frame, or -1 when none shows.
double cursor_x(const console::Rgba& f) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const uint8_t* p = &f.pixels[(y * f.width + x) * 4];
            if (p[0] > 230 && p[1] > 230 && p[2] > 230) sum += x, ++n;
        }
    return n > 0 ? sum / n : -1;
}

uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

uint32_t rgba_at(const console::Rgba& f, int x, int y) {
    const uint8_t* p = &f.pixels[(y * f.width + x) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

console::Rgba frame(const std::string& dir, int vblank) {
    console::Rgba f;
    std::string error;
    EXPECT_TRUE(console::png_read(dir + "/frame_" + std::to_string(vblank) + ".png", &f, &error)) << error;
    return f;
}

std::vector<std::string> base(const std::string& out) {
    return {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--screenshot-every", "4", "--out", out};
}

TEST(PictureAndSound, FramesShowTheCursorWhereThePadMovedIt) {
    const std::string still = harness::temp_dir("still"), moved = harness::temp_dir("moved");
    const std::string script = moved + "/pad.txt";
    std::ofstream(script) << "# hold RIGHT from the start\n0 hold RIGHT\n300 end\n";
    std::string out;
    ASSERT_EQ(run_program(base(still), &out), 0) << out;
    std::vector<std::string> args = base(moved);
    args.push_back("--pad-script");
    args.push_back(script);
    ASSERT_EQ(run_program(args, &out), 0) << out;

    // Early frames, before the player turns the display: the cursor stands
    // still without input and goes right with it once the pad is no longer
    // held back (the first 30 frames of play, from the scene manager's start).
    const console::Rgba a = frame(still, 12), b = frame(still, 16), c = frame(moved, 48), d = frame(moved, 56);
    const console::Rgba held = frame(moved, 16);
    ASSERT_EQ(a.width, 480);
    ASSERT_EQ(a.height, 272);
    // The first frame of play is the checked-in reference: the background
    // (8, 16, 48 doubled, through 5551) and the cursor's red centre in the
    // middle of the full-screen picture.
    EXPECT_EQ(fnv1a(a.pixels), 0x5e4c67dda88b3912ull);
    EXPECT_EQ(rgba_at(a, 10, 200), 0x102163FFu);
    EXPECT_EQ(rgba_at(a, 470, 260), 0x102163FFu);
    EXPECT_EQ(rgba_at(a, 240, 136), 0xFF0000FFu);
    const double xa = cursor_x(a), xb = cursor_x(b), xc = cursor_x(c), xd = cursor_x(d);
    ASSERT_GT(xa, 0);
    EXPECT_NEAR(xa, xb, 0.5);
    EXPECT_NEAR(cursor_x(held), xa, 0.5);
    EXPECT_GT(xd, xc + 10);
    EXPECT_GT(xc, xa);
}

TEST(PictureAndSound, WavHoldsTheMusicAndTheEffects) {
    const std::string out = harness::temp_dir("wav");
    const std::string wav = out + "/sound.wav";
    std::vector<std::string> args = {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--wav", wav};
    std::string text;
    ASSERT_EQ(run_program(args, &text), 0) << text;
    std::ifstream in(wav, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVE", 4), 0);
    uint32_t rate = 0;
    uint16_t channels = 0;
    std::memcpy(&channels, bytes.data() + 22, 2);
    std::memcpy(&rate, bytes.data() + 24, 4);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(rate, 44100u);
    // At least the two seconds of the session, and sound in every half second of it.
    const size_t frames = (bytes.size() - 44) / 4;
    ASSERT_GE(frames, 2u * 44100u);
    for (size_t part = 0; part < 4; ++part) {
        double energy = 0;
        for (size_t i = part * 22050; i < (part + 1) * 22050; ++i) {
            int16_t l = 0;
            std::memcpy(&l, bytes.data() + 44 + i * 4, 2);
            energy += double(l) * l;
        }
        EXPECT_GT(std::sqrt(energy / 22050), 500.0) << "half second " << part;
    }
}

}  // namespace
