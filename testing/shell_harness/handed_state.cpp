// Every test leaves the state it found. What a console run hands to the next
// one is not reset at a run's start (shell/shell_reset.h): the static areas
// (settings store, checkpoint block, save-data buffer), the system data and
// whether the game interface is attached. A test that changes them would hand
// its changes to every later test of the program, so they are kept when a
// test starts and put back when it ends, whatever the test did.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace {

class HandedStateKeeper : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        std::memcpy(settings_, SettingsStoreBlock, sizeof settings_);
        std::memcpy(checkpoint_, CheckpointBlock, sizeof checkpoint_);
        std::memcpy(save_buffer_, SaveDataBuffer, sizeof save_buffer_);
        attached_ = game_interface() != nullptr;
        // The system data are kept from the first test on (the keeper holds
        // a reference), so that one a test creates is put back too.
        system_data_.reset(new CSystemData(*system_data_ref_.get()));
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        std::memcpy(SettingsStoreBlock, settings_, sizeof settings_);
        std::memcpy(CheckpointBlock, checkpoint_, sizeof checkpoint_);
        std::memcpy(SaveDataBuffer, save_buffer_, sizeof save_buffer_);
        if (attached_ && game_interface() == nullptr) game_interface_attach();
        if (!attached_ && game_interface() != nullptr) game_interface_detach();
        if (system_data_ != nullptr) *system_data_ref_.get() = *system_data_;
        system_data_.reset();
    }

private:
    uint8_t settings_[kSettingsStoreSize] = {};
    uint8_t checkpoint_[kCheckpointBlockSize] = {};
    uint8_t save_buffer_[kSaveDataBufferSize] = {};
    bool attached_ = false;
    CSharedRef<CSystemData> system_data_ref_;
    std::unique_ptr<CSystemData> system_data_;
};

[[maybe_unused]] const bool g_registered =
    (::testing::UnitTest::GetInstance()->listeners().Append(new HandedStateKeeper), true);

}  // namespace
