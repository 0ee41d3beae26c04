// The shots' tests: the objects' fixture (the work block and the routine
// tables put back), and besides it what the shots, the hit tests and the
// mega crash change outside the work block put back after each test: the
// text planes, the palettes, the stand-ins' words, the system data and the
// play recorder, the shot routine tables; the request rings start empty.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/tanks/missile_count.h"
#include "games/mira2/objects/shots/shot_routines.h"
#include "games/mira2/tests/objects/objects_fixture.h"
#include "games/mira2/tests/support/routine_tables_use.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace mira2_test {

class ShotsTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        std::memcpy(saved_text_, mira2::text_planes, sizeof saved_text_);
        std::memcpy(saved_palettes_, mira2::palette_memory, sizeof saved_palettes_);
        std::memcpy(saved_changed_, mira2::palette_changed, sizeof saved_changed_);
        saved_bases_[0] = mira2::game_state.player_words.class_a_base;
        saved_bases_[1] = mira2::game_state.player_words.class_b_base;
        saved_bases_[2] = mira2::game_state.player_words.enemy_base;
        saved_bases_[3] = mira2::missile_count;
        saved_bonus_ = mira2::game_state.player_words.contact_bonus;
        saved_system_ = *sd.get();
        recorder->SaveState(saved_record_);
        saved_no_miss_ = recorder->noMiss;
        saved_shot_routines_ = mira2::shot_routines_use(nullptr);
        *sd.get() = CSystemData();
        recorder->noMiss = 1;
        recorder->cleared = 0;
        mira2::game_state.player_words.contact_bonus = 0;
        mira2::request_rings_reset();
    }
    void TearDown() override {
        if (attached_) game_interface_detach();
        mira2::shot_routines_use(saved_shot_routines_);
        recorder->LoadState(saved_record_);
        recorder->noMiss = saved_no_miss_;
        *sd.get() = saved_system_;
        mira2::game_state.player_words.contact_bonus = saved_bonus_;
        mira2::game_state.player_words.class_a_base = saved_bases_[0];
        mira2::game_state.player_words.class_b_base = saved_bases_[1];
        mira2::game_state.player_words.enemy_base = saved_bases_[2];
        mira2::missile_count = saved_bases_[3];
        std::memcpy(mira2::palette_changed, saved_changed_, sizeof saved_changed_);
        std::memcpy(mira2::palette_memory, saved_palettes_, sizeof saved_palettes_);
        std::memcpy(mira2::text_planes, saved_text_, sizeof saved_text_);
        ObjectsTest::TearDown();
    }

    // The module's game interface attached (it maps the cheats) and a cheat's
    // switch set.
    void cheat(int32_t switch_index, uint8_t on) {
        if (!attached_) game_interface_attach();
        attached_ = true;
        sd->cheatUnlocks[static_cast<size_t>(switch_index)] = 1;
        sd->cheatSwitches[switch_index] = on;
    }
    static void use_shots(const mira2::ShotRoutines& r) { mira2::shot_routines_use(&r); }

    // The codes queued in a request ring, oldest first.
    static std::vector<int> ring(const uint8_t* r) {
        std::vector<int> codes;
        for (int i = 0; i < 64 && r[i] != 255; ++i) codes.push_back(r[i]);
        return codes;
    }
    static std::vector<int> sounds() { return ring(mira2::game_state.sound_pads.sound_ring); }
    static std::vector<int> awards() { return ring(mira2::game_state.sound_pads.score_ring); }
    bool miss_noted() { return recorder->noMiss == 0; }

    SystemDataRef sd;
    PlayRecorderRef recorder;

private:
    uint16_t saved_text_[mira2::kTextPlanes][mira2::kTextPlaneWords];
    uint16_t saved_palettes_[4][mira2::kBankColours];
    uint8_t saved_changed_[4];
    uint8_t saved_bases_[4];
    int8_t saved_bonus_ = 0;
    CSystemData saved_system_;
    uint8_t saved_record_[kPlayRecordSize] = {};
    uint8_t saved_no_miss_ = 1;
    const mira2::ShotRoutines* saved_shot_routines_ = nullptr;
    bool attached_ = false;
};

}  // namespace mira2_test
