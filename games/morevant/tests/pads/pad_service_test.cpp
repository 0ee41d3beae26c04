// The earlier edition's pad service: both pads' buttons in one word, the pad
// type bit, the port flags built at the first refresh, and vibration with
// its countdowns in the actuator buffers. The pad buffers are written here as
// the platform layer's per-frame update writes them (status, type, the
// active-low word, high byte first), with its refreshed mark.
#include "games/morevant/port/pads/pad_service.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "shell/platform/psx/pad.h"
#include "testing/harness/run_console.h"

namespace morevant {
namespace {

// Buffers for two pads, written by the test and read by the service through the pointers given to
// pad_service_init. The service also writes the actuator bytes, so a Pads has to outlive its
// registration.
struct Pads {
    uint8_t pad[2][8] = {};
    uint8_t actuators[2][4] = {};

    // What the platform layer's update writes into a pad's buffer.
    void set(int n, uint8_t status, uint8_t type, uint16_t active_low) {
        pad[n][0] = status;
        pad[n][1] = type;
        pad[n][2] = static_cast<uint8_t>(active_low >> 8);
        pad[n][3] = static_cast<uint8_t>(active_low);
    }
    // One frame's update of the platform layer, then the service's read.
    uint32_t frame() {
        // The mark has to come before the read: vibration countdowns advance only on a read that
        // finds a new refresh.
        psx_pad_mark_read();
        return pad_read_buttons(0);
    }
};

void with_pads(const std::function<void(Pads&)>& body) {
    harness::run_console([&] {
        Pads p;
        pad_service_init(p.pad[0], p.pad[1], p.actuators[0], p.actuators[1]);
        // The word is active low, so 0xFFFF means nothing pressed. Status 0x00 is a pad that
        // answers, 0xFF an absent one.
        p.set(0, 0x00, 0x41, 0xFFFF);
        p.set(1, 0xFF, 0x00, 0xFFFF);
        body(p);
        // Drops the pointers before p goes out of scope. A failed ASSERT in a body returns only
        // from that lambda, so this still runs.
        pad_service_init(nullptr, nullptr, nullptr, nullptr);
    });
}

TEST(PadService, ButtonsOfBothPadsInOneWordActiveHigh) {
    struct Row {
        const char* what;
        uint8_t status0;
        uint16_t word0;
        uint8_t status1;
        uint16_t word1;
        uint32_t buttons;
    };
    // Each word is inverted, pad 1 into the low half and pad 2 into the high half. With both
    // present, 0xF7BF gives 0x0840 and 0x7FFE gives 0x8001, so 0x80010840. An absent pad's 0x0000
    // would read as every button held if its status were ignored.
    const Row rows[] = {
        {"up on pad 1 (bytes EF FF)", 0, 0xEFFF, 0xFF, 0x0000, 0x00001000},
        {"pad 2 absent: its word never counts", 0, 0xFFFF, 0xFF, 0x1234, 0x00000000},
        {"both present", 0, 0xF7BF, 0, 0x7FFE, 0x80010840},
        {"pad 1 absent", 0xFF, 0x0000, 0, 0xFFEF, 0x00100000},
    };
    with_pads([&](Pads& p) {
        for (const Row& row : rows) {
            p.set(0, row.status0, 0x41, row.word0);
            p.set(1, row.status1, 0x41, row.word1);
            EXPECT_EQ(p.frame(), row.buttons) << row.what;
        }
    });
}

TEST(PadService, PadTypeBitComesWithTheFirstRefresh) {
    with_pads([](Pads& p) {
        EXPECT_EQ(pad_read_buttons(0), 0u);
        EXPECT_EQ(pad_type_bits(0), 0u) << "no refresh yet";
        for (const uint8_t b : p.actuators[0]) EXPECT_EQ(b, 0);
        p.frame();
        // The bit is 0x8000 shifted left by the type's high nibble: 0x41 gives 4, so 0x80000, and
        // 0x73 gives 7, so 0x400000.
        EXPECT_EQ(pad_type_bits(0), 0x80000u) << "a digital pad";
        EXPECT_EQ(pad_port_state(0).flags, kPortStable | kPortAligned | kPortVibration | 0x80000u);
        const uint8_t stop[4] = {0x40, 0x00, 0x00, 0x00};
        EXPECT_EQ(std::memcmp(p.actuators[0], stop, 4), 0) << "the first refresh stops the actuators";
        EXPECT_EQ(pad_type_bits(7), 0x8000u) << "port 1 (any non-zero): no pad, type nibble 0";
        p.set(0, 0x00, 0x73, 0xFFFF);
        p.frame();
        EXPECT_EQ(pad_type_bits(0), 0x400000u) << "an analog pad";
    });
}

TEST(PadService, VibrationCountsItsFramesDownAndStops) {
    with_pads([](Pads& p) {
        p.frame();
        EXPECT_EQ(pad_vibrate(0, 1, 30, 200), 2);
        EXPECT_EQ(p.actuators[0][1], 200);
        EXPECT_NE(pad_port_state(0).flags & 0x800u, 0u);
        // The low 16 bits hold the frames left. They reach 0 at update 30 with the level still on,
        // and the next refresh finds 0 and stops it, so 30 frames last 30 full updates.
        for (int update = 1; update <= 30; ++update) {
            p.frame();
            ASSERT_EQ(p.actuators[0][1], 200) << "update " << update;
            ASSERT_EQ(pad_port_state(0).actuator[1] & 0xFFFF, static_cast<uint32_t>(30 - update));
        }
        // Reads without the refreshed mark, so the count stays at 0 and the stop waits for the
        // next frame().
        pad_read_buttons(0);
        EXPECT_EQ(p.actuators[0][1], 200) << "an update without a refresh counts nothing";
        p.frame();
        EXPECT_EQ(p.actuators[0][1], 0) << "the 31st update stops it";
        EXPECT_EQ(pad_port_state(0).flags & 0x800u, 0u);
        EXPECT_EQ(pad_port_state(0).actuator[1], 0u);

        EXPECT_EQ(pad_vibrate(0, 0, 0xFFFF, 1), 2);
        EXPECT_EQ(p.actuators[0][0], 1) << "actuator 0 is on or off";
        for (int update = 0; update < 100; ++update) p.frame();
        EXPECT_EQ(p.actuators[0][0], 1) << "0xFFFF frames never count down";
        EXPECT_EQ(pad_vibrate(0, 0, 10, 0), 0) << "level 0 stops: the port's number";
        EXPECT_EQ(p.actuators[0][0], 0);
    });
}

TEST(PadService, VibrationNeedsTheOptionTheOfferAndARealActuator) {
    with_pads([](Pads& p) {
        EXPECT_EQ(pad_vibrate(0, 1, 30, 200), 0) << "before the first refresh nothing offers vibration";
        // For port 0 a refusal and a stop both answer 0, so the recorded state is checked as well
        // as the return value.
        EXPECT_EQ(pad_port_state(0).actuator[1], 0u);
        p.frame();
        pad_vibration_disable(0);
        EXPECT_EQ(pad_vibrate(0, 1, 30, 200), 0);
        EXPECT_EQ(pad_port_state(0).actuator[1], 0u) << "nothing recorded while switched off";
        EXPECT_EQ(p.actuators[0][1], 0);
        // Switched on again so that the refusals below can come only from the actuator number.
        pad_vibration_enable(0);
        for (const int actuator : {2, -1, 255}) {
            EXPECT_EQ(pad_vibrate(0, actuator, 30, 200), 0) << actuator;
            EXPECT_EQ(pad_port_state(0).flags & 0xC00u, 0u) << actuator;
        }
        // Port 1 is still marked absent here, yet the one frame() above was enough for it to
        // accept vibration. Actuator 1 takes the level as given, 9, where actuator 0 is only on or
        // off.
        EXPECT_EQ(pad_vibrate(1, 1, 30, 9), 2) << "port 1 refreshes as well";
        EXPECT_EQ(p.actuators[1][1], 9);
    });
}

}  // namespace
}  // namespace morevant
