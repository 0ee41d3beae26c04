// Runs of the stage end's objects in the program: a system task that marks
// every live object in view (+0x09 bit 6, the frame step's view flags) and
// runs the object pass once a frame; the sounds, the shell's game events and
// the vibration requests of a run recorded; the game record and the event
// hook put back afterwards. The slots and their lists start as a stage's
// start leaves them, slot 0 free (the player's position cells alone).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "shell/platform/game_interface.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {

struct StageEndSeen {
    std::vector<int> sounds;
    std::vector<std::pair<int, int>> events;
    std::vector<int> vibrations;
};
inline StageEndSeen& stage_end_seen() {
    static StageEndSeen s;
    return s;
}

// Every slot in use counts as in view.
inline void mark_live_objects_in_view() {
    for (int k = 1; k < kObjectSlots; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) != 0) obj::at(s, obj::kRunFlags) |= 0x40;
    }
}

// Run by the task before each pass when set (cells the frame routine
// rewrites, such as the pads, put back).
inline void (*&before_pass())() {
    static void (*f)() = nullptr;
    return f;
}

inline void stage_end_pass_every_frame() {
    for (;;) {
        if (before_pass() != nullptr) before_pass()();
        mark_live_objects_in_view();
        object_tasks_run(0);
        if (video.rumble_queue != 0) stage_end_seen().vibrations.push_back(video.rumble_queue);
        video.rumble_queue = 0;
        system_task_wait(1, 1);
    }
}

// The live slot holding `type` (0 when none).
inline uint32_t slot_of_type(uint8_t type) {
    for (int k = 1; k < kObjectSlots; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) != 0 && obj::at(s, obj::kType) == type) return s;
    }
    return 0;
}

class StageEndRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        test_program().bodies[0] = stage_end_pass_every_frame;
        stage_end_seen() = {};
        before_pass() = nullptr;
        saved_record_ = game_record_progress;
        game_record_progress = {};
        sound_command_observer = [](int32_t c) { stage_end_seen().sounds.push_back(c & 0xFF); };
        game_event_report = [](int32_t e, int32_t v) { stage_end_seen().events.emplace_back(e, v); };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        game_event_report = game_event_hook;
        game_record_progress = saved_record_;
        video.rumble_queue = 0;
        video.hdma_window = nullptr;
        stage_end_seen() = {};
        before_pass() = nullptr;
        TaskRunTest::TearDown();
    }

private:
    GameRecordProgress saved_record_{};
};

}  // namespace morevant::test
