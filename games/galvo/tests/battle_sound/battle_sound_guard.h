// The sound tests' state (SoundTest) and, besides, what the battle's requests
// read: the run's stage, the current fighter, both fighter records, the
// sound-bank mode byte.
#pragma once
#include <gtest/gtest.h>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/tests/sound/sound_fixture.h"

namespace galvo {

// Saves the battle state that sound requests depend on, gives each test two blank fighter records,
// and puts everything back afterwards. The copies are taken after the base fixture's SetUp and
// before the first overwrite, and they are restored before its TearDown. A test sets the current
// fighter or the stage itself when its request needs one.
class BattleSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        stage_ = run_state.stage;
        fighter_ = hot_state().current_fighter;
        for (int i = 0; i < 2; ++i) fighters_[i] = fighters[i];
        bank_mode_ = sound_bank_mode;
        for (int i = 0; i < 2; ++i) {
            fighters[i] = FighterRecord{};
            // Clearing a record also zeroes its side, so side 1 must be numbered again or both
            // fighters would request sounds for side 0.
            fighters[i].side = uint8_t(i);
        }
        // Mode 0 has bit 1 clear, so music code 21 streams its track unless a test sets that bit.
        sound_bank_mode = 0;
    }
    void TearDown() override {
        run_state.stage = stage_;
        hot_state().current_fighter = fighter_;
        for (int i = 0; i < 2; ++i) fighters[i] = fighters_[i];
        sound_bank_mode = bank_mode_;
        SoundTest::TearDown();
    }

private:
    uint16_t stage_ = 0;
    console::Ref32<FighterRecord> fighter_;
    FighterRecord fighters_[2];
    uint8_t bank_mode_ = 0;
};

}  // namespace galvo
