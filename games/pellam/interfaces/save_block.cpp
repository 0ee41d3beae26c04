/*
 * Saves a running game into a fixed 96-byte payload and brings it back. Init must come first,
 * because the other methods do nothing with the payload while the buffer is null. Store copies the
 * cells, the play record and the cheat switches out; Restore writes them back, holding table
 * indexes to their ranges. Apply puts only the options and cheat switches in force, and Revert
 * returns the two options it replaced.
 */
#include "games/pellam/interfaces/save_block.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "games/pellam/interfaces/game_cells.h"
#include "games/pellam/interfaces/game_interface.h"
#include "games/pellam/interfaces/settings_area.h"
#include "games/pellam/program/craft/craft_contacts.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/stage/stage_scroll.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace pellam {
namespace {

// A change of the recorder's record size stops the build here, before it could shift the stored
// layout.
static_assert(sizeof(CheckpointPayload::play_record) == kPlayRecordSize);

// The three switch bytes go back through a copy of the unlock set, stored
// whole.
void store_cheat_switches(const uint8_t from[3]) {
    SystemDataRef sd;
    // Works on a copy so that the rest of the unlock set is stored back as it was. A switch index
    // beyond the set's count is skipped.
    UnlockSet set = sd->CopyUnlockSet();
    for (int i = 0; i < 3; ++i)
        if (kCheatSwitchBytes[i] < set.cheatSwitches.Count()) set.cheatSwitches[kCheatSwitchBytes[i]] = from[i];
    sd->StoreUnlockSet(set);
}

}  // namespace

// Deleting a null pointer does nothing, so this also holds after Release has freed and cleared the
// buffer.
CSaveBlockImpl::~CSaveBlockImpl() { delete[] bytes; }

void CSaveBlockImpl::Init() {
    size = static_cast<int32_t>(sizeof(CheckpointPayload));
    // A repeated Init keeps the existing buffer and its contents; a new one starts zeroed.
    if (bytes == nullptr) bytes = new uint8_t[sizeof(CheckpointPayload)]();
}

int32_t CSaveBlockImpl::Store() {
    CheckpointPayload* p = Payload();
    if (p == nullptr) return 0;
    SystemDataRef sd;
    PlayRecorderRef recorder;
    const UnlockSet set = sd->CopyUnlockSet();
    recorder->SaveState(p->play_record);

    p->stage_number = mem.stage_number;
    p->lives_p1 = lives_p1();
    std::memcpy(p->score_p1, mem.score_p1, 4);
    std::memcpy(p->extend_at_p1, extend_at_p1(), 3);
    p->extend_step_p1 = extend_step_p1();
    p->extend_step_p2 = extend_step_p2();
    p->special_level = mem.special_level;
    p->ground_taken = mem.ground_taken;
    p->ground_tally = mem.ground_tally;
    p->items_since_special = mem.items_since_special;
    p->release_count = mem.release_count;
    p->kind10_level = mem.kind10_level;
    p->loop_count = mem.loop_count;
    p->stage_level = mem.stage_level;
    p->lives_option = mem.lives_option;
    p->difficulty_option = mem.difficulty_option;
    for (int i = 0; i < 3; ++i) {
        const int32_t index = kCheatSwitchBytes[i];
        // A switch the set does not have is stored as 0, so the payload byte is defined either
        // way.
        p->cheat_switches[i] = index < set.cheatSwitches.Count() ? set.cheatSwitches[index] : 0;
    }
    return size;
}

int32_t CSaveBlockImpl::Restore() {
    const CheckpointPayload* p = Payload();
    // Both this exit and a completed restore return 0, so the result does not tell them apart.
    if (p == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->LoadState(p->play_record);

    // The section and the counters index the game's tables (the section
    // table, its resume positions, the item levels): a damaged or foreign
    // checkpoint is held to their ranges.
    mem.stage_number = std::min<uint8_t>(p->stage_number, kLastSection);
    lives_p1() = p->lives_p1;
    std::memcpy(mem.score_p1, p->score_p1, 4);
    std::memcpy(extend_at_p1(), p->extend_at_p1, 3);
    extend_step_p1() = p->extend_step_p1;
    extend_step_p2() = p->extend_step_p2;
    mem.special_level = p->special_level;
    // Both counters count up to a value they must meet (6 bonuses, 8 items).
    mem.ground_taken = std::min<uint8_t>(p->ground_taken, kGroundTakenMax);
    mem.ground_tally = p->ground_tally;
    mem.items_since_special = std::min<uint8_t>(p->items_since_special, kItemsSinceSpecialMax);
    mem.release_count = std::min<uint8_t>(p->release_count, kReleaseCountMax);
    mem.kind10_level = std::min<uint8_t>(p->kind10_level, kKind10LevelMax);
    mem.loop_count = p->loop_count;
    mem.stage_level = std::min<uint8_t>(p->stage_level, kStageLevelMax);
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
    // The options are saved before they are replaced. A second Apply without a Revert between them
    // would save the first one's options here and lose the game's own.
    spare[0] = mem.lives_option;
    spare[1] = mem.difficulty_option;
    mem.lives_option = clamp_lives_option(p->lives_option);
    mem.difficulty_option = clamp_difficulty_option(p->difficulty_option);
    store_cheat_switches(p->cheat_switches);
}

// Needs an earlier Apply, which fills spare. Only the two options come back; the cheat switches
// Apply stored stay in force.
void CSaveBlockImpl::Revert() {
    mem.lives_option = spare[0];
    mem.difficulty_option = spare[1];
}

void CSaveBlockImpl::Release() {
    delete[] bytes;
    bytes = nullptr;
    size = 0;
    // The object ends itself, so it must have been made with new, and neither it nor a Payload
    // pointer may be used afterwards.
    delete this;
}

}  // namespace pellam

// Returns null when the allocation fails; the payload buffer is not allocated until Init.
CSaveBlock* game_save_block_create() { return new (std::nothrow) pellam::CSaveBlockImpl(); }
