/*
 * Runs an X server as a child process and drives windows on it through one Xlib connection. The
 * child's process id and the connection are the state the methods share, so a start has to succeed
 * before a window is looked up, read or sent input. The id that find_window returns is what the
 * other window calls take. Without SHELF_HAVE_XTEST the methods are stubs: starting fails with a
 * reason, and the rest do nothing or return empty results.
 */
#include "xvfb.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#ifdef SHELF_HAVE_XTEST
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#endif

// SDL's video starts D-Bus, whose library keeps a buffer, and SDL keeps
// state for each host thread that used it, which the leak checker of the
// sanitizer build counts when the program ends; neither is ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libSDL2\n"; }

namespace wintest {

const char* leak_suppressions() { return "leak:libdbus-1.so\nleak:libSDL2\n"; }

#ifdef SHELF_HAVE_XTEST

namespace {

Display* dpy(void* d) { return static_cast<Display*>(d); }

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A window may go away while a test walks the tree: its calls then fail and
// the test sees no window, instead of Xlib ending the process.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// Asked before the fork, so that a missing program gets its own message: a failed exec in the
// child would show here as no more than an empty display number.
bool have_xvfb() {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (exists(std::string(dir) + "Xvfb")) return true;
    return false;
}

// Counts the zero bits below a colour mask's lowest set bit: 0xff0000 gives 16, 0xff gives 0. The
// test for zero ends the loop for an empty mask, which would otherwise shift forever.
int shift_of(unsigned long mask) {
    int s = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++s;
    }
    return s;
}

}  // namespace

bool CXvfb::start(int width, int height, std::string* why) {
    if (!have_xvfb()) {
        *why = "Xvfb is not installed (tools/setup installs it)";
        return false;
    }
    // The server picks a free display number itself and writes it to the
    // pipe: tests that start servers at the same time never share one (a
    // window of another test's program would take this test's keys and closes).
    int fds[2];
    if (pipe(fds) != 0) {
        *why = "no pipe for the X server's display number";
        return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd_text = std::to_string(fds[1]);
    pid_ = fork();
    if (pid_ == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // it goes with the test, however the test ends
        close(fds[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd_text.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "+extension", "XTEST", static_cast<char*>(nullptr));
        // Reached when the exec fails. _exit skips the exit handlers and stdio buffers copied from
        // the test program, and the child's end closes the pipe, so the parent's read loop stops
        // with an empty number.
        _exit(127);
    }
    // The parent gives up its own write end first: while it stayed open, a server that exits
    // without writing would leave the read below waiting forever.
    close(fds[1]);
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;  // ends when the server writes or exits
    close(fds[0]);
    if (pid_ > 0 && !number.empty()) {
        const std::string name = ":" + number;
        display_ = XOpenDisplay(name.c_str());
        if (display_ != nullptr) {
            // Xlib has one error handler for the whole process, so this one also covers other
            // connections the program opens.
            XSetErrorHandler(ignore_x_error);
            setenv("DISPLAY", name.c_str(), 1);
        }
    }
    // A failed fork, a failed exec, a missing number and a refused connection all end here. The
    // child is reaped and pid_ reset, so the destructor does not signal a process id that is no
    // longer ours.
    if (display_ == nullptr) {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        *why = "Xvfb did not start";
        return false;
    }
    int ev, err, major, minor;
    if (!XTestQueryExtension(dpy(display_), &ev, &err, &major, &minor)) {
        *why = "the X server has no XTest extension";
        return false;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}

// The static's initialiser runs once, so a failed start is not tried again: later calls return
// null with the same stored reason.
CXvfb* CXvfb::shared(std::string* why) {
    static std::string failure;
    static CXvfb* server = [] {
        auto* x = new CXvfb;  // never destroyed: the server ends with the program
        if (x->start(1280, 800, &failure)) return x;
        delete x;
        return static_cast<CXvfb*>(nullptr);
    }();
    if (server == nullptr) *why = failure;
    return server;
}

CXvfb::~CXvfb() {
    // The connection closes before the server is stopped, because Xlib ends the process when it
    // finds its connection broken.
    if (display_ != nullptr) XCloseDisplay(dpy(display_));
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

// Looks through the root window's direct children every 20 ms, at least once even when ms is 0.
// The title must match exactly and the window must be viewable, so one that is created but not yet
// mapped is waited for.
unsigned long CXvfb::find_window(const std::string& title, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Window root_out, parent;
        Window* children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (XQueryTree(dpy(display_), DefaultRootWindow(dpy(display_)), &root_out, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && found == 0; ++i) {
                char* name = nullptr;
                XWindowAttributes a;
                if (XFetchName(dpy(display_), children[i], &name) && name != nullptr) {
                    if (title == name && XGetWindowAttributes(dpy(display_), children[i], &a) &&
                        a.map_state == IsViewable)
                        found = children[i];
                    XFree(name);
                }
            }
            if (children != nullptr) XFree(children);
        }
        if (found != 0) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < until);
    return 0;
}

void CXvfb::window_size(unsigned long window, int* width, int* height) {
    XWindowAttributes a{};
    XGetWindowAttributes(dpy(display_), window, &a);
    *width = a.width;
    *height = a.height;
}

console::Rgba CXvfb::read_window(unsigned long window) {
    int w = 0, h = 0;
    window_size(window, &w, &h);
    console::Rgba out;
    XImage* img = XGetImage(dpy(display_), window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                            AllPlanes, ZPixmap);
    if (img == nullptr) return out;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<size_t>(w) * h * 4);
    const int rs = shift_of(img->red_mask), gs = shift_of(img->green_mask), bs = shift_of(img->blue_mask);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            uint8_t* d = &out.pixels[(static_cast<size_t>(y) * w + x) * 4];
            // Masking and shifting bring each channel down to one byte: pixel 0x123456 with red
            // mask 0xff0000 and shift 16 gives 0x12. Alpha is set to opaque.
            d[0] = static_cast<uint8_t>((p & img->red_mask) >> rs);
            d[1] = static_cast<uint8_t>((p & img->green_mask) >> gs);
            d[2] = static_cast<uint8_t>((p & img->blue_mask) >> bs);
            d[3] = 255;
        }
    }
    XDestroyImage(img);
    return out;
}

// The focus is set first because XTest events go to the server's focus window, not to a window
// named in the call. A press lasts until a second call with down false.
void CXvfb::key(unsigned long window, const std::string& keysym, bool down) {
    XSetInputFocus(dpy(display_), window, RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(dpy(display_), XStringToKeysym(keysym.c_str()));
    XTestFakeKeyEvent(dpy(display_), code, down ? True : False, CurrentTime);
    XSync(dpy(display_), False);
}

void CXvfb::close_window(unsigned long window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(dpy(display_), "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy(display_), "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With no event mask the message goes to the client that created the window, which decides
    // itself what to do about it.
    XSendEvent(dpy(display_), window, False, NoEventMask, &e);
    XSync(dpy(display_), False);
}

#else

bool CXvfb::start(int, int, std::string* why) {
    *why = "built without the X11 and XTest libraries (libxtst-dev)";
    return false;
}
CXvfb::~CXvfb() = default;
CXvfb* CXvfb::shared(std::string* why) {
    *why = "built without the X11 and XTest libraries (libxtst-dev)";
    return nullptr;
}
unsigned long CXvfb::find_window(const std::string&, int) { return 0; }
void CXvfb::window_size(unsigned long, int*, int*) {}
console::Rgba CXvfb::read_window(unsigned long) { return {}; }
void CXvfb::key(unsigned long, const std::string&, bool) {}
void CXvfb::close_window(unsigned long) {}

#endif

}  // namespace wintest
