/*
 * Runs the breakable containers of both types, which differ in the offset table they are moved by.
 * The task waits dormant, moves and numbers the container once, then idles for good, while a
 * separate per-frame handler does the blocking, collision and hit tests. A hit enters through the
 * hit handler, which goes back to idling or on to the break. The number given on waking later
 * helps to choose what the container turns into.
 */
#include "games/morevant/program/prizes/containers.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kWake = 0x38, kNumber = 0x37, kActivations = 0x31;
constexpr uint32_t kHomeX = 0x39, kHomeY = 0x3B;
constexpr uint8_t kContainerSpawnPoint = 0x70, kContainerSolidBox = 3;

void setup() {
    obj::f(obj::kRunFlags) |= 0x04;
    obj::set_w(kHomeX, obj::w(obj::kX));
    obj::set_w(kHomeY, obj::w(obj::kY));
    obj::f(kActivations) = 0;
    obj::f(obj::kSpawnPoint) = kContainerSpawnPoint;
}

void place(uint32_t offsets) {
    ++obj::f(kActivations);
    // The number is the count before it is raised, so the first container to wake after a count of
    // 0 gets number 0.
    obj::f(kNumber) = b(kContainerCount);
    ++b(kContainerCount);
    // A layout takes 4 bytes: parameter 3 reads x at offset 12 and y at 14. The sums wrap at 16
    // bits, so 0xFFF0 moves the container back by 16.
    const uint32_t x = 4u * obj::f(obj::kParameter);
    obj::set_w(obj::kX, static_cast<uint16_t>(obj::w(obj::kX) + cells::rom_w(0, offsets + x)));
    obj::set_w(obj::kY, static_cast<uint16_t>(obj::w(obj::kY) + cells::rom_w(0, offsets + x + 2)));
}

// Dormant until touched or woken.
void wait_dormant() {
    for (;;) {
        // Cleared before each wait, so a wake counts when it is written during the wait; one
        // written before the task first runs is lost.
        obj::f(kWake) = 0;
        object_task_wait(0, 0);
        if (obj::f(kWake) != 0) return;
        xr_obj_delete_if_behind_scroll();
        xr_obj_player_box_by_type();
        if (!cells::flag(kFlagC)) return;
    }
}

}  // namespace

void xr_container_a_setup() { setup(); }
void xr_container_b_setup() { setup(); }
void xr_container_a_place() { place(kContainerAOffsets); }
void xr_container_b_place() { place(kContainerBOffsets); }

void xr_container_a_entry() {
    xr_container_a_setup();
    wait_dormant();
    xr_container_a_place();
    xr_container_activate();
}

void xr_container_b_entry() {
    xr_container_b_setup();
    wait_dormant();
    xr_container_b_place();
    xr_container_activate();
}

void xr_container_activate() {
    obj::f(obj::kRunFlags) |= 0x84;
    obj::f(obj::kDrawFlags) |= 0x02;
    prize_script(0x20, 0x58);
    obj::f(0x2D) = obj::f(0x2E) = obj::f(0x2F) = obj::f(0x30) = 0;
    obj::f(0x2F) = 0x20;
    xr_obj_init_hit_points();
    xr_container_idle();
}

void xr_container_idle() {
    for (;;) {
        object_task_wait(0, 0);
        xr_obj_tick_timer();
    }
}

void xr_container_frame() {
    *reg_a.w = kContainerSolidBox;
    xr_obj_block_player_if_collidable();
    xr_obj_collide_and_die();
    *reg_y.w = 0;
    xr_obj_hit_by_type();
    xr_obj_delete_if_past_left();
}

void xr_container_hit() {
    const uint8_t hp = obj::f(obj::kHitPoints);
    // The break does not return, so the next test sees 1 and up: 4 takes the damaged script, 5
    // keeps the present one. Zero must be tested first, as it would also pass the second test.
    if (hp == 0) xr_container_break();
    if (hp <= 4) xr_container_damaged();
    xr_obj_activate();
    xr_container_idle();
}

void xr_container_damaged() {
    prize_script(0x20, 0x5A);
    xr_obj_activate();
    xr_container_idle();
}

void xr_container_break() {
    object_task_wait(0, 0);
    prize_script(0x20, 0x5C);
    // The loop ends on an exact timer value, so the break script has to bring the timer to it.
    do {
        object_task_wait(0, 0);
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kContainerBreakEnd);
    obj::f(obj::kDrawFlags) &= 0xF7;
    obj::f(obj::kParameter) = 0xFF;
    // With slot 51 in use the row comes from its parameter instead of the form: parameter 1 gives
    // row 6.
    if (b(kSlot51State) == 0) xr_container_content_by_form();
    *reg_a.w = static_cast<uint8_t>(b(kSlot51Parameter) + 5);
    xr_obj_become_type();
}

void xr_container_content_by_form() {
    *reg_a.w = b(kFormByte);
    xr_obj_become_type();
}

void xr_obj_become_type() {
    // Row 6 and number 2 give index 0x62. A number above 15 runs on into the next row, so row 0
    // with number 17 reads the entry of row 1, number 1.
    const uint8_t row = static_cast<uint8_t>(*reg_a.b << 4);
    const uint8_t index = static_cast<uint8_t>(row + obj::f(kNumber));
    const uint8_t content = cells::rom_b(0, kContainerContents + index);
    become_type(cells::rom_b(0, kContentTypes + content));
}

}  // namespace morevant
