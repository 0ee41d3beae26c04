// Keeps the fighters, the scores, the round work and match state, the running
// records and the engine's bytes as a test found them (the palette fixture
// keeps the palettes, the flow words, the run state and the text layer, and
// clears the run state), and starts
// each test from a cleared round in arcade play.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/tests/palettes/palette_fixture.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace galvo {

// SetUp() takes its copies after the base fixture has run and before it clears a global, and
// TearDown() undoes the steps in the opposite order. A test may therefore change the covered
// globals freely. State that is not copied here or in the base leaks into later tests.
class ScoreTest : public PaletteTest {
protected:
    void SetUp() override {
        PaletteTest::SetUp();
        save();
        fighters[0] = FighterRecord{};
        fighters[1] = FighterRecord{};
        fighters[0].side = 0;
        fighters[1].side = 1;
        // FighterRecord{} drops the links between the two sides, so they are tied together again
        // after both records are cleared.
        fighters[0].opponent = &fighters[1];
        fighters[1].opponent = &fighters[0];
        round_work = {};
        match_state = {};
        std::memset(&engine_records, 0, sizeof engine_records);
        attract_flag = active_sides = players_byte = run_last_stage = 0;
        rounds_to_win = 2;
        training_dummy_action = round_end_display = status_hidden = scene_event_flag = creatures_remaining = 0;
        kill_count[0] = kill_count[1] = 0;
        next_select = {};
        play_kind = run_state.special_stage = 0;
        high_score = 0;
        message_state = {};
        events().clear();
        // The hook is a plain function pointer, so the lambda can't capture the fixture. It
        // reaches the list through the static events() instead.
        score_event_hook = [](int32_t e, int32_t v) { events().emplace_back(e, v); };
        counts_save();
        saved_system_ = *system_.get();
        recorder_->SaveState(saved_record_);
        // The no-miss flag is kept on its own beside the recorder's saved state, and TearDown()
        // writes it after LoadState(), so this copy decides the final value.
        saved_no_miss_ = recorder_->noMiss;
        *system_.get() = CSystemData();
        recorder_->noMiss = 1;
    }
    // The base TearDown() must come last. restore() writes back a special_stage that was read
    // after the base had cleared the run state, and the base then returns the run state it kept
    // itself.
    void TearDown() override {
        recorder_->LoadState(saved_record_);
        recorder_->noMiss = saved_no_miss_;
        *system_.get() = saved_system_;
        restore();
        PaletteTest::TearDown();
    }

    // The shell's play recorder (its counters of a wireless game).
    CPlayRecorder* recorder() { return &*recorder_; }
    // The play recorder's miss: its no-miss flag cleared.
    bool miss_noted() { return recorder_->noMiss == 0; }
    // Re-arms the flag within a test, so that miss_noted() reports only a miss made after this
    // call.
    void miss_clear() { recorder_->noMiss = 1; }
    // A wireless game with `local` as the local player.
    void wireless_game_set(int32_t local) {
        // Needs no undoing by the test, since TearDown() copies the whole system data back.
        system_->playMode = 1;
        system_->localPlayer = local;
    }

    using Events = std::vector<std::pair<int32_t, int32_t>>;
    // One list serves every test in the process, so SetUp() empties it. A test that loops over
    // cases has to clear it between them.
    static Events& events() {
        static Events list;
        return list;
    }

private:
    // The sounds the judgement and the scores queue.
    void counts_save() { saved_sound_ = std::make_unique<SoundState>(sound_state); }
    void counts_restore() const { sound_state = *saved_sound_; }
    struct State {
        FighterRecord fighters[2];
        RoundWork round;
        MatchState match;
        EngineRecords records;
        // Values are matched by position alone: index 4 is rounds_to_win and index 11
        // special_stage in both save() and restore(). Another byte needs this size, both lists and
        // the loop bound in restore() changed together.
        uint8_t bytes[12];
        uint8_t kills[2];
        NextSelect select;
        int32_t high;
        MessageState message;
        void (*hook)(int32_t, int32_t);
    };
    void save() {
        State& s = *state_;
        s.fighters[0] = fighters[0], s.fighters[1] = fighters[1];
        s.round = round_work, s.match = match_state, s.records = engine_records;
        const uint8_t b[12] = {attract_flag,       active_sides,          players_byte,      run_last_stage,
                               rounds_to_win,      training_dummy_action, round_end_display, status_hidden,
                               scene_event_flag,   creatures_remaining,   play_kind,         run_state.special_stage};
        std::memcpy(s.bytes, b, sizeof b);
        s.kills[0] = kill_count[0], s.kills[1] = kill_count[1];
        s.select = next_select, s.high = high_score, s.message = message_state, s.hook = score_event_hook;
    }
    void restore() {
        // Dereferences saved_sound_, which is null until counts_save() has run in SetUp().
        counts_restore();
        const State& s = *state_;
        fighters[0] = s.fighters[0], fighters[1] = s.fighters[1];
        round_work = s.round, match_state = s.match, engine_records = s.records;
        // Addresses in the same order as the values in save(). A swapped pair would still compile
        // and would exchange two globals after each test.
        uint8_t* const b[12] = {&attract_flag,     &active_sides,          &players_byte,      &run_last_stage,
                                &rounds_to_win,    &training_dummy_action, &round_end_display, &status_hidden,
                                &scene_event_flag, &creatures_remaining,   &play_kind,         &run_state.special_stage};
        for (int i = 0; i < 12; ++i) *b[i] = s.bytes[i];
        kill_count[0] = s.kills[0], kill_count[1] = s.kills[1];
        next_select = s.select, high_score = s.high, message_state = s.message, score_event_hook = s.hook;
    }

    SystemDataRef system_;
    PlayRecorderRef recorder_;
    CSystemData saved_system_;
    uint8_t saved_record_[72];
    uint8_t saved_no_miss_ = 0;
    // GoogleTest builds a new fixture object for each test, so each test has its own copy.
    std::unique_ptr<State> state_ = std::make_unique<State>();
    std::unique_ptr<SoundState> saved_sound_;
};

}  // namespace galvo
