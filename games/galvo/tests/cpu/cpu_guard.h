// The fighters' fixture (fighters_guard.h) with the computer opponent's
// reader put back too: its data-error count, the last error and the latch.
// The current fighter is side 0 at level 0.
#pragma once
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/tests/fighters/fighters_guard.h"

namespace galvo {

class CpuGuard : public FightersGuard {
protected:
    void SetUp() override {
        FightersGuard::SetUp();
        errors_ = ai_data_error_count;
        last_ = ai_last_data_error;
        ai_fetch_begin();
        hot_state().current_fighter = &fighters[0];
    }
    void TearDown() override {
        ai_fetch_begin();
        ai_data_error_count = errors_;
        ai_last_data_error = last_;
        FightersGuard::TearDown();
    }
    // Data errors reported since the test began.
    uint32_t new_errors() const { return ai_data_error_count - errors_; }

private:
    uint32_t errors_ = 0;
    AiDataError last_ = AiDataError::none;
};

}  // namespace galvo
