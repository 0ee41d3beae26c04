// One console run: the console's state from power-on to a program start, a
// game exit, the end of the frame budget or a stall. One process may hold
// several runs in turn; a run ends by unwinding every console thread.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/kernel/clock.h"

namespace console::host {
class CBackend;
}

namespace console {

// Where the display, audio output, pad and clock meet the host
// (console/host/backend.h).
enum class Backend {
    Headless,   // screenshots, the WAV file, the pad script, the virtual clock
};

// The module's entry, called on "user_main" with the split start arguments.
using ModuleEntry = std::function<int(int argc, char** argv)>;

struct RunConfig {
    std::string disc_dir;       // stands for "disc0:/PSP_GAME/USRDIR/"
    std::string memstick_dir;   // "ms0:"
    std::string host_dir;       // "host0:"
    std::string state_dir;      // the console run: EDRAM and program starts; empty = none
    bool has_start_arguments = false;
    std::vector<uint8_t> start_arguments;  // the argument block's bytes
    // Without start arguments, the run does the front end's part: it hands
    // the memory stick's system data to the module it starts
    // (front_end_handover in program.h). The host front asks for it unless
    // started with --cold; tests' runs start from defaults.
    bool hand_over_from_stick = false;
    int64_t frames = -1;        // end the run after this many vertical blanks; -1 = no limit
    // The headless back end's input and captures.
    std::string pad_script;     // the pad script played from the first frame; empty = no input
    uint32_t screenshot_every = 0;  // write the shown frame as PNG every N frames; 0 = never
    std::string out_dir;        // where PNG frames (and other captures) go
    std::string wav_path;       // the mix of every audio channel as a WAV file; empty = none
    std::string diagnostics_path;  // the debug text output (debug_output.h); empty = discarded
    Backend backend = Backend::Headless;
    host::CBackend* custom_backend = nullptr;  // tests: a back end of their own instead (not owned)
    DateTime start_time = {2026, 1, 1, 9, 0, 0, 0};
    uint32_t stall_seconds = 120;  // "user_main" idle this long in console time stops the run
    uint64_t time_limit_seconds = 0;  // console time after which the run stops as a stall; 0 = none
    uint32_t watchdog_seconds = 60;  // host time a thread may run without blocking before the program stops; 0 = no watchdog
    uint32_t missing_file_opens = 200;  // failed opens of one disc file in a row that stop the run
    // System parameters.
    int language = 1;           // English
    int confirm_button = 1;     // cross
    int adhoc_channel = 0;
    std::string nickname = "PLAYER";
};

enum class RunEnd {
    EntryReturned,   // the module's entry returned
    ProgramStart,    // LoadExec accepted
    GameExit,        // ExitGame
    FramesDone,      // the frame budget ran out
    Stall,           // "user_main" did not run for stall_seconds
    MissingFile,     // a disc file the module keeps asking for is not there
    Fatal,           // a console thread died of an exception
    BadOptions,      // the run's own input (such as the pad script) cannot be used
};

struct ProgramStartRecord {
    std::string path;
    bool has_arguments = false;
    std::vector<uint8_t> arguments;
};

struct RunResult {
    RunEnd end = RunEnd::EntryReturned;
    int exit_code = 0;           // the host front's exit code
    std::string message;         // what a person should read about the end
    ProgramStartRecord program_start;
    uint32_t vblanks = 0;
    uint64_t time_us = 0;
    // What the run wrote onto the host, one line each for a person to read
    // (the frames, the sound file, the save folders), in that order.
    std::vector<std::string> wrote;
};

constexpr int kExitOk = 0;
constexpr int kExitBadOptions = 2;
constexpr int kExitMissingFile = 3;
constexpr int kExitStall = 4;
constexpr int kExitFatal = 5;

RunResult run(const RunConfig& config, const ModuleEntry& entry);

// The state folder's files.
std::string state_edram_path(const std::string& state_dir);
std::string state_program_start_path(const std::string& state_dir);
// Reads the program start the last run in that folder recorded. False when
// there is none, or when the record is damaged (an argument byte that is not
// two hex digits): `error`, when given, then says why (empty for no record).
bool read_program_start(const std::string& state_dir, ProgramStartRecord* out,
                        std::string* error = nullptr);

}  // namespace console
