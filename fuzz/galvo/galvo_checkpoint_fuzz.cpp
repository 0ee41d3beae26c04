// GALVO's saved records straight into the engine: the input's first 580
// bytes are the game interface's block as the saved settings bring it back
// (GameSettings, the option block, three high-score tables, the wireless
// record), the next 304 a checkpoint record (a short input is padded with
// zeros). LoadSettings, StoreSettings and the high-score export run on the
// block, the record goes through Restore, Apply and Revert. Whatever the
// bytes: the option bytes that index the engine's tables are in range in
// every copy, every restored run field lies inside its table, the local
// button masks and sound choice survive the record, Revert gives the computer
// level back, and a record stored from the restored engine restores to the
// same engine.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/support/console_session.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/game_interface_impl.h"
#include "games/galvo/engine/interface/interface_block.h"
#include "games/galvo/engine/interface/save_block_impl.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/run/run_state.h"
#include "fuzz/galvo/galvo_option_check.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

constexpr size_t kRecordBytes = sizeof(EngineSaveRecord);

void require_copies_in_range() {
    for (const EditionRecords& e : engine_records.stored) require_in_range(e.options);
    require_in_range(engine_records.spare_options);
    require_in_range(engine_records.current_options);
}

void require_run_in_range() {
    const RunState& s = run_state;
    require(s.stage <= kLastStage, "stage");
    require(s.previous_stage >= 0 && s.previous_stage <= kLastStage, "previous stage");
    require(s.order_position >= 0 && s.order_position < kOrderEntries, "order position");
    require(s.cpu_level_global >= 0 && s.cpu_level_global <= 31, "computer level");
    require(s.special_index >= 0 && s.special_index <= 3, "special-stage index");
    require(s.defeat_count >= 0 && s.defeat_count <= 15, "defeat counter");
    require(s.band_row >= 0, "band row");
    for (int i = 0; i < kOrderEntries; ++i) {
        const int16_t e = s.order_area.work[i];
        require(e <= kLastStage || e == kOrderEnd, "order entry");
    }
    require(s.order_index <= 7, "order index");
    require(fighters[0].character <= 11, "character");
    require(fighters[0].score <= 9999999, "score");
    require(fighters[0].colour <= 1, "alternate colour");
    require(engine_records.current_options.bytes[kOptionScreenStyle] <= 1, "screen style");
}

bool same_run(const RunState& a, const RunState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t input[sizeof(GameInterfaceBlock) + kRecordBytes] = {};
    std::memcpy(input, data, std::min(size, sizeof input));
    fuzz::run_in_console([&] {
        engine_records_init();
        run_state = RunState{};
        CGameInterfaceImpl gi(0);
        std::memcpy(&interface_block(), input, sizeof(GameInterfaceBlock));
        gi.LoadSettings();
        require_copies_in_range();
        gi.StoreSettings();
        gi.ApplyKeyConfig(0);
        gi.ApplyKeyConfig(1);
        uint8_t exported[420] = {};
        gi.ExportHighScores(exported);
        gi.SyncUnlocks();

        CSaveBlockImpl block(0);
        block.Init();
        require(block.Size() == static_cast<int32_t>(kRecordBytes), "record size");
        std::memcpy(block.Bytes(), input + sizeof(GameInterfaceBlock), kRecordBytes);
        EngineOptionBlock local = engine_records.stored[0].options;
        block.Restore();
        require_run_in_range();
        require_copies_in_range();
        require(std::memcmp(engine_records.stored[0].options.bytes, local.bytes, kMaskBytes) == 0, "masks changed");
        require(engine_records.stored[0].options.bytes[kOptionRemix] == local.bytes[kOptionRemix], "remix changed");

        // The restored engine stored and restored again is the same engine.
        const RunState restored = run_state;
        require(block.Store() == static_cast<int32_t>(kRecordBytes), "store size");
        run_state = RunState{};
        block.Restore();
        require(same_run(run_state, restored), "a stored record restores to another run");

        const int16_t level = run_state.cpu_level_global;
        block.Apply();
        require_copies_in_range();
        run_state.cpu_level_global = 5;
        block.Revert();
        require(run_state.cpu_level_global == level, "revert lost the computer level");
    });
    return 0;
}
