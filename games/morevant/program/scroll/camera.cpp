/*
 * Turns the target position and the stage's limits into scroll words for the three background
 * layers. xr_camera_update picks one routine by mode; the auto-scroll hands over to the creep back
 * and that to the follow, by writing the mode the next frame will read. The furthest x and the
 * left limit persist between frames, so a follow frame is bounded by what earlier frames reached.
 */
#include "games/morevant/program/scroll/camera.h"

#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scroll/map_layers.h"

namespace morevant {

int32_t port_scene_phase = 0;

namespace {

using cells::b;
using cells::set_w;
using cells::w;

constexpr uint32_t kRightLimit = 0x19E6, kLowerLimit = 0x19E8;

// The dead-zone test of one axis: the camera's move (true when it moves).
// d = position + centre - target (borrow noted), + half-width + the carry;
// d negative moves by -d, d at or past the width by -(d - width).
bool window_move(uint16_t position, uint32_t window, uint16_t target, uint16_t& amount) {
    // With centre 0x80, half-width 8, width 16 and position 0x100, target 0x190 gives d = -8 and a
    // move of +8, while target 0x170 gives d = 25 and a move of -9. At d equal to the width the
    // result is true with an amount of 0.
    const uint16_t sum = static_cast<uint16_t>(position + w(window));
    const uint16_t carry = sum >= target ? 1 : 0;
    const uint16_t d = static_cast<uint16_t>(sum - target + w(window + 2) + carry);
    const uint16_t width = w(window + 4);
    if ((d & 0x8000) != 0) {
        amount = static_cast<uint16_t>(-d);
        return true;
    }
    if (d >= width) {
        amount = static_cast<uint16_t>(-(d - width));
        return true;
    }
    return false;
}

void window_words(uint32_t window, uint8_t centre, uint8_t half) {
    set_w(window, centre);
    set_w(window + 2, half);
    const uint8_t width = static_cast<uint8_t>(half << 1);
    // A half-width of 0 still needs width 1: on an exact hit the carry makes d = 1, which width 1
    // turns into a move of 0, while width 0 would pull the camera back a pixel.
    set_w(window + 4, width == 0 ? 1 : width);
}

void set_x(uint16_t x) {
    set_w(kScroll1X, x);
    set_w(kScroll2X, x);
    set_w(kScroll3X, x >> 1);
}

}  // namespace

void xr_camera_window_init() {
    const uint8_t stage = b(kStage);
    b(kLeftLimitHeld) = cells::rom_b(0, kLeftLimitFlags + stage);
    const uint8_t k = static_cast<uint8_t>(stage * 4);
    window_words(kWindowH, cells::rom_b(0, kWindows + k), cells::rom_b(0, kWindows + k + 1));
    window_words(kWindowV, cells::rom_b(0, kWindows + k + 2), cells::rom_b(0, kWindows + k + 3));
}

void xr_camera_update() {
    if (b(kCameraPaused) != 0 || (b(kCameraMode) & 0x80) != 0) return;
    switch (b(kCameraMode) >> 1) {
        case 0: xr_camera_follow(); break;
        case 1: xr_camera_autoscroll(); break;
        case 2: xr_camera_creep_back(); break;
        default: break;  // never set by the game
    }
}

void xr_camera_update_far() { xr_camera_update(); }

void xr_camera_follow() {
    set_w(kCameraMoved, 0);
    if (b(kLeftLimitHeld) == 0) {
        const uint16_t furthest = w(kFurthestX);
        const uint16_t t = furthest < 0x100 ? 0 : static_cast<uint16_t>(furthest - 0x100);
        if (t >= w(kLeftLimit)) {
            set_w(kLeftLimit, t);
            // Lowers the high byte only, 256 pixels: with the furthest x at 0x500 the limit
            // becomes 0x400, then 0x300. The next frame passes the test again and starts from
            // 0x400 once more.
            if (w(kStage) == 6 && port_scene_phase == 1) --b(kLeftLimit + 1);
        }
    }
    const uint16_t least = static_cast<uint16_t>(w(kLeftLimit) + 16);
    const uint16_t most = static_cast<uint16_t>(w(kRightLimit) | 0xF0);
    if (least >= w(kTargetX)) set_w(kTargetX, least);
    else if (most < w(kTargetX)) set_w(kTargetX, most);

    uint16_t amount = 0;
    if (window_move(w(kScroll1X), kWindowH, w(kTargetX), amount)) {
        uint16_t x = static_cast<uint16_t>(w(kScroll1X) + amount);
        if ((x & 0x8000) != 0 || x < w(kLeftLimit)) {
            x = w(kLeftLimit);
        } else {
            // Stays 1 only if x ends strictly below the right limit; the clamps on either side
            // leave it 0.
            set_w(kCameraMoved, w(kCameraMoved) + 1);
            if (x >= w(kRightLimit)) {
                set_w(kCameraMoved, 0);
                x = w(kRightLimit);
            }
        }
        set_x(x);
    }
    if (b(kVerticalFrozen) == 0) {
        if (window_move(w(kCameraBaseY), kWindowV, w(kTargetY), amount)) {
            uint16_t y = static_cast<uint16_t>(w(kCameraBaseY) + amount);
            if ((y & 0x8000) != 0) y = 0;
            else if (y >= w(kLowerLimit)) y = w(kLowerLimit);
            set_w(kCameraBaseY, y);
            set_w(kScroll2Y, y);
            set_w(kCameraHalfY, y >> 1);
        }
        // The offsets are added to the base kept apart from the scroll words, so they do not pile
        // up from frame to frame.
        set_w(kScroll1Y, w(kCameraBaseY) + w(kLayerOffsetsY[0]));
        set_w(kScroll2Y, w(kCameraBaseY) + w(kLayerOffsetsY[1]));
        set_w(kScroll3Y, w(kCameraHalfY) + w(kLayerOffsetsY[2]));
    }
    if (w(kScroll1X) >= w(kFurthestX)) set_w(kFurthestX, w(kScroll1X));
    const uint16_t stage = w(kStage);
    // Here layer 3 runs at three quarters of layer 1 (0x100 gives 0x80 + 0x40 = 0xC0), replacing
    // the half speed set above, even while the vertical follow is frozen.
    if (stage == 2 || stage == 6) {
        set_w(kScroll3X, (w(kScroll1X) >> 1) + (w(kScroll1X) >> 2));
        set_w(kScroll3Y, (w(kScroll1Y) >> 1) + (w(kScroll1Y) >> 2));
    }
}

void xr_camera_autoscroll() {
    // The word at 0x15DC is the fraction byte and the low byte of x, so 0x40 is a quarter pixel a
    // frame. Bit 16 is the carry into the high byte: fraction 0xC0 at x 0x10FF becomes x 0x1100.
    const uint32_t low = w(0x15DC) + 0x40u;
    set_w(0x15DC, low);
    set_w(0x1732, low);
    const uint16_t high = static_cast<uint16_t>(w(0x15DE) + (low >> 16));
    set_w(0x15DE, high);
    set_w(0x1734, high);
    set_w(kScroll3X, w(kScroll1X) >> 1);
    const uint16_t x = w(kScroll1X);
    if (static_cast<uint16_t>(x + 8) >= w(kTargetX)) set_w(kTargetX, x + 8);
    else if (static_cast<uint16_t>(x + 0xF8) < w(kTargetX)) set_w(kTargetX, x + 0xF8);
    if (w(kScroll1X) > kAutoScrollEnd) {
        set_w(kScroll1X, kAutoScrollEnd);
        set_w(kFurthestX, kAutoScrollEnd);
        b(kCameraMode) = 4;
    }
}

void xr_camera_creep_back() {
    // The least target bounds the creep: with the target at 0x1490 the last step is taken at x
    // 0x140F, and at 0x140E the mode returns to follow.
    if (w(kTargetX) <= kCreepTargetLeast) set_w(kTargetX, kCreepTargetLeast);
    if (static_cast<uint16_t>(w(kScroll1X) + 0x81) >= w(kTargetX)) {
        const uint16_t x = static_cast<uint16_t>(w(kScroll1X) - 1);
        set_x(x);
    } else {
        b(kCameraMode) = 0;
    }
}

}  // namespace morevant
