/*
 * Carries a run without a window: each vertical blank's frame goes to the screenshot writer and to
 * the frames kept for tests, audio blocks go to the WAV writer, and the pad is answered from a
 * timeline. begin_run resets this state and must come first; end_run finishes the files, after
 * which wrote() can list them. A signal handler leaves its signal in an atomic, and present()
 * turns it into the console's exit request at the next blank.
 */
#include "console/host/headless/headless_backend.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <vector>

#include "console/audio/audio.h"
#include "console/host/headless/wav_writer.h"
#include "console/kernel/run.h"
#include "console/kernel/services.h"

namespace console::host {

using Guard = std::lock_guard<std::mutex>;

namespace {

std::atomic<int> g_interrupts{0};        // taken since the process began
std::atomic<int> g_interrupt_signal{0};  // the first, until the next blank takes it

// Runs between console threads, as the home menu's exit request does.
void raise_exit(void*) { internal::request_home_exit(); }

}  // namespace

bool headless_interrupt(int signal_number) {
    // fetch_add gives the count before this call, so only the first signal sees 0. The count is
    // not reset between runs.
    if (g_interrupts.fetch_add(1) != 0) return false;
    g_interrupt_signal.store(signal_number);
    return true;
}

bool CHeadlessBackend::begin_run(const RunConfig& config, std::string* error) {
    screenshot_every_ = config.screenshot_every;
    out_dir_ = config.out_dir.empty() ? std::string(".") : config.out_dir;
    shots_ = first_shot_ = last_shot_ = 0;
    if (screenshot_every_ != 0) screenshots_.start(out_dir_, CScreenshotWriter::default_workers());
    {
        Guard g(frames_mutex_);
        // Requests from an earlier run are dropped, so keep_frame_at has to be called after this
        // point.
        kept_frames_.clear();
    }
    wav_.begin(config.wav_path);
    // The timeline is emptied before the script is added, so changes made before begin_run are
    // lost.
    pad_.clear();
    if (config.pad_script.empty()) return true;
    std::vector<PadEvent> changes;
    if (!load_pad_script(config.pad_script, &changes, error)) return false;
    for (const PadEvent& e : changes) pad_.add(e);
    return true;
}

void CHeadlessBackend::end_run() {
    screenshots_.finish();
    wav_.finish();
}

void CHeadlessBackend::present(const Frame& frame) {
    // exchange takes the signal and clears it in one step, so it is acted on at one blank only.
    if (const int s = g_interrupt_signal.exchange(0); s != 0) {
        std::fprintf(stderr, "console: %s: the console's exit request is raised, as a window's close raises it "
                             "(interrupt again to end at once)\n",
                     s == SIGTERM ? "terminated (SIGTERM)" : s == SIGINT ? "interrupted (SIGINT)" : "interrupted");
        // Scheduled for the present moment instead of called, because present() runs under the
        // kernel's lock, where console services are off limits.
        internal::schedule_event(internal::now_units() / internal::kUnitsPerMicrosecond, raise_exit, nullptr);
    }
    {
        Guard g(frames_mutex_);
        auto it = kept_frames_.find(frame.vblank);
        // Only blanks registered beforehand are captured.
        if (it != kept_frames_.end())
            it->second = capture_buffer(frame.edram_offset, frame.line_width, frame.pixel_format,
                                        kScreenWidth, kScreenHeight);
    }
    // With a step of 30, blanks 30, 60 and 90 are sent.
    if (screenshot_every_ != 0 && frame.vblank % screenshot_every_ == 0) {
        screenshots_.submit(frame);
        if (shots_++ == 0) first_shot_ = frame.vblank;
        last_shot_ = frame.vblank;
    }
}

void CHeadlessBackend::wrote(std::vector<std::string>* lines) const {
    if (shots_ > 0)
        lines->push_back(std::to_string(shots_) + (shots_ == 1 ? " frame" : " frames") + " into " + out_dir_ +
                         " (frame_" + std::to_string(first_shot_) + ".png" +
                         (shots_ == 1 ? std::string() : " to frame_" + std::to_string(last_shot_) + ".png") + ")");
    if (!wav_.wrote().empty()) lines->push_back(wav_.wrote());
}

void CHeadlessBackend::take_audio(int channel, uint64_t start_frame, const int16_t* pcm, int frames) {
    wav_.add(channel, start_frame, pcm, frames);
}

PadRecord CHeadlessBackend::poll_pad(uint32_t vblank) { return pad_.poll(vblank); }

void CHeadlessBackend::keep_frame_at(uint32_t vblank) {
    Guard g(frames_mutex_);
    // emplace leaves an existing entry alone, so asking twice does not wipe a captured frame.
    kept_frames_.emplace(vblank, Rgba{});
}

Rgba CHeadlessBackend::frame_at(uint32_t vblank) {
    Guard g(frames_mutex_);
    auto it = kept_frames_.find(vblank);
    // An empty picture means either not asked for or not shown yet.
    return it == kept_frames_.end() ? Rgba{} : it->second;
}

CHeadlessBackend& headless_backend() {
    static CHeadlessBackend backend;
    return backend;
}

}  // namespace console::host
