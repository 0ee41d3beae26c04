// The headless back end: no window and no sound device. It writes the shown
// frame as a PNG file every N vertical blanks (RunConfig::screenshot_every,
// into out_dir; encoded and written on host workers, all written by the end of
// the run), keeps the frames tests asked for, gathers every audio block
// for the WAV file written at the end of the run (wav_path), plays the pad
// from the run's pad script and the tests' changes, and keeps the virtual
// clock.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "console/host/backend.h"
#include "console/host/headless/pad_timeline.h"
#include "console/host/headless/screenshot.h"
#include "console/host/headless/screenshot_writer.h"
#include "console/host/headless/wav_writer.h"

namespace console::host {

class CHeadlessBackend final : public CBackend {
public:
    bool begin_run(const RunConfig& config, std::string* error) override;
    void end_run() override;
    void present(const Frame& frame) override;
    void take_audio(int channel, uint64_t start_frame, const int16_t* pcm, int frames) override;
    PadRecord poll_pad(uint32_t vblank) override;
    ClockMode clock_mode() const override { return ClockMode::Virtual; }
    void wrote(std::vector<std::string>* lines) const override;

    // For the test hooks (headless_testhooks.h): the pad's timeline, and the
    // frames kept at chosen vertical blanks (empty until shown).
    CPadTimeline& pad() { return pad_; }
    void keep_frame_at(uint32_t vblank);
    Rgba frame_at(uint32_t vblank);

private:
    uint32_t screenshot_every_ = 0;
    std::string out_dir_;
    uint32_t shots_ = 0, first_shot_ = 0, last_shot_ = 0;  // the frames sent to be written
    CScreenshotWriter screenshots_;
    std::mutex frames_mutex_;
    std::map<uint32_t, Rgba> kept_frames_;

    audio::CRunWav wav_;

    CPadTimeline pad_;
};

// The one headless back end of the process; its state is that of the last
// run that used it.
CHeadlessBackend& headless_backend();

// An interrupt of the program (SIGINT, SIGTERM) during a headless run, from
// its signal handler (async-signal-safe). The first is taken at the next
// vertical blank as a window's close is: the console's exit request (the home
// menu's road, which saves nothing), so the run ends by itself and writes its
// sound file; true. A later one is not taken (false): the caller ends the
// program at once.
bool headless_interrupt(int signal_number);

}  // namespace console::host
