/*
 * Copies the running game's global state into a checkpoint and back. Init provides the buffer;
 * without it the other steps leave the game alone. Store writes the live values, while Restore
 * limits lives, stage, digits, current player and sprite slots, because the block may come from a
 * file. Apply and Revert bracket a temporary use of the block's options: Apply keeps the live
 * option bytes, and Revert puts them back once.
 */
#include "games/vantrel/interfaces/save_block.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "games/vantrel/interfaces/game_interface.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace vantrel {
namespace {

// The recorder fills play_record directly and the score copy uses the block's size on both sides,
// so a mismatch would overrun memory.
static_assert(sizeof(GameCheckpoint::play_record) == kPlayRecordSize);
static_assert(sizeof(GameCheckpoint::score) == sizeof player_score);

constexpr uint8_t kExtraLifeBit = 0x02;
constexpr uint8_t kOptionBits = 0xF0;
constexpr uint8_t kLevelBits = 0x60;
constexpr uint8_t kLastStage = kStageCount - 1;
// Clears the low two bits and bit 7: 0x87 becomes 0x04, and the highest slot is 124.
constexpr uint8_t kSlotBits = 0x7C;

void copy_digits(uint8_t* to, const uint8_t* from, int n) {
    for (int i = 0; i < n; ++i) to[i] = std::min<uint8_t>(from[i], 9);
}

void switches_into_block(GameCheckpoint& b) {
    SystemDataRef sd;
    const UnlockSet set = sd->CopyUnlockSet();
    for (int i = 0; i < kCheatSwitches; ++i) {
        const int index = kCheatSwitchFirst + i;
        b.cheat_switches[i] = index < set.cheatSwitches.Count() ? set.cheatSwitches[index] : 0;
    }
}

// A checkpoint from outside cannot switch on a cheat not earned.
void switches_from_block(const GameCheckpoint& b) {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int i = 0; i < kCheatSwitches; ++i) {
        const int index = kCheatSwitchFirst + i;
        // The switch list and the unlock list each have their own length, so both are checked.
        if (index >= set.cheatSwitches.Count()) continue;
        const bool available =
            index < static_cast<int>(set.cheatUnlocks.size()) && set.cheatUnlocks[static_cast<size_t>(index)] != 0;
        // A locked cheat is switched off even if it was on before.
        set.cheatSwitches[index] = available ? b.cheat_switches[i] : 0;
    }
    sd->StoreUnlockSet(set);
}

// Changes the record only; the live option bytes stay as they are.
void card_options_from_block(const GameCheckpoint& b) {
    if (card_record == nullptr) return;
    card_record[kCardOptions] = b.card_options;
    card_record[kCardOptions2] = b.card_second_options;
}

Escort escort_from_block(const Escort& e) {
    Escort out = e;
    out.sprite_slot &= kSlotBits;
    return out;
}

}  // namespace

CSaveBlockImpl::~CSaveBlockImpl() { delete[] bytes; }

void CSaveBlockImpl::Init() {
    size = static_cast<int32_t>(sizeof(GameCheckpoint));
    // A repeated Init keeps the buffer and its contents. The trailing parentheses zero new memory,
    // so the block's unused bytes have a defined value.
    if (bytes == nullptr) bytes = new (std::nothrow) uint8_t[sizeof(GameCheckpoint)]();
}

int32_t CSaveBlockImpl::Store() {
    GameCheckpoint* b = Block();
    if (b == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->SaveState(b->play_record);
    std::memcpy(b->score, player_score, sizeof b->score);
    b->extra_life_given = player_flags & kExtraLifeBit;
    b->lives = lives;
    b->stage = stage_index;
    b->escorts[0] = escort_left;
    b->escorts[1] = escort_right;
    b->powerups = powerup_taken;
    b->options = options_byte & kOptionBits;
    b->level = second_option_byte & kLevelBits;
    b->players_in_game = players_in_game;
    b->current_player = current_player;
    b->stage_counter = stage_counter;
    std::memcpy(b->kills, kills_game, sizeof b->kills);
    std::memcpy(b->counted, counted_game, sizeof b->counted);
    std::memcpy(b->next_extend, next_extend, sizeof b->next_extend);
    // Without a card record the live bytes stand in, whole rather than masked as above.
    b->card_options = card_record != nullptr ? card_record[kCardOptions] : options_byte;
    b->card_second_options = card_record != nullptr ? card_record[kCardOptions2] : second_option_byte;
    switches_into_block(*b);
    return size;
}

// A checkpoint from a file is restored inside the game's ranges: at least one
// life, a stage no further than the last, score and extend digits of at most
// 9, current player 1 unless it is 2, the escorts' sprite slots inside the
// sprite table; a cheat switch only where the system data has it unlocked.
int32_t CSaveBlockImpl::Restore() {
    const GameCheckpoint* b = Block();
    if (b == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->LoadState(b->play_record);
    copy_digits(&player_score[0][0], &b->score[0][0], 2 * kScoreDigits);
    player_flags |= b->extra_life_given & kExtraLifeBit;
    lives = std::max<uint8_t>(b->lives, 1);
    stage_index = std::min(b->stage, kLastStage);
    escort_left = escort_from_block(b->escorts[0]);
    escort_right = escort_from_block(b->escorts[1]);
    powerup_taken = b->powerups;
    // Only the masked bits come from the block: live 0x3A with stored 0x50 gives 0x5A.
    options_byte = static_cast<uint8_t>((options_byte & ~kOptionBits) | (b->options & kOptionBits));
    second_option_byte = static_cast<uint8_t>((second_option_byte & ~kLevelBits) | (b->level & kLevelBits));
    players_in_game = b->players_in_game;
    current_player = b->current_player == 2 ? 2 : 1;
    stage_counter = b->stage_counter;
    std::memcpy(kills_game, b->kills, sizeof b->kills);
    std::memcpy(counted_game, b->counted, sizeof b->counted);
    copy_digits(next_extend, b->next_extend, 2);
    card_options_from_block(*b);
    switches_from_block(*b);
    return 0;
}

void CSaveBlockImpl::Apply() {
    const GameCheckpoint* b = Block();
    if (b == nullptr) return;
    // A second Apply before Revert would overwrite the kept bytes with the current ones.
    spare[0] = options_byte;
    spare[1] = second_option_byte;
    kept_ = true;
    card_options_from_block(*b);
    switches_from_block(*b);
}

// Puts back the live option bytes only; the card record and the cheat switches stay as Apply left
// them.
void CSaveBlockImpl::Revert() {
    if (!kept_) return;
    kept_ = false;
    options_byte = spare[0];
    second_option_byte = spare[1];
}

}  // namespace vantrel

// Null when memory runs out; the pointer is not kept here, so the caller holds the only one.
CSaveBlock* game_save_block_create() { return new (std::nothrow) vantrel::CSaveBlockImpl(); }
