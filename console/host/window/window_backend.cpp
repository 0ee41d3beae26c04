/*
 * Runs a console session in an SDL window, from begin_run, which starts the window thread and
 * waits for its report, to end_run, which stops and joins it. In between, present leaves the
 * newest frame in a single slot that the window loop swaps out and draws, while take_audio fills
 * the queue that SDL's callback drains. Key and controller events become button bits that poll_pad
 * merges. A close request goes the other way, as a flag that the next present turns into an exit
 * event.
 */
#include "console/host/window/window_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "console/audio/audio.h"
#include "console/input/pad.h"
#include "console/kernel/run.h"
#include "console/kernel/services.h"

namespace console::host {

namespace {

using Guard = std::lock_guard<std::mutex>;

// A steady clock, so a change of the machine's date or time does not disturb the pacing. Its
// values mean something only as differences.
uint64_t host_ns() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

// Standard error sent to nowhere while it stands. Only while the console's
// thread waits for the window thread's start or has ended: nothing of the
// console writes meanwhile.
class QuietStderr {
public:
    QuietStderr() {
        // Text already buffered goes out to the real standard error before the switch; the
        // destructor's flush likewise sends what was buffered meanwhile to /dev/null. The switch
        // is made on descriptor 2 itself, so it also covers libraries that write there directly.
        std::fflush(stderr);
        saved_ = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        // Without a saved copy the redirection could not be undone, so it is then not made.
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// Runs between console threads, as the home menu's exit request does.
void raise_exit(void*) { internal::request_home_exit(); }

void audio_callback(void* user, Uint8* stream, int len) {
    auto* queue = static_cast<CAudioQueue*>(user);
    // SDL counts in bytes, the queue in stereo frames of two 16-bit samples: 4096 bytes are 1024
    // frames.
    queue->pull(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / 4);
}

struct ControllerButton {
    SDL_GameControllerButton button;
    uint32_t bits;
};
constexpr ControllerButton kControllerButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, ctrl::kCross},          {SDL_CONTROLLER_BUTTON_B, ctrl::kCircle},
    {SDL_CONTROLLER_BUTTON_X, ctrl::kSquare},         {SDL_CONTROLLER_BUTTON_Y, ctrl::kTriangle},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ctrl::kL},   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ctrl::kR},
    {SDL_CONTROLLER_BUTTON_START, ctrl::kStart},      {SDL_CONTROLLER_BUTTON_BACK, ctrl::kSelect},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ctrl::kUp},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ctrl::kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ctrl::kLeft},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ctrl::kRight},
};

// Maps the signed axis to a byte with the centre at 128: -32768 gives 0, 0 gives 128 and 32767
// gives 255.
uint8_t stick_value(Sint16 axis) { return static_cast<uint8_t>((static_cast<int>(axis) + 32768) >> 8); }

}  // namespace

bool window_available() {
    // Started once asked: the window opens on it (see the end of window_thread).
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool CWindowBackend::begin_run(const RunConfig& config, std::string* error) {
    // All of this is reset before the thread exists. A stop_ left true by the last end_run would
    // make the new window loop end at once.
    stop_ = false;
    closes_ = 0;
    exit_pending_ = false;
    drawn_vblank_ = 0;
    behind_reports_ = 0;
    pacer_.reset();
    audio_.clear();
    wav_.begin(config.wav_path);
    {
        Guard g(frame_mutex_);
        frame_new_ = false;
        next_frame_ = Rgba{};
    }
    {
        Guard g(pad_mutex_);
        pad_ = PadRecord{};
        key_buttons_ = pad_buttons_ = key_pressed_ = 0;
    }
    {
        std::lock_guard<std::mutex> g(start_mutex_);
        start_done_ = false;
        start_error_.clear();
    }
    thread_ = std::thread([this] { window_thread(); });
    std::unique_lock<std::mutex> lock(start_mutex_);
    // The condition covers a report that comes before the wait begins, as well as wake-ups without
    // a report.
    started_.wait(lock, [this] { return start_done_; });
    if (!start_error_.empty()) {
        *error = start_error_;
        lock.unlock();
        // The thread reports its error before it has finished cleaning up SDL, so the join waits
        // for that too. It also leaves thread_ not joinable, and a later end_run skips it.
        thread_.join();
        return false;
    }
    // Taken after the window is open, so the time spent opening it does not count as the console
    // falling behind.
    start_ns_ = host_ns();
    return true;
}

void CWindowBackend::end_run() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    // The sound file is finished after the window thread has gone; joinable lets end_run be called
    // with no thread running.
    wav_.finish();
}

void CWindowBackend::present(const Frame& frame) {
    // The conversion is done before the lock is taken, so the window thread waits for no more than
    // a move. A frame it has not yet taken is replaced, and just the latest is drawn.
    Rgba rgba = capture_buffer(frame.edram_offset, frame.line_width, frame.pixel_format, kScreenWidth,
                               kScreenHeight);
    {
        Guard g(frame_mutex_);
        next_frame_ = std::move(rgba);
        next_vblank_ = frame.vblank;
        frame_new_ = true;
    }
    // Converts vertical blanks to sample frames at 60 a second: blank 120 releases two seconds of
    // sound. The widening comes first, so the product does not overflow 32 bits.
    audio_.release_until(static_cast<uint64_t>(frame.vblank) * audio::kSampleRate / 60);
    const std::string behind = pacer_.on_frame(frame.vblank, (host_ns() - start_ns_) / 1000);
    if (!behind.empty()) {
        std::fprintf(stderr, "console: %s\n", behind.c_str());
        ++behind_reports_;
    }
    // Reading and clearing the flag in one step turns a close into a single event and loses none
    // that arrives in between.
    if (exit_pending_.exchange(false))
        internal::schedule_event(internal::now_units() / internal::kUnitsPerMicrosecond, raise_exit, nullptr);
}

void CWindowBackend::take_audio(int channel, uint64_t start_frame, const int16_t* pcm, int frames) {
    audio_.add(start_frame, pcm, frames);
    wav_.add(channel, start_frame, pcm, frames);
}

PadRecord CWindowBackend::poll_pad(uint32_t) {
    Guard g(pad_mutex_);
    PadRecord r = pad_;
    r.buttons = key_buttons_ | key_pressed_ | pad_buttons_;
    // Cleared under the same lock as the read, so a press arriving between the two is not dropped.
    key_pressed_ = 0;
    return r;
}

void CWindowBackend::handle_key(int keycode, bool down) {
    // Each run has a new window thread, so the map starts empty and a key held when the last run
    // ended does not stay pressed.
    static thread_local std::map<int, uint32_t> held;  // the window thread's keys held down
    for (const KeyBinding& b : options_.keys) {
        if (SDL_GetKeyFromName(b.key.c_str()) != keycode) continue;
        if (b.action == KeyAction::Button) {
            if (down) held[keycode] |= b.buttons;
            else held.erase(keycode);
            // Rebuilt from all keys still held: when two keys are bound to the same button,
            // letting one go leaves the button pressed.
            uint32_t bits = 0;
            for (const auto& [k, v] : held) bits |= v;
            Guard g(pad_mutex_);
            key_buttons_ = bits;
            if (down) key_pressed_ |= b.buttons;
        }
    }
}

// Sets up SDL, reports to begin_run, loops until stop_ and then tears down. Every early return has
// to call fail first, or begin_run would wait forever.
void CWindowBackend::window_thread() {
    auto fail = [this](const std::string& why) {
        std::lock_guard<std::mutex> g(start_mutex_);
        start_error_ = why;
        start_done_ = true;
        started_.notify_all();
    };
    // A window's close comes as its own event; SDL_QUIT then stands only for
    // the terminal's interrupt, which counts as a close too.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The window fits the screen: without --scale at the largest whole
    // multiple that fits, and a --scale larger than that is brought down to
    // it, with one line (a window that runs off the screen shows part of the
    // picture and hides its close button).
    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    // Whole multiples, the smaller of the two directions: a usable area of 1920 x 1040 gives
    // min(4, 3) = 3. A screen smaller than the picture still gets 1, and so does an unknown size,
    // through the initial value of usable.
    const int fits = std::max(1, std::min(usable.w / kScreenWidth, usable.h / kScreenHeight));
    int scale = options_.scale;
    if (scale <= 0) {
        scale = fits;
    } else if (known && scale > fits) {
        std::fprintf(stderr, "console: --scale %d is larger than the screen (%d x %d): the window is 480 x 272 times %d\n",
                     scale, usable.w, usable.h, fits);
        scale = fits;
    }
    const std::string title = options_.title.empty() ? std::string("console") : options_.title;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        fail(std::string("cannot open a window: ") + SDL_GetError());
        SDL_Quit();
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest: whole, square pixels
    // SDL's own renderer: a 480 x 272 frame scaled by whole pixels needs no
    // graphics driver, and none is loaded. Without the hint SDL would back the
    // window's surface with an OpenGL renderer and make the window again for
    // it, after it is shown: a close sent to the first window would be lost.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // A null texture stands for a failed renderer or a failed texture, so one branch handles both.
    // There the error text is read before the clean-up calls, which could replace it.
    SDL_Texture* texture = renderer == nullptr ? nullptr
                                               : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                                   SDL_TEXTUREACCESS_STREAMING,
                                                                   kScreenWidth, kScreenHeight);
    if (texture == nullptr) {
        fail(std::string("cannot draw in the window: ") + SDL_GetError());
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return;
    }
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);  // letterboxed in fullscreen
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    // The sound libraries under SDL print their own complaints (no card, no
    // server) on standard error; the one line below says what matters.
    SDL_AudioDeviceID audio = 0;
    {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = audio::kSampleRate;
            want.format = AUDIO_S16SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = audio_callback;
            want.userdata = &audio_;
            // No obtained format is asked for, so SDL converts to the device's own, and the
            // callback can count on 16-bit stereo.
            audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
            // SDL opens devices paused; the callback is not run until this.
            if (audio != 0) SDL_PauseAudioDevice(audio, 0);
        }
    }
    if (audio == 0) std::fprintf(stderr, "console: no sound device, playing without sound\n");

    {
        std::lock_guard<std::mutex> g(start_mutex_);
        // The size is stored under the lock before start_done_ is set, so it can be read as soon
        // as begin_run returns.
        SDL_GetWindowSize(window, &width_, &height_);
        start_done_ = true;
        started_.notify_all();
    }

    std::vector<SDL_GameController*> controllers;
    Rgba shown;
    uint32_t shown_vblank = 0;
    bool fullscreen = false;
    // Reads the full state of the open controllers instead of applying one event. Buttons of
    // several controllers add up, but the stick is that of the last in the list; with none left,
    // the buttons clear and the stick returns to its default. Triggers count as L and R past about
    // half their travel.
    auto update_controllers = [&] {
        uint32_t bits = 0;
        PadRecord stick;
        for (SDL_GameController* c : controllers) {
            for (const ControllerButton& b : kControllerButtons)
                if (SDL_GameControllerGetButton(c, b.button)) bits |= b.bits;
            if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 16384) bits |= ctrl::kL;
            if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 16384) bits |= ctrl::kR;
            stick.x = stick_value(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
            stick.y = stick_value(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        }
        Guard g(pad_mutex_);
        pad_buttons_ = bits;
        pad_.x = stick.x;
        pad_.y = stick.y;
    };
    auto close_requested = [&] {
        const int n = ++closes_;
        if (n >= 2) {
            std::fprintf(stderr, "console: closed again: ending at once\n");
            // _Exit runs no destructors or exit handlers, so it works even when the console's
            // thread is stuck, but output has to be flushed by hand.
            std::fflush(stderr);
            std::_Exit(kExitOk);
        }
        std::fprintf(stderr, "console: closing: the console's exit request is raised (close again to end at once)\n");
        exit_pending_ = true;
    };
    auto run_action = [&](SDL_Keycode key) {
        for (const KeyBinding& b : options_.keys) {
            if (SDL_GetKeyFromName(b.key.c_str()) != key) continue;
            if (b.action == KeyAction::Quit) close_requested();
            if (b.action == KeyAction::Fullscreen) {
                fullscreen = !fullscreen;
                SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            }
            // Saves the console's own picture, not the scaled window, and does nothing before the
            // first frame. Blank 120 gives frame_120.png.
            if (b.action == KeyAction::Screenshot && !shown.pixels.empty()) {
                const std::string dir = options_.out_dir.empty() ? std::string(".") : options_.out_dir;
                const std::string path = dir + "/frame_" + std::to_string(shown_vblank) + ".png";
                std::string error;
                if (png_write(path, shown, &error)) std::fprintf(stderr, "console: wrote %s\n", path.c_str());
                else std::fprintf(stderr, "console: %s\n", error.c_str());
            }
        }
    };

    while (!stop_) {
        SDL_Event e;
        // The wait is short because new frames and stop_ do not wake it: both are looked at after
        // 4 ms at the latest when no event comes. The inner loop then empties the event queue
        // before drawing.
        bool got = SDL_WaitEventTimeout(&e, 4) != 0;
        while (got) {
            switch (e.type) {
                case SDL_QUIT: close_requested(); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_requested();
                    break;
                case SDL_KEYDOWN:
                    // Repeats are skipped: a held quit key would otherwise count as the second
                    // close and end the program, and a held fullscreen key would keep switching.
                    if (e.key.repeat == 0) {
                        handle_key(e.key.keysym.sym, true);
                        run_action(e.key.keysym.sym);
                    }
                    break;
                case SDL_KEYUP: handle_key(e.key.keysym.sym, false); break;
                case SDL_CONTROLLERDEVICEADDED:
                    // Here which is a device index, while in the removal event it is an instance
                    // id, hence the comparison through the joystick below.
                    if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers.push_back(c);
                    update_controllers();
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    for (size_t i = 0; i < controllers.size(); ++i) {
                        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controllers[i])) == e.cdevice.which) {
                            SDL_GameControllerClose(controllers[i]);
                            controllers.erase(controllers.begin() + static_cast<std::ptrdiff_t>(i));
                            break;
                        }
                    }
                    update_controllers();
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                case SDL_CONTROLLERAXISMOTION: update_controllers(); break;
                default: break;
            }
            got = SDL_PollEvent(&e) != 0;
        }
        bool draw = false;
        {
            Guard g(frame_mutex_);
            if (frame_new_) {
                // The swap keeps the lock short and leaves the pixels with this thread, so drawing
                // does not hold up present.
                std::swap(shown, next_frame_);
                shown_vblank = next_vblank_;
                frame_new_ = false;
                draw = true;
            }
        }
        // SDL_UpdateTexture reads a full 480 x 272 x 4 = 522240 bytes whatever the vector holds,
        // so a frame of another size is not drawn.
        if (draw && shown.pixels.size() == static_cast<size_t>(kScreenWidth) * kScreenHeight * 4) {
            SDL_UpdateTexture(texture, nullptr, shown.pixels.data(), kScreenWidth * 4);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            // Set after the picture is presented, so whoever reads this number knows that the
            // frame has been drawn.
            drawn_vblank_ = shown_vblank;
        }
    }
    if (audio != 0) {
        const QuietStderr quiet;
        // Closing the device waits for a running callback, so nothing pulls from audio_ once this
        // thread has ended and the next begin_run can clear it.
        SDL_CloseAudioDevice(audio);
    }
    for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // SDL stays started for the next run of the process: quitting it would
    // unload the display's libraries with what they keep for the display.
}

CWindowBackend& window_backend() {
    static CWindowBackend backend;
    return backend;
}

}  // namespace console::host
