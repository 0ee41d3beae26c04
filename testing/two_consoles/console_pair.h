// Two or three real programs of a game (`pellam` unless another is named),
// headless, that meet over one loopback rendezvous of their own: each console
// in its own folder (memory stick, state, frames, diagnostics, what it
// printed), started as a person starts it from a shell, waited for with a
// time-out on every wait, and killed with its partners when a test gives up on
// it (no child outlives the pair).
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/harness/build_paths.h"

namespace two_consoles {

// One console of the pair.
struct Console {
    std::string mac;                 // XX:XX:XX:XX:XX:XX
    std::string nickname;
    std::string pad_script;          // a file of testing/pad_scripts
    long frames = 0;                 // the frame budget
    int screenshot_every = 0;        // 0: no frames written
    std::string state_seed;          // a state folder copied as this console's state, or empty
    std::string memstick_seed;       // a memory stick folder copied as this console's stick, or empty
    std::vector<std::string> start_words;  // the program's start arguments (after "--")
};

// The host console A (MAC 00:01:02:0A:0B:0C, which names the game group
// "030A0B0C") and the guest console B, each with its script of the folder
// testing/pad_scripts.
Console host_console(const std::string& pad_script, long frames);
Console guest_console(const std::string& pad_script, long frames);
// The third console C of a ring of three (MAC 00:01:02:10:11:12).
Console third_console(const std::string& pad_script, long frames);

// A pad script of testing/pad_scripts by its file name.
std::string pad_script(const std::string& name);

class ConsolePair {
public:
    static constexpr int kMaxConsoles = 3;
    // A fresh folder for the pair and a rendezvous key no other pair uses;
    // `program` is the game's program, `consoles` how many of them (2 or 3)
    // the network's start waits for.
    explicit ConsolePair(const std::string& tag, const std::string& program = build_paths::pellam, int consoles = 2);
    // Kills the programs still running; removes the folder unless the test failed.
    ~ConsolePair();
    ConsolePair(const ConsolePair&) = delete;
    ConsolePair& operator=(const ConsolePair&) = delete;

    // The rendezvous folder's faults file (console/net/faults.cpp), before start.
    void write_faults(const std::string& text);
    // Starts console i (0 A, 1 B, 2 C).
    void start(int i, const Console& console);
    // Waits until console i's diagnostics hold a line with `text`; false when
    // the program ended or the time ran out first.
    bool wait_for_line(int i, const std::string& text, double seconds);
    // SIGKILL for console i, as a person pulls the battery.
    void kill(int i);
    // Waits for console i to end; its exit code, or -1 when it had to be
    // killed at the time-out (its partners are killed too) or was killed.
    int finish(int i, double seconds);

    // A folder of the pair's own for other files (made, and removed with the pair).
    std::string scratch(const std::string& name) const;
    // Console i's folders and files.
    std::string folder(int i) const;
    std::string memstick(int i) const { return folder(i) + "/ms"; }
    std::string frames_folder(int i) const { return folder(i) + "/frames"; }
    std::string diagnostics_file(int i) const { return folder(i) + "/diagnostics.txt"; }
    // What console i printed (standard output and error).
    std::string output(int i) const;

private:
    std::string dir_, key_, program_;
    int consoles_;
    pid_t pid_[kMaxConsoles] = {-1, -1, -1};
    int status_[kMaxConsoles] = {0, 0, 0};
    bool ended_[kMaxConsoles] = {false, false, false};
    bool poll(int i);
    void kill_all();
};

// --- What the diagnostics file says ------------------------------------------

struct Line {
    uint32_t vblank;
    std::string text;
};
std::vector<Line> read_diagnostics(const std::string& file);
// The first line that contains `text`, or null.
const Line* find_line(const std::vector<Line>& lines, const std::string& text);
// Every line that contains `text`.
std::vector<const Line*> find_lines(const std::vector<Line>& lines, const std::string& text);

// The line of each frame of a wireless game (games/pellam/port/net_frame_trace.h).
struct NetFrame {
    uint32_t vblank, number, local, pads, state;
    std::string flow;
};
std::vector<NetFrame> net_frames(const std::vector<Line>& lines);

// The bytes of the ad hoc trace's stream lines ("adhoc: stream N sent|received K bytes HEX").
struct StreamWrite {
    uint32_t vblank;
    int stream;
    bool sent;
    std::vector<uint8_t> bytes;
};
std::vector<StreamWrite> stream_writes(const std::vector<Line>& lines);

// The leave handshake as the consoles' stream writes show it (the records one
// console sent or received on the game's stream from the game's start on, as
// (word A, word B, frame, kind), from the 8-byte units of its writes).
struct Unit {
    uint16_t a, b;
    uint8_t frame, kind;
};
std::vector<Unit> units(const std::vector<Line>& lines, bool sent);
// Where word B first carries `marker` in `u`, or -1.
long first_marker(const std::vector<Unit>& u, uint16_t marker);
// Console `player`'s part in the leave handshake (gtest expectations): a
// leaving console sends the leave marker, then its own marker, then the end
// marker; a staying one sees the leave marker, sends its own marker and sees
// the end marker.
void expect_leave_markers(const std::vector<Line>& lines, int player, bool leaving);
// The end of the session as a console writes it: the play mode, the sockets
// and the group (the host's group 030A0B0C).
void expect_session_closed(const std::vector<Line>& lines);

// A PNG frame a console wrote, as 0xRRGGBB pixels; empty when it is missing.
struct Frame {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool empty() const { return pixels.empty(); }
};
Frame read_frame(const std::string& frames_folder, uint32_t vblank);

std::vector<uint8_t> read_file(const std::string& path);

}  // namespace two_consoles
