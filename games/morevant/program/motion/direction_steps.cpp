/*
 * Looks up 24-bit x and y steps in ROM by direction and applies them to the current object.
 * entry_of turns a direction and a group base into one table index, step gathers the three bytes,
 * and the public routines add the result to the position or a centre, or store it as velocity.
 * Inputs arrive in the emulated A and X registers, so scaled_steps uses both before the multiplies
 * overwrite A.
 */
#include "games/morevant/program/motion/direction_steps.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

uint8_t port_step_correction = 0;

namespace {

constexpr uint8_t kStepBank = 0x02;
// The six tables lie 0x375 bytes apart, so an entry from 0 to 884 stays inside its own table.
constexpr uint32_t kStepX[3] = {0xE000, 0xE375, 0xE6EA};
constexpr uint32_t kStepY[3] = {0xEA5F, 0xEDD4, 0xF149};
constexpr uint32_t kGroupBases = 0xA648;  // ROM bank 00
constexpr uint32_t kMask24 = 0xFFFFFF;
// Scratch cells of a scaled step.
constexpr uint32_t kScaledX = 0x20, kScaledY = 0x24;

uint32_t entry_of(uint32_t direction, uint32_t base_offset) {
    return (direction + cells::rom_w(0, kGroupBases + base_offset)) & 0xFFFF;
}

uint32_t step(const uint32_t (&table)[3], uint32_t e) {
    return cells::rom_b(kStepBank, table[0] + e) | cells::rom_b(kStepBank, table[1] + e) << 8 |
           static_cast<uint32_t>(cells::rom_b(kStepBank, table[2] + e)) << 16;
}

// Moves bit 23 into the sign bit and shifts back, so 0xFFFF00 becomes -256.
int32_t signed24(uint32_t v) { return static_cast<int32_t>(v << 8) >> 8; }

// The step's low two bytes scaled by the factor in $4202 (the second
// product contributing its low byte alone), the third byte kept; also left
// in the scratch cells.
uint32_t scaled(const uint32_t (&table)[3], uint32_t e, uint32_t cell) {
    const uint32_t raw = step(table, e);
    *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF00) | (raw & 0xFF));
    const uint32_t p0 = xr_hw_multiply();
    *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF00) | (raw >> 8 & 0xFF));
    const uint32_t p1 = xr_hw_multiply();
    // Factor 2 on 0x000180 gives 0x100 + 0x200 = 0x300. Dropping the carry suits negative steps
    // too: 0xFFFF00 gives 0xFFFE00.
    const uint32_t low = (p0 + ((p1 & 0xFF) << 8)) & 0xFFFF;
    cells::set_scratch_w(cell, low);
    cells::scratch_b(cell + 2) = static_cast<uint8_t>(raw >> 16);
    return low | (raw & 0xFF0000);
}

// The scaled steps of the entry for factor A and base offset X.
void scaled_steps(uint32_t& x, uint32_t& y) {
    const uint32_t e = entry_of(obj::f(obj::kDirection), *reg_x.w);
    *io_reg(0x4202) = *reg_a.b;
    // $4202 must already hold the factor here, since scaled overwrites A's low byte.
    x = scaled(kStepX, e, kScaledX);
    y = scaled(kStepY, e, kScaledY);
}

}  // namespace

void xr_obj_step_by_table() {
    uint32_t e = entry_of(obj::f(obj::kDirection), *reg_a.w);
    if (port_step_correction == 1) {
        const int32_t own = xr_obj_get_y24(), player = xr_get_player_y24();
        if (player < own) {  // the player stands higher
            // Reflects the entry about 513, so 510 becomes 516 and 512 becomes 514.
            if (e >= 510 && e <= 512) e = 1026 - e;
        } else if (own < player) {
            if (e >= 514 && e <= 516) e = 1026 - e;
        }
        // Cleared even when no entry was changed, so the correction lasts for one call.
        port_step_correction = 0;
    }
    obj::set_l(obj::kPosX, (obj::l(obj::kPosX) + step(kStepX, e)) & kMask24);
    obj::set_l(obj::kPosY, (obj::l(obj::kPosY) + step(kStepY, e)) & kMask24);
    *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF00) | obj::f(obj::kPosY + 2));
}

void xr_obj_move_by_table() {
    uint32_t x = 0, y = 0;
    scaled_steps(x, y);
    obj::set_l(obj::kPosX, (obj::l(obj::kPosX) + x) & kMask24);
    obj::set_l(obj::kPosY, (obj::l(obj::kPosY) + y) & kMask24);
}

void xr_obj_step_by_table_scaled() {
    uint32_t x = 0, y = 0;
    scaled_steps(x, y);
    // The position is rebuilt from the centre, so repeated calls do not add up.
    obj::set_l(obj::kPosX, (obj::l(obj::kVelX) + x) & kMask24);
    obj::set_l(obj::kPosY, (obj::l(obj::kVelY) + y) & kMask24);
}

void xr_obj_set_steps_from_table() {
    const uint32_t e = entry_of(*reg_a.b, *reg_x.w);
    obj::set_l(obj::kVelX, step(kStepX, e));
    obj::set_l(obj::kVelY, step(kStepY, e));
}

int32_t xr_obj_get_y24() { return signed24(obj::l(obj::kPosY)); }
int32_t xr_get_player_y24() { return signed24(obj::at_l(obj::slot(0), obj::kPosY)); }

}  // namespace morevant
