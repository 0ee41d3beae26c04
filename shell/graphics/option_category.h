// The option categories of a game with game levels: the base the modules place
// their OptionCategory on. A game level (0 Normal, 1 Hard, 2 Custom) stands for
// a set of option values: Normal and Hard take the game's presets, Custom the
// values the player chose, which the system data's option table keeps (seven
// words per title). The sound remix does not follow the level: it always keeps
// the stored value.
//
// A game describes itself in an OptionCategoryTable: its title row, the
// categories it offers (the mask and, for each, its value index and number of
// values) and its preset rows. What goes from the values into the game's own
// settings at a commit is the game's (CommitToGame).
#pragma once
#include <cstdint>

#include "shell/graphics/option_menu.h"

// Category bits; the option screens show the rows in bit order.
enum OptionCategoryId : int32_t {
    kOptionDifficulty = 1,
    kOptionPlayer = 2,
    kOptionPlLevel = 4,
    kOptionExtend = 8,
    kOptionTimeLimit = 16,
    kOptionSoundRemix = 32,
    kOptionStageSelect = 64,
};

constexpr int32_t kOptionLevelCustom = 2;

// One category the game offers: where its value lies among the seven and how
// many values it has.
struct OptionCategoryEntry {
    int32_t id;
    int32_t index;
    int32_t count;
};

struct OptionCategoryTable {
    int32_t title;                       // the game's row of the option table, 0..18
    int32_t mask;                        // the categories offered
    const OptionCategoryEntry* entries;  // one per category of the mask
    int32_t entryCount;
    // Preset rows by level: presetValues values each, from value index 0.
    const int32_t* presets;
    int32_t presetRows;
    int32_t presetValues;
};

class LevelOptionCategory : public OptionCategory {
public:
    explicit LevelOptionCategory(const OptionCategoryTable& table);

    // LoadForLevel(the game's title, GameLevel()).
    void Load() override;
    // The commit: with flag 0 nothing; otherwise the custom values (or, away
    // from Custom, the sound remix alone) into the title's row, the level into
    // the system data, then CommitToGame.
    void Store(int32_t flag) override;
    // values[0..presetValues-1] = the level's preset row; a level without a
    // row changes nothing.
    void ApplyPreset(int32_t level) override;
    const int32_t* CategoryMask() override { return &mask_; }
    int32_t GetDifficulty() override { return ValueOf(kOptionDifficulty); }
    int32_t GetPlayers() override { return ValueOf(kOptionPlayer); }
    int32_t IsOption32Set() override { return ValueOf(kOptionSoundRemix) == 1 ? 1 : 0; }
    // A category the game does not offer is reported and leaves both outputs.
    void Lookup(int32_t id, int32_t* index, int32_t* count) override;

    // Takes the stored values of `title` and puts the values of `level` in
    // force (see the header comment). A title outside the table changes nothing.
    void LoadForLevel(int32_t title, int32_t level);

    int32_t Level() const { return level_; }
    const int32_t* Saved() const { return saved_; }

protected:
    // The game level the object loads: the low byte of the settings' game
    // level word.
    virtual int32_t GameLevel();
    // The values into the game's settings after a commit; the base sets the
    // settings' game level word.
    virtual void CommitToGame();
    // The value of a category, 0 when the game does not offer it.
    int32_t ValueOf(int32_t id) const;
    // The value index of a category offered, else -1.
    int32_t IndexOf(int32_t id) const;

private:
    const OptionCategoryTable& table_;
    int32_t level_ = 0;
    int32_t saved_[kOptionCategoryValues] = {};
    int32_t mask_ = 0;
};
