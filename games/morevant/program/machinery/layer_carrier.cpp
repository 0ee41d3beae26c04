/*
 * Drives a large carrier whose picture is a whole background layer, so moving it means changing
 * scroll words as well as the object's position. The start routine is one long script of waits and
 * moves, and the hook places the layer, grabs the player and carries him along. They meet in the
 * window field, which the hook clears when the carrier is out of range, and in the hold flag,
 * which the script clears to let the player go. A lock cell held from start to end keeps a second
 * carrier waiting.
 */
#include "games/morevant/program/machinery/layer_carrier.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/runtime/code_addresses.h"

namespace morevant {

namespace {

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;
uint16_t w16(uint32_t v) { return static_cast<uint16_t>(v); }

void shadows(uint32_t from, uint32_t to, uint8_t v) {
    for (uint32_t c = from; c <= to; ++c) *direct_cell(c) = v;
}

void park_layer() {
    cells::set_w(kLayer2X, 512);
    cells::set_w(kLayer2Y, 0);
}

void drive_step() {
    enemy::next_frame();
    xr_obj_move_x_signed();
    // Ends the carrier once it is more than 256 pixels left of the scroll position.
    if (w16(obj::w(obj::kX) + 256) < cells::w(kScrollX)) xr_obj_carrier_end();
}

}  // namespace

void xr_obj_carrier_start() {
    while (cells::b(kCarrierLock) != 0) enemy::next_frame();
    ++cells::b(kCarrierLock);
    obj::set_w(obj::kX, w16(cells::w(kScrollX) + 272));
    obj::set_w(kCarrierInWindow, 0xFFF8);
    obj::set_w(obj::kProbeTable, 0x55FC);
    cells::b(kFallLanding) = 1;
    obj::f(kCarrierCount) = 32;
    for (;;) {
        enemy::next_frame();
        // Set again each frame, since the screen may scroll while the ground is being sought.
        obj::set_w(obj::kX, w16(cells::w(kScrollX) + 256));
        xr_obj_fall_to_ground();
        // Flag Z clear means ground was found; after 32 failed tries the carrier gives up.
        if (!cells::flag(kFlagZ)) break;
        if (--obj::f(kCarrierCount) == 0) xr_obj_carrier_end();
    }
    obj::f(kCarrierFalling) = 0;
    *reg_a.w = 105;
    xr_obj_set_vel_x_from_table();
    obj::f(obj::kDirection) = cells::rom_b(0, kCarrierDirections + obj::f(obj::kParameter));
    obj::f(obj::kProbeEntry) = 0;
    obj::set_w(kCarrierInWindow, 0);
    do enemy::next_frame();
    while (cells::w(kPlayerY) >= 0x427);
    shadows(0x50, 0x51, kLayersOff);
    cells::b(kImpactStep) = 0;
    cells::b(kImpactRequest) = 2;
    do enemy::next_frame();
    while (cells::b(kImpactRequest) != 0);
    sound_command(0x68);
    obj::f(obj::kRunFlags) |= 0x80;
    obj::set_w(obj::kX, w16(obj::w(obj::kX) + 320));
    // Parked before the layer is switched on a frame later, so that no stale position shows.
    park_layer();
    enemy::next_frame();
    shadows(0x4E, 0x51, kLayersOn);
    do {
        drive_step();
        xr_obj_map_adjust_y();
    } while (!cells::flag(kFlagZ));
    obj::f(kCarrierCount) = 42;
    // These steps leave out the ground adjustment, so the carrier runs on level past the edge.
    for (int i = 0; i < 42; ++i) drive_step();
    obj::f(kCarrierCount + 2) = 42;  // +0x2E
    for (int i = 0; i < 42; ++i) drive_step();
    *reg_a.w = 59;
    xr_obj_set_motion_from_table();
    // Bars a new grab during the fall; without it the hook could take the player again as soon as
    // the hold flag is cleared.
    ++obj::f(kCarrierFalling);
    cells::b(kHoldFlag) = 0;
    do {
        enemy::next_frame();
        xr_obj_accel_y_and_move();
    } while (obj::f(kCarrierInWindow) != 0);
    cells::set_w(kLayer2X, obj::f(kCarrierInWindow));
    cells::set_w(kLayer2Y, 0);
    xr_obj_carrier_end();
}

void xr_obj_carrier_in_window() {
    // One unsigned compare tests both sides. With scroll x 1000, x from 745 to 1512 is inside; x
    // 744 gives 768 and fails, and x 1513 wraps to 65535.
    const bool in_x = w16(cells::w(kScrollX) + 128 - obj::w(obj::kX) + 384) < 768;
    const bool in_y = w16(cells::w(kScrollY) + 128 - obj::w(obj::kY) + 256) < 512;
    set_c(!(in_x && in_y));
}

void xr_obj_carrier_place_layer() {
    const uint16_t d = w16(obj::w(obj::kX) - cells::w(kScrollX));
    const uint16_t e = w16(obj::w(obj::kY) - cells::w(kScrollY));
    // The scroll runs against the picture: at 256 pixels from the screen's left the value is 0,
    // and at 300 it is -44, masked to 980.
    cells::set_w(kLayer2X, w16(256 - d) & 0x3FF);
    cells::set_w(kLayer2Y, w16(127 - e));
}

void xr_obj_carrier_grab_player() {
    if (cells::b(0x14F6) != 0 || cells::b(kPlayerLost) != 0) return;
    if ((cells::b(kPlayerAirborne) | obj::f(kCarrierFalling)) != 0 || cells::b(kHoldFlag) != 0) return;
    const uint16_t dx = w16(cells::w(kPlayerX) - obj::w(obj::kX));
    const uint16_t dy = w16(cells::w(kPlayerY) - obj::w(obj::kY));
    // Adding half the width first lets one compare cover both sides: dx from -192 to 191 and dy
    // from -64 to 63 are close enough.
    if (w16(dx + 192) >= 384 || w16(dy + 64) >= 128) return;
    ++cells::b(kHoldFlag);
    cells::set_l(0x043E, code_address_of(xr_player_held));
    cells::b(0x14B3) = 0;
    cells::b(0x1170) = 0;
    // The distance at the grab is kept, so the player stays at the same spot on the carrier.
    obj::set_w(kCarrierGrabDx, dx);
}

void xr_obj_carrier_hook() {
    xr_obj_carrier_in_window();
    if (cells::flag(kFlagC)) {
        park_layer();
        obj::set_w(kCarrierInWindow, 0);
        return;
    }
    xr_obj_carrier_grab_player();
    xr_obj_carrier_place_layer();
    ++obj::f(kCarrierInWindow);
    if (cells::b(kPlayerLost) == 0 && cells::b(kHoldFlag) != 0)
        cells::set_w(kPlayerX, w16(obj::w(obj::kX) + obj::w(kCarrierGrabDx)));
}

void xr_obj_carrier_end() {
    shadows(0x4E, 0x51, kLayersOff);
    // Releasing the lock lets a waiting carrier start, so each way out of the script must come
    // through here.
    cells::b(kCarrierLock) = 0;
    cells::b(kHoldFlag) = 0;
    xr_obj_delete_and_exit();
}

}  // namespace morevant
