/*
 * Runs one layer ride from start to finish as a system task. The set-up and start routines fill
 * the scroll words and motion cells, then each frame moves the layer and tests for a catch until
 * the layer has gone far enough back. The motion is a signed speed with constant acceleration, and
 * the sign of the speed tells the two ways apart. At the end the scroll words and screen cells are
 * set again and the task gives up control for good.
 */
#include "games/morevant/program/scenery/layer_ride.h"

#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/player/player_hits.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/scroll/scroll_words.h"

namespace morevant {

namespace {

// These cells overlap: the position fills $0071-$0074 with its fraction in the lowest byte, so the
// word at $0072 is the whole pixels and $0073 their high byte.
constexpr uint32_t kSpeed = 0x006D, kPosition = 0x0071, kPixel = 0x0072, kPixelHigh = 0x0073, kPhase = 0x0075,
                   kBack = 0x0077, kAccel = 0x0079, kRequest = 0x031E;
constexpr uint32_t kMarkerShowEntry = 52, kMarkerShowOffset = 0x30;

void sleep(uint32_t frames) { system_task_wait(1, frames); }
uint8_t& shadow(uint32_t cell) { return *direct_cell(cell); }
void screens(uint8_t value) {
    shadow(0x4E) = value;
    shadow(0x50) = value;
}
void effect_record(uint8_t script, uint16_t offset) {
    *reg_a.w = script;
    *reg_x.w = offset;
    xr_start_effect_record();
}
// Bit 23 of the speed serves as its sign: set while the speed is negative, clear from the turn on.
bool first_way() { return (cells::b(kSpeed + 2) & 0x80) != 0; }

}  // namespace

void xr_wait_transfer_done() {
    while (cells::b(kRequest) != 0) sleep(1);
}

void xr_layer_ride_setup() {
    cells::set_w(0x19DE, 0x272);
    cells::set_w(0x19E2, 0x272);
    cells::set_w(0x19E0, 0x124);
    cells::set_w(0x19E4, 0x124);
    for (const uint32_t word : {0x19A5u, 0x19A9u, 0x19ADu, 0x19B1u}) cells::set_w(word, 0);
    *reg_a.w = 0x24;
    xr_compose_bg_scroll_entry();
    shadow(0x56) = 8;
    cells::b(0x0074) = 0;
    shadow(0x57) = 0x0C;
    cells::b(kRequest) = 4;
}

void xr_layer_ride_start() {
    cells::b(0x0373) = 0x4F;
    // The two words make 0xFFFFF200, or -3584: 14 pixels a frame in 1/256 pixel. Adding 0x50 each
    // step first makes it positive at step 45 (-3584 + 3600 = 16), which is the turn.
    cells::set_w(kSpeed, 0xF200);
    cells::set_w(kSpeed + 2, 0xFFFF);
    cells::set_w(kAccel, 0x50);
    cells::set_w(kPosition, 0);
    cells::set_w(kPixelHigh, 0);
    cells::set_w(kPhase, 0);
    screens(0x15);
    effect_record(2, 0);
    sound_command(0x32);
    video.rumble_queue = 12;
}

void xr_layer_ride_step() {
    cells::set_dw(kSpeed, cells::dw(kSpeed) + cells::w(kAccel));
    // Subtracting a negative speed raises the position, so the offset grows on the first way and
    // shrinks after the turn.
    cells::set_dw(kPosition, cells::dw(kPosition) - cells::dw(kSpeed));
    const uint16_t p = cells::w(kPixel);
    cells::set_w(0x19B1, p < 0x200 ? p : 0);
    if (cells::b(kPhase) != 0) {
        // Past zero the offset wraps: p = 0xFFC0 writes 0 to $19B1, while back = 0x40 still goes
        // to $19A9.
        const uint16_t back = static_cast<uint16_t>(p + 0x80);
        cells::set_w(kBack, back);
        cells::set_w(0x19A9, back < 0x200 ? back : 0);
        return;
    }
    if (first_way()) return;
    // Marks the turn as done, so later steps leave through the branch above and do not repeat it.
    ++cells::b(kPhase);
    cells::b(kRequest) = 3;
    screens(0x17);
    effect_record(1, 0x54);
    sleep(16);
    cells::set_w(kAccel, 0x28);
    sound_command(0x33);
}

void xr_layer_ride_grab() {
    if (cells::b(0x14CB) != 0 || first_way() || cells::b(0x14CA) != 0) return;
    // One unsigned compare checks both ends: a sum of 0xB0 gives 8, within reach, while 0xA0 wraps
    // to 0xFFF8 and fails.
    const uint16_t reach = static_cast<uint16_t>(cells::w(kPixel) + cells::w(0x045E) - 0xE8 + 0x40);
    if (reach >= 0x80 || cells::b(0x14D1) != 0) return;
    const uint32_t code = code_address_of(xr_player_captured);
    cells::set_l(0x043E, code);
    cells::b(0x0444) |= 0x80;
    cells::b(0x0276) |= 2;
    cells::b(0x044A) = 0xFF;
    ++cells::b(0x14D1);
}

void xr_layer_ride_restore() {
    for (const uint32_t word : {0x19DEu, 0x19E2u, 0x19E0u, 0x19E4u}) cells::set_w(word, 0);
    xr_compose_bg_scroll_entry();
    screens(0x17);
    shadow(0x52) = 1;
    shadow(0x56) = 0x11;
    shadow(0x57) = 0x19;
    effect_record(4, 0);
    cells::b(0x1554) = 0;
}

void xr_task_layer_ride() {
    system_task_start(kMarkerShowEntry, 0, kMarkerShowOffset);
    screens(0x11);
    sleep(1);
    // An earlier request must be served first, because xr_layer_ride_setup writes its own into the
    // same cell.
    xr_wait_transfer_done();
    shadow(0x52) = 0x61;
    xr_layer_ride_setup();
    xr_layer_ride_start();
    video.bg3_scroll_override = 1;
    // Ends once the pixel offset falls below -256, where its high byte turns from 0xFF to 0xFE.
    do {
        sleep(1);
        xr_layer_ride_step();
        xr_layer_ride_grab();
    } while (cells::b(kPixelHigh) != 0xFE);
    video.bg3_scroll_override = 0;
    xr_layer_ride_restore();
    sleep(1);
    // Must not come back, since running on into the unreachable mark would be undefined behaviour.
    system_task_wait(0, 0);
    __builtin_unreachable();
}

}  // namespace morevant
