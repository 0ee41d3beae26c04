// The module's per-game classes over a known store: the settings store, the
// work block, the system data, the play recorder and the extra-button table
// kept aside and put back after each test; a SaveImage of the test's own with
// the defaults main fills in; the module's game interface attached, reset
// as a first start resets it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/shell/game_interface.h"
#include "games/mira2/shell/option_record.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace mira2_test {

// One high-score entry: score digits from a number, three initials, blank padding.
inline mira2::HighScoreRow row(uint32_t score, const char* initials) {
    mira2::HighScoreRow r{};
    for (int j = 7; j >= 0; --j, score /= 10) r.score[j] = static_cast<uint8_t>(score % 10);
    std::memset(r.name, ' ', sizeof r.name);
    std::memcpy(r.name, initials, 3);
    return r;
}

class InterfacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(store_, SettingsStoreBlock, sizeof store_);
        saved_state_ = std::make_unique<mira2::GameState>(mira2::game_state);
        saved_system_ = *sd.get();
        saved_play_time_ = recorder->playTime;
        recorder->SaveState(saved_record_);
        std::memcpy(saved_extra_, mira2::extra_button_table, sizeof saved_extra_);
        saved_image_ = mira2::save_image;

        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        std::memset(static_cast<void*>(&mira2::game_state), 0, sizeof mira2::game_state);
        *sd.get() = CSystemData();
        std::memset(&image, 0, sizeof image);
        mira2::save_image_defaults(image);
        mira2::save_image = &image;
        game_interface_attach();
        gi = game_interface();
        ASSERT_NE(gi, nullptr);
        gi->ResetAll();
    }
    void TearDown() override {
        game_interface_detach();
        mira2::save_image = saved_image_;
        std::memcpy(mira2::extra_button_table, saved_extra_, sizeof saved_extra_);
        recorder->LoadState(saved_record_);
        recorder->playTime = saved_play_time_;
        *sd.get() = saved_system_;
        mira2::game_state = *saved_state_;
        std::memcpy(SettingsStoreBlock, store_, sizeof store_);
    }

    mira2::ModuleSettingsArea& area() { return mira2::module_area(); }
    GameSettings& settings() { return area().settings; }
    mira2::ModuleOptionRecord& record() { return area().record; }
    std::vector<uint8_t> area_bytes() {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&area());
        return std::vector<uint8_t>(p, p + sizeof(mira2::ModuleSettingsArea));
    }
    void unlock_cheat(int32_t index, uint8_t on) {
        sd->cheatUnlocks[static_cast<size_t>(index)] = 1;
        sd->cheatSwitches[index] = on;
    }

    SystemDataRef sd;
    PlayRecorderRef recorder;
    CGameInterface* gi = nullptr;
    mira2::SaveImage image{};

private:
    uint8_t store_[kSettingsStoreSize];
    std::unique_ptr<mira2::GameState> saved_state_;
    CSystemData saved_system_;
    uint64_t saved_play_time_ = 0;
    uint8_t saved_record_[kPlayRecordSize] = {};
    int32_t saved_extra_[3][4] = {};
    mira2::SaveImage* saved_image_ = nullptr;
};

}  // namespace mira2_test
