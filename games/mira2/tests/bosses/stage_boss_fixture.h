// What the stage bosses' tests share: pool A's slots held by still objects
// but for chosen ones, a scripted shot, a watch of the objects each frame
// makes, and a cycle of play in which the boss is shot down frame by frame
// until its end hands the stage clear to slot 0.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/bosses/waves_fixture.h"
#include "games/mira2/tests/task_fixture.h"

namespace mira2_test {

// Pool-A slot `i` held by a still object that takes no part in anything.
inline void hold_slot(int i) {
    mira2::GameObject& o = mira2::game_state.objects.pool_a[i];
    o.head.state = mira2::kObjActive;
    o.head.param = 1;
    o.handler_active = o.handler_other = mira2::kHandlerAnimStep;
    o.flags = mira2::kObjKeptOffscreen | mira2::kObjNoContact | mira2::kObjNoShotTest | mira2::kObjNoCrashTest;
    o.anim_timer = 255;
    o.layer = mira2::kLayerHidden;
}

// A player shot of `damage` points on the object's position.
inline void shoot(mira2::GameObject& o, uint8_t damage) {
    mira2::PlayerShot shot{};
    shot.damage = damage;
    shot.x = o.head.x;
    shot.y = o.head.y;
    mira2::obj_shot_hit(o, shot, 0);
}

// The gauge pictures printed so far (the step the texts' reference names).
inline int gauge_steps(mira2::GameObject& boss) {
    return static_cast<int>(mira2::boss_gauge_work(boss).gauge_texts & 0xFFFF);
}

// Objects a frame made, by param: a slot of pool A or of the pool B run
// that was free, or held another param, the frame before.
class NewObjects {
public:
    NewObjects() { snapshot(); }
    std::map<int, int> since_last() {
        std::map<int, int> out;
        made_.clear();
        visit([&](int slot, const mira2::GameObject& o) {
            if (o.head.state != 0 && (seen_[slot] != o.head.param)) {
                ++out[o.head.param];
                made_.push_back(&o);
            }
        });
        snapshot();
        return out;
    }
    // The objects the last since_last counted.
    const std::vector<const mira2::GameObject*>& made() const { return made_; }

private:
    void visit(const std::function<void(int, const mira2::GameObject&)>& f) {
        int slot = 0;
        for (const mira2::GameObject& o : mira2::game_state.objects.pool_a) f(slot++, o);
        for (const mira2::GameObject& o : mira2::game_state.objects.pool_b_run) f(slot++, o);
    }
    void snapshot() {
        visit([&](int slot, const mira2::GameObject& o) { seen_[slot] = o.head.state != 0 ? o.head.param : -1; });
    }
    std::map<int, int> seen_;
    std::vector<const mira2::GameObject*> made_;
};

// What a boss's end in a cycle of play came to.
struct StageClearSeen {
    int bursts = 0;             // boss-destroyed debris made before the stage clear came
    bool request_byte = false;  // clear_pending 0x88 then
    bool clear_in_slot_0 = false;
    int task_5_entry_seen = 0;  // frames slot 5 ran the boss-destroyed task
};

namespace stage_boss_cycle {
inline std::function<void()> g_start;
inline std::function<mira2::GameObject*()> g_target;  // the object to shoot this frame, or null
inline StageClearSeen g_seen;

[[noreturn]] inline void driver() {
    g_start();
    for (;;) {
        run_frame();
        if (mira2::game_state.slots[5].entry == &mira2::boss_destroyed_task) ++g_seen.task_5_entry_seen;
        if (mira2::game_state.slots[0].entry == &mira2::boss_stage_clear_task && !g_seen.clear_in_slot_0) {
            g_seen.clear_in_slot_0 = true;
            g_seen.request_byte = mira2::game_state.flow.clear_pending == mira2::kGameTrue;
            for (const mira2::GameObject& o : mira2::game_state.objects.pool_a)
                g_seen.bursts += o.head.state != 0 && o.head.param == mira2::kParamBossDebris;
            mira2::task_create(0, clock_task);  // the clock back in place of the stage clear
            mira2::game_state.leave_flag = 1;
        } else if (mira2::game_state.flow.collisions_off == 0) {
            if (mira2::GameObject* t = g_target(); t && t->hit_timer == 0) shoot(*t, 5);
        }
        mira2::task_sleep(1);
    }
}
}  // namespace stage_boss_cycle

// A cycle of play of at most `frames`: `start` makes the boss (a player in
// play), then every frame the object pass runs and `target` is shot for 5
// points while collisions are on, until slot 0 holds the stage clear.
inline StageClearSeen shoot_down_in_a_cycle(int frames, std::function<void()> start,
                                            std::function<mira2::GameObject*()> target) {
    stage_boss_cycle::g_start = std::move(start);
    stage_boss_cycle::g_target = std::move(target);
    stage_boss_cycle::g_seen = {};
    run_cycle(frames, [] { mira2::task_create(7, stage_boss_cycle::driver); });
    stage_boss_cycle::g_start = {};
    stage_boss_cycle::g_target = {};
    return stage_boss_cycle::g_seen;
}

}  // namespace mira2_test
