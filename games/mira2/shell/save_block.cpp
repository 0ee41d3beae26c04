/*
 * Copies the game's progress between the live state and a byte buffer laid out as CheckpointBlock.
 * Init makes the buffer, and Store, Restore and Apply return early without it. Store writes values
 * as they stand, and the limits are applied on the way back in. Apply takes just the level and the
 * cheats and sets the old level aside for Revert, so Revert has to follow an Apply.
 */
#include "games/mira2/shell/save_block.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "games/mira2/framework/startup.h"
#include "games/mira2/shell/game_interface.h"
#include "games/mira2/shell/option_record.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"

namespace mira2 {
namespace {

static_assert(sizeof(CheckpointBlock::play_record) == kPlayRecordSize);
// Ties these two hand-written offsets to the real PlayerState layout, so that moving either field
// stops the build instead of saving the wrong byte.
static_assert(offsetof(PlayerState, health) == kPlayerHealth && offsetof(PlayerState, ride_work) + 1 == kPlayerRideWork);

constexpr uint8_t kDefaultLevel = 3;

// A level out of range becomes the default, not the nearest valid one.
uint8_t clamp_level(uint8_t level) { return level < kGameLevels ? level : kDefaultLevel; }

// A two-digit decimal byte; a digit past 9 reads as 9.
uint8_t clamp_bcd(uint8_t v) {
    // Each half is limited on its own: 0x3C becomes 0x39 and 0xA5 becomes 0x95.
    return static_cast<uint8_t>(std::min<uint8_t>(v >> 4, 9) << 4 | std::min<uint8_t>(v & 15, 9));
}

// A score whose digits are not all 0-9 is taken as 0.
void restore_digits(uint8_t* to, const uint8_t* from) {
    const bool sound = std::all_of(from, from + kScoreDigits, [](uint8_t d) { return d <= 9; });
    if (sound)
        std::memcpy(to, from, kScoreDigits);
    else
        std::memset(to, 0, kScoreDigits);
}

// The block's cheat switches, each taken only where the cheat is unlocked
// (as the unlock check of the game interface keeps them), through a copy
// of the unlock set stored whole.
void restore_cheats(const uint8_t from[3]) {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int i = 0; i < 3; ++i) {
        const int32_t index = kCheatSwitches[i];
        const bool unlocked =
            static_cast<size_t>(index) < set.cheatUnlocks.size() && set.cheatUnlocks[static_cast<size_t>(index)] != 0;
        // A switch whose cheat is locked is turned off even if the block has it on. Both index
        // checks are needed because the two lists are measured separately.
        if (index < set.cheatSwitches.Count()) set.cheatSwitches[index] = unlocked && from[i] != 0 ? 1 : 0;
    }
    sd->StoreUnlockSet(set);
}

}  // namespace

uint8_t& player_byte(PlayerState& p, int offset) { return reinterpret_cast<uint8_t*>(&p)[offset]; }

ModuleSaveBlock::~ModuleSaveBlock() { delete[] bytes; }

void ModuleSaveBlock::Init() {
    size = static_cast<int32_t>(sizeof(CheckpointBlock));
    // A repeated Init keeps the buffer and its contents; a new one starts zeroed by the trailing
    // parentheses.
    if (bytes == nullptr) bytes = new (std::nothrow) uint8_t[sizeof(CheckpointBlock)]();
}

int32_t ModuleSaveBlock::Store() {
    CheckpointBlock* b = Block();
    if (b == nullptr) return 0;
    PlayRecorderRef recorder;
    SystemDataRef sd;
    recorder->SaveState(b->play_record);
    b->stage_number = game_state.flow.stage_number;
    std::memcpy(b->score, game_state.scores.score[0], kScoreDigits);
    std::memcpy(b->rank_score, game_state.scores.rank_score[0], kScoreDigits);
    PlayerState& p1 = game_state.players[0];
    for (int i = 0; i < 8; ++i) b->player[i] = player_byte(p1, kCheckpointPlayerBytes[i]);
    b->game_level = save_image != nullptr ? save_image->game_level : kDefaultLevel;
    for (int i = 0; i < 3; ++i) b->cheats[i] = sd->CheatSwitch(kCheatSwitches[i]);
    // The padding is part of the stored bytes, so it gets a fixed value.
    std::memset(b->unused, 0, sizeof b->unused);
    return size;
}

int32_t ModuleSaveBlock::Restore() {
    const CheckpointBlock* b = Block();
    if (b == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->LoadState(b->play_record);
    // A damaged or foreign checkpoint is held to the game's ranges: the stage
    // and the player's fields index the game's tables (the weapon type picks
    // the weapon's routine), the level the level tables.
    game_state.flow.stage_number = std::min<uint8_t>(b->stage_number, kStages - 1);
    restore_digits(game_state.scores.score[0], b->score);
    restore_digits(game_state.scores.rank_score[0], b->rank_score);
    PlayerState& p1 = game_state.players[0];
    // The maximum comes first because it limits the health below: stored bytes 60 and 55 both come
    // back as 48. Health has no lower limit, so a stored 0 stays 0.
    const uint8_t max_health = std::clamp(b->player[0], kMaxHealthLow, kMaxHealthHigh);
    player_byte(p1, kPlayerMaxHealth) = max_health;
    player_byte(p1, kPlayerHealth) = std::min(b->player[1], max_health);
    player_byte(p1, kPlayerWeaponType) = std::min<uint8_t>(b->player[2], kWeaponTypes - 1);
    player_byte(p1, kPlayerRideWork) = b->player[3];
    player_byte(p1, kPlayerCrashCount) = clamp_bcd(b->player[4]);
    player_byte(p1, kPlayerSpeedClass) = std::min<uint8_t>(b->player[5], kSpeedClasses - 1);
    player_byte(p1, kPlayerWeaponLevel) = std::min<uint8_t>(b->player[6], kWeaponLevels - 1);
    // An index past 2 falls back to 0, unlike the neighbouring fields, which stop at their highest
    // value.
    player_byte(p1, kPlayerIndex) = b->player[7] < 3 ? b->player[7] : 0;
    if (save_image != nullptr) save_image->game_level = clamp_level(b->game_level);
    restore_cheats(b->cheats);
    return 0;
}

void ModuleSaveBlock::Apply() {
    const CheckpointBlock* b = Block();
    if (b == nullptr) return;
    // The running level must be kept before the next line replaces it. Revert brings back this
    // level alone; the cheat switches set below stay.
    spare[0] = save_image != nullptr ? save_image->game_level : kDefaultLevel;
    if (save_image != nullptr) save_image->game_level = clamp_level(b->game_level);
    restore_cheats(b->cheats);
}

void ModuleSaveBlock::Revert() {
    if (save_image != nullptr) save_image->game_level = spare[0];
}

void ModuleSaveBlock::Release() {
    delete[] bytes;
    // The destructor frees bytes too, so the pointer must be null before the delete below or the
    // buffer would be freed twice. The object has to come from new and is gone after this call.
    bytes = nullptr;
    size = 0;
    delete this;
}

int32_t checkpoint_to_resume() {
    if (save_content_is_dirty() == 0) return 0;
    CSharedRef<CSaveContent> content;
    return content->TitleSlotUsed() != 0 ? 1 : 0;
}

}  // namespace mira2

CSaveBlock* game_save_block_create() { return new (std::nothrow) mira2::ModuleSaveBlock(); }
