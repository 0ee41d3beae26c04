// Runs of the program (tasks/'s fixture) for the bursts and explosions: the
// object pass every frame, the test's ROM bytes put in before the run, and a
// watch over the general slots 19-49 at every frame's end: when each object's
// task started (the first frame its slot left state 12), where it stood then,
// and when it ended; the sound commands with their frames; the shell's cheat
// switch 0 for the awards.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/tests/interfaces/interfaces_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {

struct Life {
    int slot = 0;
    uint8_t type = 0, parameter = 0;
    uint16_t x = 0, y = 0;      // when its task started
    uint16_t script = 0;        // its script table then
    int started = -1, ended = -1;
};

struct Sound {
    int frame;
    int32_t command;
};

struct BurstWatch {
    std::vector<Life> lives;
    std::vector<Sound> sounds;
    int open[kObjectSlots] = {};  // 1 + the index of the slot's open life, 0 none

    void frame() {
        for (int k = 19; k <= 49; ++k) {
            const uint32_t s = obj::slot(k);
            const uint8_t state = obj::at(s, obj::kState);
            if (open[k] != 0 && state == 0) {
                lives[open[k] - 1].ended = frames_run();
                open[k] = 0;
            }
            if (open[k] == 0 && state != 0 && state != kObjFirstStart) {
                Life l;
                l.slot = k;
                l.type = obj::at(s, obj::kType);
                l.parameter = obj::at(s, obj::kParameter);
                l.x = obj::at_w(s, obj::kX);
                l.y = obj::at_w(s, obj::kY);
                l.script = obj::at_w(s, obj::kScriptTableLo);
                l.started = frames_run();
                lives.push_back(l);
                open[k] = static_cast<int>(lives.size());
            }
        }
    }
    std::vector<Life> of_type(uint8_t type) const {
        std::vector<Life> v;
        for (const Life& l : lives)
            if (l.type == type) v.push_back(l);
        return v;
    }
    std::vector<int> frames_of(int32_t command) const {
        std::vector<int> v;
        for (const Sound& s : sounds)
            if ((s.command & 0xFF) == command) v.push_back(s.frame);
        return v;
    }
};

inline BurstWatch& watch() {
    static BurstWatch w;
    return w;
}

// The score digits as a number.
inline uint32_t score_value() {
    uint32_t score = 0;
    for (uint32_t i = 0; i < 8; ++i) score = score * 10 + cells::b(kScoreDigits + i);
    return score;
}

// The object the test starts in slot 19 (the general list's top) at its
// arming: type, parameter, place.
struct FirstObject {
    uint8_t type = 0, parameter = 0, facing = 0;
    uint16_t x = 0x0400, y = 0x0100;
};
inline FirstObject& first_object() {
    static FirstObject o;
    return o;
}

class BurstRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        interfaces_.SetUpShell();
        watch() = {};
        first_object() = {};
        test_program().bodies[0] = pass_every_frame;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            uint16_t slot = 0;
            xr_alloc_object_slot(slot);
            const FirstObject& o = first_object();
            obj::at(slot, obj::kType) = o.type;
            obj::at(slot, obj::kState) = kObjFirstStart;
            obj::at(slot, obj::kParameter) = o.parameter;
            obj::at(slot, obj::kFacing) = o.facing;
            obj::set_at_w(slot, obj::kX, o.x);
            obj::set_at_w(slot, obj::kY, o.y);
            if (arm_more() != nullptr) arm_more()();
        };
        test_program().frame_work = [] { watch().frame(); };
        sound_command_observer = [](int32_t c) { watch().sounds.push_back({frames_run(), c}); };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        arm_more() = nullptr;
        interfaces_.TearDownShell();
        TaskRunTest::TearDown();
    }
    // Run after the first object is made, in the arming.
    static void (*&arm_more())() {
        static void (*f)() = nullptr;
        return f;
    }
    void cheat0(bool on) {
        const uint8_t unlocked[3] = {1, 1, 1}, switches[3] = {static_cast<uint8_t>(on), 0, 0};
        interfaces_.set_cheats(unlocked, switches);
    }

private:
    // The shell's system data and the game interface, as the interfaces'
    // tests set them up.
    struct Shell : morevant_test::InterfacesTest {
        void TestBody() override {}
        void SetUpShell() { SetUp(); }
        void TearDownShell() { TearDown(); }
        using InterfacesTest::set_cheats;
    } interfaces_;
};

// Takes every free general slot but `keep` (the arming's use).
inline void take_free_slots(int keep) {
    while (free_entries() > keep) {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
    }
}

}  // namespace morevant::test
