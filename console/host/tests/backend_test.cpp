// The host back end: a run's display, audio output, pad and clock reach
// the host only through the back end its configuration picks. A recording
// back end takes the host's place here.
#include "console/host/backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/audio/audio.h"
#include "console/graphics/display.h"
#include "console/input/pad.h"
#include "console/kernel/kernel.h"
#include "console/kernel/memory.h"
#include "testing/harness/run_console.h"

namespace {

namespace host = console::host;

struct AudioBlock {
    int channel;
    uint64_t start_frame;
    std::vector<int16_t> pcm;
};

class CRecordingBackend final : public host::CBackend {
public:
    explicit CRecordingBackend(host::ClockMode mode = host::ClockMode::Virtual) : mode_(mode) {}

    bool begin_run(const console::RunConfig&, std::string* error) override {
        ++begins;
        if (!refuse.empty()) *error = refuse;
        return refuse.empty();
    }
    void end_run() override { ++ends; }
    void present(const host::Frame& frame) override { frames.push_back(frame); }
    void take_audio(int channel, uint64_t start_frame, const int16_t* pcm, int n) override {
        blocks.push_back({channel, start_frame, std::vector<int16_t>(pcm, pcm + 2 * n)});
    }
    host::PadRecord poll_pad(uint32_t vblank) override {
        polls.push_back(vblank);
        return {vblank == 2 ? console::ctrl::kCross : 0u, static_cast<uint8_t>(100 + vblank), 7};
    }
    host::ClockMode clock_mode() const override { return mode_; }

    std::string refuse;  // begin_run refuses with this message
    int begins = 0, ends = 0;
    std::vector<host::Frame> frames;
    std::vector<AudioBlock> blocks;
    std::vector<uint32_t> polls;

private:
    host::ClockMode mode_;
};

int16_t g_pcm[2 * 64];

TEST(HostBackend, DisplaySoundAndPadGoThroughTheRunsBackEnd) {
    CRecordingBackend backend;
    console::RunConfig config = harness::test_config();
    config.custom_backend = &backend;
    // The headless back end's outputs: not used by this run.
    const std::string out = harness::temp_dir("unused");
    config.wav_path = out + "/run.wav";
    config.screenshot_every = 1;
    config.out_dir = out;
    std::vector<console::ctrl::CtrlData> reads;
    const auto r = harness::run_console(config, [&] {
        EXPECT_EQ(backend.begins, 1);
        console::display::SetFrameBuf(reinterpret_cast<void*>(console::kEdramBase + 0x88000), 512,
                                      console::display::kFormat8888, console::display::kSetNextFrame);
        for (int i = 0; i < 3; ++i) {
            console::ctrl::CtrlData d{};
            console::ctrl::ReadBufferPositive(&d, 1);
            reads.push_back(d);
            console::display::WaitVblankStart();
        }
        for (int i = 0; i < 64; ++i) g_pcm[2 * i] = g_pcm[2 * i + 1] = static_cast<int16_t>(1000 + i);
        ASSERT_EQ(console::audio::WaveInit(), 0);
        ASSERT_EQ(console::audio::SetBlockLength(1, 64), 0);
        console::audio::OutputPannedBlocking(1, 16384, 32768, g_pcm);  // left at half volume
        console::audio::OutputPannedBlocking(1, 16384, 32768, g_pcm);
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(backend.ends, 1);

    // One frame a vertical blank; the buffer set for the next frame from the first on.
    ASSERT_EQ(backend.frames.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(backend.frames[i].vblank, i + 1);
        EXPECT_EQ(backend.frames[i].edram_offset, 0x88000u);
        EXPECT_EQ(backend.frames[i].pixel_format, console::display::kFormat8888);
    }
    // The pad record of the vertical blank the read came in.
    EXPECT_EQ(backend.polls, (std::vector<uint32_t>{0, 1, 2}));
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[1].lx, 101);
    EXPECT_EQ(reads[1].buttons, 0u);
    EXPECT_EQ(reads[2].buttons, console::ctrl::kCross);
    EXPECT_EQ(reads[2].ly, 7);
    // Audio after volume, back to back on the channel's clock (3 vertical
    // blanks = 2205 frames).
    ASSERT_EQ(backend.blocks.size(), 2u);
    EXPECT_EQ(backend.blocks[0].channel, 1);
    EXPECT_EQ(backend.blocks[0].start_frame, 2205u);
    EXPECT_EQ(backend.blocks[1].start_frame, 2205u + 64);
    EXPECT_EQ(backend.blocks[0].pcm[0], 500);
    EXPECT_EQ(backend.blocks[0].pcm[1], 1000);
    EXPECT_EQ(backend.blocks[1].pcm[2 * 63], (1000 + 63) / 2);
    EXPECT_TRUE(std::filesystem::is_empty(out)) << "the headless back end wrote something";
}

TEST(HostBackend, ARefusedStartEndsTheRunBeforeTheModule) {
    CRecordingBackend backend;
    backend.refuse = "the window cannot open";
    console::RunConfig config = harness::test_config();
    config.custom_backend = &backend;
    bool ran = false;
    const auto r = harness::run_console(config, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(r.end, console::RunEnd::BadOptions);
    EXPECT_EQ(r.exit_code, console::kExitBadOptions);
    EXPECT_EQ(r.message, "the window cannot open");
    EXPECT_EQ(backend.ends, 1);
}

}  // namespace
