// The module's option menu object for wireless play: the 12-byte pack of
// the settings the consoles share, the local settings kept across a
// wireless game (snapshot and restore), the three players' key records and
// the merge of the consoles' high-score tables. Every record a peer sends is
// checked before it is taken (PackValid, KeyRecordValid, ScoreRecordValid),
// and the operations that apply one check it again.
#pragma once
#include <cstdint>

#include "games/mira2/shell/option_record.h"
#include "shell/graphics/option_menu.h"

namespace mira2 {

// The pack record (a format between consoles, little-endian).
struct OptionPackRecord {
    uint8_t play_mode;  // GameSettings word 68's low byte, 0-2
    uint8_t level;      // game level option, 0-7
    uint8_t padding[2];
    int32_t display_mode;  // word 66, 0-3
    int32_t screen_size;   // word 67, 0-2
};
static_assert(sizeof(OptionPackRecord) == 12);

constexpr int32_t kKeyRecordBytes = GameSettings::kWordsPerPlayer * 4;  // 88

bool pack_record_valid(const OptionPackRecord& r);
// Button words 0-19 each 0-3, autofire and stick option 0 or 1.
bool key_record_valid(const int32_t* words);
// Merges `received` into `merged` (ten entries each, best first): the ten
// best of both, an entry in both (same score and initials) once, the
// received entry first among equal scores.
void merge_score_tables(const HighScoreRow* received, HighScoreRow* merged);

class ModuleOptionMenu : public COptionMenu {
public:
    ModuleOptionMenu();

    void SelectMode() override;
    int32_t PackSize() override { return static_cast<int32_t>(sizeof(OptionPackRecord)); }
    uint8_t* Pack() override;
    void Unpack() override;
    void* Snapshot() override;
    void Restore() override;
    int32_t KeyRecordSize() override { return kKeyRecordBytes; }
    void* KeyRecord(int32_t player) override;
    void ApplyKeyRecord(int32_t player) override;
    int32_t ScoreRecordSize() override { return kScoreTableBytes; }
    void LoadScoreRecord(int32_t slot) override;
    void MergeScores(int32_t slot) override;
    void StoreScores() override;
    bool PackValid(const uint8_t* record) override;
    void* ScoreRecordBuffer(int32_t slot) override;
    bool KeyRecordValid(const void* record) override;
    bool ScoreRecordValid(const void* record) override;

    const ModuleSettingsArea& SnapshotArea() const { return snapshot_; }
    const HighScoreRow* Merged() const { return merged_; }

private:
    ModuleSettingsArea snapshot_{};
    int32_t keys_[kSettingsPlayers][GameSettings::kWordsPerPlayer] = {};
    HighScoreRow received_[kSettingsPlayers][kHighScoreRows] = {};
    HighScoreRow merged_[kHighScoreRows] = {};
};

}  // namespace mira2
