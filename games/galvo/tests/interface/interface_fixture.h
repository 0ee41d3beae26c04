// The game interface and the save block over a known engine: the settings
// store, the engine's records, the run state, the fighter and flow fields the
// checkpoint keeps, the system data and the play recorder kept aside and put
// back after each test; the module's interface attached and reset as a first
// start resets it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/interface_block.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace galvo {

class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(store_, SettingsStoreBlock, sizeof store_);
        records_ = engine_records;
        run_ = run_state;
        system_ = *sd.get();
        recorder->SaveState(play_record_);
        fighter_ = fighters[0];
        high_ = high_score;
        run_end_ = run_last_stage;
        flow_ = flow_extra;

        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        *sd.get() = CSystemData();
        engine_records_init();
        run_state = RunState{};
        game_interface_attach();
        gi = game_interface();
        ASSERT_NE(gi, nullptr);
        gi->ResetAll();
    }
    void TearDown() override {
        game_interface_detach();
        flow_extra = flow_;
        run_last_stage = run_end_;
        high_score = high_;
        fighters[0] = fighter_;
        recorder->LoadState(play_record_);
        *sd.get() = system_;
        run_state = run_;
        engine_records = records_;
        std::memcpy(SettingsStoreBlock, store_, sizeof store_);
    }

    GameInterfaceBlock& block() { return interface_block(); }
    GameSettings& settings() { return block().settings; }
    EngineOptionBlock& galvo_options() { return engine_records.stored[0].options; }
    void set_level(int32_t word) { settings().words[GameSettings::kGameLevel] = word; }
    void unlock_cheat(int32_t index, uint8_t on) {
        sd->cheatUnlocks[static_cast<size_t>(index)] = 1;
        sd->cheatSwitches[index] = on;
    }

    SystemDataRef sd;
    PlayRecorderRef recorder;
    CGameInterface* gi = nullptr;

private:
    uint8_t store_[kSettingsStoreSize];
    EngineRecords records_;
    RunState run_;
    CSystemData system_;
    uint8_t play_record_[kPlayRecordSize];
    FighterRecord fighter_;
    int32_t high_;
    uint8_t run_end_;
    int8_t flow_;
};

// A score entry with initials given as ASCII.
inline EngineScoreEntry entry(int32_t score, const char* initials) {
    return EngineScoreEntry{score, {uint8_t(initials[0] + 64), uint8_t(initials[1] + 64), uint8_t(initials[2] + 64)}, 0};
}

}  // namespace galvo
