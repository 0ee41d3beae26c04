// PELLAM's option menu object for wireless play: the 12-byte record of the
// options both consoles must share, the local settings kept across a wireless
// game, the players' key records and the merge of the consoles' score tables.
#pragma once
#include <cstdint>

#include "games/pellam/interfaces/score_table.h"
#include "games/pellam/interfaces/settings_area.h"
#include "shell/graphics/option_menu.h"

namespace pellam {

// The options record the host sends before a wireless game (a stored format
// between consoles). The sound remix is not in it: each console keeps its own.
struct OptionExchangeRecord {
    uint8_t game_level;   // 0..2
    uint8_t players;      // PLAYER value 0..4
    uint8_t difficulty;   // DIFFICULTY value 0..3
    uint8_t unused;
    int32_t display_mode;
    int32_t screen_size;
};
static_assert(sizeof(OptionExchangeRecord) == 12, "the record is 12 bytes");

constexpr int32_t kKeyRecordBytes = GameSettings::kWordsPerPlayer * 4;  // 88
constexpr int kMergeSlots = 3;

class COptionMenuImpl : public COptionMenu {
public:
    COptionMenuImpl();

    void SelectMode() override;
    int32_t PackSize() override { return static_cast<int32_t>(sizeof(OptionExchangeRecord)); }
    uint8_t* Pack() override;
    void Unpack() override;
    void* Snapshot() override;
    void Restore() override;
    int32_t KeyRecordSize() override { return kKeyRecordBytes; }
    void* KeyRecord(int32_t player) override;
    void ApplyKeyRecord(int32_t player) override;
    int32_t ScoreRecordSize() override { return static_cast<int32_t>(sizeof(ScoreTable)); }
    void LoadScoreRecord(int32_t slot) override;
    void MergeScores(int32_t slot) override;
    void StoreScores() override;
    bool PackValid(const uint8_t* record) override;
    // The merge slot LoadScoreRecord filled (a peer's record is copied into it).
    void* ScoreRecordBuffer(int32_t slot) override { return MergeSlot(slot); }
    // A peer's key and score records are taken whole: the game reads every
    // key word as a flag (equal to 1, or not 0) and draws every name code as
    // a tile and merges every score by its digits' values, so no 88-byte or
    // 104-byte record takes the game outside its ranges.
    bool KeyRecordValid(const void* record) override;
    bool ScoreRecordValid(const void* record) override;

    ScoreTable* MergeSlot(int32_t slot);
    const ScoreTable& Merged() const { return merged_; }
    const GameSettingsArea& SnapshotArea() const { return snapshot_; }

private:
    GameSettingsArea snapshot_{};
    int32_t keys_[kSettingsPlayers][GameSettings::kWordsPerPlayer] = {};
    ScoreTable slots_[kMergeSlots] = {};
    ScoreTable merged_{};
};

// Merges `source` into `merged`: the five best single entries and the five
// best pair entries of both, best first, an entry that is in both (same score,
// same name) once; the better top score.
void merge_score_tables(const ScoreTable& source, ScoreTable& merged);

}  // namespace pellam
