#include "games/pellam/interfaces/save_block.h"

#include <cstring>
#include <new>

#include "games/pellam/interfaces/game_cells.h"
#include "games/pellam/interfaces/game_interface.h"
#include "games/pellam/interfaces/settings_area.h"
#include "games/pellam/program/machine.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace pellam {
namespace {

static_assert(sizeof(CheckpointPayload::play_record) == kPlayRecordSize);

// The three switch bytes go back through a copy of the unlock set, stored
// whole.
void store_cheat_switches(const uint8_t from[3]) {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int i = 0; i < 3; ++i)
        if (kCheatSwitchBytes[i] < set.cheatSwitches.Count()) set.cheatSwitches[kCheatSwitchBytes[i]] = from[i];
    sd->StoreUnlockSet(set);
}

}  // namespace

CSaveBlockImpl::~CSaveBlockImpl() { delete[] bytes; }

void CSaveBlockImpl::Init() {
    size = static_cast<int32_t>(sizeof(CheckpointPayload));
    if (bytes == nullptr) bytes = new uint8_t[sizeof(CheckpointPayload)]();
}

int32_t CSaveBlockImpl::Store() {
    CheckpointPayload* p = Payload();
    if (p == nullptr) return 0;
    SystemDataRef sd;
    PlayRecorderRef recorder;
    const UnlockSet set = sd->CopyUnlockSet();
    recorder->SaveState(p->play_record);

    p->stage_number = stage_number;
    p->lives_p1 = lives_p1();
    std::memcpy(p->score_p1, mem.score_p1, 4);
    std::memcpy(p->extend_at_p1, extend_at_p1(), 3);
    p->extend_step_p1 = extend_step_p1();
    p->extend_step_p2 = extend_step_p2();
    p->special_level = special_level;
    p->ground_taken = ground_taken;
    p->ground_tally = ground_tally;
    p->items_since_special = items_since_special;
    p->release_count = release_count;
    p->kind10_level = kind10_level;
    p->loop_count = loop_count;
    p->stage_level = stage_level;
    p->lives_option = mem.lives_option;
    p->difficulty_option = mem.difficulty_option;
    for (int i = 0; i < 3; ++i) {
        const int32_t index = kCheatSwitchBytes[i];
        p->cheat_switches[i] = index < set.cheatSwitches.Count() ? set.cheatSwitches[index] : 0;
    }
    return size;
}

int32_t CSaveBlockImpl::Restore() {
    const CheckpointPayload* p = Payload();
    if (p == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->LoadState(p->play_record);

    stage_number = p->stage_number;
    lives_p1() = p->lives_p1;
    std::memcpy(mem.score_p1, p->score_p1, 4);
    std::memcpy(extend_at_p1(), p->extend_at_p1, 3);
    extend_step_p1() = p->extend_step_p1;
    extend_step_p2() = p->extend_step_p2;
    special_level = p->special_level;
    ground_taken = p->ground_taken;
    ground_tally = p->ground_tally;
    items_since_special = p->items_since_special;
    release_count = p->release_count;
    kind10_level = p->kind10_level;
    loop_count = p->loop_count;
    stage_level = p->stage_level;
    // The options index the game's lives and difficulty tables; a damaged
    // checkpoint must not take them out of range.
    mem.lives_option = clamp_lives_option(p->lives_option);
    mem.difficulty_option = clamp_difficulty_option(p->difficulty_option);
    store_cheat_switches(p->cheat_switches);
    return 0;
}

void CSaveBlockImpl::Apply() {
    const CheckpointPayload* p = Payload();
    if (p == nullptr) return;
    spare[0] = mem.lives_option;
    spare[1] = mem.difficulty_option;
    mem.lives_option = clamp_lives_option(p->lives_option);
    mem.difficulty_option = clamp_difficulty_option(p->difficulty_option);
    store_cheat_switches(p->cheat_switches);
}

void CSaveBlockImpl::Revert() {
    mem.lives_option = spare[0];
    mem.difficulty_option = spare[1];
}

void CSaveBlockImpl::Release() {
    delete[] bytes;
    bytes = nullptr;
    size = 0;
    delete this;
}

}  // namespace pellam

CSaveBlock* game_save_block_create() { return new (std::nothrow) pellam::CSaveBlockImpl(); }
