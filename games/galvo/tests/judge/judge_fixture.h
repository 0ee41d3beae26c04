// The score fixture in arcade play with the time option on and two fighters
// at full vitality, with helpers that play a round's end and run a match's
// step in a game task.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "console/graphics/display.h"
#include "testing/harness/run_console.h"

#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/tests/scores/score_fixture.h"

namespace galvo {

class JudgeTest : public ScoreTest {
protected:
    void SetUp() override {
        ScoreTest::SetUp();
        engine_records.current_options.bytes[kOptionTimeLimit] = 1;
        round_start(99);
    }
    // A fresh round: clock at `clock` with a full first unit, both at 144.
    static void round_start(uint8_t clock) {
        round_work = {};
        round_work.round_clock = clock;
        round_work.clock_ticks = kClockUnitFrames;
        fighters[0].vitality = fighters[1].vitality = kFullVitality;
        fighters[0].finished = fighters[1].finished = 0;
    }
    // The round runs out of time on the next judgement.
    static void time_runs_out() {
        round_work.round_clock = 0;
        round_work.clock_ticks = 1;
    }
    // A drawn round by time over, counted, then the step after it.
    static void drawn_round_and_progress() {
        round_start(99);
        time_runs_out();
        round_judge();
        ++match_state.round_index;
        game_flow.step = 7;
        match_progress();
    }
    // Runs `body` in game-task slot 1 on the console until it ends; the
    // scheduler passes it took (at most `limit`).
    static int in_task(std::function<void()> body, int limit = 200) {
        int passes = 0;
        // The disc carries the continue screen's file, which a match's end
        // may read.
        console::RunConfig config = harness::test_config();
        static const uint8_t kScreen[16] = {};
        harness::write_file(config.disc_dir + "/QV2/PSX_DATA/GALVO/MAIN/CNG.BIN", kScreen, sizeof kScreen);
        harness::run_console(config, [&] {
            task_body() = std::move(body);
            game_thread_set(1, [] {
                task_body()();
                task_end();
            });
            // A task waiting in a file read has not handed back yet (its slot
            // stays running): the passes made meanwhile are not the task's.
            for (int waits = 0; passes < limit && waits < 100 * limit;) {
                const bool still_in_read = game_thread_slots[1].state == kSlotRunning && game_thread_slots[1].frames == 0;
                game_thread_scheduler();
                console::display::WaitVblankStart();
                if (still_in_read) {
                    ++waits;
                    continue;
                }
                ++passes;
                if (!slot_busy(1)) break;
            }
            game_threads_kill();  // a task still running at the limit leaves no thread behind
        });
        for (const std::string& dir : {config.disc_dir, config.memstick_dir, config.host_dir}) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
        return passes;
    }
    static std::function<void()>& task_body() {
        static std::function<void()> body;
        return body;
    }
};

}  // namespace galvo
