// QV2's 304-byte checkpoint record from the memory stick straight into the
// engine, through title 13's save block: Restore, then slot 4 (Apply) and
// slot 5 (Revert); a short input is padded with zeros. Whatever the bytes:
// every restored run field lies inside the table it indexes (the 16-entry
// order, the first edition's 32 order rows, the 12 characters, the bonus
// table), the option copies are in range, the console's button masks and
// byte 38 survive the record in every copy, a locked cheat stays off, Revert
// gives the computer level back, and a record stored from the restored
// engine restores to the same engine.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz/galvo/galvo_option_check.h"
#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/save_block_impl.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/qv2/interfaces/title_hooks.h"
#include "shell/save/system_data.h"

namespace {

using namespace galvo;

constexpr size_t kRecordBytes = sizeof(EngineSaveRecord);
constexpr int kQz3 = 2;

void require_run_in_range() {
    const RunState& s = run_state;
    require(s.stage <= kLastStage, "stage");
    require(s.previous_stage >= 0 && s.previous_stage <= kLastStage, "stage to return to");
    require(s.order_position >= 0 && s.order_position < kOrderEntries, "order position");
    require(s.order_index <= 31, "order row");
    require(s.cpu_level_global >= 0 && s.cpu_level_global <= 31, "computer level");
    require(s.special_index >= 0 && s.special_index <= 3, "bonus counter");
    require(s.defeat_count >= 0, "difficulty band");
    for (int i = 0; i < kOrderEntries; ++i) {
        const int16_t e = s.order_area.work[i];
        require(e <= kLastStage || e == kOrderEnd, "order entry");
    }
    require(fighters[0].character <= 11, "character");
    require(fighters[0].score <= 9999999, "score");
}

// Both players' masks (bytes 0-31) and byte 38 of a copy against the local ones.
bool local_kept(const EngineOptionBlock& copy, const EngineOptionBlock& local) {
    return std::memcmp(copy.bytes, local.bytes, kMaskBytes) == 0 && copy.bytes[kOptionRemix] == local.bytes[kOptionRemix];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t input[kRecordBytes] = {};
    if (size > 0) std::memcpy(input, data, std::min(size, sizeof input));
    fuzz::run_in_console([&] {
        engine_records_init();
        run_state = RunState{};
        {
            // Switch 20's cheat unlocked, 21's locked.
            SystemDataRef sd;
            sd->cheatUnlocks[20] = 1;
            sd->cheatUnlocks[21] = 0;
        }
        for (int i = 0; i < kMaskBytes; ++i) engine_records.stored[kQz3].options.bytes[i] = static_cast<uint8_t>(0x40 + i);
        const EngineOptionBlock local = engine_records.stored[kQz3].options;

        CSaveBlockImpl block(qv2::kQv2Title);
        block.Init();
        require(block.Size() == static_cast<int32_t>(kRecordBytes), "record size");
        std::memcpy(block.Bytes(), input, kRecordBytes);
        block.Restore();
        require_run_in_range();
        require(local_kept(engine_records.stored[kQz3].options, local), "Restore took the masks or byte 38");
        {
            SystemDataRef sd;
            require(sd->CheatSwitch(21) == 0, "a locked cheat was switched on");
        }

        const RunState restored = run_state;
        require(block.Store() == static_cast<int32_t>(kRecordBytes), "store size");
        run_state = RunState{};
        block.Restore();
        require(std::memcmp(&run_state, &restored, sizeof restored) == 0, "a stored record restores to another run");

        std::memcpy(block.Bytes(), input, kRecordBytes);
        const int16_t level = run_state.cpu_level_global;
        block.Apply();
        for (const EngineOptionBlock* copy : {&engine_records.stored[kQz3].options, &engine_records.spare_options,
                                              &engine_records.current_options}) {
            require_in_range(*copy);
            require(local_kept(*copy, local), "slot 4 took the masks or byte 38");
        }
        run_state.cpu_level_global = 5;
        block.Revert();
        require(run_state.cpu_level_global == level, "slot 5 lost the computer level");
    });
    return 0;
}
