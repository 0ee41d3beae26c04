/*
 * Plays one short game to get a hand-over and memory stick, then makes copies whose hand-over
 * carries chosen high scores. The hand-over is a block in the saved video memory, and the second
 * start argument is its checksum, so an edit to the block needs a new argument. A seed must come
 * from a successful run before it is copied, because the copying step relies on the sizes checked
 * there. Scores are also read back out of a memory stick's system data file.
 */
#include "testing/two_consoles/pellam_seed.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "console/kernel/run.h"
#include "games/pellam/interfaces/settings_area.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/static_areas.h"
#include "shell/save/save_slots.h"
#include "shell/save/system_data.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"
#include "testing/two_consoles/console_pair.h"

namespace two_consoles {

namespace fs = std::filesystem;

namespace {

// The hand-over block below its end in video memory, and the settings block
// in it (behind the system data stream and the relay record, before the
// checkpoint block and the front end's words).
constexpr uint32_t kBlockLength = static_cast<uint32_t>(kSystemDataStreamSize) + kHandoverFixedSize;
constexpr uint32_t kBlockStart = kHandoverEnd - kBlockLength;
// Counted back from the end, so the length of the system data stream ahead of it does not matter
// here.
constexpr uint32_t kSettingsStart =
    kHandoverEnd - static_cast<uint32_t>(kFrontEndWordsSize + kCheckpointBlockSize + kSettingsStoreSize);

// A score table's place in the settings block.
size_t table_offset(int level) {
    // Serves both the settings block in video memory and the system data file, which hold the
    // table at the same offset. Level 2 lies two whole tables past the first.
    return pellam::kSettingsAreaOffset + offsetof(pellam::GameSettingsArea, tables) +
           static_cast<size_t>(level) * sizeof(pellam::ScoreTable);
}

// Spells the checksum as text, low byte first: 0x1234 becomes the eight characters \x34\x12.
std::string checksum_word(uint16_t checksum) {
    char w[16];
    std::snprintf(w, sizeof w, "\\x%02x\\x%02x", checksum & 0xFF, checksum >> 8);
    return w;
}

void write_all(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Fills from the last byte, two decimal digits each: 140 gives 00 00 01 40. Digits above the
// eighth are dropped.
std::array<uint8_t, 4> bcd_score(uint32_t score) {
    std::array<uint8_t, 4> b{};
    for (int i = 3; i >= 0; --i) {
        b[i] = static_cast<uint8_t>(score % 10 | (score / 10 % 10) << 4);
        score /= 100;
    }
    return b;
}

uint32_t score_value(const uint8_t bcd[4]) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v * 100 + (bcd[i] >> 4) * 10 + (bcd[i] & 15);
    return v;
}

bool play_one_game(const std::string& folder, Seed* seed, std::string* output) {
    seed->state = folder + "/state";
    seed->memstick = folder + "/ms";
    const harness::ProgramRun r = harness::run_program(
        build_paths::pellam, {"--disc", harness::test_disc_dir(), "--memstick", seed->memstick, "--state", seed->state,
                       "--frames", "1500", "--pad-script", pad_script("pellam_one_game_to_front_end.txt")});
    *output = r.output;
    console::ProgramStartRecord start;
    if (r.exit_code != 0 || !console::read_program_start(seed->state, &start) ||
        start.path.find("FRONTEND") == std::string::npos)
        return false;
    // Kept before the checks below, so a false return can leave the seed partly filled.
    seed->start_words = harness::start_words(start);
    // The block is where this file takes it: its checksum is the one the
    // program gave the front end.
    const std::vector<uint8_t> edram = read_file(console::state_edram_path(seed->state));
    if (edram.size() < kHandoverEnd || seed->start_words.size() != 2) return false;
    return seed->start_words[1] == checksum_word(checksum16(edram.data() + kBlockStart, kBlockLength));
}

Seed with_scores(const Seed& seed, const std::string& folder, int level, const std::array<uint32_t, 5>& scores) {
    Seed s{folder + "/state", folder + "/ms", seed.start_words};
    // The copies below create only their own last folder, so the parent must exist. They throw on
    // files already there, so each call needs a fresh folder.
    fs::create_directories(folder);
    fs::copy(seed.state, s.state, fs::copy_options::recursive);
    fs::copy(seed.memstick, s.memstick, fs::copy_options::recursive);
    const std::string path = console::state_edram_path(s.state);
    std::vector<uint8_t> edram = read_file(path);
    pellam::ScoreTable table;
    uint8_t* at = edram.data() + kSettingsStart + table_offset(level);
    std::memcpy(&table, at, sizeof table);
    // Only the scores change; the other fields of each entry stay as the played game left them.
    for (int i = 0; i < pellam::kRankEntries; ++i) {
        const auto b = bcd_score(scores[i]);
        std::memcpy(table.rank[i].score, b.data(), 4);
    }
    std::memcpy(table.top_score, table.rank[0].score, 4);
    std::memcpy(at, &table, sizeof table);
    write_all(path, edram);
    // Must follow the write into the block, or the argument would match the old scores.
    s.start_words[1] = checksum_word(checksum16(edram.data() + kBlockStart, kBlockLength));
    return s;
}

bool saved_score_table(const std::string& memstick, int level, pellam::ScoreTable* table) {
    std::error_code ec;
    // With the error code, a missing folder yields no entries and the result is false instead of
    // an exception.
    for (const auto& d : fs::directory_iterator(memstick + "/PSP/SAVEDATA", ec)) {
        const std::string name = d.path().filename().string();
        if (name.size() < 4 || name.compare(name.size() - 4, 4, kSaveSystemSlot) != 0) continue;
        const std::vector<uint8_t> file = read_file((d.path() / kSaveFileName).string());
        // The first matching slot decides: if its file is too short, no later one is tried.
        if (file.size() < table_offset(level) + sizeof *table) return false;
        std::memcpy(table, file.data() + table_offset(level), sizeof *table);
        return true;
    }
    return false;
}

}  // namespace two_consoles
