/*
 * Runs each console as a forked child process and turns the files it leaves behind into values
 * that tests can check. A test builds a pair, writes faults if it wants them, starts the consoles
 * and then waits on them; poll reaps a child once, and pid_, status_ and ended_ carry what is
 * known of it to the waits, kills and the destructor. Every wait is a loop of looking and sleeping
 * until a deadline. The parsers build on read_diagnostics, whose lines feed the searches, the
 * frame and stream records and, through those, the leave handshake checks.
 */
#include "testing/two_consoles/console_pair.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "console/host/headless/screenshot.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/run_console.h"

namespace two_consoles {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Two lower-case digits for each byte, so "a-" becomes "612d". The constructor and write_faults
// must both spell the key's folder this way. Taking each char as unsigned keeps the table index
// within 0 to 15 for bytes from 0x80 up.
std::string hex(const std::string& s) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

// The steady clock keeps a change of the wall clock from shortening or stretching a wait.
// Fractions of a second count down to the millisecond: 0.25 gives 250 ms.
Clock::time_point deadline(double seconds) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

void pause_a_little() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

}  // namespace

namespace {

// Takes the script's bare file name and makes the full path here. Screenshots, seeds and start
// words keep their empty defaults, for the test to set before start.
Console console_of(const char* mac, const char* nickname, const std::string& script, long frames) {
    Console c;
    c.mac = mac;
    c.nickname = nickname;
    c.pad_script = pad_script(script);
    c.frames = frames;
    return c;
}

}  // namespace

// expect_session_closed looks for the group name that goes with this MAC, so the two must change
// together.
Console host_console(const std::string& script, long frames) {
    return console_of("00:01:02:0A:0B:0C", "HOST", script, frames);
}

Console guest_console(const std::string& script, long frames) {
    return console_of("00:01:02:0D:0E:0F", "GUEST", script, frames);
}

Console third_console(const std::string& script, long frames) {
    return console_of("00:01:02:10:11:12", "THIRD", script, frames);
}

std::string pad_script(const std::string& name) { return std::string(build_paths::source_dir) + "/testing/pad_scripts/" + name; }

ConsolePair::ConsolePair(const std::string& tag, const std::string& program, int consoles)
    : dir_(harness::temp_dir("pair-" + tag)), program_(program), consoles_(consoles) {
    static std::atomic<int> count{0};
    // The process id separates test programs that run at the same time, the counter separates
    // pairs within one program: the first pair tagged "clean" in process 4321 gets
    // "two-consoles-clean-4321-0".
    key_ = "two-consoles-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
    // Made before any console starts, because write_faults opens a file in this folder and an
    // ofstream does not create folders.
    fs::create_directories(dir_ + "/rendezvous/" + hex(key_));
}

ConsolePair::~ConsolePair() {
    // The children must be gone before their folders are removed, or they could still be writing
    // there.
    kill_all();
    std::error_code ec;
    if (::testing::Test::HasFailure()) std::fprintf(stderr, "the consoles' folders stay in %s\n", dir_.c_str());
    else fs::remove_all(dir_, ec);
}

// Each call replaces the whole file, so all of a test's faults belong in one text.
void ConsolePair::write_faults(const std::string& text) {
    std::ofstream(dir_ + "/rendezvous/" + hex(key_) + "/faults") << text;
}

std::string ConsolePair::scratch(const std::string& name) const {
    const std::string f = dir_ + "/" + name;
    fs::create_directories(f);
    return f;
}

std::string ConsolePair::folder(int i) const { return dir_ + "/" + static_cast<char>('A' + i); }

std::string ConsolePair::output(int i) const {
    const std::vector<uint8_t> b = read_file(folder(i) + "/output.txt");
    return {b.begin(), b.end()};
}

void ConsolePair::start(int i, const Console& c) {
    // The bound is this pair's own count, not kMaxConsoles: a pair of two refuses console 2 with a
    // test failure and starts nothing.
    if (i < 0 || i >= consoles_) {
        ADD_FAILURE() << "no console " << i << " in a pair of " << consoles_;
        return;
    }
    const std::string f = folder(i);
    fs::create_directories(f + "/state");
    fs::create_directories(memstick(i));
    // The seeds are in place before the fork, so the program finds them from its first moment.
    if (!c.state_seed.empty()) fs::copy(c.state_seed, f + "/state", fs::copy_options::recursive);
    if (!c.memstick_seed.empty()) fs::copy(c.memstick_seed, memstick(i), fs::copy_options::recursive);
    std::vector<std::string> args = {program_,
                                     "--headless",
                                     "--disc",
                                     harness::test_disc_dir(),
                                     "--memstick",
                                     memstick(i),
                                     "--state",
                                     f + "/state",
                                     "--frames",
                                     std::to_string(c.frames),
                                     "--pad-script",
                                     c.pad_script,
                                     "--rendezvous",
                                     key_,
                                     "--rendezvous-dir",
                                     dir_ + "/rendezvous",
                                     "--mac",
                                     c.mac,
                                     "--nickname",
                                     c.nickname,
                                     "--diagnostics",
                                     diagnostics_file(i)};
    if (consoles_ != 2) args.insert(args.end(), {"--consoles", std::to_string(consoles_)});
    if (c.screenshot_every > 0) {
        args.insert(args.end(), {"--screenshot-every", std::to_string(c.screenshot_every), "--out", frames_folder(i)});
    }
    // The "--" parts the program's options from its start words, so it has to come after every
    // option added above.
    if (!c.start_words.empty()) {
        args.push_back("--");
        args.insert(args.end(), c.start_words.begin(), c.start_words.end());
    }
    const std::string out = f + "/output.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child dies with the test.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Output goes to a file that is emptied at each start. If it cannot be opened, the child
        // keeps the test's own output.
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        // The pointers refer to the strings in args, which must stay unchanged until execv; the
        // list has to end in a null. When execv fails, the child exits with 127, and finish
        // returns that.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    pid_[i] = pid;
    // A failed fork leaves no child to wait for, so the console counts as ended at once.
    ended_[i] = pid < 0;
}

// True also for a console that was never started or is out of range, so that no wait hangs on it.
bool ConsolePair::poll(int i) {
    if (i < 0 || i >= kMaxConsoles || ended_[i] || pid_[i] <= 0) return true;
    // WNOHANG makes waitpid return 0 while the child runs. A child can be reaped once, so ended_
    // is set here and later calls keep the stored status.
    if (::waitpid(pid_[i], &status_[i], WNOHANG) == pid_[i]) ended_[i] = true;
    return ended_[i];
}

bool ConsolePair::wait_for_line(int i, const std::string& text, double seconds) {
    const auto until = deadline(seconds);
    for (;;) {
        // Read before asking whether it ended: its last lines count.
        const bool ended = poll(i);
        for (const Line& l : read_diagnostics(diagnostics_file(i)))
            if (l.text.find(text) != std::string::npos) return true;
        // The test comes after the read, so the file is searched at least once even with a time of
        // zero.
        if (ended || Clock::now() >= until) return false;
        pause_a_little();
    }
}

void ConsolePair::kill(int i) {
    // These checks matter: signalling pid -1 would reach every process the test may signal, and
    // the number of a reaped child may already belong to another process.
    if (i < 0 || i >= kMaxConsoles || pid_[i] <= 0 || ended_[i]) return;
    ::kill(pid_[i], SIGKILL);
    ::waitpid(pid_[i], &status_[i], 0);
    ended_[i] = true;
}

int ConsolePair::finish(int i, double seconds) {
    const auto until = deadline(seconds);
    while (!poll(i)) {
        if (Clock::now() >= until) {
            ADD_FAILURE() << "console " << static_cast<char>('A' + i) << " did not end within " << seconds << " s";
            // The recorded failure does not stop the test, and it also makes the destructor keep
            // the folders.
            kill_all();
            return -1;
        }
        pause_a_little();
    }
    // A child ended by a signal has no exit code, so one stopped by kill gives -1 here.
    return WIFEXITED(status_[i]) ? WEXITSTATUS(status_[i]) : -1;
}

void ConsolePair::kill_all() {
    for (int i = 0; i < kMaxConsoles; ++i) kill(i);
}

// --- Diagnostics ------------------------------------------------------------------

std::vector<Line> read_diagnostics(const std::string& file) {
    std::vector<Line> lines;
    std::ifstream in(file);
    std::string s;
    while (std::getline(in, s)) {
        char* end = nullptr;
        // A line is a decimal vblank, one space and the text: "2200 net: x" gives 2200 and "net:
        // x". A missing file gives no lines.
        const unsigned long v = std::strtoul(s.c_str(), &end, 10);
        if (end == s.c_str() || *end != ' ') continue;  // a line still being written
        lines.push_back({static_cast<uint32_t>(v), std::string(end + 1)});
    }
    return lines;
}

// The pointers point into `lines`, so they hold only while that vector lives and is not changed.
std::vector<const Line*> find_lines(const std::vector<Line>& lines, const std::string& text) {
    std::vector<const Line*> out;
    for (const Line& l : lines)
        if (l.text.find(text) != std::string::npos) out.push_back(&l);
    return out;
}

const Line* find_line(const std::vector<Line>& lines, const std::string& text) {
    const std::vector<const Line*> all = find_lines(lines, text);
    return all.empty() ? nullptr : all.front();
}

std::vector<NetFrame> net_frames(const std::vector<Line>& lines) {
    std::vector<NetFrame> out;
    for (const Line& l : lines) {
        NetFrame f{};
        char flow[32] = {};
        // All five fields must match or the line is skipped. The frame number is decimal; local,
        // pads and state are hexadecimal. The width 31 leaves room for the closing null in flow.
        if (std::sscanf(l.text.c_str(), "net frame %u: local %x pads %x flow %31s state %x", &f.number, &f.local,
                        &f.pads, flow, &f.state) != 5)
            continue;
        f.vblank = l.vblank;
        f.flow = flow;
        out.push_back(f);
    }
    return out;
}

std::vector<StreamWrite> stream_writes(const std::vector<Line>& lines) {
    std::vector<StreamWrite> out;
    for (const Line& l : lines) {
        StreamWrite w{};
        char way[16] = {};
        unsigned count = 0;
        int used = 0;
        // sscanf does not count %n in its result, so three fields could match without the word
        // "bytes" following; `used` then stays 0 and gives that away.
        if (std::sscanf(l.text.c_str(), "adhoc: stream %d %15s %u bytes %n", &w.stream, way, &count, &used) != 3 ||
            used == 0)
            continue;
        w.vblank = l.vblank;
        w.sent = std::strcmp(way, "sent") == 0;
        const std::string digits = l.text.substr(static_cast<size_t>(used));
        for (size_t k = 0; k + 1 < digits.size(); k += 2)
            w.bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(k, 2), nullptr, 16)));
        // Drops a line whose digits do not match its count, such as one cut short: "8 bytes" with
        // 10 digits yields only 5.
        if (w.bytes.size() != count) continue;
        out.push_back(std::move(w));
    }
    return out;
}

Frame read_frame(const std::string& frames_folder, uint32_t vblank) {
    console::Rgba picture;
    std::string error;
    Frame f;
    // A picture that cannot be read returns the empty Frame, so callers check empty() before at().
    if (!console::png_read(frames_folder + "/frame_" + std::to_string(vblank) + ".png", &picture, &error)) return f;
    f.width = picture.width;
    f.height = picture.height;
    f.pixels.resize(static_cast<size_t>(f.width) * f.height);
    // Four bytes a pixel in the picture, of which the fourth is dropped: 10 21 63 becomes
    // 0x102163.
    for (size_t k = 0; k < f.pixels.size(); ++k) {
        const uint8_t* p = &picture.pixels[k * 4];
        f.pixels[k] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return f;
}

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// --- The leave handshake ---------------------------------------------------------

std::vector<Unit> units(const std::vector<Line>& lines, bool sent) {
    const Line* start = find_line(lines, "net: game start 1");
    std::vector<Unit> out;
    if (start == nullptr) return out;
    // The writes are joined before they are cut into units, since one write may hold part of a
    // unit or several.
    std::vector<uint8_t> bytes;
    for (const StreamWrite& w : stream_writes(lines))
        if (w.sent == sent && w.vblank >= start->vblank) bytes.insert(bytes.end(), w.bytes.begin(), w.bytes.end());
    // Words are low byte first: bytes 4 and 5 of EE 0E give b = 0x0EEE. Bytes 0 and 1 are not
    // kept, and a tail shorter than 8 is left out, so 20 bytes give two units.
    for (size_t k = 0; k + 8 <= bytes.size(); k += 8)
        out.push_back({static_cast<uint16_t>(bytes[k + 2] | bytes[k + 3] << 8),
                       static_cast<uint16_t>(bytes[k + 4] | bytes[k + 5] << 8), bytes[k + 6], bytes[k + 7]});
    return out;
}

long first_marker(const std::vector<Unit>& u, uint16_t marker) {
    for (size_t k = 0; k < u.size(); ++k)
        if (u[k].b == marker) return static_cast<long>(k);
    return -1;
}

void expect_leave_markers(const std::vector<Line>& lines, int player, bool leaving) {
    SCOPED_TRACE("the markers of player " + std::to_string(player));
    const std::vector<Unit> sent = units(lines, true), got = units(lines, false);
    // Flipping the player's bit in 0x0DDD gives 0x0DDC for player 0 and 0x0DDF for player 1. The
    // partner is 1 - player, so this holds for players 0 and 1 only.
    const uint16_t own = static_cast<uint16_t>((1 << player) ^ 0x0DDD);
    const uint16_t partners = static_cast<uint16_t>((1 << (1 - player)) ^ 0x0DDD);
    if (leaving) {
        const long leave = first_marker(sent, 0x0EEE);
        EXPECT_GE(leave, 0);
        // With the leave marker found at 0 or later, these two comparisons also prove that the
        // later markers were sent, as a missing one is -1.
        EXPECT_GT(first_marker(sent, own), leave);
        EXPECT_GT(first_marker(sent, 0x0FFF), first_marker(sent, own));
    } else {
        EXPECT_GE(first_marker(got, 0x0EEE), 0);
        EXPECT_GE(first_marker(got, 0x0FFF), 0);
        EXPECT_GE(first_marker(sent, own), 0);
        EXPECT_EQ(first_marker(sent, 0x0EEE), -1);
        EXPECT_EQ(first_marker(sent, 0x0FFF), -1);
    }
    EXPECT_GE(first_marker(got, partners), 0);
}

void expect_session_closed(const std::vector<Line>& lines) {
    for (const char* text : {"net: the wireless game has ended, play mode 2", "adhoc: group 030A0B0C left"})
        EXPECT_NE(find_line(lines, text), nullptr) << text;
    int stream = 0;
    const Line* open = find_line(lines, "accepted from");
    // The stream's number is taken from whichever opening line this console wrote, and the closing
    // line must name the same one: "adhoc: stream 3 ..." calls for "adhoc: stream 3 closed".
    if (open == nullptr) open = find_line(lines, "connected to");
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(std::sscanf(open->text.c_str(), "adhoc: stream %d", &stream), 1);
    EXPECT_NE(find_line(lines, "adhoc: stream " + std::to_string(stream) + " closed"), nullptr);
}

}  // namespace two_consoles
