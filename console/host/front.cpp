// The host front: `<module> [options] [-- start arguments]`.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/host/headless/headless_backend.h"
#include "console/host/module_entry.h"
#include "console/host/start_arguments.h"
#include "console/kernel/run.h"
#include "console/net/identity.h"
#include "console/net/loopback.h"
#ifdef SHELF_HAVE_WINDOW
#include <SDL.h>

#include "console/host/window/window_backend.h"
#endif

namespace {

#ifdef SHELF_HAVE_WINDOW
// The map is shared by usage(), which prints it, and main(), which changes it under --keys and
// copies it into the window's options.
console::host::KeyMap g_keys = console::host::default_key_map();
// The check handed to load_key_map, so that a key name is accepted exactly when SDL knows it.
bool known_key(const std::string& name) { return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN; }
#endif

// The test disc: at one place relative to the program's own folder (the link
// /proc/self/exe resolved), the same in the build folder and in an installed
// tree, so the program names no path of the build that made it. Empty when the
// program's own path cannot be read.
std::string default_disc() {
    std::error_code error;
    // The overload with an error code does not throw: a failed read of the link ends as the empty
    // string that main() tests for.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // lexically_normal works on the text alone and does not look at the disk (/a/bin/../disc
    // becomes /a/disc), so whether the folder exists is left for main() to check.
    return (self.parent_path() / SHELF_DISC_FROM_PROGRAM).lexically_normal().string();
}

// The whole text is one format string, whichever lines the build puts in. Its only conversions are
// two %s, filled in order by the module's name and the default disc, so a literal percent sign
// added to the text must be doubled.
void usage(FILE* out) {
    std::fprintf(out,
                 "usage: %s [options] [-- start arguments]\n"
                 "  --disc DIR        the disc's module folder (\"disc0:/PSP_GAME/USRDIR/\");\n"
                 "                    default: the test disc beside this program (%s)\n"
                 "  --memstick DIR    the memory stick (\"ms0:\"), a folder; default: ./memstick\n"
                 "  --state DIR       the console run's state: video memory and the program start\n"
                 "                    are kept there for the next program\n"
                 "  --frames N        stop after N frames (vertical blanks), N from 1\n"
                 "  --cold            start from defaults; without it and without start arguments\n"
                 "                    the stick's system data are handed over as the front end does\n"
                 "  --pad-script FILE play the pad from a script (see the README)\n"
                 "  --screenshot-every N  write the shown frame as a PNG file every N frames,\n"
                 "                    N from 1\n"
                 "  --out DIR         where PNG frames go (default ./out; made when missing)\n"
                 "  --wav FILE        write the sound of every audio channel, mixed, as a WAV file\n"
                 "                    at the end of the run, in a window too (its folder must exist)\n"
                 "  --diagnostics FILE  write the module's diagnostic texts (which the console\n"
                 "                    discards) and the wireless trace into FILE, each line after\n"
                 "                    its vertical blank\n"
                 "  --rendezvous KEY  wireless play with the programs started with the same KEY on\n"
                 "                    this machine (over 127.0.0.1 only); the headless clocks keep\n"
                 "                    in step, so two headless programs play the same every time\n"
                 "  --consoles N      how many programs of the rendezvous the network's start\n"
                 "                    waits for (up to 30 s), this one included; default 2\n"
                 "  --rendezvous-dir DIR  where the rendezvous folders are; default: the system's\n"
                 "                    temporary folder\n"
                 "  --mac XX:XX:XX:XX:XX:XX  this console's MAC; default: one made from the\n"
                 "                    process id\n"
                 "  --nickname NAME   this console's nickname, as the other console's lobby shows\n"
                 "                    it (at most 127 bytes); default PLAYER\n"
#ifdef SHELF_HAVE_WINDOW
                 "  --window          play in a window (the default when a display is there;\n"
                 "                    refused without one, and with --headless)\n"
                 "  --headless        no window, even with a display\n"
                 "  --scale N         the window is 480 x 272 times N; default: the largest\n"
                 "                    whole multiple that fits the screen, which a larger N\n"
                 "                    is brought down to\n"
                 "  --keys FILE       change the keyboard map: lines of '<button or action> <key>'\n"
                 "                    (buttons as in pad scripts; actions fullscreen, screenshot,\n"
                 "                    quit; keys as SDL names them; '#' starts a comment)\n"
                 "                    the screenshot key writes the shown frame into --out\n"
#else
                 "  (built without SDL2: headless only, no window)\n"
#endif
                 "  --help            this text\n"
                 "Start arguments: each word is one NUL-terminated string of the argument block,\n"
                 "with \\xHH for any byte, e.g. -- Return '\\x3b\\x9d'.\n"
                 "Exit codes: 0 normal end or program start, 2 bad options, 3 missing data file,\n"
                 "4 stall, 5 a console thread died.\n",
                 kModuleName, default_disc().c_str());
#ifdef SHELF_HAVE_WINDOW
    // The map is passed as an argument and not as the format, so a percent sign in it is printed
    // as it is.
    std::fprintf(out, "The keyboard map in a window (--keys changes it):\n%s",
                 console::host::format_key_map(g_keys).c_str());
#endif
}

// stat follows symbolic links, so a link to a folder counts as a folder. A path that is missing or
// cannot be examined gives false.
bool is_dir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An option error: its one line, with the way to the whole usage.
int bad(const char* fmt, const char* what) {
    // `fmt` takes exactly one %s. A message with nothing to insert ends in %s and is given "", and
    // a finished sentence goes in as `what` under a plain "%s", so that percent signs in the
    // user's text are not read as conversions. The exit code is returned so that main() can write
    // `return bad(...)`.
    std::fprintf(stderr, "%s: ", kModuleName);
    std::fprintf(stderr, fmt, what);
    std::fprintf(stderr, " (see --help)\n");
    return console::kExitBadOptions;
}

// This runs inside a signal handler, so it keeps to calls that are allowed there: atomics behind
// headless_interrupt, then write and _exit. Neither stdio nor anything that allocates may be
// added.
extern "C" void on_interrupt(int signal_number) {
    if (console::host::headless_interrupt(signal_number)) return;
    static const char kAtOnce[] = "console: interrupted again: ending at once\n";
    // The size less one leaves the closing NUL out of the message.
    const ssize_t ignored = write(2, kAtOnce, sizeof kAtOnce - 1);
    (void)ignored;
    // The exit code follows the shell's convention: SIGINT (2) gives 130, SIGTERM (15) gives 143.
    // _exit runs no exit handlers and flushes no stdio buffers, so a sound file still being
    // gathered is not written.
    _exit(128 + signal_number);
}

// The folder a file is to be written into: the file's own folder, "." for a
// bare name.
std::string folder_of(const std::string& file) {
    // "/tmp/a.wav" gives "/tmp". A bare "a.wav" has an empty parent, which is_dir would refuse, so
    // it becomes ".".
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

// The work goes in a fixed order: read all options, check and make the folders, choose the back
// end, run, report. A refusal on the way returns through bad() before console::run is reached.
int main(int argc, char** argv) {
    console::RunConfig c;
    bool disc_given = false;
    c.memstick_dir = "memstick";
    std::vector<std::string> words;
    bool have_words = false;
    // `want` holds only the last of --window and --headless. The two flags beside it remember that
    // each was given, so the conflict is found in either order.
    enum class Want { Default, Window, Headless } want = Want::Default;
    bool asked_window = false, asked_headless = false;
    bool cold = false;
    int scale = 0;
    std::string keys_path;
    console::net::LoopbackRendezvous rendezvous;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            // Takes the word after the option and moves the loop's own `i` onto it, so the loop
            // goes on behind the value: with --frames at 3 and 60 at 4, `i` becomes 4 and the next
            // option read is 5. The next word is taken whatever it looks like. Null means the
            // command line ended.
            if (i + 1 >= argc) return nullptr;
            (void)name;
            return argv[++i];
        };
        if (a == "--") {
            // Everything after the first "--" belongs to the module, even words that look like
            // options; a further "--" is an ordinary word too.
            have_words = true;
            for (++i; i < argc; ++i) words.emplace_back(argv[i]);
            break;
        } else if (a == "--help" || a == "-h") {
            // The key map shown is the one a --keys before --help makes.
            usage(stdout);
            // Help ends the program at once: options after it are not looked at, while a bad one
            // before it has already been refused.
            return 0;
        } else if (a == "--window") {
            want = Want::Window;
            asked_window = true;
        } else if (a == "--headless") {
            want = Want::Headless;
            asked_headless = true;
        } else if (a == "--cold") {
            cold = true;
        } else if (a == "--scale" || a == "--keys") {
            const char* v = value(a.c_str());
            if (v == nullptr) return bad("%s needs a value", a.c_str());
            if (a == "--keys") {
                keys_path = v;
#ifdef SHELF_HAVE_WINDOW
                std::string error;
                // Each --keys starts again from the default map, so a second file replaces the
                // first and does not add to it.
                g_keys = console::host::default_key_map();
                if (!console::host::load_key_map(keys_path, known_key, &g_keys, &error))
                    return bad("%s", error.c_str());
#endif
            } else {
                char* end = nullptr;
                const long n = std::strtol(v, &end, 10);
                // `end == v` catches text without digits, such as an empty value, and `*end != 0`
                // catches a tail, as in "2x". A number too large for long comes back as the
                // largest long and fails the upper bound. Since 0 is refused, a `scale` of 0 can
                // only mean that the option was not given.
                if (end == v || *end != 0 || n < 1 || n > 16) return bad("--scale needs a whole number from 1 to 16, not '%s'", v);
                scale = static_cast<int>(n);
            }
        } else if (a == "--mac" || a == "--nickname") {
            const char* v = value(a.c_str());
            if (v == nullptr) return bad("%s needs a value", a.c_str());
            if (a == "--mac") {
                // The text is parsed into a local array, so the console's MAC is set only when the
                // parse has succeeded. It goes straight to the network code and not through the
                // run configuration.
                uint8_t mac[console::net::kMacLength];
                if (!console::net::parse_mac_text(v, mac)) return bad("--mac needs the form XX:XX:XX:XX:XX:XX, not '%s'", v);
                console::net::set_console_mac(mac);
            } else {
                // The limit counts bytes, not letters: 64 letters of two UTF-8 bytes each make 128
                // and are refused.
                if (*v == 0 || std::strlen(v) > 127) return bad("--nickname needs 1 to 127 bytes, not '%s'", v);
                c.nickname = v;
            }
        } else if (a == "--rendezvous" || a == "--rendezvous-dir" || a == "--consoles") {
            const char* v = value(a.c_str());
            if (v == nullptr) return bad("%s needs a value", a.c_str());
            if (a == "--rendezvous") {
                // Further down an empty key stands for "no rendezvous", so an empty one given here
                // is refused instead of quietly turning wireless play off.
                if (*v == 0) return bad("--rendezvous needs a key that is not empty%s", "");
                rendezvous.key = v;
            } else if (a == "--rendezvous-dir") {
                rendezvous.dir = v;
            } else {
                char* end = nullptr;
                const long n = std::strtol(v, &end, 10);
                // The same test as for --scale: digits only up to the end of the word, then the
                // range.
                if (end == v || *end != 0 || n < 1 || n > 16) return bad("--consoles needs a whole number from 1 to 16, not '%s'", v);
                rendezvous.consoles = static_cast<int>(n);
            }
        } else if (a == "--disc" || a == "--memstick" || a == "--state" || a == "--frames" ||
                   a == "--pad-script" || a == "--screenshot-every" || a == "--out" || a == "--wav" ||
                   a == "--diagnostics") {
            const char* v = value(a.c_str());
            if (v == nullptr) return bad("%s needs a value", a.c_str());
            if (a == "--disc") {
                c.disc_dir = v;
                // A flag of its own, because the folder's text cannot tell the cases apart: --disc
                // with an empty value must be refused as a missing folder, not replaced by the
                // test disc.
                disc_given = true;
            }
            if (a == "--memstick") c.memstick_dir = v;
            if (a == "--state") c.state_dir = v;
            if (a == "--pad-script") c.pad_script = v;
            if (a == "--out") c.out_dir = v;
            if (a == "--wav") c.wav_path = v;
            if (a == "--diagnostics") c.diagnostics_path = v;
            if (a == "--frames" || a == "--screenshot-every") {
                char* end = nullptr;
                const long long n = std::strtoll(v, &end, 10);
                // "0", "-5" and "10s" are all refused. For screenshots a 0 could not be let
                // through as a count, since the back ends' configuration uses it for "none".
                if (end == v || *end != 0 || n < 1) {
                    // Two texts go into this message and bad() inserts one, so the sentence is put
                    // together here first.
                    const std::string what = a + " needs a whole number from 1, not '" + v + "'";
                    return bad("%s", what.c_str());
                }
                if (a == "--frames") c.frames = n;
                else c.screenshot_every = static_cast<uint32_t>(n);
            }
        } else {
            return bad("unknown option '%s'", a.c_str());
        }
    }
    if (asked_window && asked_headless) return bad("--window and --headless cannot go together%s", "");
    if (!disc_given) {
        // The default disc has messages of its own, which point to --disc, because the user named
        // no folder that could be mistyped.
        c.disc_dir = default_disc();
        if (c.disc_dir.empty()) return bad("this program's own folder is unknown, so its test disc is not found: give --disc%s", "");
        if (!is_dir(c.disc_dir)) return bad("the test disc '%s' is not beside this program: give --disc", c.disc_dir.c_str());
    }
    if (!is_dir(c.disc_dir)) return bad("the disc folder '%s' does not exist", c.disc_dir.c_str());
    // A memory stick given as a file is a mistake on the command line, not a
    // stick: it is refused before the module starts, where the module would
    // only find that it can save nothing. (A stick whose own folders are
    // broken is the console's broken stick: its saves fail with the stick's
    // message.)
    std::error_code stick_error;
    // A stick that does not exist passes here and is made further down; only something that exists
    // and is not a folder is refused.
    if (std::filesystem::exists(c.memstick_dir, stick_error) && !is_dir(c.memstick_dir))
        return bad("the memory stick '%s' is not a folder", c.memstick_dir.c_str());
    // An empty out_dir means that no folder for frames is needed, so the default name is filled in
    // only when regular screenshots were asked for.
    if (c.screenshot_every > 0 && c.out_dir.empty()) c.out_dir = "out";
    std::error_code ignored;
    if (!c.out_dir.empty()) {
        // The error is ignored on purpose: is_dir on the next line decides, and it covers a folder
        // that was there before as well as one just made.
        std::filesystem::create_directories(c.out_dir, ignored);
        if (!is_dir(c.out_dir)) return bad("the --out folder '%s' cannot be made", c.out_dir.c_str());
    }
    // The sound file is written at the end of the run, so a missing folder is caught now, before a
    // whole run is played for nothing.
    if (!c.wav_path.empty() && !is_dir(folder_of(c.wav_path)))
        return bad("the folder of the --wav file '%s' does not exist", c.wav_path.c_str());
    if (!c.pad_script.empty() && !std::filesystem::is_regular_file(c.pad_script))
        return bad("the pad script '%s' does not exist", c.pad_script.c_str());
    // Made only after the disc, sound file and pad script have passed, so a refusal of those
    // leaves no new stick folder behind.
    std::filesystem::create_directories(c.memstick_dir, ignored);
    if (!is_dir(c.memstick_dir)) return bad("the memory-stick folder '%s' cannot be made", c.memstick_dir.c_str());
    if (!c.state_dir.empty()) std::filesystem::create_directories(c.state_dir, ignored);
    // Without start arguments the run stands in for the front end, which
    // hands the memory stick's system data over; --cold starts from defaults.
    c.stand_in_front_end = !cold;
    // A "--" with no words after it counts as no start arguments at all.
    if (have_words && !words.empty()) {
        if (!console::host::parse_start_arguments(words, &c.start_arguments))
            return bad("malformed escape in the start arguments%s", "");
        c.has_start_arguments = true;
    }

#ifdef SHELF_HAVE_WINDOW
    // A variable that is set but empty counts as no display.
    const bool display = (std::getenv("DISPLAY") != nullptr && *std::getenv("DISPLAY") != 0) ||
                         (std::getenv("WAYLAND_DISPLAY") != nullptr && *std::getenv("WAYLAND_DISPLAY") != 0);
    // Only an explicit --window is refused here. Without either option the run falls back to
    // headless.
    if (want == Want::Window && !display)
        return bad("--window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set%s", "");
    // window_available() is asked only when the choice is left open and a display is named; an
    // explicit --window goes ahead without it.
    const bool window = want == Want::Window || (want == Want::Default && display && console::host::window_available());
    if (window) {
        console::host::WindowOptions w;
        w.scale = scale;
        w.keys = g_keys;
        // A window needs a folder even without --screenshot-every, because its screenshot key can
        // write a frame at any moment.
        w.out_dir = c.out_dir.empty() ? std::string("out") : c.out_dir;
        w.title = kModuleName;
        std::filesystem::create_directories(w.out_dir, ignored);
        console::host::window_backend().configure(w);
        // backend_for returns custom_backend ahead of everything else when it is set. Left null,
        // it means headless, which the test before the signal handlers relies on.
        c.custom_backend = &console::host::window_backend();
    }
#else
    if (want == Want::Window) return bad("this program was built without SDL2: no window%s", "");
    (void)scale;
#endif

    // Handed over before the run begins. Without a key, --consoles and --rendezvous-dir have no
    // effect.
    if (!rendezvous.key.empty()) console::net::set_loopback_rendezvous(rendezvous);
    if (c.custom_backend == nullptr) {
        // Headless, an interrupt (Ctrl-C) or a termination ends the run at the
        // next frame as a window's close does, so that it ends whole and
        // writes what it was asked to; a second one ends the program at once.
        // (In a window SDL takes the terminal's interrupt as a close.)
        std::signal(SIGINT, on_interrupt);
        std::signal(SIGTERM, on_interrupt);
    }
    const console::RunResult r = console::run(c, module_main);
    // The module asked for another program. It is only named here, with its arguments in the form
    // the command line takes after "--"; starting it is left to whoever reads this.
    if (r.end == console::RunEnd::ProgramStart) {
        std::fprintf(stderr, "%s: program start: %s", kModuleName, r.program_start.path.c_str());
        if (r.program_start.has_arguments)
            std::fprintf(stderr, " -- %s",
                         console::host::format_start_arguments(r.program_start.arguments).c_str());
        std::fputc('\n', stderr);
    } else if (!r.message.empty()) {
        std::fprintf(stderr, "%s: %s\n", kModuleName, r.message.c_str());
    }
    // What was written is listed however the run ended. Like the other reports it goes to stderr,
    // which leaves stdout to --help.
    for (const std::string& line : r.wrote) std::fprintf(stderr, "%s: wrote %s\n", kModuleName, line.c_str());
    return r.exit_code;
}
