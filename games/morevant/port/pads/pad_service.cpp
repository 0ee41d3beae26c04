/*
 * Turns the platform's raw pad buffers into one button word and keeps each port's state for
 * vibration. A read first runs the update, which refreshes both ports' flags and then advances the
 * actuator countdowns. Vibration requests depend on those flags, so they are refused until a first
 * update has set them. The pad and actuator buffers belong to the caller of pad_service_init and
 * must outlive their use here, since only their addresses are kept.
 */
#include "games/morevant/port/pads/pad_service.h"

#include <cstring>

#include "games/morevant/program/rules/option_block.h"
#include "shell/platform/psx/pad.h"

namespace morevant {
namespace {

constexpr int32_t kPortCode[kPadPorts] = {0x00, 0x10};  // the platform layer's names
constexpr uint8_t kAlignment[6] = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint8_t kStartFallback[4] = {0x40, 0x01, 0x00, 0x00};
constexpr uint8_t kStopFallback[4] = {0x40, 0x00, 0x00, 0x00};
constexpr int kActuatorBufferBytes = 4;
constexpr uint32_t kLowFlagBits = 0x3FF;  // bits 0-9
constexpr uint32_t kFramesMask = 0xFFFF;

struct PadService {
    uint8_t* pads[kPadPorts] = {};
    uint8_t* actuators[kPadPorts] = {};
    PadPortState ports[kPadPorts] = {};
};
PadService g_service;

// Any nonzero port counts as the second, so the index stays inside the two-entry arrays.
int port_of(int32_t port) { return port != 0 ? 1 : 0; }

bool stable(int port) { return (g_service.ports[port].flags & kPortStable) != 0; }

// Handler 0: set the actuator.
int32_t set_actuator(int port, int actuator) {
    uint8_t* buffer = g_service.actuators[port];
    if (buffer == nullptr) return 0;
    if (!stable(port)) {
        std::memcpy(buffer, kStartFallback, sizeof kStartFallback);
        return 1;
    }
    // Actuator 0 is only on or off and gets 1 at any level. Actuator 1 gets bits 16-23 of its
    // word, which pad_vibrate must have stored before this call.
    buffer[actuator] = actuator == 0 ? 1 : static_cast<uint8_t>(g_service.ports[port].actuator[1] >> 16);
    return 2;
}

// Handler 1: stop the actuator.
int32_t stop_actuator(int port, int actuator) {
    uint8_t* buffer = g_service.actuators[port];
    if (buffer != nullptr) {
        if (stable(port))
            buffer[actuator] = 0;
        else
            std::memcpy(buffer, kStopFallback, sizeof kStopFallback);
    }
    return port;
}

// The type's high nibble picks the bit: 0x41 gives bit 19, 0x73 gives bit 22.
uint32_t type_bit(const uint8_t* pad) { return 1u << (15 + (pad[1] >> 4)); }

void refresh_port(int port) {
    PadPortState& s = g_service.ports[port];
    const uint8_t* pad = g_service.pads[port];
    const int32_t state = psx_pad_get_state(kPortCode[port]);
    const uint32_t bit = pad != nullptr ? type_bit(pad) : 0;
    if (state != s.last_state || (s.flags & bit) == 0) {
        if ((s.flags & bit) == 0) {
            stop_actuator(port, 0);
            stop_actuator(port, 1);
            // This also clears the aligned bit, so a pad of a new type has its actuators aligned
            // again below.
            s.flags &= ~kLowFlagBits;
        }
        // State 6 sets bit 6, which is kPortStable. Of the old flags only the aligned bit survives
        // the rebuild.
        s.flags = (1u << (state & 31)) | bit | (s.flags & kPortAligned);
        s.flags |= psx_pad_get_mode_info(kPortCode[port], 2, 0) != 0 ? 0x3000u : 0x1000u;
        if ((s.flags & kPortAligned) == 0 && psx_pad_set_actuator_align(kPortCode[port], kAlignment) != 0)
            s.flags |= kPortAligned;
    }
    s.last_state = state;
}

void count_down(int port) {
    PadPortState& s = g_service.ports[port];
    for (int a = 0; a < kPadActuators; ++a) {
        const uint32_t countdown = kPortCountdown0 << a;
        if ((s.flags & countdown) == 0 || (s.actuator[a] & kFramesMask) == kFramesUnlimited) continue;
        // Testing for 0 before subtracting keeps a borrow out of the level bits. A request for 2
        // frames goes to 1, then 0, and stops on the third update.
        if ((s.actuator[a] & kFramesMask) == 0) {
            s.flags &= ~countdown;
            s.actuator[a] = 0;
            stop_actuator(port, a);
        } else {
            s.actuator[a] -= 1;
        }
    }
}

void pad_update() {
    // The flag limits the work to one update per platform read, so extra button reads in a frame
    // don't shorten the countdowns.
    if (psx_pad_take_read_flag() == 0) return;
    for (int port = 0; port < kPadPorts; ++port) refresh_port(port);
    for (int port = 0; port < kPadPorts; ++port) count_down(port);
}

uint32_t buttons_of(const uint8_t* pad) {
    if (pad == nullptr || pad[0] != 0) return 0;
    // A low bit means pressed: bytes 0xFF and 0xF7 give 0x0008. The cast drops the high bits set
    // by ~, which would otherwise spill into the second pad's half.
    return static_cast<uint16_t>(~(pad[2] << 8 | pad[3]));
}

}  // namespace

void (*port_pad_hook)() = pad_hook_none;

void pad_service_init(uint8_t* pad0, uint8_t* pad1, uint8_t* actuators0, uint8_t* actuators1) {
    psx_pad_init_buffers(pad0, pad1);
    psx_pad_start();
    psx_pad_set_actuators(kPortCode[0], actuators0, kActuatorBufferBytes);
    psx_pad_set_actuators(kPortCode[1], actuators1, kActuatorBufferBytes);
    g_service = PadService{};
    g_service.pads[0] = pad0;
    g_service.pads[1] = pad1;
    g_service.actuators[0] = actuators0;
    g_service.actuators[1] = actuators1;
    // The reset above left this at 0, which would refuse vibration.
    for (PadPortState& s : g_service.ports) s.vibration_enabled = 1;
    port_pad_hook = pad_hook_none;
}

void pad_service_stop() { psx_pad_stop(); }

uint32_t pad_read_buttons(int32_t) {
    pad_update();
    const uint32_t buttons = buttons_of(g_service.pads[0]) | buttons_of(g_service.pads[1]) << 16;
    port_pad_hook();
    return buttons;
}

uint32_t pad_type_bits(int32_t port) { return g_service.ports[port_of(port)].flags & kPortTypeMask; }

int32_t pad_vibrate(int32_t port, int32_t actuator, int32_t frames, int32_t level) {
    const int p = port_of(port);
    PadPortState& s = g_service.ports[p];
    // Only actuators 0 and 1 exist: another number would reach past the two
    // actuator words.
    if (actuator != 0 && actuator != 1) return 0;
    if ((s.flags & kPortVibration) == 0 || s.vibration_enabled == 0) return 0;
    // 10 frames at level 0x80 are stored as 0x0080000A. The word is written before set_actuator,
    // which reads the level from it.
    s.actuator[actuator] = static_cast<uint32_t>(level & 0xFF) << 16 | (static_cast<uint32_t>(frames) & kFramesMask);
    s.flags |= kPortCountdown0 << actuator;
    return level == 0 ? stop_actuator(p, actuator) : set_actuator(p, actuator);
}

void pad_vibration_enable(int32_t port) { g_service.ports[port_of(port)].vibration_enabled = 1; }
// Only new requests are refused; a running countdown goes on.
void pad_vibration_disable(int32_t port) { g_service.ports[port_of(port)].vibration_enabled = 0; }

void pad_edge_clear(int32_t pad) { g_service.ports[port_of(pad)].last_state = 0; }

const PadPortState& pad_port_state(int32_t port) { return g_service.ports[port_of(port)]; }

}  // namespace morevant
