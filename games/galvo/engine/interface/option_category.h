// The engine's option category, one class for every title that plays the
// engine: the title word picks the row of the system data's option table it
// loads and commits, the game level comes from and goes to the game
// interface's block, and a commit puts the three values into the block's
// option bytes (difficulty 32, time limit 35, sound remix 38), where the next
// LoadSettings carries them into the engine.
//
// Categories (mask 49): 1 difficulty, value 0, eight values; 16 time limit,
// value 1, two values; 32 sound remix, value 2, two values. Level presets
// (values 0-2): Normal 3, 1, 0; Hard 7, 1, 0; Custom 3, 1, 0.
#pragma once
#include <cstdint>

#include "shell/graphics/option_category.h"

namespace galvo {

constexpr int32_t kEngineCategoryMask = ::kOptionDifficulty | ::kOptionTimeLimit | ::kOptionSoundRemix;  // 49
constexpr int kOptionTimeLimitByte = 35;

class EngineOptionCategory : public LevelOptionCategory {
public:
    // A title outside the shell's 19 loads and commits no row (the block
    // still takes the values).
    explicit EngineOptionCategory(int32_t title);

    int32_t Title() const { return title_; }
    int32_t GetTimeLimit() override { return ValueOf(::kOptionTimeLimit); }
    // A category the title does not offer is reported and gives index and
    // count 0 (the shell's form would leave both as they were).
    void Lookup(int32_t id, int32_t* index, int32_t* count) override;

protected:
    // The low byte of the block's game-level word.
    int32_t GameLevel() override;
    // The block's game-level byte := the level; option bytes 32, 35, 38 :=
    // values 0, 1, 2.
    void CommitToGame() override;

private:
    int32_t title_;
};

}  // namespace galvo
