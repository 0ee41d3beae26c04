/*
 * Supplies the start and per-frame routines of the placed type and of types 180 to 183, chosen in
 * placed_type_routine. The start routines run as tasks that sleep between steps and keep their
 * state in the slot's own fields from +0x2D on, so one offset can mean different things to
 * different types. The generator loops through a readiness test, a slot request, the filling of
 * that slot and a pause. The flyer's task moves the flyer itself, while its per-frame routine
 * pulls a second object along.
 */
#include "games/morevant/program/objects/placed_types.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_behaviours.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

constexpr uint32_t kScrollX = 0x15DD, kPlayerScreen = 0x045C, kLevel = 0x027C, kChainTable = 0x003D;
constexpr uint16_t kCameraEnd = 0x880;
// Generator fields.
constexpr uint32_t kChainA = 0x2D, kChainB = 0x2E, kChildParameter = 0x2F, kInCycle = 0x30, kSecondAllowed = 0x31,
                   kDelayIndex = 0x32, kPick = 0x33;
// Flyer fields.
constexpr uint32_t kWalkLeft = 0x2D, kChild = 0x2D, kCountdown = 0x2F, kFlyerVelocity = 0x35, kChildCleared = 0x3A;

void sleep(uint32_t frames) { object_task_wait(1, frames); }
void next_frame() { object_task_wait(0, 0); }
[[noreturn]] void wait_forever() {
    for (;;) next_frame();
}
void set_params(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_set_params();
}
uint8_t random_byte() {
    xr_random_next();
    return *reg_a.b;
}
// The chain successor of i: the low byte of the word at entry i of the table
// named by $003D.
uint8_t successor(uint8_t i) { return static_cast<uint8_t>(cells::rom_w(0, cells::w(kChainTable) + i)); }

bool generator_ready() {
    const uint8_t row = static_cast<uint8_t>(cells::b(kPlayerScreen) + cells::rom_b(0, kGeneratorRows + cells::b(kLevel)));
    if (cells::b(kGeneratedLive) >= cells::rom_b(0, kGeneratorLimits + row)) return false;
    // Chain B is used at most once in a cycle of five: by a coin toss on the earlier turns, and
    // without a toss on turn 4 if it is still unused. The raised flag closes it until
    // generator_spawn ends the cycle.
    if (obj::f(kSecondAllowed) == 0 && (obj::f(kInCycle) == 4 || (random_byte() & 1) != 0)) {
        ++obj::f(kSecondAllowed);
        obj::f(kChainB) = obj::f(kPick) = successor(obj::f(kChainB));
    } else {
        obj::f(kChainA) = obj::f(kPick) = successor(obj::f(kChainA));
    }
    obj::f(kChildParameter) = 0;
    const uint8_t in_cycle = obj::f(kInCycle);
    if (in_cycle == 2 || in_cycle == 4) {
        // The mask leaves 0 or 2, so the pick is 0x10 or 0x12. It replaces the chain's pick,
        // though the chain itself has already moved on.
        obj::f(kPick) = static_cast<uint8_t>((random_byte() & 2) + 0x10);
        obj::f(kChildParameter) = 0x80;
    } else if (in_cycle == 3) {
        obj::f(kChildParameter) = 1;
    }
    return true;
}

void generator_spawn(uint32_t s) {
    obj::at(s, obj::kState) = kObjFirstStart;
    obj::at(s, obj::kType) = kGeneratedType;
    ++cells::b(kGeneratedLive);
    obj::at(s, obj::kParameter) = obj::f(kChildParameter);
    const uint16_t scroll = cells::w(kScrollX);
    // Rounded down to 16 pixels: offset 0x48 with scroll 0x123 gives 0x16B, stored as 0x160. If
    // the last object got that same x, this one goes to scroll + 0x110, here 0x233, without
    // rounding.
    auto x = static_cast<uint16_t>((cells::rom_w(0, kGeneratorOffsets + obj::w(kPick)) + scroll) & 0xFFF0);
    if (x == cells::w(kLastGeneratedX)) x = static_cast<uint16_t>(scroll + 0x110);
    obj::set_at_w(s, obj::kX, x);
    cells::set_w(kLastGeneratedX, x);
    obj::set_at_w(s, obj::kY, 0);
    obj::at(s, kChildCleared) = 0;
    if (++obj::f(kInCycle) == 5) {
        obj::f(kInCycle) = 0;
        obj::f(kSecondAllowed) = 0;
    }
}

void flyer_move() {
    // Positions carry 8 fraction bits, so 0x333 is about 3.2 pixels a frame.
    obj::set_l(obj::kPosX, (obj::l(obj::kPosX) + 0x000333) & 0xFFFFFF);
    // The velocity loses 0.75 pixel a frame each call. From 0x0754, nine calls leave 0x94 and the
    // tenth gives 0xFFFFD4, which under the 24-bit mask acts as minus 0x2C, so y begins to
    // decrease.
    const uint32_t v = (obj::l(kFlyerVelocity) - 0x0000C0) & 0xFFFFFF;
    obj::set_l(kFlyerVelocity, v);
    obj::set_l(obj::kPosY, (obj::l(obj::kPosY) + v) & 0xFFFFFF);
    const uint16_t flags = obj::f(obj::kRunFlags);
    w65_bit8(&flags, flags);
}

}  // namespace

void xr_obj_placed_start() {
    // Bit 7 is ignored, so 0x87 selects behaviour 7. The cases need no break because the routines
    // they call do not return.
    const uint8_t index = obj::f(obj::kParameter) & 0x7F;
    switch (index) {
        case 0: xr_obj_generator();
        case 6: xr_placed_behaviour_6();
        case 7: xr_placed_behaviour_7();
        case 8: xr_placed_behaviour_8();
        case 9: xr_placed_behaviour_9();
        case 10: xr_placed_behaviour_10();
        case 11:
        case 12:
        case 13:
        case 14: xr_placed_behaviour_11();
        case 15: xr_placed_behaviour_15();
        default: return;  // 1-5 and 16 on: no behaviour
    }
}

void xr_obj_delete_at_camera_880() {
    if (cells::w(kScrollX) >= kCameraEnd) xr_obj_release();
}

void xr_obj_generator() {
    obj::f(obj::kRunFlags) = 0x80;
    obj::f(kChainA) = 8;
    obj::f(kChainB) = 10;
    obj::f(kInCycle) = 0;
    // Starts non-zero, so the first cycle draws from chain A alone.
    obj::f(kSecondAllowed) = 1;
    obj::f(kDelayIndex) = 0;
    // High byte of the word that generator_spawn reads at kPick; it must be 0 for the pick alone
    // to index the offsets.
    obj::f(kPick + 1) = 0;
    sleep(63);
    for (;;) {
        while (!generator_ready()) next_frame();
        uint16_t slot = 0;
        // Only the slot request is repeated: calling generator_ready again would step a chain a
        // second time for the same object.
        for (;;) {
            xr_alloc_object_slot(slot);
            if ((*reg_p & kFlagN) == 0) break;
            next_frame();
        }
        generator_spawn(slot);
        // Sleeps 30 frames at least, and 30 more each time three or more are still live.
        do sleep(30);
        while (cells::b(kGeneratedLive) >= 3);
        // The low three bits walk through eight delays in turn, and the byte's wrap at 256 keeps
        // that order.
        sleep(cells::rom_b(0, kGeneratorDelays + (obj::f(kDelayIndex) & 7)));
        ++obj::f(kDelayIndex);
    }
}

// A = 0 means ready, and in that case the chain and the child's parameter have already been
// advanced.
void xr_obj_generator_ready() { *reg_a.w = generator_ready() ? 0 : 1; }
void xr_obj_generator_spawn() { generator_spawn(*reg_x.w); }

void xr_obj_demo_setup() {
    obj::f(obj::kDrawFlags) = 2;
    obj::f(obj::kRunFlags) |= 0x80;
    set_params(0x20, 6);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kWalkerAnimation));
    obj::f(obj::kGfxLoaded) = 0xFF;
}

void xr_obj_demo_walker() {
    xr_obj_demo_setup();
    if (obj::f(obj::kParameter) != 2) wait_forever();
    sleep(152);
    set_params(0x20, 0);
    // 40 frames at 2 pixels each, 80 pixels in all.
    obj::f(kWalkLeft) = 40;
    do {
        obj::set_l(obj::kPosX, (obj::l(obj::kPosX) + 0x000200) & 0xFFFFFF);
        *reg_a.w = 0xFE;
        xr_obj_add_timer();
        next_frame();
    } while (--obj::f(kWalkLeft) != 0);
    ++cells::b(kWalkerSignal);
    set_params(0x20, 6);
    wait_forever();
}

void xr_obj_demo_prop() {
    set_params(0x21, obj::f(obj::kParameter) != 0 ? 0xB2 : 0xA0);
    obj::f(obj::kFacing) = 1;
    wait_forever();
}

void xr_obj_demo_flyer() {
    obj::f(obj::kRunFlags) = 0x80;
    set_params(0x21, 0xA6);
    obj::f(obj::kFacing) = 1;
    uint16_t child = 0;
    xr_alloc_object_slot(child);
    if ((*reg_p & kFlagN) != 0) {
        // 0 stands for no child, which xr_obj_child_follow tests; the flyer then flies alone.
        child = 0;
    } else {
        obj::at(child, obj::kState) = kObjFirstStart;
        obj::at(child, obj::kType) = 183;
    }
    obj::set_w(kChild, child);
    obj::f(kCountdown) = 120;
    do next_frame();
    while (--obj::f(kCountdown) != 0);
    obj::set_w(kFlyerVelocity, 0x0754);
    // Clears the top byte of the 24-bit velocity, which flyer_move reads along with the word
    // above.
    obj::set_w(kFlyerVelocity + 2, 0);
    for (;;) {
        flyer_move();
        if ((obj::f(obj::kRunFlags) & 0x40) == 0) break;
        next_frame();
    }
    // Once bit 6 of +9 is clear the movement stops, but the task and its slot are kept.
    wait_forever();
}

void xr_obj_demo_flyer_move() { flyer_move(); }

void xr_obj_child_follow() {
    const uint16_t child = obj::w(kChild);
    if (child == 0) return;
    // Only the pixel words are copied; the child's fraction bytes stay as they were.
    obj::set_at_w(child, obj::kX, obj::w(obj::kX));
    obj::set_at_w(child, obj::kY, obj::w(obj::kY));
}

void xr_obj_demo_flyer_frame() {
    xr_obj_tick_timer();
    xr_obj_child_follow();
}

void xr_obj_demo_flyer_part() {
    set_params(0x21, 0xAC);
    obj::f(obj::kFacing) = 1;
    // Type 183 has no per-frame routine in the table below, so its task ticks the animation timer
    // itself.
    for (;;) {
        xr_obj_tick_timer();
        next_frame();
    }
}

TranslatedRoutine placed_type_routine(int type, TypeRole role) {
    switch (type) {
        case kPlacedType: return role == kRoleStart ? xr_obj_placed_start : role == kRoleFrame ? xr_obj_delete_at_camera_880 : nullptr;
        case 180: return role == kRoleStart ? xr_obj_demo_walker : role == kRoleFrame ? xr_obj_update_animation : nullptr;
        case 181: return role == kRoleStart ? xr_obj_demo_prop : role == kRoleFrame ? xr_return : nullptr;
        case 182: return role == kRoleStart ? xr_obj_demo_flyer : role == kRoleFrame ? xr_obj_demo_flyer_frame : nullptr;
        case 183: return role == kRoleStart ? xr_obj_demo_flyer_part : nullptr;
        default: return nullptr;
    }
}

}  // namespace morevant
