/*
 * Moves the player between two heights with a pair of lifts, one to board and one to leave by.
 * Each lift waits for a touch, runs its whole move without testing again, and returns to waiting.
 * The shared riding cell ties them together: boarding sets it, which disables boarding lifts and
 * enables exit lifts, and release clears it.
 */
#include "games/morevant/program/machinery/lift.h"

#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/runtime/code_addresses.h"

namespace morevant {

namespace {

void priority_of_riders(uint8_t bits) {
    // The mask 0xCF clears bits 4 and 5 alone, so the other run flags survive the change.
    for (const uint32_t flags : {kPlayerRunFlags, kCompanionRunFlags50, kCompanionRunFlags51})
        cells::b(flags) = static_cast<uint8_t>((cells::b(flags) & 0xCF) | bits);
}

// The y pixel's low byte moved; +0x23 stays.
void move_low_y(int by) { obj::f(obj::kY) = static_cast<uint8_t>(obj::f(obj::kY) + by); }

bool touched() {
    xr_obj_player_box_by_type();
    return !cells::flag(kFlagC);
}

void board_and_climb() {
    for (int i = 0; i < 8; ++i) {
        enemy::next_frame();
        xr_lift_slide_in();
    }
    xr_lift_board();
    // The count still stands at 8 from the slide, so 22 passes reach 30 and climb 44 pixels,
    // undoing the drop made on boarding. Resetting it in between would lengthen the climb.
    do {
        enemy::next_frame();
        move_low_y(-2);
    } while (++obj::f(kLiftCount) != 30);
}

void sink_and_leave() {
    if ((obj::f(obj::kParameter) & 1) == 0) {
        cells::set_l(kPlayerResume, code_address_of(xr_player_lift_exit_entry));
        sound_command(0x44);
    }
    obj::f(kLiftCount) = 0;
    for (int i = 0; i < 24; ++i) {
        enemy::next_frame();
        move_low_y(2);
        ++obj::f(kLiftCount);
    }
    xr_lift_release();
    for (int i = 0; i < 8; ++i) {
        enemy::next_frame();
        xr_lift_slide_back();
    }
    obj::f(kLiftCount) = 0;
}

}  // namespace

void xr_lift_setup() {
    obj::set_w(kLiftHomeX, obj::w(obj::kX));
    obj::set_w(kLiftHomeY, obj::w(obj::kY));
    obj::f(kLiftCount) = 0;
    // The side keeps both low bits, so an exit lift holds 2 or 3 and its side must be read from
    // bit 0 alone.
    obj::f(kLiftSide) = obj::f(obj::kParameter) & 3;
    enemy::set_params(0x22, (obj::f(obj::kParameter) & 1) != 0 ? 0x14 : 0x12);
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | 0x04);
    obj::f(obj::kRunFlags) = 0x20;
    obj::f(obj::kFacing) = 0;
    obj::f(obj::kDirection) = 0;
}

void xr_lift_entry() {
    xr_lift_setup();
    for (;;) {
        obj::f(kLiftCount) = 0;
        const bool exit_lift = (obj::f(obj::kParameter) & 2) != 0;
        for (;;) {
            enemy::next_frame();
            xr_obj_delete_if_behind_scroll();
            if (!touched()) continue;
            if (!exit_lift && cells::b(kLiftRiding) == 0) break;
            // kPlayerBusy is the same cell as kPlayerAirborne, so an exit lift waits until the
            // player is no longer airborne.
            if (exit_lift && cells::b(kPlayerBusy) == 0 && cells::b(kLiftRiding) != 0) break;
        }
        if (exit_lift) {
            sink_and_leave();
        } else {
            board_and_climb();
        }
    }
}

void xr_lift_slide_in() {
    ++obj::f(kLiftCount);
    // A plain non-zero test is enough here, since a boarding lift has bit 1 clear and holds 0 or
    // 1.
    obj::set_w(obj::kX, obj::w(obj::kX) + (obj::f(kLiftSide) != 0 ? 2 : -2));
}

void xr_lift_board() {
    cells::b(kLiftRiding) = (obj::f(obj::kParameter) & 0x10) != 0 ? 2 : 1;
    priority_of_riders(0x20);
    cells::set_w(kPlayerProbes, kRidingProbes);
    obj::set_w(obj::kX, obj::w(kLiftHomeX));
    move_low_y(0x2C);
}

void xr_lift_release() {
    cells::b(kLiftRiding) = 0;
    priority_of_riders(0x10);
    cells::set_w(kPlayerProbes, kWalkingProbes);
    obj::f(kLiftCount) = 0;
    // The whole home word goes back in, which undoes the 48 pixels of sinking. The 16 pixels added
    // to x below are then taken off by eight slides of 2, ending at home.
    obj::set_w(obj::kY, obj::w(kLiftHomeY));
    obj::set_w(obj::kX, obj::w(obj::kX) + ((obj::f(kLiftSide) & 1) != 0 ? 16 : -16));
}

void xr_lift_slide_back() {
    ++obj::f(kLiftCount);
    obj::set_w(obj::kX, obj::w(obj::kX) + ((obj::f(kLiftSide) & 1) != 0 ? -2 : 2));
}

}  // namespace morevant
