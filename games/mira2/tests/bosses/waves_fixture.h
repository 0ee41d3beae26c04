// The wave and boss tests: the enemies' fixture, with wave tables of the
// test's own in force when a test puts them (put back after each test), and
// gunner routines that note what they were given.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/waves/waves.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace mira2_test {

struct WaveCall {
    int routine;
    uint32_t* word;
    int16_t x, y;
};
inline std::vector<WaveCall> g_wave_calls;

template <int N>
void noting_routine(uint32_t* word) {
    g_wave_calls.push_back({N, word, mira2::game_state.world.spawn_x, mira2::game_state.world.spawn_y});
}

class WavesTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        g_wave_calls.clear();
    }
    void TearDown() override {
        mira2::wave_tables_use(nullptr);
        g_wave_calls.clear();
        EnemiesTest::TearDown();
    }
};

}  // namespace mira2_test
