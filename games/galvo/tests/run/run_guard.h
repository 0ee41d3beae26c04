// Keeps the run state, the work blocks, the fighter records, the option
// block, the random state and the engine's bytes as a test found them,
// and gives each test a clean one-player start.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "shell/save/system_data.h"

#include "games/galvo/tests/battle/scroll_state_kept.h"

namespace galvo {

// random_byte as the engine's generator is given: t = 3 s, b = t's high
// byte, r = s's low byte + b, s = b:r, the result r.
inline uint8_t model_random(uint16_t& s) {
    // The cast keeps the product to 16 bits. From s = 777 (0x0309), t is 0x091B, b is 9, r is 9 +
    // 9 = 18, and s becomes 0x0912.
    const uint16_t t = uint16_t(3u * s);
    const uint8_t b = uint8_t(t >> 8);
    const uint8_t r = uint8_t((s & 0xFF) + b);
    s = uint16_t(b << 8 | r);
    return r;
}

// A generator state whose next byte satisfies `want`.
template <typename Want>
uint16_t state_drawing(Want want) {
    // The counter is 32 bits wide because a 16-bit one would wrap to 0 before reaching the limit
    // and never end the loop. The draw is made on a copy, so the state returned is the one before
    // the draw, and the lowest that fits.
    for (uint32_t s = 0; s < 0x10000; ++s) {
        uint16_t m = uint16_t(s);
        if (want(model_random(m))) return uint16_t(s);
    }
    // Records a failure without returning, which a function with a result needs; the 0 after it is
    // just a filler.
    ADD_FAILURE() << "no generator state draws the byte asked for";
    return 0;
}

// Fixture for tests that write the engine's globals. SetUp saves them before clearing, and
// TearDown puts them back, so tests do not depend on the order they run in.
class RunGuard : public ::testing::Test {
protected:
    void SetUp() override {
        // The options, the random state and the win pose flag are saved below but not cleared, so
        // a test that depends on one must set it.
        s_ = std::make_unique<Saved>();
        Saved& s = *s_;
        s.run = run_state, s.round = round_work, s.work = run_work, s.win_pose = win_pose_flag;
        s.sides[0] = side_run[0], s.sides[1] = side_run[1];
        s.fighters[0] = fighters[0], s.fighters[1] = fighters[1];
        s.options = engine_records.current_options;
        s.random = random_state;
        // TearDown reads these back by position. A byte added or moved here needs the same change
        // there and in the array's size.
        s.bytes = {demo_flag, players_byte, run_last_stage, no_damage, run_counter, game_start_byte,
                   mode_block_second, play_kind, rare_chance_flag, round_bytes[0], round_bytes[1],
                   round_bytes[2]};
        s.scrolls = std::make_unique<galvo_test::ScrollStateKept>();
        s.play_mode = sd->playMode;

        run_state = RunState{};
        round_work = RoundWork{};
        run_work = RunWork{};
        side_run[0] = side_run[1] = SideRunBytes{};
        fighters[0] = fighters[1] = FighterRecord{};
        // Both records were just reset to the same value, so the side numbers have to be given
        // again.
        fighters[0].side = 0, fighters[1].side = 1;
        demo_flag = players_byte = run_last_stage = no_damage = run_counter = game_start_byte = 0;
        mode_block_second = play_kind = rare_chance_flag = 0;
        round_bytes[0] = round_bytes[1] = round_bytes[2] = 0;
        sd->playMode = 0;
    }
    // GoogleTest also calls this after a failed assertion in the test body, so a failing test
    // still gives the globals back.
    void TearDown() override {
        Saved& s = *s_;
        run_state = s.run, round_work = s.round, run_work = s.work, win_pose_flag = s.win_pose;
        side_run[0] = s.sides[0], side_run[1] = s.sides[1];
        fighters[0] = s.fighters[0], fighters[1] = s.fighters[1];
        engine_records.current_options = s.options;
        random_state = s.random;
        demo_flag = s.bytes[0], players_byte = s.bytes[1], run_last_stage = s.bytes[2];
        no_damage = s.bytes[3], run_counter = s.bytes[4], game_start_byte = s.bytes[5];
        mode_block_second = s.bytes[6], play_kind = s.bytes[7], rare_chance_flag = s.bytes[8];
        round_bytes[0] = s.bytes[9], round_bytes[1] = s.bytes[10], round_bytes[2] = s.bytes[11];
        // Ends the scroll keeper here instead of leaving it to the fixture's destruction.
        s.scrolls.reset();
        sd->playMode = s.play_mode;
    }

    // Changes just the option byte; points and levels follow when a set-up routine next works them
    // out. TearDown restores the whole option block.
    static void set_difficulty(int d) { engine_records.current_options.bytes[kOptionDifficulty] = uint8_t(d); }

private:
    struct Saved {
        RunState run;
        RoundWork round;
        RunWork work;
        uint8_t win_pose;
        SideRunBytes sides[2];
        FighterRecord fighters[2];
        EngineOptionBlock options;
        uint16_t random;
        // Slots 0 to 8 are single flags and counters, and 9 to 11 hold the three round bytes.
        std::array<uint8_t, 12> bytes;
        std::unique_ptr<galvo_test::ScrollStateKept> scrolls;
        int32_t play_mode;
    };
    std::unique_ptr<Saved> s_;

protected:
    SystemDataRef sd;
};

}  // namespace galvo
