#include "games/fennimor/interfaces/save_block.h"

#include <cstring>
#include <new>

#include "games/fennimor/interfaces/save_record.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace fennimor {
namespace {

static_assert(sizeof(CheckpointBlock96::play_record) == kPlayRecordSize);

uint8_t switch_byte(const UnlockSet& set, int index) {
    return index < set.cheatSwitches.Count() ? set.cheatSwitches.Data()[index] : 0;
}

// The two switches into the system data, each only where its cheat is
// unlocked: a checkpoint from outside cannot turn on a cheat not earned.
void restore_switches(const CheckpointBlock96& b) {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    const int indices[2] = {kCheatSwitchDoublePoints, kCheatSwitchDoubleSpeed};
    const uint8_t values[2] = {b.switch_45, b.switch_46};
    for (int i = 0; i < 2; ++i) {
        const int index = indices[i];
        if (index >= set.cheatSwitches.Count()) continue;
        const bool available = index < static_cast<int>(set.cheatUnlocks.size()) && set.cheatUnlocks[index] != 0;
        set.cheatSwitches[index] = available ? values[i] : 0;
    }
    sd->StoreUnlockSet(set);
}

// A checkpoint's lives setting outside 0-3 becomes 3, as the save record's.
void restore_lives(const CheckpointBlock96& b) {
    lives_setting = b.lives_setting < kLivesSettings ? b.lives_setting : kLivesSettings - 1;
}

}  // namespace

CSaveBlockImpl::~CSaveBlockImpl() { delete[] bytes; }

void CSaveBlockImpl::Init() {
    size = static_cast<int32_t>(sizeof(CheckpointBlock96));
    if (bytes == nullptr) bytes = new (std::nothrow) uint8_t[sizeof(CheckpointBlock96)]();
}

int32_t CSaveBlockImpl::Store() {
    CheckpointBlock96* b = Block();
    if (b == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->SaveState(b->play_record);
    std::memcpy(b->player_record, &Z80Memory.bytes[kPlayerRecord], sizeof b->player_record);
    std::memcpy(b->score, &Z80Memory.bytes[kScoreP1], sizeof b->score);
    b->lives_setting = lives_setting;
    SystemDataRef sd;
    const UnlockSet set = sd->CopyUnlockSet();
    b->switch_45 = switch_byte(set, kCheatSwitchDoublePoints);
    b->switch_46 = switch_byte(set, kCheatSwitchDoubleSpeed);
    return size;
}

int32_t CSaveBlockImpl::Restore() {
    CheckpointBlock96* b = Block();
    if (b == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->LoadState(b->play_record);
    std::memcpy(&Z80Memory.bytes[kPlayerRecord], b->player_record, sizeof b->player_record);
    std::memcpy(&Z80Memory.bytes[kScoreP1], b->score, sizeof b->score);
    restore_lives(*b);
    restore_switches(*b);
    return 0;
}

void CSaveBlockImpl::Apply() {
    CheckpointBlock96* b = Block();
    if (b == nullptr) return;
    restore_lives(*b);
    restore_switches(*b);
    // The record takes the lives setting restored above before it is
    // applied: applying it keeps the checkpoint's setting instead of putting
    // the record's own back over it.
    save_record.lives_setting = lives_setting;
    save_record_apply(save_record);
}

}  // namespace fennimor

CSaveBlock* game_save_block_create() { return new (std::nothrow) fennimor::CSaveBlockImpl(); }
