// The riding tests' fixture: the items' fixture with plane A's window (the
// collision map) put back too, a vehicle's slots placed in pool A (body,
// hull, turret, marker part, the seats' markers), players boarded through
// the pick-up, and the frame's riding step.
#pragma once
#include <cstring>
#include <memory>

#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/items/items.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "games/mira2/tests/objects/items_fixture.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace mira2_test {

// Collision attributes: shape 1 (solid everywhere) in bank 0 (a wall) or
// bank 1 (water, ground a vehicle C drives on).
constexpr uint16_t kWall = 1 << 10;
constexpr uint16_t kWater = 0x8000 | 1 << 10;

class RidingTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        std::memcpy(saved_map_, mira2::plane_a_window, sizeof saved_map_);
        std::memset(mira2::plane_a_window, 0, sizeof mira2::plane_a_window);
        for (int p = 0; p < 3; ++p) {
            std::memcpy(saved_shots_[p], mira2::player_shots(p), sizeof saved_shots_[p]);
            std::memset(mira2::player_shots(p), 0, sizeof saved_shots_[p]);
        }
    }
    void TearDown() override {
        for (int p = 0; p < 3; ++p) std::memcpy(mira2::player_shots(p), saved_shots_[p], sizeof saved_shots_[p]);
        std::memcpy(mira2::plane_a_window, saved_map_, sizeof saved_map_);
        ItemsTest::TearDown();
    }

    // The cell under screen point (x, y) (scroll 0: plane x = x + 64).
    static void map_cell(int x, int y, uint16_t attributes) {
        const int off = mira2::plane_a_cell_offset((x + 64) >> 4, y >> 4) + 2;
        std::memcpy(&mira2::plane_a_window[off], &attributes, 2);
    }
    // Every cell of the plane.
    static void map_fill(uint16_t attributes) {
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 64; ++r) {
                const int off = mira2::plane_a_cell_offset(c, r) + 2;
                std::memcpy(&mira2::plane_a_window[off], &attributes, 2);
            }
    }

    // A vehicle of `kind` at (x, y) heading `direction`: body in slot 10,
    // hull 11, turret 12, marker part 13, the seats' markers 14-16.
    mira2::GameObject& vehicle(int kind, int x, int y, uint8_t direction = 0) {
        using namespace mira2;
        GameObject* a = game_state.objects.pool_a;
        for (int i = 10; i <= 16; ++i) {
            a[i] = GameObject{};
            a[i].head.state = kObjActive;
            a[i].head.x = fixed(x);
            a[i].head.y = fixed(y);
            a[i].flags = kObjFollowsMap | kObjKeptOffscreen;
            a[i].layer = 2;
        }
        GameObject& body = a[10];
        body.is_item = static_cast<uint8_t>(kind);
        body.direction = direction;
        body.touch_w = body.block_w = 28;
        body.touch_h = body.block_h = 20;
        body.hp = 0x1234;
        RideableWork& w = rideable_work(body);
        w = RideableWork{};
        w.turret = &a[12];
        w.marker_part = &a[13];
        for (int s = 0; s < 3; ++s) w.marker[s] = &a[14 + s];
        return body;
    }
    // Player `index`, afresh on foot, boards the body through the pick-up
    // (after its 20 frames of contact), in play.
    static mira2::PlayerState& board(mira2::GameObject& body, int index) {
        using namespace mira2;
        PlayerState& p = game_state.players[index];
        p = PlayerState{};
        p.player_index = static_cast<uint8_t>(index);
        p.max_health = 40;
        p.health = 30;
        p.head.state = kPlayerNormal;
        p.board_count = kBoardFrames;
        item_pickup(index + 1, body, p);
        return p;
    }
    // One frame of a rider: the buttons held and newly pressed, then its
    // step with its shot records.
    static void ride(mira2::PlayerState& p, uint8_t buttons, uint8_t pressed = 0) {
        p.buttons = buttons;
        p.pressed = pressed;
        mira2::ride_step(p, mira2::player_shots(p.player_index));
    }
    // One frame of a player's shot records, in order, and the frame counter.
    static void shots_frame(int player) {
        mira2::PlayerShot* s = mira2::player_shots(player);
        for (int i = 0; i < mira2::kShotsPerPlayer; ++i)
            if (s[i].state != 0) mira2::shot_run(s[i]);
        ++mira2::game_state.frame_counter;
    }
    static int live_shots(int player) {
        int n = 0;
        for (int i = 0; i < mira2::kShotsPerPlayer; ++i) n += mira2::player_shots(player)[i].state != 0;
        return n;
    }

private:
    uint8_t saved_map_[mira2::kPlaneWindowBytes];
    mira2::PlayerShot saved_shots_[3][mira2::kShotsPerPlayer];
};

// Control bits: RIGHT +y (direction 8), LEFT -y (24), DOWN -x (16), UP +x (0).
constexpr uint8_t kToPlusY = 0x01, kToMinusY = 0x02, kToMinusX = 0x04, kToPlusX = 0x08;

}  // namespace mira2_test
