// The host back end: the one place where the console's display, audio output,
// pad and clock meet this machine. The services call it; only a back end
// touches host windows, files of captures, input devices or the host clock.
// The run configuration picks the back end (RunConfig::backend); the headless
// back end (host/headless/) is the only one so far. README.md describes the
// calls and when they come.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console {
struct RunConfig;
}

namespace console::host {

// The frame the display shows from a vertical blank on: a buffer of video
// memory, read through console::edram().
struct Frame {
    uint32_t vblank = 0;        // vertical blanks since the run began
    uint32_t edram_offset = 0;  // from the start of video memory
    int line_width = 512;       // pixels per row
    int pixel_format = 1;       // display::kFormat5650 .. kFormat8888
};

// The pad as the back end reads it: buttons (console::ctrl bits) and the
// analog stick (128, 128 = centred).
struct PadRecord {
    uint32_t buttons = 0;
    uint8_t x = 128;
    uint8_t y = 128;
};

// Virtual: the clock jumps to the next event when no console thread is ready
// (a headless run is as fast as the host allows and the same every time).
// Real time: the clock does not run ahead of the host's.
enum class ClockMode { Virtual, RealTime };

class CBackend {
public:
    virtual ~CBackend() = default;

    // The start of a run, before any console thread runs. False, with a
    // message, when the run's own input cannot be used (such as a pad script
    // that is not well formed): the run then ends as bad options (exit 2)
    // before the module starts.
    virtual bool begin_run(const RunConfig& config, std::string* error) = 0;
    // The end of a run, after every console thread has stopped.
    virtual void end_run() = 0;

    // At every vertical blank, after the display took its next frame: the
    // frame shown now. Called between console threads with the kernel's
    // lock held: it must not call console services.
    virtual void present(const Frame& frame) = 0;
    // A block of audio written to an output channel (0 effects, 1 music):
    // `frames` interleaved stereo 16-bit frames after the channel's volume,
    // which start playing at `start_frame` (console time in 1/44100 s).
    virtual void take_audio(int channel, uint64_t start_frame, const int16_t* pcm, int frames) = 0;
    // The pad when the console reads it, at that vertical blank.
    virtual PadRecord poll_pad(uint32_t vblank) = 0;
    virtual ClockMode clock_mode() const = 0;
    // After end_run: what the run wrote onto the host (frames, a sound file),
    // one line each for a person to read, appended to `lines`.
    virtual void wrote(std::vector<std::string>* lines) const { (void)lines; }
};

// The back end a run with this configuration uses.
CBackend& backend_for(const RunConfig& config);

}  // namespace console::host
