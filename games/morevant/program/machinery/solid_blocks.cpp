/*
 * Both objects loop once a frame over the same helpers, which take their box from kSolidBox, so
 * that field must be set before the first pass. The removal test closes each pass, after the
 * pushing and shot tests.
 */
#include "games/morevant/program/machinery/solid_blocks.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/rules/aiming.h"

namespace morevant {

namespace {

// The range test answers in the carry; clear means within range.
bool player_within(uint8_t range) {
    *reg_a.w = range;
    xr_obj_near_target_x();
    return !cells::flag(kFlagC);
}

void push_player() {
    *reg_a.w = obj::f(kSolidBox);
    xr_obj_block_player_if_collidable();
}

void kill_touching() {
    *reg_a.w = obj::f(kSolidBox);
    xr_hit_test_kill_other();
}

}  // namespace

void xr_solid_block_setup() {
    obj::set_w(obj::kProbeTable, kSolidBlockProbes);
    // Parameter 6 gives n = 2, so probe entry 8 and box 7.
    const uint8_t n = obj::f(obj::kParameter) & 3;
    obj::f(obj::kProbeEntry) = static_cast<uint8_t>(n << 2);
    obj::f(kSolidBox) = static_cast<uint8_t>(n + 5);
    obj::f(obj::kDrawFlags) = 3;
    obj::f(obj::kRunFlags) = static_cast<uint8_t>((obj::f(obj::kRunFlags) & 0xCF) | 0x20);
}

void xr_solid_block_entry() {
    xr_solid_block_setup();
    for (;;) {
        enemy::next_frame();
        if (player_within(4)) push_player();
        kill_touching();
        xr_obj_delete_if_behind_scroll();
    }
}

void xr_solid_platform_entry() {
    obj::f(obj::kDrawFlags) = 2;
    obj::f(kSolidBox) = obj::f(obj::kParameter);
    for (;;) {
        enemy::next_frame();
        push_player();
        kill_touching();
        // The cell is shared, so two platforms near the player add 2 in one frame.
        if (player_within(8)) ++cells::b(kPlatformNearCount);
        xr_obj_delete_if_behind_scroll();
    }
}

}  // namespace morevant
