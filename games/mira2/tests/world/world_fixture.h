// The world's tests: the work block cleared for each test and put back after
// it, every stage file's lists put back, the routine tables and the world's
// outside calls of the test in force meanwhile; the outside calls note what
// they are asked in g_world_log.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/mira2/data/writer/stage_lists_file.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/world/outside_calls.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/support/routine_tables_use.h"
#include "games/mira2/tests/support/world_outside_use.h"

namespace mira2_test {

inline std::vector<std::string> g_world_log;
inline int g_pause_calls = 0;
// The fired byte the test's bullet call sets (enemy_bullet_fire's 84, or 0
// for a pool with no room).
inline uint8_t g_bullet_fired = 84;
// The out byte the test's map test gives.
inline uint8_t g_block_out = 0;

inline void world_note(const std::string& s) { g_world_log.push_back(s); }

inline mira2::PhaseRoutine test_players_phase() { return nullptr; }

inline void note_soldier(char type) {
    const mira2::WorldWords& w = mira2::game_state.world;
    world_note(std::string("soldier ") + type + " " + std::to_string(w.spawn_x) + "," + std::to_string(w.spawn_y) +
               " tag " + std::to_string(mira2::game_state.objects.spawn_tag));
}

inline const mira2::WorldOutside test_outside = {
    [] { world_note("stream a"); },
    [] { world_note("stream b"); },
    test_players_phase,
    {[](const uint8_t*) { note_soldier('A'); }, [](const uint8_t*) { note_soldier('B'); },
     [](const uint8_t*) { note_soldier('C'); }},
    [](int direction, int range, mira2::GameObject& shooter) {
        const mira2::WorldWords& w = mira2::game_state.world;
        world_note("bullet " + std::to_string(direction) + " range " + std::to_string(range) + " at " +
                   std::to_string(w.spawn_x) + "," + std::to_string(w.spawn_y));
        shooter.work[3] = g_bullet_fired;
    },
    [](const mira2::GameObject& o, uint8_t& out) -> uint8_t {
        world_note("probe " + std::to_string(o.probe_dx) + "," + std::to_string(o.probe_dy));
        out = g_block_out;
        return 0;
    },
    [](const uint8_t*) -> int {
        world_note("stage end");
        return 0;
    },
    []() -> int {
        ++g_pause_calls;
        return 0;
    },
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::make_unique<mira2::GameState>(mira2::game_state);
        std::memset(static_cast<void*>(&mira2::game_state), 0, sizeof mira2::game_state);
        mira2::request_rings_reset();
        for (int f = 1; f <= mira2::kStageFiles; ++f)
            saved_lists_.push_back(std::make_unique<mira2::StageLists>(*mira2::stage_lists(f)));
        saved_routines_ = mira2::object_routines_use(nullptr);
        saved_outside_ = mira2::world_outside_use(&test_outside);
        g_world_log.clear();
        g_pause_calls = 0;
        g_bullet_fired = 84;
        g_block_out = 0;
    }
    void TearDown() override {
        mira2::world_outside_use(saved_outside_);
        mira2::object_routines_use(saved_routines_);
        for (int f = 1; f <= mira2::kStageFiles; ++f)
            *const_cast<mira2::StageLists*>(mira2::stage_lists(f)) = *saved_lists_[static_cast<size_t>(f - 1)];
        mira2::game_state = *saved_;
        g_world_log.clear();
    }
    // The test's routine tables in force until the test ends.
    static void use(const mira2::ObjectRoutines& routines) { mira2::object_routines_use(&routines); }

    // Plane A's (or B's) scroll position in whole pixels.
    static void scroll_a(int x, int y = 0) {
        mira2::game_state.world.plane_a.x = fixed(x);
        mira2::game_state.world.plane_a.y = fixed(y);
    }
    static int32_t fixed(int pixels) { return static_cast<int32_t>(static_cast<uint32_t>(pixels) << 16); }

private:
    std::unique_ptr<mira2::GameState> saved_;
    std::vector<std::unique_ptr<mira2::StageLists>> saved_lists_;
    const mira2::ObjectRoutines* saved_routines_ = nullptr;
    const mira2::WorldOutside* saved_outside_ = nullptr;
};

}  // namespace mira2_test
