// The periodic screenshots of a headless run, written off the console's
// vertical blank: `submit` copies the shown frame out of video memory (nothing
// else of the console is touched after that) and queues it; host worker
// threads convert and encode the copies (libpng) and
// write frame_<vblank>.png files in the order they were submitted. The queue holds a few frames: when the
// workers are behind, `submit` waits for a free place (the console's clock is
// virtual, so only the host waits). A frame equal to the one before it is
// written with that frame's bytes, without encoding it again.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/host/backend.h"
#include "console/host/headless/screenshot.h"

namespace console {
}

namespace console::host {

class CScreenshotWriter {
public:
    ~CScreenshotWriter();

    // Starts `workers` threads for a run whose screenshots go into out_dir.
    void start(const std::string& out_dir, int workers);
    // Copies the frame and queues frame_<vblank>.png.
    void submit(const Frame& frame);
    // Waits until every queued frame is written, then stops the workers.
    // Nothing happens when the writer was not started.
    void finish();

    // The number of workers a run uses on this host.
    static int default_workers();

private:
    struct Job {
        uint64_t sequence = 0;
        uint32_t vblank = 0;
        bool repeat = false;  // the same picture as the frame submitted before it
        RawFrame raw;
        Rgba picture;
        std::vector<uint8_t> png;
        bool encoded = false;
        std::string error;
    };

    void work();
    void write(Job& job);

    std::string out_dir_;
    std::vector<std::thread> threads_;
    std::vector<std::unique_ptr<Job>> jobs_;

    std::mutex mutex_;
    std::condition_variable work_cv_;  // a job queued, or stop
    std::condition_variable turn_cv_;  // a job written: the next may write
    std::condition_variable free_cv_;  // a job free for the next frame
    std::vector<Job*> free_;
    std::vector<Job*> queue_;          // a ring of jobs.size() places
    size_t queue_head_ = 0, queue_count_ = 0;
    uint64_t submitted_ = 0, written_ = 0;
    bool stop_ = false;

    // The console side's copy of the last frame submitted.
    RawFrame last_raw_;
    bool have_last_ = false;
    // The worker whose turn it is to write: the last file's bytes.
    std::vector<uint8_t> last_png_;
    bool last_png_valid_ = false;
    bool error_reported_ = false;
};

}  // namespace console::host
