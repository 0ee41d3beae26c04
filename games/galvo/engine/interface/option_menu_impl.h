// The option store the shell's wireless play works through: the 12-byte pack
// record of the host's main settings, a snapshot of the whole interface block
// kept across a wireless game, the players' saved key blocks (88 bytes each,
// the GameSettings words 0-21) and no score records.
//
// Pack record: display mode (settings word 66, int32), screen size (word 67,
// int32), the game level (low byte of word 68: 0 Normal, 1 Hard, 2 Custom),
// the time limit (option byte 35), two bytes unused.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/interface_block.h"
#include "shell/graphics/option_menu.h"

namespace galvo {

struct OptionPackRecord {
    int32_t display_mode;
    int32_t screen_size;
    uint8_t game_level;
    uint8_t time_limit;
    uint8_t unused[2];
};
static_assert(sizeof(OptionPackRecord) == 12);

constexpr int32_t kKeyRecordBytes = GameSettings::kWordsPerPlayer * 4;  // 88

class COptionMenuImpl : public COptionMenu {
public:
    // The pack buffer (words 0 and 1 zero, the time limit 1), the engine's
    // settings into the block, player 0's keys applied, the block's snapshot.
    COptionMenuImpl();

    // The block's game level := the stored mode.
    void SelectMode() override;
    int32_t PackSize() override { return static_cast<int32_t>(sizeof(OptionPackRecord)); }
    uint8_t* Pack() override;
    // The pack record into the block, each field held to its range (a peer's
    // level picks one of the three high-score tables, its display mode and
    // screen size the shell's layouts, the time limit is on or off), then the
    // settings into the engine.
    void Unpack() override;
    void* Snapshot() override;
    // The snapshot back over the whole block, the settings and player 0's
    // keys into the engine.
    void Restore() override;
    int32_t KeyRecordSize() override { return kKeyRecordBytes; }
    // A player outside 0-2 names player 0's block.
    void* KeyRecord(int32_t player) override;
    // The saved key block into the player's GameSettings words 0-21, a main
    // button word outside 0-8 (none, or one of the eight actions) taken as
    // none; then the player's keys into the engine. A player outside 0-2
    // changes nothing.
    void ApplyKeyRecord(int32_t player) override;
    int32_t ScoreRecordSize() override { return 0; }
    void LoadScoreRecord(int32_t) override {}
    void MergeScores(int32_t) override {}
    void StoreScores() override {}

    const GameInterfaceBlock& SnapshotBlock() const { return snapshot_; }

private:
    GameInterfaceBlock snapshot_{};
    int32_t keys_[kSettingsPlayers][GameSettings::kWordsPerPlayer] = {};
};

// The entrant's sound remix after a wireless game's option exchange: the
// title's category loaded, a remix that is on stepped back one value (off),
// committed, the settings applied to the game.
void option_sound_remix_off();

// The module's one option store, made on the first call (the shell's
// `game_option_menu_factory`), and handed over to the caller, who destroys
// it (`game_option_menu_take`): every title on the engine gives these.
COptionMenu* option_menu_once();
COptionMenu* option_menu_release();

}  // namespace galvo
