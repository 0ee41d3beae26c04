// TALLOWMERE's option store for wireless play: the 12-byte record of the
// host's settings for the guest, the local settings block kept across a
// wireless game, the players' key records and the merge of the consoles'
// high-score tables.
#pragma once
#include <cstdint>

#include "games/tallowmere/interfaces/settings_area.h"
#include "shell/graphics/option_menu.h"

namespace tallowmere {

// The settings the host sends (a stored format between consoles).
struct OptionPackRecord {
    uint8_t game_level;
    uint8_t difficulty;
    uint8_t option1;
    uint8_t bonus_lives;
    int32_t display_mode;
    int32_t screen_size;
};
static_assert(sizeof(OptionPackRecord) == 12, "the record is 12 bytes");

constexpr int32_t kKeyRecordBytes = GameSettings::kWordsPerPlayer * 4;  // 88
constexpr int kScoreSlots = 3;

class COptionMenuImpl : public COptionMenu {
public:
    COptionMenuImpl();

    void SelectMode() override;
    int32_t PackSize() override { return static_cast<int32_t>(sizeof(OptionPackRecord)); }
    uint8_t* Pack() override;
    // The record into the settings block, every field held to its range (a
    // peer's level indexes the three tables, its screen size the screen
    // layouts), then the shell's settings-to-game step.
    void Unpack() override;
    void* Snapshot() override;
    void Restore() override;
    int32_t KeyRecordSize() override { return kKeyRecordBytes; }
    void* KeyRecord(int32_t player) override;
    void ApplyKeyRecord(int32_t player) override;
    int32_t ScoreRecordSize() override { return kScoreBlockBytes; }
    void LoadScoreRecord(int32_t slot) override;
    void MergeScores(int32_t slot) override;
    void StoreScores() override;
    // A peer's record: display mode, screen size and level in the settings'
    // ranges, difficulty and option 1 below 8. The bonus-life value is taken
    // whatever it is (3 and more count as 2).
    bool PackValid(const uint8_t* record) override;
    void* ScoreRecordBuffer(int32_t slot) override { return ScoreSlot(slot); }

    uint8_t* ScoreSlot(int32_t slot);
    const uint8_t* Merged() const { return merged_; }
    const SettingsArea& SnapshotArea() const { return snapshot_; }

private:
    SettingsArea snapshot_{};
    int32_t keys_[kSettingsPlayers][GameSettings::kWordsPerPlayer] = {};
    uint8_t slots_[kScoreSlots][kScoreBlockBytes] = {};
    uint8_t merged_[kScoreBlockBytes] = {};
};

// Merges the record (seven entries, best first) into the merged table: seven
// rounds, each taking the better of the next entries of both; equal scores
// take the record's, and the merged table's is skipped when its name and
// last byte are the same too (one entry taken once).
void merge_score_tables(const uint8_t* record, uint8_t* merged);

}  // namespace tallowmere
