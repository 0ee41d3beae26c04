// The first edition's ending data from the disc: the input is nine files in
// turn, each a 2-byte length (little-endian, cut to what the input has left)
// and its bytes: Z_END11.PSC, QURAOBJ.PAT, QURAOBJ.PSR, MOJIQZ3.PSR,
// Z_ESRCOL.PSC and Z_STAGE5.DAT to Z_STAGE8.DAT (a file the input does not
// reach is empty). They are read as the credits read them (list A into its
// buffers, the font, the colours and the four stages stored into their
// slots). Whatever the bytes: nothing is read or written outside the buffers
// (the sanitizers), each of list A's buffers holds its file's bytes up to
// its room and zeros past them, each slot its stage's bytes up to the slot's
// size and zeros past them (never an earlier stage's), and the two blend
// tables the first 16 colours of Z_END11.PSC.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/qv2/program/ending/credit_scenes.h"
#include "testing/harness/run_console.h"

namespace {

using namespace galvo;

constexpr int kFiles = 9;
const char* const kPaths[kFiles] = {"QZ3/ENDING/Z_END11.PSC",  "QZ3/ENDING/QURAOBJ.PAT",  "QZ3/ENDING/QURAOBJ.PSR",
                                    "GALVO/ENDING/MOJIQZ3.PSR", "QZ3/ENDING/Z_ESRCOL.PSC", "QZ3/ENDING/Z_STAGE5.DAT",
                                    "QZ3/ENDING/Z_STAGE6.DAT",  "QZ3/ENDING/Z_STAGE7.DAT", "QZ3/ENDING/Z_STAGE8.DAT"};

// `room` bytes at `buffer`: the file's bytes up to the room, zeros past them.
void require_file_then_zeros(const uint8_t* buffer, size_t room, const std::vector<uint8_t>& file, const char* what) {
    const size_t n = std::min(room, file.size());
    require(n == 0 || std::memcmp(buffer, file.data(), n) == 0, what);
    for (size_t i = n; i < room; ++i) require(buffer[i] == 0, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::vector<uint8_t>> files(kFiles);
    size_t at = 0;
    for (auto& f : files) {
        if (at + 2 > size) break;
        const size_t n = std::min<size_t>(size_t(data[at]) | size_t(data[at + 1]) << 8, size - at - 2);
        at += 2;
        f.assign(data + at, data + at + n);
        at += n;
    }
    const std::string root = fuzz::session_config().disc_dir + "/QV2/PSX_DATA/";
    for (int i = 0; i < kFiles; ++i) harness::write_file(root + kPaths[i], files[size_t(i)].data(), files[size_t(i)].size());
    fuzz::run_in_console([&] {
        credits_area_clear();
        std::memset(ending_colour_file, 0xEE, sizeof ending_colour_file);
        std::memset(ending_object_patterns, 0xEE, sizeof ending_object_patterns);
        ending_files_read();
        require_file_then_zeros(ending_colour_file, sizeof ending_colour_file, files[0], "the ending's colours");
        require_file_then_zeros(ending_object_patterns, sizeof ending_object_patterns, files[1], "the patterns");
        require_file_then_zeros(ending_object_cells, sizeof ending_object_cells, files[2], "the cells");
        // Each slot is what its stage alone gives: read again into a cleared
        // stage buffer and stored again, it stores the same bytes.
        for (int s = 0; s < 4; ++s) {
            const std::vector<uint8_t> stored(credits_slot(s), credits_slot(s) + kCreditsSlotBytes);
            const std::vector<uint8_t>& file = files[size_t(5 + s)];
            uint8_t* buffer = stage_buffer();
            const size_t room = engine_buffer_room(buffer);
            std::memset(buffer, 0, room);
            if (!file.empty()) std::memcpy(buffer, file.data(), std::min(room, file.size()));
            credits_stage_store(s);
            require(std::memcmp(stored.data(), credits_slot(s), kCreditsSlotBytes) == 0,
                    "a stage's slot holds what an earlier stage left");
        }
        uint8_t blend[32] = {};
        if (!files[0].empty()) std::memcpy(blend, files[0].data(), std::min<size_t>(files[0].size(), sizeof blend));
        for (int t = 0; t < 2; ++t)
            require(std::memcmp(&source_palettes[6 * kPaletteSetColours + 144 + 16 * t], blend, sizeof blend) == 0,
                    "a blend table");
    });
    for (const char* p : kPaths) std::remove((root + p).c_str());
    return 0;
}
