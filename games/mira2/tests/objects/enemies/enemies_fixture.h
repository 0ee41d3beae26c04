// The enemies' tests: the object engine's fixture with the game's routine
// tables, plane A's window (the collision map) put back after each test too,
// the request rings empty and the bullet classes open; and what the tests
// place and run: players, map cells, frames of the object pass.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace mira2_test {

class EnemiesTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        std::memcpy(saved_plane_, mira2::plane_a_window, sizeof saved_plane_);
        std::memset(mira2::plane_a_window, 0, sizeof saved_plane_);
        mira2::request_rings_reset();
        auto& a = mira2::game_state.objects;
        a.bullet_limit_a = a.bullet_limit_b = a.enemy_limit = 20;
    }
    void TearDown() override {
        std::memcpy(mira2::plane_a_window, saved_plane_, sizeof saved_plane_);
        ObjectsTest::TearDown();
    }

private:
    uint8_t saved_plane_[mira2::kPlaneWindowBytes];
};

// The sound requests queued so far.
inline std::vector<int> sounds() {
    const auto& r = mira2::game_state.sound_pads;
    std::vector<int> out;
    for (int i = r.sound_read; i != r.sound_write; i = (i + 1) % mira2::kRequestRingSlots)
        out.push_back(r.sound_ring[i]);
    return out;
}

// The 16 x 16 cell under screen point (x, y) of plane A (no scroll): its
// collision shape and bank.
inline void put_cell(int x, int y, int shape, int bank) {
    const int32_t at = mira2::plane_a_cell_offset((x + 64) >> 4, y >> 4);
    const uint16_t attr = static_cast<uint16_t>(bank << 15 | shape << 10);
    mira2::plane_a_window[at + 2] = static_cast<uint8_t>(attr);
    mira2::plane_a_window[at + 3] = static_cast<uint8_t>(attr >> 8);
}
// Every cell of the window solid (bank 0).
inline void fill_walls() {
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 64; ++r) {
            const int32_t at = mira2::plane_a_cell_offset(c, r);
            mira2::plane_a_window[at + 2] = 0;
            mira2::plane_a_window[at + 3] = 1 << 2;  // shape 1
        }
}

inline mira2::PlayerState& place_player(int i, int x, int y) {
    mira2::PlayerState& p = mira2::game_state.players[i];
    p.head.state = mira2::kPlayerNormal;
    p.head.x = fixed(x);
    p.head.y = fixed(y);
    return p;
}

inline void spawn_point(int x, int y) {
    mira2::game_state.world.spawn_x = static_cast<int16_t>(x);
    mira2::game_state.world.spawn_y = static_cast<int16_t>(y);
}

// One frame of the object pass over both runs of slots.
inline void run_frame() {
    mira2::draw_lists_reset();
    mira2::obj_run_slots(mira2::game_state.objects.pool_a, mira2::kPoolASlots, false);
    mira2::obj_run_slots(mira2::game_state.objects.pool_b_run, mira2::kPoolBRunSlots, false);
    ++mira2::game_state.frame_counter;
}
inline void run_frames(int n) {
    for (int i = 0; i < n; ++i) run_frame();
}

inline int used(const mira2::GameObject* pool, int slots) {
    int n = 0;
    for (int i = 0; i < slots; ++i) n += pool[i].head.state != 0;
    return n;
}

// A random word that gives `high` (0-31) in the low five bits of its high
// byte after `advances` steps of rand_next (the work block's word is left
// at that start).
inline uint16_t random_for(int high, int advances) {
    for (uint32_t r = 0; r < 65536; ++r) {
        mira2::game_state.random = static_cast<uint16_t>(r);
        for (int k = 0; k < advances; ++k) mira2::rand_next();
        if ((mira2::game_state.random >> 8 & 31) == high) {
            mira2::game_state.random = static_cast<uint16_t>(r);
            return static_cast<uint16_t>(r);
        }
    }
    ADD_FAILURE() << "no random word gives " << high;
    return 0;
}

}  // namespace mira2_test
