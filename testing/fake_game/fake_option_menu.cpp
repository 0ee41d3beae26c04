// The fake module's option menu and option category.
#include <algorithm>
#include <cstring>
#include <new>

#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

namespace fake_game {
namespace {

constexpr int32_t kPackSize = 8;
constexpr int32_t kKeyRecordWords = GameSettings::kWordsPerPlayer;

// Pack record: {uint8 mode, uint8 difficulty, uint8 lives, uint8 sound remix, int32 0}.
class CFakeOptionMenu : public COptionMenu {
public:
    CFakeOptionMenu() {
        AllocatePackBuffer(kPackSize);
        // Brings region() up to date with the live game, so that the key settings and game values
        // there belong together when the menu opens. Without an interface the step is skipped.
        if (CGameInterface* gi = game_interface()) gi->StoreSettings();
    }
    void SelectMode() override {
        log_call("SelectMode");
        game().mode = Mode();
    }
    int32_t PackSize() override { return kPackSize; }
    uint8_t* Pack() override {
        log_call("Pack");
        // The buffer is the one the constructor allocated, and Unpack reads the same one. Mode 1,
        // difficulty 3, lives 2 and remix on pack as 1 3 2 1 0 0 0 0.
        uint8_t* p = PackBuffer();
        std::memset(p, 0, kPackSize);
        p[0] = static_cast<uint8_t>(game().mode);
        p[1] = static_cast<uint8_t>(game().difficulty);
        p[2] = static_cast<uint8_t>(game().lives);
        p[3] = static_cast<uint8_t>(game().soundRemix);
        return p;
    }
    // A peer's record: every field within the game's range.
    bool PackValid(const uint8_t* p) override { return p[0] < kModes && p[1] <= 3 && p[2] <= 4 && p[3] <= 1; }
    void Unpack() override {
        log_call("Unpack");
        const uint8_t* p = PackBuffer();
        // Limits each field again instead of relying on PackValid having been called: a difficulty
        // byte of 9 becomes 3. The bytes are unsigned, so no lower limit is needed. Only the live
        // game changes, not region().
        game().mode = std::min<int32_t>(p[0], kModes - 1);
        game().difficulty = std::min<int32_t>(p[1], 3);
        game().lives = std::min<int32_t>(p[2], 4);
        game().soundRemix = p[3] != 0 ? 1 : 0;
    }
    void* Snapshot() override {
        log_call("Snapshot");
        // Copies the whole game state, score tables included, and the key settings separately
        // because they live in region(). The returned pointer covers the game state alone and
        // refers to a member, so the next Snapshot overwrites what it shows.
        snapshot_ = game();
        std::memcpy(snapshotKeys_, &region().settings, sizeof snapshotKeys_);
        return &snapshot_;
    }
    void Restore() override {
        log_call("Restore");
        // Before a first Snapshot the saved copies are all zero, and that is what would be put
        // back. ApplySettings comes last so that it runs on the restored values.
        game() = snapshot_;
        std::memcpy(&region().settings, snapshotKeys_, sizeof snapshotKeys_);
        if (CGameInterface* gi = game_interface()) gi->ApplySettings();
    }
    // In bytes, four for each 32-bit word, and equal to the size of one row of keys_.
    int32_t KeyRecordSize() override { return kKeyRecordWords * 4; }
    void* KeyRecord(int32_t player) override { return keys_[clamp_player(player)]; }
    void ApplyKeyRecord(int32_t player) override {
        log_call("ApplyKeyRecord " + std::to_string(player));
        const int32_t p = clamp_player(player);
        // The words must reach region() before ApplyKeyConfig, which reads them from there and not
        // from keys_.
        std::memcpy(region().settings.Player(p), keys_[p], sizeof keys_[p]);
        if (CGameInterface* gi = game_interface()) gi->ApplyKeyConfig(p);
    }
    int32_t ScoreRecordSize() override { return static_cast<int32_t>(sizeof scoreRecords_[0]); }
    void LoadScoreRecord(int32_t player) override {
        log_call("LoadScoreRecord " + std::to_string(player));
        // Takes the live table of the current mode, so the mode has to be selected before the
        // record is loaded.
        std::memcpy(scoreRecords_[clamp_player(player)], game().scores[current_mode()], sizeof scoreRecords_[0]);
    }
    void* ScoreRecordBuffer(int32_t player) override { return scoreRecords_[clamp_player(player)]; }
    // Merges a record into the merged table, keeping the five best.
    void MergeScores(int32_t player) override {
        log_call("MergeScores " + std::to_string(player));
        HighScore all[2 * kEntries];
        std::copy(std::begin(merged_), std::end(merged_), all);
        std::copy(std::begin(scoreRecords_[clamp_player(player)]), std::end(scoreRecords_[clamp_player(player)]),
                  all + kEntries);
        // The merged entries stand first in the array and the sort is stable, so on equal scores
        // an entry already merged stays ahead of the new one. Merging 50, 40, 30, 20, 10 with 45,
        // 40, 5, 0, 0 keeps 50, 45, 40, 40, 30.
        std::stable_sort(all, all + 2 * kEntries, [](const HighScore& a, const HighScore& b) { return a.score > b.score; });
        std::copy(all, all + kEntries, merged_);
    }
    void StoreScores() override {
        log_call("StoreScores");
        // Replaces the current mode's live table outright; region() sees the result only after
        // StoreSettings.
        std::memcpy(game().scores[current_mode()], merged_, sizeof merged_);
    }

private:
    // Keeps the player a valid array index: -1 selects player 0, and too large a number selects
    // the last player.
    static int32_t clamp_player(int32_t p) { return std::clamp<int32_t>(p, 0, kSettingsPlayers - 1); }
    static int32_t current_mode() { return std::clamp<int32_t>(game().mode, 0, kModes - 1); }

    Game snapshot_{};
    int32_t snapshotKeys_[GameSettings::kWords] = {};
    int32_t keys_[kSettingsPlayers][kKeyRecordWords] = {};
    HighScore scoreRecords_[kSettingsPlayers][kEntries] = {};
    HighScore merged_[kEntries] = {};
};

COptionMenu* g_menu = nullptr;

// Seven values of the current mode: 0 difficulty (4 values), 1 players
// (5 values), 2 sound remix (2 values); the rest unused. They live in the
// system data's custom option row of the title.
class CFakeOptionCategory : public OptionCategory {
public:
    void Load() override {
        SystemDataRef sd;
        // Copies the whole row, so values must have room for as many elements as the row holds.
        std::copy(std::begin(sd->customOptions[kTitleIndex]), std::end(sd->customOptions[kTitleIndex]), values);
    }
    void Store(int32_t flag) override {
        // A zero flag leaves the system data as it was; the edited values stay in this object
        // only.
        if (flag == 0) return;
        SystemDataRef sd;
        std::copy(std::begin(values), std::end(values), sd->customOptions[kTitleIndex]);
    }
    void ApplyPreset(int32_t mode) override {
        static const int32_t kPresets[3][3] = {{1, 2, 0}, {3, 0, 0}, {1, 2, 0}};
        // Only the first three values are set and the unused ones are kept. Mode 1 gives
        // difficulty 3, players 0 and remix off; Store must follow for the system data to change.
        if (mode >= 0 && mode < 3) std::copy(kPresets[mode], kPresets[mode] + 3, values);
    }
    const int32_t* CategoryMask() override { return &kMask; }
    int32_t GetDifficulty() override { return values[0]; }
    int32_t GetPlayers() override { return values[1]; }
    int32_t IsOption32Set() override { return values[2] == 1 ? 1 : 0; }
    void Lookup(int32_t id, int32_t* index, int32_t* count) override {
        switch (id) {
        case 1: *index = 0; *count = 4; break;
        case 2: *index = 1; *count = 5; break;
        case 32: *index = 2; *count = 2; break;
        default: break;  // not an option of this game: outputs unchanged
        }
    }

private:
    // The bits are the ids that Lookup knows, 1 + 2 + 32 = 35, so a new option needs a change in
    // both places.
    static constexpr int32_t kMask = 1 | 2 | 32;
};

}  // namespace
}  // namespace fake_game

COptionMenu* game_option_menu_factory() {
    using fake_game::g_menu;
    // Repeated calls return the same menu until game_option_menu_take removes it.
    if (g_menu == nullptr) g_menu = new fake_game::CFakeOptionMenu();
    return g_menu;
}

COptionMenu* game_option_menu_take() {
    COptionMenu* menu = fake_game::g_menu;
    // The caller now owns the menu, and the next factory call builds a fresh one. With no menu
    // built, the result is null.
    fake_game::g_menu = nullptr;
    return menu;
}

OptionCategory* game_option_category_create() { return new (std::nothrow) fake_game::CFakeOptionCategory(); }
