/*
 * Saves the play state into a fixed-layout checkpoint record and resumes from it. Init must
 * allocate the record first; without it Store and Restore return 0 and Apply does nothing. Store
 * gathers the recorder's state, work RAM cells, options and cheat switches, and Restore writes
 * them back with most values limited. Apply puts only the options and switches in force, and
 * Revert returns the switch byte Apply kept.
 */
#include "games/tallowmere/interfaces/save_block.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "games/tallowmere/interfaces/game_interface.h"
#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace tallowmere {
namespace {

static_assert(sizeof(CheckpointRecord::play_record) == kPlayRecordSize);

constexpr uint16_t kP1 = kPlayerRecord1;
uint16_t p1(uint16_t field) { return static_cast<uint16_t>(kP1 + field); }

void put16(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 2); }
// memcpy allows any alignment and keeps the host's byte order, which is the record's little-endian
// order on this platform.
void put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
uint16_t get16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
uint32_t get32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

uint8_t at_most(uint8_t v, int last) { return static_cast<uint8_t>(std::min<int>(v, last)); }

// A BCD long with any digit above 9 made 9 (the score is drawn digit by digit).
uint32_t sound_bcd(uint32_t v) {
    uint32_t out = 0;
    // Handles each nibble alone, without carry: 0x0001A2F0 becomes 0x00019290.
    for (int shift = 0; shift < 32; shift += 4) out |= std::min<uint32_t>(v >> shift & 15, 9) << shift;
    return out;
}

// The options as the switch set-up keeps them.
void options_from_record(const CheckpointRecord& r) {
    game_options.difficulty = static_cast<int32_t>(get32(r.options[0]) & 7);
    game_options.option1 = static_cast<int32_t>(get32(r.options[1]) & 7);
    // Compared unsigned, so a stored negative number reads as a huge one and ends as 2.
    const uint32_t bonus = get32(r.options[2]);
    game_options.bonus_lives = bonus <= 2 ? static_cast<int32_t>(bonus) : 2;
}

// The record's switches into the system data, each only where its cheat is
// unlocked.
void cheat_switches_from_record(const CheckpointRecord& r) {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int i = 0; i < 3; ++i) {
        const int32_t index = kCheatSwitchBytes[i];
        // A switch the system data has no room for is skipped; a locked one is written as 0 even
        // if the record has it on.
        if (index >= set.cheatSwitches.Count()) continue;
        const bool unlocked = static_cast<size_t>(index) < set.cheatUnlocks.size() &&
                              set.cheatUnlocks[static_cast<size_t>(index)] != 0;
        set.cheatSwitches[index] = unlocked ? r.cheat_switches[i] : 0;
    }
    sd->StoreUnlockSet(set);
}

}  // namespace

CSaveBlockImpl::~CSaveBlockImpl() { delete[] bytes; }

void CSaveBlockImpl::Init() {
    size = static_cast<int32_t>(sizeof(CheckpointRecord));
    // Zeroed, so that the unused bytes a store never writes save as 0.
    if (bytes == nullptr) bytes = new uint8_t[sizeof(CheckpointRecord)]();
}

int32_t CSaveBlockImpl::Store() {
    CheckpointRecord* r = Record();
    if (r == nullptr) return 0;
    SystemDataRef sd;
    PlayRecorderRef recorder;
    recorder->SaveState(r->play_record);
    r->dip_b = M68kIo.dip_b;
    r->stage = a5_b(kStageNumber);
    r->start_parameter = a5_b(kStartParameter1);
    r->start_parameter_2 = a5_b(kStartParameter2);
    for (int c = 0; c < kClasses; ++c) r->class_levels[c] = a5_b(class_record(c));
    r->level = a5_b(p1(pr::kLevel));
    r->weapon = a5_b(p1(pr::kWeapon));
    r->armour = a5_b(p1(pr::kArmour));
    r->active = a5_b(p1(pr::kActive));
    r->player_class = a5_b(p1(pr::kClass));
    r->lives = a5_b(p1(pr::kLives));
    put16(r->vitality, a5_rw(p1(pr::kVitality)));
    put16(r->max_vitality, a5_rw(p1(pr::kMaxVitality)));
    // Swapped so the bytes lie most significant first: 0x00012340 is stored as 00 01 23 40. The
    // two BCD longs after it are stored unswapped, and Restore mirrors this.
    put32(r->score, __builtin_bswap32(a5_rl(p1(pr::kScore))));
    put32(r->next_level_at, a5_rl(p1(pr::kNextLevelAt)));
    put32(r->next_extend_in, a5_rl(p1(pr::kNextExtendIn)));
    put32(r->options[0], static_cast<uint32_t>(game_options.difficulty));
    put32(r->options[1], static_cast<uint32_t>(game_options.option1));
    put32(r->options[2], static_cast<uint32_t>(game_options.bonus_lives));
    for (int i = 0; i < 3; ++i) r->cheat_switches[i] = sd->CheatSwitch(kCheatSwitchBytes[i]);
    return size;
}

int32_t CSaveBlockImpl::Restore() {
    const CheckpointRecord* r = Record();
    if (r == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->LoadState(r->play_record);
    M68kIo.dip_b = r->dip_b;
    // The stage is held to the last valid one, so a stored 200 resumes at kStages - 1 instead of
    // indexing past a table.
    a5_wb(kStageNumber, at_most(r->stage, kStages - 1));
    a5_wb(kStartParameter1, r->start_parameter & 3);
    a5_wb(kStartParameter2, r->start_parameter_2);
    for (int c = 0; c < kClasses; ++c) a5_wb(class_record(c), at_most(r->class_levels[c], kLastLevel));
    a5_wb(p1(pr::kLevel), at_most(r->level, kLastLevel));
    a5_wb(p1(pr::kWeapon), at_most(r->weapon, kLastEquipment));
    a5_wb(p1(pr::kArmour), at_most(r->armour, kLastEquipment));
    a5_wb(p1(pr::kActive), r->active);
    // The class select's decided mark (high nibble) is kept; the class is one
    // of the five.
    const uint8_t cls = r->player_class & 15;
    // 0x17 becomes 0x10: the high nibble stays, and class 7, not being one of the five, falls to
    // 0.
    a5_wb(p1(pr::kClass), (r->player_class & 0xF0) | (cls < kClasses ? cls : 0));
    a5_wb(p1(pr::kLives), at_most(r->lives, kMaxLives));
    const uint16_t max_vitality = get16(r->max_vitality);
    a5_ww(p1(pr::kMaxVitality), max_vitality);
    // The current value may not exceed the stored maximum: 900 with a maximum of 500 resumes at
    // 500.
    a5_ww(p1(pr::kVitality), std::min(get16(r->vitality), max_vitality));
    a5_wl(p1(pr::kScore), sound_bcd(__builtin_bswap32(get32(r->score))));
    const uint32_t next_level = get32(r->next_level_at);
    // The marker for no further level is tested first so that it passes through unchanged; any
    // other value has its digits limited.
    a5_wl(p1(pr::kNextLevelAt), next_level == kBcdNever ? next_level : sound_bcd(next_level));
    a5_wl(p1(pr::kNextExtendIn), sound_bcd(get32(r->next_extend_in)));
    options_from_record(*r);
    cheat_switches_from_record(*r);
    // Returns 0 here as well as without a record, so the result does not tell whether anything was
    // restored.
    return 0;
}

void CSaveBlockImpl::Apply() {
    const CheckpointRecord* r = Record();
    if (r == nullptr) return;
    // Revert reads this byte, so Apply has to come before it. The options and cheat switches set
    // here are not undone by Revert.
    spare[0] = M68kIo.dip_b;
    options_from_record(*r);
    cheat_switches_from_record(*r);
}

void CSaveBlockImpl::Revert() { M68kIo.dip_b = spare[0]; }

void CSaveBlockImpl::Release() {
    delete[] bytes;
    // Cleared because the destructor, run by the delete below, frees bytes again; deleting null
    // does nothing. The object must come from new and must not be used afterwards.
    bytes = nullptr;
    size = 0;
    delete this;
}

}  // namespace tallowmere

CSaveBlock* game_save_block_create() { return new (std::nothrow) tallowmere::CSaveBlockImpl(); }
