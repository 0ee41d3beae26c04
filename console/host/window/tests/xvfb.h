// A private X display for the window tests: Xvfb started on a free display
// number, SDL's dummy sound driver, and what the tests do to the window as a
// person or a window manager would: find it by title, give it the keyboard
// focus, press keys through the XTest extension, read its pixels back, and
// ask it to close.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"

namespace wintest {

// The leak checker's suppressions for programs that open a window (SDL's
// D-Bus library), as a suppressions file's text.
const char* leak_suppressions();

class CXvfb {
public:
    // Starts Xvfb with one screen of width x height and points DISPLAY at
    // it; false (with why) when Xvfb or XTest is missing or it does not start.
    bool start(int width, int height, std::string* why);
    ~CXvfb();

    // The test program's one display, 1280 x 800, started on first use and
    // kept until the program ends (the server goes with it): SDL, once started
    // in a process, keeps its connection to the display it first opened.
    // Null (with why) when it cannot start.
    static CXvfb* shared(std::string* why);

    // The top-level window of that title, 0 when none (waits up to `ms`).
    unsigned long find_window(const std::string& title, int ms = 10000);
    void window_size(unsigned long window, int* width, int* height);
    // The window's pixels as RGBA.
    console::Rgba read_window(unsigned long window);
    // Key down or up of the key with that X key name ("Right", "z", "Return").
    void key(unsigned long window, const std::string& keysym, bool down);
    // What a window manager sends when its close button is pressed.
    void close_window(unsigned long window);

private:
    pid_t pid_ = -1;
    void* display_ = nullptr;
};

}  // namespace wintest
