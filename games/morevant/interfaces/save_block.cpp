/*
 * Copies a game in progress between the checkpoint block and the places its state lives: work RAM,
 * the option record, the shell's cheat switches and the play recorder. Init has to allocate the
 * block first; until then Store, Restore and Apply return without touching anything. Store fills
 * the block and Restore writes all of it back, while Apply takes over only options and switches.
 * Revert writes back the two bytes that Apply kept, so it belongs after an Apply.
 */
#include "games/morevant/interfaces/save_block.h"

#include <new>

#include "games/morevant/interfaces/game_interface.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/prizes/pickups.h"
#include "games/morevant/program/stage/stage_start.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace morevant {
namespace {

// The single work-RAM cells of the block, in block order, and the runs.
struct Cell {
    // Byte offset in GameCheckpoint; address is the matching offset in bank $7E, count the length
    // of the run in bytes.
    size_t at;
    uint32_t address;
    uint32_t count;
};
// Store and Restore both walk this table, so one row covers both directions. The score row, for
// example, copies $0293-$029A to and from block bytes 76-83. Option bytes and cheat switches are
// handled apart because they are not work-RAM cells.
constexpr Cell kCells[] = {
    {offsetof(GameCheckpoint, round), 0x0291, 1},       {offsetof(GameCheckpoint, stage), 0x028D, 1},
    {offsetof(GameCheckpoint, section), 0x028F, 1},     {offsetof(GameCheckpoint, cell_0290), 0x0290, 1},
    {offsetof(GameCheckpoint, score), 0x0293, 8},       {offsetof(GameCheckpoint, cells_029b), 0x029B, 8},
    {offsetof(GameCheckpoint, cell_02a3), 0x02A3, 1},   {offsetof(GameCheckpoint, cell_02a4), 0x02A4, 1},
    {offsetof(GameCheckpoint, cell_027a), 0x027A, 1},   {offsetof(GameCheckpoint, cell_027b), 0x027B, 1},
    {offsetof(GameCheckpoint, cell_027c), 0x027C, 1},   {offsetof(GameCheckpoint, cell_0292), 0x0292, 1},
    {offsetof(GameCheckpoint, cells_02ad), 0x02AD, 4},  {offsetof(GameCheckpoint, cell_02b1), 0x02B1, 1},
    {offsetof(GameCheckpoint, setting_a), 0x1FD9, 1},   {offsetof(GameCheckpoint, setting_b), 0x1FDB, 1},
};

void options_and_switches_from(const GameCheckpoint& b) {
    option_record[kOptSettingA] = b.option_104;
    option_record[kOptSettingB] = b.option_105;
    SystemDataRef sd;
    // The change is made on a copy that goes back whole, so unlocks other than these switches keep
    // their values. A switch index past the set's count is skipped.
    UnlockSet set = sd->CopyUnlockSet();
    for (int i = 0; i < kCheatSwitches; ++i)
        if (kCheatSwitchFirst + i < set.cheatSwitches.Count()) set.cheatSwitches[kCheatSwitchFirst + i] = b.cheat_switches[i];
    sd->StoreUnlockSet(set);
}

}  // namespace

CSaveBlockImpl::~CSaveBlockImpl() { delete[] bytes; }

void CSaveBlockImpl::Init() {
    size = static_cast<int32_t>(sizeof(GameCheckpoint));
    // The trailing parentheses zero the new block. A second Init keeps the block already there,
    // and a failed allocation leaves the pointer null.
    if (bytes == nullptr) bytes = new (std::nothrow) uint8_t[sizeof(GameCheckpoint)]();
}

int32_t CSaveBlockImpl::Store() {
    GameCheckpoint* b = Block();
    if (b == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->SaveState(b->play_record);
    auto* raw = reinterpret_cast<uint8_t*>(b);
    for (const Cell& c : kCells)
        for (uint32_t i = 0; i < c.count; ++i) raw[c.at + i] = *wram7e(c.address + i);
    b->option_104 = option_record[kOptSettingA];
    b->option_105 = option_record[kOptSettingB];
    SystemDataRef sd;
    for (int i = 0; i < kCheatSwitches; ++i) b->cheat_switches[i] = sd->CheatSwitch(kCheatSwitchFirst + i);
    return size;
}

namespace {

// The stage start puts the carried companions into slots 50 and 51 by their
// types: a damaged block may name only what those slots hold (the pose
// overlay or the attachment in 50, the guard in 51), else it carries none,
// so that no other object runs in a slot its list never gave out.
void carried_companions_checked() {
    // A reference into work RAM, so the assignment below changes the game's own cell.
    uint8_t& in_50 = *wram7e(kCompanion50Type);
    if (in_50 != kPoseOverlayType && in_50 != kPlayerAttachmentType) in_50 = 0;
    uint8_t& in_51 = *wram7e(kCompanion51Type);
    if (in_51 != kAttachedGuardType) {
        in_51 = 0;
        *wram7e(kCompanion51Parameter) = 0;
    }
}

}  // namespace

int32_t CSaveBlockImpl::Restore() {
    const GameCheckpoint* b = Block();
    if (b == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->LoadState(b->play_record);
    const auto* raw = reinterpret_cast<const uint8_t*>(b);
    for (const Cell& c : kCells)
        for (uint32_t i = 0; i < c.count; ++i) *wram7e(c.address + i) = raw[c.at + i];
    // Has to follow the copy loop, since it checks the companion types that the block has just put
    // into work RAM.
    carried_companions_checked();
    options_and_switches_from(*b);
    return 0;
}

void CSaveBlockImpl::Apply() {
    const GameCheckpoint* b = Block();
    if (b == nullptr) return;
    // Nothing in Apply writes these two cells; they are kept so that Revert can undo later changes
    // to them.
    spare[0] = *wram7e(0x027B);
    spare[1] = *wram7e(0x027C);
    options_and_switches_from(*b);
}

void CSaveBlockImpl::Revert() {
    *wram7e(0x027B) = spare[0];
    *wram7e(0x027C) = spare[1];
}

}  // namespace morevant

CSaveBlock* game_save_block_create() { return new (std::nothrow) morevant::CSaveBlockImpl(); }
