// The five programs of the tree as a person runs them, for the tests of what
// a player meets: each with the pad script that plays a game from the start
// and quits through the pause menu with the automatic save, and the files of
// the memory stick and the console state those tests read.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/kernel/memory.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace player {

struct Program {
    const char* name;
    const char* path;
    const char* quit_script;  // under the source folder
    int quit_frames;          // frames the play and quit fit in
};

// pellam, fennimor, vantrel, mira2, fakegame (programs.cpp).
extern const Program kPrograms[5];
// Every program of the build, those without a play-and-quit script of this
// folder (galvo, qv2, tallowmere, morevant) with none.
extern const Program kAllPrograms[9];
const Program& program(const std::string& name);

// A file of the source tree.
std::string source(const std::string& relative);

inline std::vector<uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string read_text(const std::string& path) {
    const std::vector<uint8_t> b = read_all(path);
    return {b.begin(), b.end()};
}

// A slot's data file on the memory stick.
inline std::string slot_file(const std::string& ms, const char* slot) {
    return ms + "/PSP/SAVEDATA/ULUS47206" + slot + "/SAVE.DAT";
}

// The layout of the files the tests read, in bytes.
constexpr size_t kSettingsStore = 14216;  // the settings store before U000's stream
constexpr size_t kStream = 1744;          // the system-data stream
constexpr size_t kStreamDate = 216;       // the last-play date in the stream (7 fields)
constexpr size_t kHandoverFixed = 18364;  // the hand-over block beside the stream
constexpr uint32_t kHandoverEnd = 0x1E0000;

struct Date {
    uint16_t year, month, day, hour, minute, second;
    uint32_t microsecond;
};

inline uint32_t le(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

inline Date date_at(const uint8_t* p) {
    return {static_cast<uint16_t>(le(p, 2)),      static_cast<uint16_t>(le(p + 2, 2)),
            static_cast<uint16_t>(le(p + 4, 2)),  static_cast<uint16_t>(le(p + 6, 2)),
            static_cast<uint16_t>(le(p + 8, 2)),  static_cast<uint16_t>(le(p + 10, 2)), le(p + 12, 4)};
}

// What the tests follow of the system data: the coin balance (8 bytes at 0 of
// the stream) and the play count (4 bytes after the 19 best clear times).
struct Records {
    uint64_t coins = 0;
    uint32_t plays = 0;
};

inline Records records_at(const uint8_t* stream) {
    return {static_cast<uint64_t>(le(stream, 4)) | static_cast<uint64_t>(le(stream + 4, 4)) << 32,
            le(stream + 8 + 19 * 8, 4)};
}

// The records of the stick's "U000" file; none (zero) when it is not whole.
inline Records stick_records(const std::string& ms) {
    const std::vector<uint8_t> f = read_all(slot_file(ms, "U000"));
    return f.size() == kSettingsStore + kStream ? records_at(&f[kSettingsStore]) : Records{};
}

// The records of the hand-over block a run left in the state folder's video
// memory; none when there is no such memory.
inline Records handover_records(const std::string& state) {
    const std::vector<uint8_t> e = read_all(console::state_edram_path(state));
    return e.size() == console::kEdramSize ? records_at(&e[kHandoverEnd - (kStream + kHandoverFixed)]) : Records{};
}

// The checkpoint block of the hand-over block a run left in the state
// folder's video memory (4096 bytes after the stream, the title-relay record
// and the settings store); empty when there is no such memory.
inline std::vector<uint8_t> handover_checkpoint(const std::string& state) {
    const std::vector<uint8_t> e = read_all(console::state_edram_path(state));
    if (e.size() != console::kEdramSize) return {};
    const size_t at = kHandoverEnd - (kStream + kHandoverFixed) + kStream + 28 + kSettingsStore;
    return {e.begin() + static_cast<std::ptrdiff_t>(at), e.begin() + static_cast<std::ptrdiff_t>(at + 4096)};
}

// Runs `p` headless with the folders of `dir` (ms, state, out) and `more`.
inline harness::ProgramRun run(const Program& p, const std::string& dir, const std::vector<std::string>& more) {
    std::vector<std::string> args = {"--disc", harness::test_disc_dir(), "--memstick", dir + "/ms", "--state",
                                     dir + "/state", "--out", dir + "/out"};
    args.insert(args.end(), more.begin(), more.end());
    return harness::run_program(p.path, args);
}

// The play and quit of `p`, started with `more` (start arguments and such).
inline harness::ProgramRun play_and_quit(const Program& p, const std::string& dir,
                                         std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--pad-script", source(p.quit_script), "--frames",
                                     std::to_string(p.quit_frames)};
    args.insert(args.end(), more.begin(), more.end());
    return run(p, dir, args);
}

}  // namespace player
