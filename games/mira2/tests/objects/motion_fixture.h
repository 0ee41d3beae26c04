// The motion, camera, streaming and stamp tests: the object tests' work
// block, and with it the planes' windows, the loaded maps and the renderer's
// words, all cleared for the test and put back after it; helpers that place
// cells by the planes' addressing rules and read them back.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace mira2_test {

struct PlaneCell {
    uint16_t first, second;
    bool operator==(const PlaneCell&) const = default;
};

class MotionTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        saved_ = std::make_unique<Saved>();
        std::memcpy(saved_->window_a, mira2::plane_a_window, sizeof saved_->window_a);
        std::memcpy(saved_->window_b, mira2::plane_b_window, sizeof saved_->window_b);
        std::memcpy(saved_->map_a, mira2::plane_a_map, sizeof saved_->map_a);
        std::memcpy(saved_->map_b, mira2::plane_b_map, sizeof saved_->map_b);
        saved_->frame = mira2::frame_state;
        std::memset(mira2::plane_a_window, 0, sizeof mira2::plane_a_window);
        std::memset(mira2::plane_b_window, 0, sizeof mira2::plane_b_window);
        std::memset(mira2::plane_a_map, 0, sizeof mira2::plane_a_map);
        std::memset(mira2::plane_b_map, 0, sizeof mira2::plane_b_map);
        mira2::frame_state.plane_a_redraw = mira2::frame_state.plane_b_redraw = 0;
    }
    void TearDown() override {
        std::memcpy(mira2::plane_a_window, saved_->window_a, sizeof saved_->window_a);
        std::memcpy(mira2::plane_b_window, saved_->window_b, sizeof saved_->window_b);
        std::memcpy(mira2::plane_a_map, saved_->map_a, sizeof saved_->map_a);
        std::memcpy(mira2::plane_b_map, saved_->map_b, sizeof saved_->map_b);
        mira2::frame_state = saved_->frame;
        ObjectsTest::TearDown();
    }

public:
    // Plane A's window byte of a plane point (px, py): ((py / 256) mod 4) x
    // 4096 + ((px / 16) mod 64) x 64 + ((py / 16) mod 16) x 4.
    static uint32_t a_offset(int px, int py) {
        const uint32_t x = static_cast<uint16_t>(px), y = static_cast<uint16_t>(py);
        return (y / 256 % 4) * 4096 + (x / 16 % 64) * 64 + (y / 16 % 16) * 4;
    }
    // Plane B's window byte of a ring point: ((x AND 0x7E0)) + ((y / 256) mod
    // 8) x 2048 + ((y AND 255) / 32) x 4.
    static uint32_t b_offset(int rx, int y) {
        const uint32_t x = static_cast<uint16_t>(rx), yy = static_cast<uint16_t>(y);
        return (x & 0x7E0) + (yy / 256 % 8) * 2048 + (yy & 255) / 32 * 4;
    }
    static PlaneCell cell_at(const uint8_t* window, uint32_t offset) {
        PlaneCell c;
        std::memcpy(&c, window + offset, sizeof c);
        return c;
    }
    static void cell_put(uint8_t* window, uint32_t offset, PlaneCell c) { std::memcpy(window + offset, &c, sizeof c); }
    static PlaneCell a_cell(int px, int py) { return cell_at(mira2::plane_a_window, a_offset(px, py)); }
    static PlaneCell b_cell(int rx, int y) { return cell_at(mira2::plane_b_window, b_offset(rx, y)); }
    // A collision cell: bank and shape in the attribute word, the palette bits
    // of the renderer beside them.
    static void collision_put(int px, int py, int bank, int shape, uint16_t tile = 0x77) {
        cell_put(mira2::plane_a_window, a_offset(px, py),
                 {tile, static_cast<uint16_t>(bank << 15 | shape << 10 | 0x0155)});
    }

private:
    struct Saved {
        uint8_t window_a[mira2::kPlaneWindowBytes], window_b[mira2::kPlaneWindowBytes];
        uint8_t map_a[mira2::kPlaneAMapBytes], map_b[mira2::kPlaneBMapBytes];
        mira2::FrameState frame;
    };
    std::unique_ptr<Saved> saved_;
};

}  // namespace mira2_test
