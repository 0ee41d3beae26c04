// The window back end: the console in a window of this machine. The shown
// frame goes to the window (480 x 272 times the scale, square pixels,
// letterboxed in fullscreen), the audio channels' mix to the default sound
// device, the keyboard (key_map.h) and game controllers to the pad, and the
// console's clock follows host time (pacing.h).
//
// Threads: the host thread that runs the console calls the back end as every
// back end is called, and does all of the console's side (converting the
// shown frame, mixing the audio, answering the pad). A window thread owns
// SDL: it opens the window, takes events and draws the latest frame; SDL's
// audio thread pulls the queue (audio_queue.h). Neither runs console code:
// frames, the pad's state and audio cross over under locks. Closing the
// window (or the quit key) raises the console's exit request at the next
// vertical blank; a second close ends the program at once.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "console/host/backend.h"
#include "console/host/headless/screenshot.h"
#include "console/host/headless/wav_writer.h"
#include "console/host/window/audio_queue.h"
#include "console/host/window/key_map.h"
#include "console/host/window/pacing.h"

namespace console::host {

struct WindowOptions {
    int scale = 0;           // 0: the largest whole multiple that fits the screen
    KeyMap keys = default_key_map();
    std::string out_dir;     // where the screenshot key writes (default ".")
    std::string title;       // the window's title (default "console")
};

class CWindowBackend final : public CBackend {
public:
    // The options of the next runs.
    void configure(const WindowOptions& options) { options_ = options; }

    bool begin_run(const RunConfig& config, std::string* error) override;
    void end_run() override;
    void present(const Frame& frame) override;
    void take_audio(int channel, uint64_t start_frame, const int16_t* pcm, int frames) override;
    PadRecord poll_pad(uint32_t vblank) override;
    ClockMode clock_mode() const override { return ClockMode::RealTime; }
    void wrote(std::vector<std::string>* lines) const override {
        if (!wav_.wrote().empty()) lines->push_back(wav_.wrote());
    }

    // For tests: the window's size, and the vertical blank of the frame the
    // window drew last (0 before any).
    int window_width() const { return width_; }
    int window_height() const { return height_; }
    uint32_t drawn_vblank() const { return drawn_vblank_.load(); }
    // The messages the run printed that say the host fell behind.
    int behind_reports() const { return behind_reports_.load(); }

private:
    void window_thread();
    void handle_key(int keycode, bool down);

    WindowOptions options_;
    std::thread thread_;
    std::atomic<bool> stop_{false};

    // Start-up hand-shake with the window thread.
    std::mutex start_mutex_;
    std::condition_variable started_;
    bool start_done_ = false;
    std::string start_error_;
    int width_ = 0, height_ = 0;

    // The latest frame, handed to the window thread.
    std::mutex frame_mutex_;
    Rgba next_frame_;
    uint32_t next_vblank_ = 0;
    bool frame_new_ = false;
    std::atomic<uint32_t> drawn_vblank_{0};

    // The pad as the window thread sees it.
    std::mutex pad_mutex_;
    PadRecord pad_;
    uint32_t key_buttons_ = 0;   // buttons of the keys held
    // Buttons of the keys pressed since the last pad read: a key pressed and
    // released between two reads still counts as pressed for one read.
    uint32_t key_pressed_ = 0;
    uint32_t pad_buttons_ = 0;   // buttons of the controllers

    // Exit requests from the window thread.
    std::atomic<int> closes_{0};
    std::atomic<bool> exit_pending_{false};

    CAudioQueue audio_{1536, 2560};
    audio::CRunWav wav_;  // --wav: the run's sound as a file, as headless
    CPacer pacer_;
    std::atomic<int> behind_reports_{0};
    uint64_t start_ns_ = 0;
};

// The one window back end of the process.
CWindowBackend& window_backend();
// Whether a window can be opened here: SDL's video starts (a display is there).
bool window_available();

}  // namespace console::host
