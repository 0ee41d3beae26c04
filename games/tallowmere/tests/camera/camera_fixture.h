// A fixture for the playfield camera and the background layer: MachineTest
// with the camera records, the players and the stage set by each test, and
// the cells the module's tile-map layouts name.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "games/tallowmere/program/camera/background_layer.h"
#include "games/tallowmere/program/camera/playfield_camera.h"
#include "games/tallowmere/program/camera/tile_streamer.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {

class CameraTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        clear_records();
    }
    // The camera records and the players cleared, no lock, no countdown.
    static void clear_records() {
        std::memset(a5_ptr(kCamera1), 0, 256);
        for (int n = 0; n < kPlayerCount; ++n) std::memset(a5_ptr(player(n)), 0, kPlayerRecordBytes);
        a5_wb(kStageEndSignal, 0);
        a5_ww(kCountdown, 0);
    }
    static constexpr uint16_t kCountdown = 0x92D6;
    static uint16_t player(int n) { return static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n); }
    static void stage(int s) { a5_wb(kStageNumber, s); }
    static int16_t camera_x() { return a5_rw_s(kCamera1 + 10); }
    static int16_t camera_y() { return a5_rw_s(kCamera1 + 14); }
    static int16_t layer_x() { return a5_rw_s(kCamera2 + 10); }
    // Player n active at screen X `screen` (camera X + screen).
    static void player_at(int n, int screen) {
        a5_wb(player(n), 1);
        a5_ww(static_cast<uint16_t>(player(n) + obj::x_pixel), camera_x() + screen);
    }
    // A running camera at (x, y) in mode `mode`, its streaming up to date.
    static void camera_running(int x, int y, uint8_t mode) {
        a5_wb(kCamera1, 2);
        a5_wl(kCamera1 + 8, static_cast<uint32_t>(x) << 16);
        a5_wl(kCamera1 + 12, static_cast<uint32_t>(y) << 16);
        a5_wb(kCameraMode, mode);
        a5_ww(kCamera1 + stream::kStreamedX, x);
        a5_ww(kCamera1 + stream::kStreamedY, y);
    }
};

}  // namespace tallowmere
