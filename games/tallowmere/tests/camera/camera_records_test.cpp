// The camera records: the fields a game's start clears, camera 1's previous
// position kept before both update routines run, and the diagnostic switch
// erasing the position line once when it turns on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"

namespace tallowmere {
namespace {

class CameraRecords : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        was_off_ = g_diagnostic_switch_was_off;
        routine_log_keep(true);
    }
    void TearDown() override {
        routine_log_keep(false);
        g_diagnostic_switch_was_off = was_off_;
        MachineTest::TearDown();
    }
    static uint16_t cell_code(uint32_t a5_offset) {
        uint16_t v;
        std::memcpy(&v, image_ptr(kA5Bias + a5_offset), 2);
        return v;
    }
    static uint16_t cell_attribute(uint32_t a5_offset) {
        uint16_t v;
        std::memcpy(&v, image_ptr(kA5Bias + a5_offset + 2), 2);
        return v;
    }
    // Text plane 1 (A5+0x22000) full of a mark.
    static void plane_mark() {
        for (uint32_t cell = 0; cell < 2048; ++cell) {
            const uint16_t mark = 0x7777;
            std::memcpy(image_ptr(kA5Bias + 0x22000 + 4 * cell), &mark, 2);
            std::memcpy(image_ptr(kA5Bias + 0x22000 + 4 * cell + 2), &mark, 2);
        }
    }
    static int erased_cells() {
        int n = 0;
        for (uint32_t cell = 0; cell < 2048; ++cell) n += cell_code(0x22000 + 4 * cell) != 0x7777;
        return n;
    }

private:
    uint8_t was_off_ = 0;
};

TEST_F(CameraRecords, AGameStartClearsTheirPositionsAndStates) {
    for (uint16_t c : {kCamera1, kCamera2}) std::memset(a5_ptr(c), 0x5A, 128);
    cameras_reset();
    for (uint16_t c : {kCamera1, kCamera2}) {
        EXPECT_EQ(a5_b(c), 0);
        for (uint16_t field : {8, 12, 64, 68, 76}) EXPECT_EQ(a5_rl(static_cast<uint16_t>(c + field)), 0u) << field;
        // Kept: the GO prompt's byte and the previous position, among others.
        for (uint16_t field : {1, 4, 16, 72, 80, 88, 92})
            EXPECT_EQ(a5_b(static_cast<uint16_t>(c + field)), 0x5A) << c << " +" << field;
    }
}

TEST_F(CameraRecords, UpdateKeepsCameraOnesPositionThenRunsBoth) {
    a5_wl(kCamera1 + 8, 0x01230000u);
    a5_wl(kCamera1 + 12, 0x00450000u);
    a5_wl(kCamera2 + 8, 0x06780000u);
    a5_wl(kCamera2 + 88, 0x11111111u);
    cameras_update();
    EXPECT_EQ(a5_rl(kCamera1 + 88), 0x01230000u);
    EXPECT_EQ(a5_rl(kCamera1 + 92), 0x00450000u);
    EXPECT_EQ(a5_rl(kCamera2 + 88), 0x11111111u);
    // Both update routines ran: each record set itself up (state 2), camera 1
    // at stage 0's start, X 0, after its position of the frame was kept.
    EXPECT_EQ(a5_b(kCamera1), 2);
    EXPECT_EQ(a5_b(kCamera2), 2);
    EXPECT_EQ(a5_rl(kCamera1 + 8), 0u);
    EXPECT_EQ(M68kRegs.A0, a5_address(kCamera2));
}

TEST_F(CameraRecords, TheDiagnosticSwitchErasesThePositionLineOnce) {
    plane_mark();
    g_diagnostic_switch_was_off = 0;
    M68kIo.dip_b = 0xFF;  // on from the start: nothing
    cameras_update();
    EXPECT_EQ(erased_cells(), 0);
    M68kIo.dip_b = 0xF7;  // off
    cameras_update();
    cameras_update();
    EXPECT_EQ(erased_cells(), 0);
    M68kIo.dip_b = 0x08;  // on: the line erased
    cameras_update();
    EXPECT_EQ(erased_cells(), 32);
    // Rows 21 and 23 from column 1, 16 cells each: code 16, attribute 0.
    for (uint32_t column = 1; column <= 16; ++column)
        for (uint32_t row : {21u, 23u}) {
            const uint32_t at = 0x22000 + 128 * column + 4 * row;
            EXPECT_EQ(cell_code(at), 16) << column << " " << row;
            EXPECT_EQ(cell_attribute(at), 0) << column << " " << row;
        }
    EXPECT_EQ(cell_code(0x22000 + 128 * 1 + 4 * 22), 0x7777);
    EXPECT_EQ(cell_code(0x22000 + 128 * 17 + 4 * 21), 0x7777);
    // Left on: nothing more.
    plane_mark();
    cameras_update();
    cameras_update();
    EXPECT_EQ(erased_cells(), 0);
    // Off and on again: once more.
    M68kIo.dip_b = 0;
    cameras_update();
    M68kIo.dip_b = 0x08;
    cameras_update();
    EXPECT_EQ(erased_cells(), 32);
}

}  // namespace
}  // namespace tallowmere
