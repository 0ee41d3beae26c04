// The window back end under a private X display: the window's size, its
// pixels against the headless frame of the same console frame, key presses
// sent to the window against the same pad changes headless, and the console's
// clock following host time (with a slowed frame).
#include "console/host/window/window_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/memory.h"
#include "testing/harness/run_console.h"
#include "xvfb.h"

namespace {

namespace host = console::host;
namespace ctrl = console::ctrl;
using Clock = std::chrono::steady_clock;

constexpr char kTitle[] = "window test";

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        xvfb = wintest::CXvfb::shared(&why);
        if (xvfb == nullptr) GTEST_SKIP() << "no X display for the window tests: " << why;
    }
    console::RunResult run(const std::function<void()>& body, int scale = 1, int64_t frames = -1) {
        host::WindowOptions o;
        o.scale = scale;
        o.title = kTitle;
        host::window_backend().configure(o);
        console::RunConfig c = harness::test_config();
        c.custom_backend = &host::window_backend();
        c.frames = frames;
        return harness::run_console(c, body);
    }
    wintest::CXvfb* xvfb = nullptr;
};

// Waits (host time, bounded) until `done` holds.
bool wait_for(const std::function<bool()>& done, int ms = 5000) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Frames whose every pixel depends on the frame's number, drawn in turn into
// two buffers of 32-bit pixels and shown from the next vertical blank.
void draw_frames(int count) {
    for (int k = 0; k < count; ++k) {
        const uint32_t offset = (k % 2) != 0 ? 0x88000 : 0;
        uint8_t* buffer = console::edram() + offset;
        for (int y = 0; y < 272; ++y) {
            for (int x = 0; x < 480; ++x) {
                uint8_t* p = buffer + (static_cast<size_t>(y) * 512 + x) * 4;
                p[0] = static_cast<uint8_t>(x + 3 * k);
                p[1] = static_cast<uint8_t>(y + 5 * k);
                p[2] = static_cast<uint8_t>((x ^ y) + k);
                p[3] = 255;
            }
        }
        console::display::SetFrameBuf(reinterpret_cast<void*>(console::kEdramBase + offset), 512,
                                      console::display::kFormat8888, console::display::kSetNextFrame);
        console::display::WaitVblankStart();
    }
}

TEST_F(Window, OpensAtTheScaleOrTheLargestThatFitsTheScreen) {
    struct Case {
        int scale, width, height;
    };
    // 0: 1280 x 800 fits twice; 3 would run off it and is brought down to 2.
    const Case cases[] = {{1, 480, 272}, {0, 960, 544}, {3, 960, 544}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        run([&] {
            const unsigned long win = xvfb->find_window(kTitle);
            ASSERT_NE(win, 0u);
            xvfb->window_size(win, &w, &h);
        }, c.scale);
        EXPECT_EQ(w, c.width) << "scale " << c.scale;
        EXPECT_EQ(h, c.height) << "scale " << c.scale;
    }
}

TEST_F(Window, PixelsEqualTheHeadlessFrameOfTheSameConsoleFrame) {
    static constexpr uint32_t kAt = 23;
    console::RunConfig headless = harness::test_config();
    console::Rgba want;
    harness::run_console(headless, [&] {
        console::test::capture_at_vblank(kAt);
        draw_frames(kAt + 3);
    });
    want = console::test::shown_at(kAt);
    ASSERT_EQ(want.width, 480);

    for (int scale : {1, 2}) {
        console::Rgba seen;
        run([&] {
            console::test::at_vblank(kAt, [&] {
                // The console stands still here: the window shows frame kAt.
                ASSERT_TRUE(wait_for([] { return host::window_backend().drawn_vblank() == kAt; }));
                seen = xvfb->read_window(xvfb->find_window(kTitle));
            });
            draw_frames(kAt + 3);
        }, scale);
        ASSERT_EQ(seen.width, 480 * scale);
        ASSERT_EQ(seen.height, 272 * scale);
        int wrong = 0;
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                const uint8_t* s = &seen.pixels[(static_cast<size_t>(y) * seen.width + x) * 4];
                const uint8_t* w = &want.pixels[(static_cast<size_t>(y / scale) * 480 + x / scale) * 4];
                if (s[0] != w[0] || s[1] != w[1] || s[2] != w[2]) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}

// A key goes down or up at a vertical blank.
struct KeyStep {
    uint32_t vblank;
    const char* keysym;  // X's name of the key
    uint32_t button;     // what the default map makes of it
    bool down;
};

TEST_F(Window, KeysPressedInTheWindowMoveThePadAsHeadless) {
    const KeyStep steps[] = {
        {10, "Right", ctrl::kRight, true}, {10, "z", ctrl::kCross, true},  {20, "z", ctrl::kCross, false},
        {25, "x", ctrl::kCircle, true},    {30, "Right", ctrl::kRight, false}, {30, "Return", ctrl::kStart, true},
        {35, "x", ctrl::kCircle, false},   {40, "Return", ctrl::kStart, false}, {42, "q", ctrl::kL, true},
        {44, "w", ctrl::kR, true},         {46, "q", ctrl::kL, false},       {48, "w", ctrl::kR, false},
    };
    auto record = [](std::vector<uint32_t>* seen) {
        for (int k = 0; k < 55; ++k) {
            console::display::WaitVblankStart();
            ctrl::CtrlData d{};
            ctrl::ReadBufferPositive(&d, 1);
            seen->push_back(d.buttons);
        }
    };
    std::vector<uint32_t> headless;
    harness::run_console(harness::test_config(), [&] {
        for (const KeyStep& s : steps) {
            if (s.down) console::test::pad_hold(s.button, s.vblank);
            else console::test::pad_release(s.button, s.vblank);
        }
        record(&headless);
    });

    std::vector<uint32_t> window;
    run([&] {
        const unsigned long win = xvfb->find_window(kTitle);
        ASSERT_NE(win, 0u);
        uint32_t held = 0;
        for (const KeyStep& s : steps) {
            held = s.down ? held | s.button : held & ~s.button;
            const uint32_t want = held;
            console::test::at_vblank(s.vblank, [this, win, s, want] {
                xvfb->key(win, s.keysym, s.down);
                EXPECT_TRUE(wait_for([want] { return host::window_backend().poll_pad(0).buttons == want; }))
                    << s.keysym << " at " << s.vblank;
            });
        }
        record(&window);
    });
    EXPECT_EQ(window, headless);
    ASSERT_GT(headless.size(), 12u);
    EXPECT_EQ(headless[11], ctrl::kRight | ctrl::kCross);  // the table is not empty of effect
}

// A key pressed and released between two reads of the pad (a tap shorter
// than a frame) is pressed for the next read, and for that one only.
TEST_F(Window, AKeyTappedBetweenTwoReadsCountsForOneRead) {
    std::vector<uint32_t> reads;
    run([&] {
        const unsigned long win = xvfb->find_window(kTitle);
        ASSERT_NE(win, 0u);
        console::display::WaitVblankStart();
        host::window_backend().poll_pad(0);
        xvfb->key(win, "z", true);
        xvfb->key(win, "z", false);
        // Both changes reach the window thread before the next read.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int k = 0; k < 3; ++k) reads.push_back(host::window_backend().poll_pad(0).buttons);
    });
    EXPECT_EQ(reads, (std::vector<uint32_t>{ctrl::kCross, 0, 0}));
}

// Vertical blanks the module saw, in order, until `seconds` of host time
// passed; a frame of the module takes `slow_ms` of host time at blank 60.
struct Seen {
    std::vector<uint32_t> counts;
    double seconds = 0;
};
Seen count_vblanks(double seconds, int slow_ms) {
    Seen s;
    const auto start = Clock::now();
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        console::display::WaitVblankStart();
        const uint32_t v = console::display::GetVcount();
        s.counts.push_back(v);
        if (v == 60 && slow_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slow_ms));
    }
    s.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return s;
}

bool consecutive(const std::vector<uint32_t>& v) {
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] != v[i - 1] + 1) return false;
    return !v.empty();
}

TEST_F(Window, ClockCountsSixtyVerticalBlanksASecondOfHostTime) {
    Seen s;
    testing::internal::CaptureStderr();
    run([&] { s = count_vblanks(5.0, 0); });
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(s.counts.empty());
    // A host too busy to run a console frame within a vertical blank (a loaded
    // machine, the sanitizers) says so; one that keeps up counts host time.
    if (host::window_backend().behind_reports() == 0) {
        EXPECT_NEAR(static_cast<double>(s.counts.back()), 300.0, 4.0);
    } else {
        EXPECT_NE(err.find("the host cannot keep up"), std::string::npos) << err;
    }
    EXPECT_LE(s.counts.back(), 304u);
    EXPECT_TRUE(consecutive(s.counts)) << err;
}

TEST_F(Window, SlowedFrameSaysTheHostFellBehindAndKeepsTheFrameCount) {
    Seen s;
    testing::internal::CaptureStderr();
    run([&] { s = count_vblanks(3.0, 500); });
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(s.counts.empty());
    // Half a second of no progress: said, and made up as fast as the host
    // runs the console, each blank counted once, none skipped, never ahead of
    // host time.
    EXPECT_LE(s.counts.back(), 184u);
    EXPECT_TRUE(consecutive(s.counts));
    EXPECT_GE(host::window_backend().behind_reports(), 1);
    EXPECT_NE(err.find("the host cannot keep up"), std::string::npos) << err;
}

}  // namespace
