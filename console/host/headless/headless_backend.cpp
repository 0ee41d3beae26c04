#include "console/host/headless/headless_backend.h"

#include <cstdio>
#include <vector>

#include "console/audio/audio.h"
#include "console/host/headless/wav_writer.h"
#include "console/kernel/run.h"

namespace console::host {

using Guard = std::lock_guard<std::mutex>;

bool CHeadlessBackend::begin_run(const RunConfig& config, std::string* error) {
    screenshot_every_ = config.screenshot_every;
    out_dir_ = config.out_dir.empty() ? std::string(".") : config.out_dir;
    if (screenshot_every_ != 0) screenshots_.start(out_dir_, CScreenshotWriter::default_workers());
    {
        Guard g(frames_mutex_);
        kept_frames_.clear();
    }
    wav_.begin(config.wav_path);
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
    {
        Guard g(frames_mutex_);
        auto it = kept_frames_.find(frame.vblank);
        if (it != kept_frames_.end())
            it->second = capture_buffer(frame.edram_offset, frame.line_width, frame.pixel_format,
                                        kScreenWidth, kScreenHeight);
    }
    if (screenshot_every_ != 0 && frame.vblank % screenshot_every_ == 0) screenshots_.submit(frame);
}

void CHeadlessBackend::take_audio(int channel, uint64_t start_frame, const int16_t* pcm, int frames) {
    wav_.add(channel, start_frame, pcm, frames);
}

PadRecord CHeadlessBackend::poll_pad(uint32_t vblank) { return pad_.poll(vblank); }

void CHeadlessBackend::keep_frame_at(uint32_t vblank) {
    Guard g(frames_mutex_);
    kept_frames_.emplace(vblank, Rgba{});
}

Rgba CHeadlessBackend::frame_at(uint32_t vblank) {
    Guard g(frames_mutex_);
    auto it = kept_frames_.find(vblank);
    return it == kept_frames_.end() ? Rgba{} : it->second;
}

CHeadlessBackend& headless_backend() {
    static CHeadlessBackend backend;
    return backend;
}

}  // namespace console::host
