// The wave and boss tests: the enemies' fixture, with wave tables of the
// test's own in force when a test puts them (put back after each test), and
// gunner routines that note what they were given.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/waves/waves.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"
#include "games/mira2/tests/support/wave_tables_use.h"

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

// The bosses' tests: the waves' fixture, with what a boss writes outside the
// work block put back after each test: the text planes (the gauge), plane
// B's window (the stamps), the palettes (the flash) and the frame's words.
class BossesTest : public WavesTest {
protected:
    struct Saved {
        uint16_t text[mira2::kTextPlanes][mira2::kTextPlaneWords];
        uint8_t plane_b[mira2::kPlaneWindowBytes];
        uint16_t palettes[4][mira2::kBankColours];
        uint8_t changed[4];
        mira2::FrameState frame;
    };
    void SetUp() override {
        WavesTest::SetUp();
        saved_ = std::make_unique<Saved>();
        std::memcpy(saved_->text, mira2::text_planes, sizeof saved_->text);
        std::memcpy(saved_->plane_b, mira2::plane_b_window, sizeof saved_->plane_b);
        std::memcpy(saved_->palettes, mira2::palette_memory, sizeof saved_->palettes);
        std::memcpy(saved_->changed, mira2::palette_changed, sizeof saved_->changed);
        saved_->frame = mira2::frame_state;
    }
    void TearDown() override {
        std::memcpy(mira2::text_planes, saved_->text, sizeof saved_->text);
        std::memcpy(mira2::plane_b_window, saved_->plane_b, sizeof saved_->plane_b);
        std::memcpy(mira2::palette_memory, saved_->palettes, sizeof saved_->palettes);
        std::memcpy(mira2::palette_changed, saved_->changed, sizeof saved_->changed);
        mira2::frame_state = saved_->frame;
        WavesTest::TearDown();
    }

private:
    std::unique_ptr<Saved> saved_;
};

}  // namespace mira2_test
