/*
 * Writes screenshots in the background through a fixed pool of jobs that circulate from a free
 * list to a ring queue, to a worker and back. The submitting thread fills a job from video memory;
 * workers convert and encode in parallel, then wait for their sequence number so that files are
 * written one at a time in order. A mutex guards the lists and counters, while a job's contents
 * belong to whoever holds it. start must come before submit, and finish waits for the queue to
 * drain.
 */
#include "console/host/headless/screenshot_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <malloc.h>

namespace console::host {

using Lock = std::unique_lock<std::mutex>;

// Frames waiting beyond those the workers hold.
constexpr size_t kQueuedFrames = 2;

// Half the hardware threads, kept within 1 to 4: 6 gives 3, 16 gives 4, and an unknown count,
// reported as 0, gives 1.
int CScreenshotWriter::default_workers() {
    const unsigned n = std::thread::hardware_concurrency();
    return std::clamp(int(n / 2), 1, 4);
}

CScreenshotWriter::~CScreenshotWriter() { finish(); }

void CScreenshotWriter::start(const std::string& out_dir, int workers) {
    // Ends any earlier run first; with no worker alive, the state below can be reset without the
    // lock.
    finish();
    out_dir_ = out_dir;
    workers = std::max(workers, 1);
    // With 4 workers this gives 6 places. The ring is as long as the job list, so it cannot
    // overflow.
    const size_t places = size_t(workers) + kQueuedFrames;
    if (jobs_.size() != places) {
        jobs_.clear();
        for (size_t i = 0; i < places; ++i) jobs_.push_back(std::make_unique<Job>());
    }
    free_.clear();
    for (auto& j : jobs_) free_.push_back(j.get());
    queue_.assign(places, nullptr);
    queue_head_ = queue_count_ = 0;
    submitted_ = written_ = 0;
    stop_ = false;
    have_last_ = false;
    last_png_valid_ = false;
    error_reported_ = false;
    // The encoder allocates and frees about half a megabyte for every frame;
    // keep freed memory in the process instead of handing the pages back to
    // the system (and faulting them in again) after each one.
    static const bool kept = mallopt(M_TRIM_THRESHOLD, 64 << 20) != 0 && mallopt(M_TOP_PAD, 1 << 20) != 0;
    (void)kept;
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

void CScreenshotWriter::submit(const Frame& frame) {
    if (threads_.empty()) return;
    Job* job;
    {
        Lock lock(mutex_);
        free_cv_.wait(lock, [&] { return !free_.empty(); });
        job = free_.back();
        free_.pop_back();
    }
    // Done outside the lock: the job is in neither list now, so no worker can touch it.
    copy_frame(frame.edram_offset, frame.line_width, frame.pixel_format, kScreenWidth, kScreenHeight, &job->raw);
    job->vblank = frame.vblank;
    // last_raw_ has no lock, so submit must be called from one thread at a time.
    job->repeat = have_last_ && job->raw == last_raw_;
    if (!job->repeat) last_raw_ = job->raw;
    have_last_ = true;
    Lock lock(mutex_);
    job->sequence = submitted_++;
    queue_[(queue_head_ + queue_count_) % queue_.size()] = job;
    ++queue_count_;
    work_cv_.notify_one();
}

void CScreenshotWriter::finish() {
    if (threads_.empty()) return;
    {
        Lock lock(mutex_);
        turn_cv_.wait(lock, [&] { return written_ == submitted_; });
        stop_ = true;
    }
    work_cv_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
}

namespace {

// The PNG file's bytes, encoded by libpng.
bool encode(const Rgba& picture, std::vector<uint8_t>* png, std::string* error) {
    return png_encode(picture, png, error);
}

}  // namespace

void CScreenshotWriter::work() {
    for (;;) {
        Job* job;
        {
            Lock lock(mutex_);
            work_cv_.wait(lock, [&] { return stop_ || queue_count_ > 0; });
            // stop_ alone does not end a worker; it leaves only once the queue is empty.
            if (queue_count_ == 0) return;
            job = queue_[queue_head_];
            queue_head_ = (queue_head_ + 1) % queue_.size();
            --queue_count_;
        }
        job->encoded = false;
        if (!job->repeat) {
            convert_frame(job->raw, &job->picture);
            job->encoded = encode(job->picture, &job->png, &job->error);
        }
        {
            Lock lock(mutex_);
            // A job with sequence 3 waits here until three jobs are written. Holding the turn also
            // gives write sole use of last_png_.
            turn_cv_.wait(lock, [&] { return written_ == job->sequence; });
        }
        write(*job);
        {
            Lock lock(mutex_);
            ++written_;
            free_.push_back(job);
        }
        // All are woken because each waiting worker wants a different sequence, and finish waits
        // on the same condition.
        turn_cv_.notify_all();
        free_cv_.notify_one();
    }
}

// On the worker whose turn it is: the files go out in the order of the frames.
void CScreenshotWriter::write(Job& job) {
    char name[40];
    std::snprintf(name, sizeof name, "frame_%u.png", job.vblank);
    const std::string path = (std::filesystem::path(out_dir_) / name).string();
    const bool reuse = job.repeat && last_png_valid_;
    if (job.repeat && !reuse) {  // the frame before could not be encoded: this one on its own
        convert_frame(job.raw, &job.picture);
        job.encoded = encode(job.picture, &job.png, &job.error);
    }
    std::string error;
    if (reuse || job.encoded) {
        const std::vector<uint8_t>& bytes = reuse ? last_png_ : job.png;
        std::error_code ec;
        std::filesystem::create_directories(out_dir_, ec);
        // As png_write: a file that cannot be written completely is removed.
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) {
            error = "png: cannot write " + path + ": " + std::strerror(errno);
        } else {
            const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
                                 std::fflush(f) == 0 && std::ferror(f) == 0;
            // Saved before fclose can change it.
            const int written_errno = errno;
            if (std::fclose(f) != 0 || !written) {
                error = "png: cannot write " + path + ": " + std::strerror(written ? errno : written_errno);
                std::remove(path.c_str());
            }
        }
        if (!reuse) {
            // The swap hands the older buffer to the job, so its storage is used again.
            last_png_.swap(job.png);
            last_png_valid_ = true;
        }
    } else {
        error = job.error + " for " + path;
        // A following repeat must then encode itself instead of reusing an older picture's bytes.
        last_png_valid_ = false;
    }
    // Only the first failure of a run is printed; later frames are still tried.
    if (!error.empty() && !error_reported_) {
        std::fprintf(stderr, "screenshot: %s\n", error.c_str());
        error_reported_ = true;
    }
}

}  // namespace console::host
